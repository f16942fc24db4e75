/*
 * Sucks paint and bodies toward a point for a fixed time, then turns into a lasting obstacle.
 * tune() scales reach, size and force; update() ages the hole, washes paint and pulls bodies until
 * the age reaches SUCK_TIME, when _collapse() runs once. From then on only the spin advances, and
 * the node stays in the scene with its core as a child.
 */
#include "src/environment/void_hole.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/static_body.h"
#include "src/core/body_protocol.h"
#include "src/game/codex.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/visual/void_hole_skin.h"

namespace game {

namespace {

float clamp01(float v) {
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

} // namespace

VoidHole::VoidHole() : engine::PlacedNode("VoidHole") {}

// The bias is ignored. A saturation of 0.5 gives the plain constants; 1 gives a reach of 231.8 px,
// a hole of 42.16 px and a force of 186.
void VoidHole::tune(float, float saturation) {
    const float k = clamp01(saturation);
    const float m = 0.76f + 0.48f * k;
    _pull_radius = PULL_RADIUS * (0.78f + 0.44f * k);
    _hole_radius = HOLE_RADIUS * m;
    _suck_force = SUCK_FORCE * m;
}

float VoidHole::suction_radius() const {
    if (_collapsed) return _hole_radius;
    // Halfway, at 1.3 s, the factor is 0.725, so a 34 px hole shows 24.65 px wide from its centre.
    return _hole_radius * (0.45f + 0.55f * clamp01(static_cast<float>(_age / SUCK_TIME)));
}

engine::StaticBody* VoidHole::core() const {
    return _core.get();
}

void VoidHole::on_enter() {
    join_group("void");
    join_group("product");
    // Without a renderer nothing is washed and no cells are killed, but the pull and the core
    // still work.
    if (engine::SceneTree* t = tree()) _renderer = PaintUtil::renderer_at(*t, global_position());
    if (!find_child("VoidHoleSkin")) add_child(std::make_unique<VoidHoleSkin>());
}

void VoidHole::update(double dt) {
    _spin += SPIN_RATE * static_cast<float>(dt);
    if (_collapsed) return;
    _age += dt;
    _drain(dt);
    _pull(dt);
    if (_age >= SUCK_TIME) _collapse();
}

void VoidHole::_drain(double dt) {
    PaintRenderer* r = _renderer.get();
    if (!r) return;
    _drain_timer += dt;
    if (_drain_timer < DRAIN_INTERVAL) return;
    // Restarts from zero, so a long frame washes once rather than catching up.
    _drain_timer = 0.0;
    r->wash(global_position(), _pull_radius, DRAIN_STRENGTH);
}

void VoidHole::_pull(double dt) {
    engine::SceneTree* t = tree();
    if (!t || !(_pull_radius > 0.0f)) return;
    const engine::Vec2 at = global_position();
    for (engine::Node* n : t->group_members("enemy")) {
        auto* body = dynamic_cast<EnemyBody*>(n);
        auto* placed = dynamic_cast<engine::PlacedNode*>(n);
        // Heavier enemies are skipped entirely, so they are not crushed either.
        if (!body || !placed || n->is_freeing() || !(body->mass() <= SUCK_MAX_MASS)) continue;
        const engine::Vec2 off = at - placed->global_position();
        const float d = off.length();
        if (!(d <= _pull_radius)) continue;
        // Right at the centre there is no way to pull it; the crush still holds it.
        const engine::Vec2 dir = d > 0.0f ? off / d : engine::Vec2{};
        // The pull falls off linearly: at 95 of 190 px it is 75 px/s. It is a velocity, so dt
        // stays out; the crush damage is a rate and needs it.
        body->set_external_vel(dir * (_suck_force * (1.0f - d / _pull_radius)));
        if (d <= CRUSH_RADIUS) body->take_damage(CRUSH_DPS * static_cast<float>(dt));
    }
    engine::Node* hero = t->first_in_group("player");
    auto* body = dynamic_cast<Damageable*>(hero);
    auto* placed = dynamic_cast<engine::PlacedNode*>(hero);
    if (!body || !placed || hero->is_freeing()) return;
    const engine::Vec2 off = at - placed->global_position();
    const float d = off.length();
    if (!(d <= _pull_radius)) return;
    const engine::Vec2 dir = d > 0.0f ? off / d : engine::Vec2{};
    // The heroine gets 0.6 of the pull, 45 px/s at that same distance, and no crush damage.
    body->set_external_vel(dir * (_suck_force * (1.0f - d / _pull_radius) * PLAYER_PULL));
}

void VoidHole::_collapse() {
    if (_collapsed) return;
    _collapsed = true;
    Codex::mark(CODEX_ID);
    const engine::Vec2 at = global_position();
    if (PaintRenderer* r = _renderer.get()) _killed = r->kill_region(at, _hole_radius);
    auto core = std::make_unique<engine::StaticBody>("VoidCore");
    core->collision_layer = 1;
    core->collision_mask = 0;
    // The core is smaller than the killed region: 27.88 px against 34 px, which leaves a ring of
    // dead floor around it.
    core->add_circle(CORE_K * _hole_radius);
    // The node tree takes ownership; _core only refers to the body.
    _core = add_child(std::move(core));
    char line[128];
    std::snprintf(line, sizeof line, "[涌现] 虚无塌缩：绝对死区 %d 格 @ (%d, %d)", _killed, static_cast<int>(at.x),
                  static_cast<int>(at.y));
    engine::log_line(line);
}

} // namespace game
