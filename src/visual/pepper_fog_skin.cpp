/*
 * Draws the fog in coordinates that start at its top-left corner. The motes depend only on the
 * skin's clock and their grid place, so no particle state is kept; the streaks depend on the gust
 * phase read from the parent.
 */
#include "src/visual/pepper_fog_skin.h"

#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"
#include "src/environment/pepper_fog.h"

namespace game {

using engine::Vec2;

PepperFogSkin::PepperFogSkin() : EntitySkin("PepperFogSkin") {
    perspective_scale = false;
}

void PepperFogSkin::update(double dt) {
    _time_s += dt;
    EntitySkin::update(dt);
}

void PepperFogSkin::draw(engine::Canvas& canvas) {
    const auto* fog = dynamic_cast<const PepperFog*>(get_parent());
    if (!fog) return;
    const float W = fog->extent.x, H = fog->extent.y;
    // An empty extent would make the fmod by H below give NaN.
    if (W <= 0.0f || H <= 0.0f) return;
    const float t = static_cast<float>(_time_s);
    for (int i = 0; i < MOTES_X; ++i) {
        for (int j = 0; j < MOTES_Y; ++j) {
            // A fixed number for each mote sets its phase and speed, so neighbours do not move
            // together.
            const float s = static_cast<float>(31 * i + 17 * j);
            const float bx = W * (static_cast<float>(i) + 0.5f) / MOTES_X;
            const float by = H * (static_cast<float>(j) + 0.5f) / MOTES_Y;
            const float drift = std::fmod(t * (6.0f + std::fmod(s, 7.0f)) + s, H);
            const Vec2 p{bx + 9.0f * std::sin(0.7f * t + s), std::fmod(by + 0.35f * drift, H)};
            canvas.circle(p, 1.8f, MOTE.with_alpha(0.18f + 0.1f * std::sin(2.1f * t + s)));
        }
    }
    if (!fog->is_gusting()) return;
    const float p = fog->gust_phase();
    // Zero at both ends of the gust and full at phase 0.5, so streaks neither pop in nor out.
    const float fade = std::sin(std::numbers::pi_v<float> * p);
    const Vec2 dir = fog->gust_dir();
    const Vec2 perp{-dir.y, dir.x};
    const float L = fog->extent.length();
    const Vec2 centre{W * 0.5f, H * 0.5f};
    for (int k = 0; k < STREAKS; ++k) {
        // k - 2 runs from -2 to 2, spreading the streaks evenly up to 0.84 half widths either side
        // of the centre.
        const Vec2 across = perp * (static_cast<float>(k - 2) * 0.42f * fog->half_width());
        // With a unit dir the head travels from 0.35 L before the centre to 0.35 L past it.
        const Vec2 head = centre + across - dir * (0.35f * L) + dir * (0.7f * L * p);
        const Vec2 tail = head - dir * STREAK_LEN;
        canvas.line(tail, head, STREAK.with_alpha(0.3f * fade), 2.0f);
        canvas.line(tail + perp * 3.0f, head + perp * 3.0f, STREAK.with_alpha(0.16f * fade), 1.4f);
    }
}

} // namespace game
