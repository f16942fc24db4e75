/*
 * Sketches a tree from ink lines: a trunk of two converging strokes, two boughs, a ragged outer
 * crown and five inner strokes. Sizes scale with the parent's canopy radius, and variation comes
 * from a seed made from its position, so a standing tree looks the same in every frame without
 * stored state.
 */
#include "src/visual/scenery_tree_skin.h"

#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"
#include "src/environment/scenery_tree.h"
#include "src/visual/grass_bush_skin.h"

namespace game {

using engine::Vec2;

SceneryTreeSkin::SceneryTreeSkin() : EntitySkin("SceneryTreeSkin") {}

// Floors each coordinate, so (10.7, -3.2) becomes 17 × 10 + 29 × -4 = 54; moves within the same
// whole unit keep the shape.
long long SceneryTreeSkin::seed_at(Vec2 p) {
    return 17 * static_cast<long long>(std::floor(p.x)) + 29 * static_cast<long long>(std::floor(p.y));
}

void SceneryTreeSkin::draw(engine::Canvas& canvas) {
    const auto* tree_prop = dynamic_cast<const SceneryTree*>(get_parent());
    if (!tree_prop) return;
    const auto pmod = GrassBushSkin::pmod;
    const engine::Color ink = GrassBushSkin::INK, light = GrassBushSkin::LIGHT_INK;
    const float c = tree_prop->canopy_radius();
    const long long s = seed_at(tree_prop->global_position());
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    draw_contact_shadow(canvas, {1.2f * c, 8.0f}, 4.0f);
    // A remainder of 2 centres the top; 4 shifts it 3.2 to the right. The same remainder sets the
    // stroke count below.
    const Vec2 top{1.6f * static_cast<float>(pmod(s, 5) - 2), -1.02f * c};
    canvas.line({-6.5f, 0.0f}, top + Vec2{-1.6f, 0.0f}, ink, 2.6f);
    canvas.line({6.5f, 0.0f}, top + Vec2{1.6f, 0.0f}, ink, 2.2f);
    canvas.line(top, top + Vec2{-0.52f * c, -0.34f * c}, ink, 1.8f);
    canvas.line(top, top + Vec2{0.48f * c, -0.4f * c}, ink, 1.8f);
    const int n = 14 + static_cast<int>(pmod(s, 5));
    for (int i = 0; i < n; ++i) {
        const float a =
            TAU * static_cast<float>(i) / static_cast<float>(n) + 0.13f * static_cast<float>(pmod(s, 7));
        const float a2 = a + 0.5f + 0.12f * static_cast<float>(pmod(s + 3 * i, 4));
        const float k = c * (0.72f + 0.08f * static_cast<float>(pmod(s + 7 * i, 5)));
        const Vec2 from = top + Vec2{std::cos(a), 0.82f * std::sin(a)} * k;
        // Ending at 0.86 of the starting radius tucks each stroke inward, giving a ragged edge
        // rather than a closed outline.
        const Vec2 to = top + Vec2{std::cos(a2), 0.82f * std::sin(a2)} * (0.86f * k);
        canvas.line(from, to, i % 2 == 0 ? ink : light, 1.6f);
    }
    // These strokes ignore the seed: their layout is the same in every tree, scaled by c.
    for (int i = 0; i < 5; ++i) {
        const float a = TAU * static_cast<float>(i) / 5.0f + 0.4f;
        const Vec2 from = top + Vec2{std::cos(a), 0.8f * std::sin(a)} * (0.16f * c);
        const Vec2 to = top + Vec2{std::cos(a + 0.9f), 0.8f * std::sin(a + 0.9f)} * (0.66f * c);
        canvas.line(from, to, light, 1.3f);
    }
}

} // namespace game
