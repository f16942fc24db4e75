#pragma once
// How a panel or button box looks: background, borders, rounded corners and a drop shadow.
#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {

struct BoxStyle {
    Color background{0.0f, 0.0f, 0.0f, 0.0f};
    bool draw_center = true;           ///< false leaves the inside empty (border only)
    float border_left = 0.0f;          ///< border widths in px, per side
    float border_top = 0.0f;
    float border_right = 0.0f;
    float border_bottom = 0.0f;
    Color border_color{0.0f, 0.0f, 0.0f, 1.0f};
    float corner_radius = 0.0f;        ///< px, the same at all four corners
    float shadow_size = 0.0f;          ///< px of soft shadow around the box (0: none)
    Color shadow_color{0.0f, 0.0f, 0.0f, 0.3f};
    Vec2 shadow_offset{0.0f, 0.0f};

    /// Sets all four border widths.
    void set_border_width(float w) { border_left = border_top = border_right = border_bottom = w; }
};

} // namespace engine
