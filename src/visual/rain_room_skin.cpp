/*
 * Sends the owner's extent to the overlay's material on entry, then draws two flattened rings at
 * each drop mark. Size and alpha both come from the one drop phase, so all marks spread and fade
 * in step.
 */
#include "src/visual/rain_room_skin.h"

#include <numbers>

#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "src/environment/rain_room.h"

namespace game {

RainRoomSkin::RainRoomSkin() : MediumOverlaySkin("RainRoomSkin", SHADER) {}

// Phase 0.2 gives 0.6; from about 0.973 on the result is 0 and draw() skips the rings.
float RainRoomSkin::ring_alpha(float ph) {
    const float a = 0.75f * (1.0f - ph);
    return a > MIN_ALPHA ? a : 0.0f;
}

void RainRoomSkin::on_enter() {
    MediumOverlaySkin::on_enter();
    if (engine::Sprite* s = sprite())
        if (engine::Material* m = s->material.get()) m->set_uniform("extent", owner_extent());
}

void RainRoomSkin::draw(engine::Canvas& canvas) {
    const auto* rain = dynamic_cast<const RainRoom*>(get_parent());
    if (!rain) return;
    const float ph = rain->drop_phase();
    const float alpha = ring_alpha(ph);
    if (alpha <= 0.0f) return;
    const float radius = 8.0f + 46.0f * ph;
    const engine::Vec2 o = rain->global_position();
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    for (const engine::Vec2& mark : rain->marks()) {
        // Marks are world points, so the owner's position is taken off to bring them into local
        // space.
        canvas.set_transform(mark - o, 0.0f, {1.0f, RING_FLATTEN});
        canvas.arc({}, radius, 0.0f, TAU, RING_POINTS, DROP_COL.with_alpha(alpha), 2.2f);
        canvas.arc({}, radius * 0.5f, 0.0f, TAU, RING_POINTS, DROP_COL.with_alpha(alpha * 0.6f), 1.6f);
    }
    // Keeps the last mark's offset and flattening from reaching later drawing.
    canvas.reset_transform();
}

} // namespace game
