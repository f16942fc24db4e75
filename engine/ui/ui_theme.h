#pragma once
// The controls' default look: cut paper and ink on cream paper. Every control starts from these,
// and a menu changes only what it needs.
#include "engine/math/color.h"
#include "engine/render/box_style.h"

#include <memory>

namespace engine {

class Font;

struct UiTheme {
    static constexpr Color PAPER{0.93f, 0.91f, 0.87f, 1.0f}; ///< the page itself
    static constexpr Color CARD{0.975f, 0.96f, 0.93f, 1.0f}; ///< a sheet cut out and laid on the page
    static constexpr Color CARD_HOVER{1.0f, 0.985f, 0.955f, 1.0f};
    static constexpr Color CARD_PRESSED{0.86f, 0.83f, 0.78f, 1.0f};
    static constexpr Color INK{0.16f, 0.14f, 0.16f, 1.0f};
    static constexpr Color INK_FADED{0.55f, 0.52f, 0.52f, 1.0f}; ///< disabled text and borders
    static constexpr Color ACCENT{0.78f, 0.23f, 0.20f,
                                  1.0f}; ///< red paint: focus and the active part of a slider
    static constexpr Color TRACK{0.80f, 0.77f, 0.72f, 1.0f}; ///< an empty groove pressed into the paper
    static constexpr Color SHADOW{0.16f, 0.14f, 0.16f, 0.22f};

    static constexpr float FONT_SIZE = 22.0f; ///< labels and rich text, px
    static constexpr float BUTTON_FONT_SIZE = 24.0f;
    static constexpr float FOCUS_GAP = 5.0f; ///< px between a control and its focus ring

    /// A panel: a paper card with an ink edge and a soft shadow below it.
    static BoxStyle panel();
    /// Button boxes by state.
    static BoxStyle button_normal();
    static BoxStyle button_hover();
    static BoxStyle button_pressed();
    static BoxStyle button_disabled();
    /// The focus ring drawn around a focused control (no centre).
    static BoxStyle focus_ring(float corner_radius);
    /// `font` when set, else the game's default face (nullptr when no face loads).
    static std::shared_ptr<Font> font_or_default(const std::shared_ptr<Font>& font);
};

} // namespace engine
