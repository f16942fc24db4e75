#pragma once
// A button of the in-game menus: 15-px ink text on a paper box with a thin edge; the box brightens
// under the pointer and with focus and darkens while pressed. A press plays the paper sound
// before the owner's action runs.
#include "engine/math/color.h"
#include "engine/ui/button.h"

#include <string>

namespace game {

class MenuButton : public engine::Button {
public:
    static constexpr float HEIGHT = 34.0f;
    static constexpr float WIDTH = 200.0f;
    static constexpr float FONT = 15.0f;
    static constexpr float RADIUS = 7.0f;
    static constexpr engine::Color TEXT{0.16f, 0.14f, 0.18f, 1.0f};
    static constexpr engine::Color TEXT_HOVER{0.1f, 0.08f, 0.12f, 1.0f};
    static constexpr engine::Color EDGE{0.55f, 0.52f, 0.55f, 0.6f};
    static constexpr engine::Color FILL{0.88f, 0.86f, 0.83f, 1.0f};
    static constexpr engine::Color FILL_HOT{0.96f, 0.95f, 0.93f, 1.0f};
    static constexpr engine::Color FILL_PRESSED{0.78f, 0.76f, 0.74f, 1.0f};

    explicit MenuButton(std::string text, float width = WIDTH);

    void draw(engine::Canvas& canvas) override;
};

} // namespace game
