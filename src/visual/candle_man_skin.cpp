/*
 * Sizes the candle's art by its remaining wax and keeps a shader-drawn glow near its top. The
 * height, the glow's place and the snapshot all go through wax_height(), so they agree as the
 * candle burns down. on_ready() makes the glow, and update() moves it and feeds its material.
 */
#include "src/visual/candle_man_skin.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "src/enemies/candle_man.h"

namespace game {

using engine::Vec2;

CandleManSkin::CandleManSkin()
    : EnemySkin("CandleManSkin", *look_of("CandleManSkin"), source_of<CandleManSkin>()) {}

// Full wax gives 52 px, half 35.88 and none 19.76.
float CandleManSkin::wax_height(float wax) {
    return std::lerp(SPENT * TARGET_H, TARGET_H, std::clamp(wax, 0.0f, 1.0f));
}

// Never goes dark at rest: sputter 0 gives 0.35 with full wax and about 0.16 with none.
float CandleManSkin::glow_intensity(float sputter, float wax) {
    return (0.35f + 0.65f * sputter) * std::lerp(0.45f, 1.0f, std::clamp(wax, 0.0f, 1.0f));
}

bool CandleManSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const CandleMan*>(&enemy) != nullptr;
}

// Gives nullptr for no enemy or one of another type, so callers must check.
const CandleMan* CandleManSkin::candle() const {
    return dynamic_cast<const CandleMan*>(enemy());
}

float CandleManSkin::art_height(const EnemyBase& e) const {
    // An unchecked cast: the enemy must be one that accepts() lets through.
    return wax_height(static_cast<const CandleMan&>(e).wax_ratio());
}

Vec2 CandleManSkin::art_offset(const EnemyBase& e) const {
    const auto& c = static_cast<const CandleMan&>(e);
    // Negative y is up, so a sputter of 1 lifts the art 2 px, give or take the 1.2 px tremble.
    const float bob =
        -DRIP_JUMP * c.sputter() - TREMBLE_PX * static_cast<float>(std::sin(TREMBLE_RATE * c.age()));
    return {0.0f, bob};
}

Vec2 CandleManSkin::glow_center() const {
    const CandleMan* c = candle();
    const float h = wax_height(c ? c->wax_ratio() : 1.0f);
    return {0.0f, -h + GLOW_DROP};
}

void CandleManSkin::on_ready() {
    // Keeps a repeated call from adding a second glow.
    if (_glow) return;
    _glow = make_shader_sprite(GLOW_SHADER, {GLOW_SIZE, GLOW_SIZE});
    // The sprite is anchored at its top-left corner: half its size back puts it on its centre.
    _glow->position = glow_center() - Vec2{GLOW_SIZE, GLOW_SIZE} * 0.5f;
}

void CandleManSkin::update(double dt) {
    EnemySkin::update(dt);
    // Counted before the early returns, so the clock runs even while the glow is hidden.
    _clock += dt;
    if (!_glow) return;
    const std::shared_ptr<engine::Material>& m = _glow->material;
    // A glow whose program will not build would draw as a flat white square: it stays hidden.
    if (!m || (m->shader() && m->shader()->has_failed())) {
        _glow->visible = false;
        return;
    }
    const CandleMan* c = candle();
    if (!c) return;
    _glow->position = glow_center() - Vec2{GLOW_SIZE, GLOW_SIZE} * 0.5f;
    m->set_uniform("intensity", glow_intensity(c->sputter(), c->wax_ratio()));
    m->set_uniform("time_s", static_cast<float>(_clock));
}

SkinSnapshot CandleManSkin::snapshot() const {
    SkinSnapshot snap = EnemySkin::snapshot();
    if (const CandleMan* c = candle()) snap.h = wax_height(c->wax_ratio());
    return snap;
}

} // namespace game
