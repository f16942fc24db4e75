/*
 * Paint levels become a mood in fixed_update, and the steering and touch overrides read that mood
 * to choose what the baby does. The base step runs first, and a dead or freeing baby keeps its
 * last mood. The colours are tested in a fixed order, blue, red, yellow, so the first one over its
 * mark wins when several are. The cry acts on other enemies directly by writing their external
 * velocity.
 */
#include "src/enemies/nursery_baby.h"

#include <cmath>
#include <numbers>

#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "src/core/body_protocol.h"
#include "src/visual/nursery_baby_skin.h"

namespace game {

using engine::Vec2;

NurseryBaby::NurseryBaby() : EnemyBase("NurseryBaby") {
    move_speed = CRAWL_SPEED;
    max_hp = MAX_HP;
    hp = MAX_HP;
    paint_attach_rate = ATTACH_RATE;
    set_mass(MASS);
}

float NurseryBaby::blink() const {
    // The absolute value folds the sine into 0..1, so the eyes shut about every 1.43 s (pi / 2.2).
    return static_cast<float>(std::abs(std::sin(_blink * BLINK_RATE)));
}

void NurseryBaby::on_ready() {
    EnemyBase::on_ready();
    _wander = Vec2::from_angle(engine::Rng::global().uniform_range(0.0f, 2.0f * std::numbers::pi_v<float>));
}

// The callers pass opposite fallbacks: the yellow shove goes right, the crying flight goes left.
Vec2 NurseryBaby::_away_from_heroine(Vec2 fallback) const {
    const engine::PlacedNode* p = _player_node();
    if (!p) return fallback;
    const Vec2 away = global_position() - p->global_position();
    return away.length() > 1.0f ? away.normalized() : fallback;
}

void NurseryBaby::fixed_update(double dt) {
    EnemyBase::fixed_update(dt);
    if (is_dead() || is_freeing()) return;
    _blink += dt;
    if (paint.blue > PaintColor::THRESH) {
        _mood = SLEEP;
        velocity = {};
    } else if (paint.red > PaintColor::THRESH) {
        _mood = CRY;
        _cry_pull();
    } else if (paint.yellow > YELLOW_MARK) {
        _mood = FLY;
        if (!_fly_done) {
            // The flag is cleared in the calm branch alone, so going from yellow to blue and back
            // to yellow gives no second shove.
            _fly_done = true;
            // Within 1 px of the heroine there is no "away": it goes right.
            apply_knockback(_away_from_heroine({1.0f, 0.0f}) * YELLOW_SHOVE);
        }
    } else {
        _mood = CALM;
        _fly_done = false;
    }
}

void NurseryBaby::_cry_pull() {
    if (!tree()) return;
    const Vec2 here = global_position();
    for (engine::Node* n : tree()->group_members("enemy")) {
        auto* other = dynamic_cast<EnemyBase*>(n);
        if (!other || other == this || other->mass() > CRY_MASS) continue;
        const Vec2 line = here - other->global_position();
        const float d = line.length();
        // One standing on the baby's own spot has nowhere to be pulled.
        if (d > CRY_RADIUS || d <= 0.0f) continue;
        // The pull has the same strength at any distance: an enemy 50 px to the right gives line
        // (-50, 0), d 50 and a velocity of (-120, 0).
        other->set_external_vel(line / d * CRY_PULL);
    }
}

void NurseryBaby::_ai_move(float delta) {
    if (_mood == SLEEP) {
        _brake(delta);
        return;
    }
    if (_mood == CRY) {
        const Vec2 desired = _away_from_heroine({-1.0f, 0.0f}) * (PANIC_SPEED * _speed_mult);
        _steer_toward(desired, TURN_RATE, delta);
        return;
    }
    _wander_t -= delta;
    // The timer starts at 0, so the first crawling step already turns the heading, by up to 0.9
    // rad either way.
    if (_wander_t <= 0.0) {
        _wander_t = WANDER_HOLD;
        _wander = _wander.rotated(engine::Rng::global().uniform_range(-WANDER_TURN, WANDER_TURN));
    }
    // FLY has no branch of its own and crawls on here; the shove comes on top as knockback.
    _steer_toward(_wander * (CRAWL_SPEED * _speed_mult), _turn_rate(), delta);
}

void NurseryBaby::_touch_player(float delta) {
    engine::PlacedNode* p = _player_node();
    if (!p || _mood == SLEEP) return;
    auto* body = dynamic_cast<Damageable*>(p);
    if (!body || global_position().distance_to(p->global_position()) > CONTACT_REACH) return;
    // Scaling by delta keeps the damage at 2 a second whatever the step length.
    body->take_damage(TOUCH_DPS * delta);
}

std::unique_ptr<EntitySkin> NurseryBaby::_create_skin() {
    return std::make_unique<NurseryBabySkin>();
}

} // namespace game
