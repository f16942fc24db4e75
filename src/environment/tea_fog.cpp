/*
 * Ages a drifting cloud, moves it with the wind and works on the bodies inside it, frame by frame.
 * tune() has to run before the node enters the scene, because on_enter() sizes the smoke from the
 * radius it finds then. Each update() drops stale wind and drifts before it acts, so the effects
 * use the new position. The age drives fade(), which weakens damage, lift and blinding together
 * until the node frees itself.
 */
#include "src/environment/tea_fog.h"

#include <algorithm>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/scene_tree.h"
#include "engine/render/particles.h"
#include "src/core/body_protocol.h"
#include "src/core/paint_color.h"
#include "src/fx/fx_lib.h"
#include "src/game/second_order.h"
#include "src/paint/paint_util.h"
#include "src/visual/tea_fog_skin.h"

namespace game {

namespace {

// NaN fails the first comparison and comes out as 0.
float clamp01(float v) {
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

} // namespace

TeaFog::TeaFog() : engine::PlacedNode("TeaFog") {}

// With k and s both 0.5 the heat is 0, the radius 96 px and the life 12 s. At k = 0.25 the heat is
// 10; from 0.5 up max() holds it at 0, so it never becomes negative damage.
void TeaFog::tune(float bias, float saturation) {
    const float k = PaintColor::bias_k(bias);
    const float s = clamp01(saturation);
    heat = std::max(0.0f, 20.0f - 40.0f * k);
    radius = RADIUS * (0.8f + 0.4f * k);
    _life_scale = (0.7f + 0.6f * k) * (0.9f + 0.2f * s);
}

// With a life of 12 s, an age of 12.8 s gives 1 - 0.8 / 1.6 = 0.5.
float TeaFog::fade() const {
    const double life = lifetime();
    if (_age < life) return 1.0f;
    return clamp01(static_cast<float>(1.0 - (_age - life) / FADE));
}

float TeaFog::blind_at(engine::Vec2 p) const {
    if (!(radius > 0.0f)) return 0.0f;
    const float d = (p - global_position()).length();
    if (!(d < radius)) return 0.0f;
    return (1.0f - d / radius) * MAX_BLIND * fade();
}

engine::Particles* TeaFog::smoke() const {
    return _smoke.get();
}

// A call replaces the wind instead of adding to it, and a steady blower has to call again within
// 120 ms.
void TeaFog::apply_wind(engine::Vec2 v) {
    _wind = v;
    _wind_stamp = engine::Clock::now_ms();
}

void TeaFog::on_enter() {
    join_group("fog");
    join_group("product");
    if (!_smoke.get()) {
        std::unique_ptr<engine::Particles> smoke =
            FxLib::make_particles(SMOKE_AMOUNT, SMOKE_COLOR, SMOKE_LIFE, SMOKE_RADIUS_K * radius, SMOKE_UP,
                                  SMOKE_SPEED_MIN, SMOKE_SPEED_MAX, SMOKE_SIZE_MIN, SMOKE_SIZE_MAX, SMOKE_SPREAD);
        if (smoke) {
            smoke->set_name("Smoke");
            _smoke = add_child(std::move(smoke));
        }
    }
    if (!find_child("TeaFogSkin")) add_child(std::make_unique<TeaFogSkin>());
}

void TeaFog::update(double dt) {
    if (_gone) return;
    _age += dt;
    _spin += SPIN_RATE * static_cast<float>(dt);
    if (engine::Clock::now_ms() - _wind_stamp > WIND_TTL_MS) _wind = {};
    _drift(dt);
    _act(dt);
    if (_age >= lifetime())
        if (engine::Particles* s = _smoke.get(); s && s->is_emitting()) s->set_emitting(false);
    if (_age >= lifetime() + FADE) {
        _gone = true;
        free_later();
    }
}

void TeaFog::_drift(double dt) {
    // Without wind the clamp below is skipped too, so a fog placed too near a wall stays there
    // until something blows.
    if (_wind.x == 0.0f && _wind.y == 0.0f) return;
    const engine::Vec2 before = global_position();
    engine::Vec2 to = before + _wind * static_cast<float>(dt);
    // The centre keeps half its radius inside the room; a room too small for that holds it mid-room.
    const float m = radius * 0.5f;
    const engine::Vec2 lo = bounds.position + engine::Vec2{m, m};
    const engine::Vec2 hi = bounds.position + bounds.size - engine::Vec2{m, m};
    // std::clamp needs lo <= hi, hence the test. At radius 96 the default room keeps x within
    // 48..1104.
    to.x = lo.x <= hi.x ? std::clamp(to.x, lo.x, hi.x) : bounds.position.x + bounds.size.x * 0.5f;
    to.y = lo.y <= hi.y ? std::clamp(to.y, lo.y, hi.y) : bounds.position.y + bounds.size.y * 0.5f;
    // The clamp works on world coordinates, so only the difference goes into position.
    position += to - before;
}

void TeaFog::_act(double dt) {
    engine::SceneTree* t = tree();
    if (!t) return;
    const float f = fade();
    const float fdt = static_cast<float>(dt);
    const engine::Vec2 at = global_position();
    for (engine::Node* n : t->group_members("enemy")) {
        auto* body = dynamic_cast<EnemyBody*>(n);
        auto* placed = dynamic_cast<engine::PlacedNode*>(n);
        if (!body || !placed || n->is_freeing()) continue;
        const float d = (placed->global_position() - at).length();
        if (!(d <= radius)) continue;
        if (heat > 0.0f) body->take_damage(heat * f * fdt);
        // Confusion ignores the fade and stays at full length until the fog is gone.
        body->apply_confuse(CONFUSE_REFRESH);
        if (body->mass() <= LIFT_MASS) {
            // Lift speed runs from 95 at the centre to 42.75 at the edge, before fading. A zero
            // radius counts as the centre and avoids 0 / 0.
            const float near = radius > 0.0f ? 1.0f - d / radius : 1.0f;
            body->apply_lift(LIFT_SPEED * (0.45f + 0.55f * near) * f, LIFT_HANG);
        }
    }
    if (heat > 0.0f) {
        engine::Node* hero = t->first_in_group("player");
        // dynamic_cast turns a missing hero into null, so testing body first protects the
        // is_freeing() call.
        auto* body = dynamic_cast<Damageable*>(hero);
        auto* placed = dynamic_cast<engine::PlacedNode*>(hero);
        if (body && placed && !hero->is_freeing() && (placed->global_position() - at).length() <= radius)
            body->take_damage(heat * f * fdt);
    }
}

bool TeaFog::on_second_order(std::string_view tag) {
    if (tag != TAG_FLASHOVER || _second_order_done || _gone) return false;
    if (_age < SecondOrder::FLASHOVER_GRACE) return false;
    engine::SceneTree* t = tree();
    if (!t) return false;
    const engine::Vec2 at = global_position();
    if (!SecondOrder::is_open_flame(PaintUtil::renderer_at(*t, at), at)) return false;
    // Set only once every test has passed, so a refused attempt can be repeated, and before the
    // flashover, so it cannot start twice.
    _second_order_done = true;
    SecondOrder::flashover(*this);
    return true;
}

} // namespace game
