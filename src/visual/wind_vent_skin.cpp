/*
 * Draws the grill, the streaks and the stream's edges from the parent vent's direction, width and
 * age. It keeps no animation state: each streak's place is worked out anew from the age, and one
 * strength factor dims streaks and edges together in a lull.
 */
#include "src/visual/wind_vent_skin.h"

#include <cmath>

#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/environment/wind_vent.h"

namespace game {

using engine::Vec2;

WindVentSkin::WindVentSkin() : EntitySkin("WindVentSkin") {
    perspective_scale = false;
}

void WindVentSkin::on_enter() {
    // The flag, not the pointers, guards the load, so a picture that failed is not asked for again
    // and its plain rectangle stays.
    if (_looked) return;
    _looked = true;
    engine::Resources& res = engine::Resources::global();
    _grill = res.load_texture(GRILL_TEX);
    _flow = res.load_texture(FLOW_TEX);
}

void WindVentSkin::draw(engine::Canvas& canvas) {
    const auto* vent = dynamic_cast<const WindVent*>(get_parent());
    if (!vent) return;
    // A vent with no direction blows along +x.
    const Vec2 dir = vent->dir.safe_normalized({1.0f, 0.0f});
    const Vec2 perp{-dir.y, dir.x};
    const float breathe = vent->is_gusting() ? 1.0f : LULL_BREATHE;
    const float hw = vent->half_width();
    const float vr = vent->vent_radius();
    const float along = std::atan2(dir.y, dir.x);

    // The grill lies across the stream.
    canvas.set_transform(Vec2{}, std::atan2(perp.y, perp.x));
    const engine::Rect grill{{-vr, -GRILL_H * 0.5f}, {2.0f * vr, GRILL_H}};
    if (_grill)
        canvas.image_rect(_grill, grill, std::nullopt, GRILL_TINT);
    else
        canvas.rect(grill, GRILL_TINT.with_alpha(0.8f));
    canvas.reset_transform();

    const double age = vent->age();
    for (int i = 0; i < LINES; ++i) {
        // The five lines sit at -1, -0.5, 0, 0.5 and 1 times the half width, the outer two on the
        // stream's edges.
        const Vec2 across = perp * ((-1.0f + 0.5f * static_cast<float>(i)) * hw);
        // Each streak runs its course in 0.625 s; the 0.21 step keeps the five out of phase.
        const float t = static_cast<float>(std::fmod(1.6 * age + 0.21 * i, 1.0));
        const Vec2 start = across + dir * (20.0f + 150.0f * t);
        // Over one run the start goes from 20 to 170 px out, while the length shrinks from 58 to
        // about 32 and the alpha drops from 0.95 to 0.2.
        const float len = 58.0f * (1.0f - 0.45f * t);
        const engine::Color c = FLOW_COLOR.with_alpha((0.2f + 0.75f * (1.0f - t)) * breathe);
        canvas.set_transform(start, along);
        const engine::Rect strip{{0.0f, -1.5f}, {len, 3.0f}};
        if (_flow)
            canvas.image_rect(_flow, strip, std::nullopt, c);
        else
            canvas.rect(strip, c);
        // The arrowhead's points are in the vent's own frame, so the streak's transform must be
        // gone before they are drawn.
        canvas.reset_transform();
        const Vec2 tip = start + dir * len;
        canvas.line(tip, tip - dir * 7.0f + perp * 5.0f, c, 2.0f);
        canvas.line(tip, tip - dir * 7.0f - perp * 5.0f, c, 2.0f);
    }

    const engine::Color edge = EDGE_COLOR.with_alpha(0.16f * breathe);
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 from = perp * (side * hw);
        canvas.line(from, from + dir * EDGE_LEN, edge, 1.5f);
    }
}

} // namespace game
