/*
 * Paints the stove from plain shapes, back to front, around an origin at the middle of its base.
 * The only motion is the fire's, taken from the engine clock, so the skin needs no update of its
 * own.
 */
#include "src/visual/oven_stove_skin.h"

#include <cmath>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "src/environment/oven_stove.h"

namespace game {

using engine::Vec2;

OvenStoveSkin::OvenStoveSkin() : EntitySkin("OvenStoveSkin") {
    perspective_scale = false;
}

void OvenStoveSkin::draw(engine::Canvas& canvas) {
    constexpr float PI = std::numbers::pi_v<float>;
    canvas.circle({}, 34.0f, {0.0f, 0.0f, 0.0f, 0.22f});
    const engine::Rect body = engine::Rect::from_xywh(-30.0f, -56.0f, 60.0f, 56.0f);
    const engine::Rect chimney = engine::Rect::from_xywh(-10.0f, -84.0f, 20.0f, 30.0f);
    // The chimney goes first: it reaches down to y = -54 and the body starts at -56, so the body
    // hides its lower end.
    for (const engine::Rect& r : {chimney, body}) {
        canvas.rect(r, BODY);
        canvas.rect(r, OUTLINE, false, 2.0f);
    }
    // Swings between 0 and 1 about every 1.57 s; the outer disc's radius then runs from 13 to
    // 14.6.
    const float b = 0.5f + 0.5f * static_cast<float>(std::sin(4.0 * engine::Clock::now_sec()));
    canvas.circle({0.0f, -30.0f}, 13.0f + 1.6f * b, {0.62f, 0.14f, 0.08f, 1.0f});
    canvas.circle({-3.0f, -28.0f}, 7.0f + 2.2f * b, {0.95f, 0.45f, 0.12f, 1.0f});
    canvas.circle({4.0f, -33.0f}, 5.0f + 2.6f * b, {1.0f, 0.72f, 0.25f, 1.0f});
    for (int i = 0; i < 3; ++i) {
        const float fi = static_cast<float>(i);
        canvas.arc({0.0f, -46.0f - 9.0f * fi}, 10.0f - 2.5f * fi, 0.15f * PI, 0.85f * PI, 12,
                   HEAT_ARC.with_alpha(0.3f - 0.08f * fi), 1.5f);
    }
    // The radius comes from the stove class, so the ring follows any change to it.
    canvas.arc({}, OvenStove::HEAT_RADIUS, 0.0f, 2.0f * PI, 64, HEAT_RING, 2.0f);
}

} // namespace game
