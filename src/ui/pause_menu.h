#pragma once
// The pause menu: "暂停" over a dim that lets the pointer through, and six buttons in a column
// (continue, settings, the controls card, restart, quit, back to the title). The owner connects
// each button's `pressed` to its action.
#include "src/ui/menu_layer.h"

#include <array>

namespace game {

class MenuButton;

class PauseMenu : public MenuLayer {
public:
    static constexpr engine::Color DIM{0.1f, 0.08f, 0.12f, 0.8f};
    static constexpr engine::Color TITLE_COLOR{0.96f, 0.94f, 0.92f, 1.0f};
    static constexpr float GAP = 12.0f;
    static constexpr float TITLE_SIZE = 30.0f;
    enum Item { RESUME, SETTINGS, CONTROLS, RESTART, QUIT, TITLE, ITEM_COUNT };
    static constexpr std::array<const char*, ITEM_COUNT> TEXTS = {"继续（Esc）", "设置",     "操作说明",
                                                                  "重新开始",    "退出游戏", "返回标题"};
    static constexpr const char* QUIT_FAILED = "存档失败 · 再按退出";

    PauseMenu();

    MenuButton* button(Item item) const { return _buttons[static_cast<size_t>(item)]; }

private:
    std::array<MenuButton*, ITEM_COUNT> _buttons{};
};

} // namespace game
