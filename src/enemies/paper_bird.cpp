/*
 * The bird drifts on a slowly turning heading and acts on the flood it looked up once, through a
 * handle that may be empty. fixed_update handles paint after the base step: red burns the bird and
 * dries water, and blue freezes both. _ai_move reads the frozen flag, and on_death dries one last
 * patch.
 */
#include "src/enemies/paper_bird.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/rng.h"
#include "src/enemies/flood_areas.h"
#include "src/paint/paint_util.h"
#include "src/visual/paper_bird_skin.h"

namespace game {

using engine::Vec2;

PaperBird::PaperBird() : EnemyBase("PaperBird") {
    move_speed = DRIFT_SPEED;
    max_hp = MAX_HP;
    hp = MAX_HP;
    paint_attach_rate = ATTACH_RATE;
    set_mass(MASS);
}

void PaperBird::on_ready() {
    EnemyBase::on_ready();
    _drift = Vec2::from_angle(engine::Rng::global().uniform_range(0.0f, 2.0f * std::numbers::pi_v<float>));
}

void PaperBird::fixed_update(double dt) {
    EnemyBase::fixed_update(dt);
    // A dormant bird leaves here, so the flood lookup waits until it is awake and in the tree.
    if (is_dead() || is_freeing() || dormant || !tree()) return;
    const float step = static_cast<float>(dt);
    if (!_flood_checked) {
        // Once only: the bird belongs to the flood of the room it first woke in, or to none.
        _flood_checked = true;
        _flood = engine::Handle<engine::Node>(PaintUtil::medium_at(*tree(), global_position(), "flood_room"));
    }
    auto* water = dynamic_cast<FloodAreas*>(_flood.get());
    // Without a living flood, red has no effect here and the step goes on to the blue test.
    if (paint.red > PaintColor::THRESH && _flood.alive()) {
        _alpha = 1.0f;
        if (water) water->dry_area(global_position(), DRY_RADIUS, DRY_TIME);
        // hp is lowered directly, so the death check has to follow; a full 40 hp lasts about 10 s.
        hp -= BURN_DPS * step;
        if (hp <= 0.0f) _die();
        // Leaving here puts red before blue: a burning step freezes no water.
        return;
    }
    _alpha = std::max(0.0f, _alpha - step);
    if (paint.blue > PaintColor::THRESH) {
        _frozen = true;
        velocity = {};
        if (water) water->freeze_area(global_position(), DRY_RADIUS, FREEZE_TIME);
    } else {
        _frozen = false;
    }
}

void PaperBird::_ai_move(float delta) {
    if (_frozen) {
        velocity = {};
        return;
    }
    _drift_t -= delta;
    if (_drift_t <= 0.0) {
        _drift_t = DRIFT_HOLD;
        _drift = _drift.rotated(engine::Rng::global().uniform_range(-DRIFT_TURN, DRIFT_TURN));
    }
    // The bob is added to the wanted velocity, not the position, so it sways the course by up to 6
    // px/s up or down.
    const Vec2 bob{0.0f, BOB_PX * static_cast<float>(std::sin(BOB_RATE * age()))};
    _steer_toward(_drift * (DRIFT_SPEED * _speed_mult) + bob, _turn_rate(), delta);
}

void PaperBird::on_death() {
    // The cast yields null for an empty handle, so a bird without a flood dries nothing.
    if (auto* water = dynamic_cast<FloodAreas*>(_flood.get()))
        water->dry_area(global_position(), DEATH_DRY_RADIUS, DEATH_DRY_TIME);
}

std::unique_ptr<EntitySkin> PaperBird::_create_skin() {
    return std::make_unique<PaperBirdSkin>();
}

} // namespace game
