/*
 * Draws the patch from its current radius and holds no state but the target pointer, so a growing
 * or shrinking patch needs no call here. A missing target or a radius of 1 px or less draws
 * nothing.
 */
#include "src/visual/corrosion_patch_skin.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"
#include "src/environment/corrosion_patch.h"

namespace game {

using engine::Vec2;

CorrosionPatchSkin::CorrosionPatchSkin() : engine::PlacedNode("CorrosionPatchSkin") {}

float CorrosionPatchSkin::rim_at(float r, float a) {
    // The whole-number factors 3 and 7 make the rim meet itself after a full turn. It stays within
    // 0.88 and 1.12 of r.
    return r * (1.0f + 0.08f * std::sin(3.0f * a + 0.7f) + 0.04f * std::sin(7.0f * a));
}

void CorrosionPatchSkin::draw(engine::Canvas& canvas) {
    if (!target) return;
    const float r = target->patch_radius();
    if (r <= 1.0f) return;
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    canvas.circle({}, r, INK.with_alpha(0.1f));
    std::array<Vec2, TEETH> rim;
    for (int i = 0; i < TEETH; ++i) {
        const float a = TAU * static_cast<float>(i) / TEETH;
        rim[static_cast<size_t>(i)] = Vec2{std::cos(a), std::sin(a)} * rim_at(r, a);
    }
    canvas.polyline(rim, RIM, 2.2f, true);
    canvas.polyline(rim, INK.with_alpha(0.42f), 1.0f, true);
    for (int i = 0; i < DOTS; ++i) {
        const float a = TAU * static_cast<float>(i) / DOTS + 0.35f;
        canvas.circle(Vec2{std::cos(a), std::sin(a)} * (r + 11.0f), 2.0f, RIM.with_alpha(0.55f));
    }
}

} // namespace game
