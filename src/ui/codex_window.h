#pragma once
// The codex window: "涌现图鉴　seen / total" over a deep dim, one row per codex entry in
// catalogue order (a seen entry's name, looping thumbnail and description; a placeholder name
// and a hint for the others) and the button that closes it. Rebuilt on every opening; it fits
// the 720-px screen in the game's font without scrolling.
#include "src/ui/menu_layer.h"

#include <string>

namespace game {

class MenuButton;

class CodexWindow : public MenuLayer {
public:
    static constexpr engine::Color DIM{0.09f, 0.07f, 0.11f, 0.975f};
    static constexpr engine::Color TITLE_COLOR{0.96f, 0.92f, 0.78f, 1.0f};
    static constexpr engine::Color NAME_SEEN{0.97f, 0.93f, 0.8f, 1.0f};
    static constexpr engine::Color NAME_UNSEEN{0.46f, 0.43f, 0.47f, 1.0f};
    static constexpr engine::Color DESC_SEEN{0.82f, 0.8f, 0.84f, 1.0f};
    static constexpr engine::Color DESC_UNSEEN{0.38f, 0.36f, 0.4f, 1.0f};
    static constexpr float GAP = 9.0f;
    static constexpr float LIST_GAP = 4.0f;
    static constexpr float ROW_GAP = 14.0f;
    static constexpr float NAME_W = 230.0f;
    static constexpr float DESC_W = 560.0f;
    /// Extra px between wrapped description lines (negative tightens them to fit the screen).
    static constexpr float DESC_LINE_SPACING = 0.0f;
    static constexpr const char* UNSEEN_NAME = "？？？";

    CodexWindow();

    /// Frees the old rows at once and builds the title and one row per entry from the codex.
    void refresh();

    std::string title_text() const;
    engine::Column* list() const { return _list; }
    MenuButton* close_button() const { return _close; }

private:
    engine::Label* _title = nullptr;
    engine::Column* _list = nullptr;
    MenuButton* _close = nullptr;
};

} // namespace game
