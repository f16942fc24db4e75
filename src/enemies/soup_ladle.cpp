/*
 * Two timers drive the throwing: _cd, the wait after a throw, and _windup, which is negative when
 * idle and otherwise holds the seconds left. _ai_move keeps the distance and starts a wind-up,
 * while fixed_update runs both timers down and calls _throw. A yellow fumble enters the same path
 * with a wind-up of zero and needs no target.
 */
#include "src/enemies/soup_ladle.h"

#include <algorithm>

#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "src/audio/sfx.h"
#include "src/enemies/thrown_pot.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/visual/soup_ladle_skin.h"

namespace game {

using engine::Vec2;

SoupLadle::SoupLadle() : EnemyBase("SoupLadle") {
    move_speed = MOVE_SPEED;
    max_hp = MAX_HP;
    hp = MAX_HP;
    armor = ARMOR;
    paint_attach_rate = ATTACH;
    set_mass(MASS);
}

float SoupLadle::windup_ratio() const {
    if (_windup < 0.0) return -1.0f;
    // With 0.15 s of 0.6 left the ratio is 0.75.
    return static_cast<float>(std::clamp(1.0 - _windup / WINDUP, 0.0, 1.0));
}

void SoupLadle::_ai_move(float delta) {
    const engine::PlacedNode* target = _current_target();
    if (!target) {
        _brake(delta);
        return;
    }
    const Vec2 to = target->global_position() - global_position();
    const float dist = to.length();
    const float radial = dist > KEEP_MAX ? 1.0f : (dist < KEEP_MIN ? -1.0f : 0.0f);
    _steer_toward(to.normalized() * (PATROL_SPEED * _speed_mult * radial), _turn_rate(), delta);
    // All three must hold: the wait is over, no wind-up is running, and the target is nearer than
    // 340 px.
    if (_cd <= 0.0 && _windup < 0.0 && dist < THROW_RANGE) {
        _windup = WINDUP;
        // The spot is fixed as the wind-up begins, so a target that keeps moving can leave it
        // before the pot is thrown.
        _throw_at = target->global_position();
        Sfx::play("mist", 1.4f, -3.0f);
    }
}

void SoupLadle::fixed_update(double dt) {
    EnemyBase::fixed_update(dt);
    // Its hands keep working under the intro lock; asleep or dying, they stop.
    if (_dead || is_freeing() || dormant || !tree()) return;
    _cd = std::max(0.0, _cd - dt);
    if (_windup >= 0.0) {
        _windup -= dt;
        if (_windup <= 0.0) {
            _windup = -1.0;
            _throw();
        }
        // Leaving here keeps a fumble from replacing the aim of a wind-up already running.
        return;
    }
    if (paint.yellow > YELLOW_ATTACH && _cd <= 0.0) {
        // Slippery hands: the pot drops just below it, to one side or the other, on the next step.
        _windup = 0.0;
        // The pot lands up to 60 px to either side and 40 px below the centre. A wind-up of 0
        // counts as running, so the next step throws.
        const float dx = engine::Rng::global().uniform_range(-FUMBLE_SPREAD, FUMBLE_SPREAD);
        _throw_at = global_position() + Vec2{dx, FUMBLE_DROP};
    }
}

void SoupLadle::_throw() {
    // Normal throws and fumbles both restart the wait here, which holds off the next of either
    // kind for 2.4 s.
    _cd = THROW_CD;
    ++_throws;
    if (engine::Node* parent = get_parent())
        ThrownPot::lob(*parent, global_position() + Vec2{0.0f, -POT_RISE},
                       engine::Handle<engine::PlacedNode>(this), _throw_at);
    Sfx::play("caramel", 1.2f, -4.0f);
}

void SoupLadle::on_death() {
    // The renderer is looked up through the tree, so outside one there is no spill.
    if (!tree()) return;
    if (PaintRenderer* r = PaintUtil::renderer_at(*tree(), global_position()))
        r->throw_paint(global_position(), PaintColor::RED, DEATH_SPILL_R, DEATH_SPILL);
}

std::unique_ptr<EntitySkin> SoupLadle::_create_skin() {
    return std::make_unique<SoupLadleSkin>();
}

} // namespace game
