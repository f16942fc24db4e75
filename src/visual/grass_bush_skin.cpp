/*
 * Draws a tuft of two-part blades from numbers worked out of the parent bush's position, with no
 * random source or stored state. The same bush therefore looks the same in every frame, and one
 * that moves to another whole pixel may change shape.
 */
#include "src/visual/grass_bush_skin.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "src/environment/grass_bush.h"

namespace game {

using engine::Vec2;

GrassBushSkin::GrassBushSkin() : EntitySkin("GrassBushSkin") {}

long long GrassBushSkin::pmod(long long a, long long m) {
    // C++ gives the remainder the sign of a: -7 % 3 is -1, which becomes 2 here.
    const long long r = a % m;
    return r < 0 ? r + m : r;
}

long long GrassBushSkin::seed_at(Vec2 p) {
    return 7 * static_cast<long long>(std::floor(p.x)) + 13 * static_cast<long long>(std::floor(p.y));
}

void GrassBushSkin::draw(engine::Canvas& canvas) {
    const auto* bush = dynamic_cast<const GrassBush*>(get_parent());
    if (!bush) return;
    const float r = bush->body_radius();
    const long long s = seed_at(bush->global_position());
    draw_contact_shadow(canvas, {1.1f * r, 5.0f}, 3.0f);
    // Six to eight blades, so the division by n - 1 below is never by zero.
    const int n = 6 + static_cast<int>(pmod(s, 3));
    for (int i = 0; i < n; ++i) {
        const float spread = -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(n - 1);
        const float h = r * (1.5f + 0.22f * static_cast<float>(pmod(s + 5 * i, 4)));
        // Shifting the remainder 0..6 by 3 lets a tip lean either way, up to 4.8.
        const float sway = 1.6f * static_cast<float>(pmod(s + 11 * i, 7) - 3);
        const engine::Color c = i % 2 == 0 ? INK : LIGHT_INK;
        const Vec2 root{2.0f * spread, 0.0f};
        const Vec2 knee{0.35f * r * spread, -0.55f * h};
        canvas.line(root, knee, c, 2.2f);
        canvas.line(knee, {0.9f * r * spread + sway, -h}, c, 1.4f);
    }
}

} // namespace game
