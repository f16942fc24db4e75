#include "src/visual/flood_room_skin.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/canvas.h"
#include "src/environment/flood_room.h"

namespace game {

using engine::Vec2;

FloodRoomSkin::FloodRoomSkin() : EntitySkin("FloodRoomSkin") {
    perspective_scale = false;
}

void FloodRoomSkin::update(double dt) {
    _time_s += dt;
    EntitySkin::update(dt);
}

void FloodRoomSkin::draw(engine::Canvas& canvas) {
    const auto* flood = dynamic_cast<const FloodRoom*>(get_parent());
    if (!flood) return;
    const Vec2 o = flood->global_position();
    engine::Rect wet = flood->submerged_rect();
    wet.position -= o;
    canvas.rect(wet, WATER);
    const float t = static_cast<float>(_time_s);
    std::vector<Vec2> foam;
    for (float x = 0.0f; x <= flood->extent.x + 0.001f; x += FOAM_STEP)
        foam.push_back({x, wet.position.y + 4.0f * std::sin(0.018f * x + 1.6f * t) +
                               2.0f * std::sin(0.041f * x - 0.9f * t)});
    canvas.polyline(foam, FOAM, 2.0f);
    // Under the foam, faint ripples drifting across the water, so the strip reads as water and
    // not as a flat wash of grey.
    std::vector<Vec2> ripple;
    for (float depth = RIPPLE_GAP; depth < wet.size.y - 8.0f; depth += RIPPLE_GAP) {
        ripple.clear();
        const float y0 = wet.position.y + depth;
        for (float x = 0.0f; x <= flood->extent.x + 0.001f; x += FOAM_STEP)
            ripple.push_back({x, y0 + 2.5f * std::sin(0.024f * x - 1.1f * t + 0.07f * depth)});
        canvas.polyline(ripple, FOAM.with_alpha(RIPPLE_ALPHA), 1.4f);
    }
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    for (const FloodPatch& p : flood->patches()) {
        const Vec2 c = p.pos - o;
        const float r = p.radius;
        if (p.kind == FloodRoom::KIND_ICE) {
            canvas.circle(c, r, ICE.with_alpha(0.2f));
            canvas.arc(c, r, 0.0f, TAU, RIM_POINTS, ICE.with_alpha(0.62f), 2.0f);
            for (int k = 0; k < 3; ++k) {
                const Vec2 from = c + Vec2{-0.4f * r + 0.4f * r * static_cast<float>(k), -0.2f * r};
                canvas.line(from, from + Vec2{0.22f * r, 0.3f * r}, ICE.with_alpha(0.5f), 1.5f);
            }
        } else {
            canvas.circle(c, r, DRY.with_alpha(0.18f));
            canvas.arc(c, r, 0.0f, TAU, RIM_POINTS, DRY.with_alpha(0.55f), 2.0f);
            canvas.arc(c, 0.62f * r, 0.0f, TAU, RIM_POINTS, DRY.with_alpha(0.35f), 1.5f);
        }
    }
}

} // namespace game
