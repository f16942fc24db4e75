#include "src/enemies/cook_boss.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "src/audio/sfx.h"
#include "src/enemies/thrown_pot.h"
#include "src/fx/camera_fx.h"
#include "src/player/player.h"
#include "src/visual/cook_boss_skin.h"

namespace game {

using engine::Vec2;

BossSpec CookBoss::spec_of() {
    BossSpec s;
    s.name = "CookBoss";
    s.move_speed = 52.0f;
    s.max_hp = 340.0f;
    s.armor = 0.3f;
    s.mass = 3.4f;
    s.radius = 22.0f;
    s.intro_time = INTRO_TIME;
    s.stands_still = true;
    s.shake = 5.0f;
    s.sounds = {BossSound{"boss", 1.0f, 2.0f}, BossSound{"mist", 0.8f, -2.0f}};
    s.track = "boss_cook";
    return s;
}

Vec2 CookBoss::volley_point(Vec2 from, Vec2 aim, int i) {
    const float t = static_cast<float>(i) / static_cast<float>(VOLLEY_N - 1);
    return from + aim.rotated(std::lerp(-VOLLEY_SPREAD, VOLLEY_SPREAD, t)) * VOLLEY_RANGE;
}

CookBoss::CookBoss() : BossBase(spec_of()) {}

std::unique_ptr<EntitySkin> CookBoss::_create_skin() {
    return std::make_unique<CookBossSkin>();
}

void CookBoss::take_damage(float amount) {
    EnemyBase::take_damage(is_stunned() ? amount * STUN_DMG_MULT : amount);
}

float CookBoss::stun_ratio() const {
    return static_cast<float>(std::clamp(_stun / STUN_TIME, 0.0, 1.0));
}

float CookBoss::windup_ratio() const {
    if (_windup < 0.0) return -1.0f;
    return static_cast<float>(std::clamp(1.0 - _windup / WINDUP, 0.0, 1.0));
}

void CookBoss::_boss_step(double dt) {
    _tick_intro(dt);
    if (paint.yellow >= STUN_YELLOW) _stun = STUN_TIME;
    if (_stun > 0.0) {
        // Stunned, her clocks stand still.
        _stun = std::max(0.0, _stun - dt);
        return;
    }
    if (_windup >= 0.0) {
        _windup -= dt;
        if (_windup <= 0.0) {
            _windup = -1.0;
            _volley();
        }
        return;
    }
    _volley_t -= dt;
    _sneeze_t -= dt;
    if (_sneeze_t <= 0.0) {
        _sneeze_t = SNEEZE_CD;
        _sneeze();
    } else if (_volley_t <= 0.0 && _player_node()) {
        _volley_t = VOLLEY_CD;
        _windup = WINDUP;
        Sfx::play("mist", 1.2f, -3.0f);
    }
}

void CookBoss::_volley() {
    engine::PlacedNode* heroine = _player_node();
    engine::Node* parent = get_parent();
    if (!heroine || !parent) return;
    const Vec2 here = global_position();
    const Vec2 line = heroine->global_position() - here;
    const Vec2 aim = line.length() <= 1.0f ? Vec2{1.0f, 0.0f} : line.normalized();
    const engine::Handle<engine::PlacedNode> me(this);
    for (int i = 0; i < VOLLEY_N; ++i)
        ThrownPot::lob(*parent, here + Vec2{0.0f, -VOLLEY_LIFT}, me, volley_point(here, aim, i));
    Sfx::play("caramel", 1.0f, -2.0f);
    CameraFx::shake(VOLLEY_SHAKE);
}

void CookBoss::_sneeze() {
    Sfx::play("mist", 1.0f, -1.0f);
    engine::SceneTree* t = tree();
    if (!t) return;
    const Vec2 here = global_position();
    for (engine::Node* n : t->group_members("player")) {
        auto* heroine = dynamic_cast<Player*>(n);
        if (!heroine) continue;
        const Vec2 line = heroine->global_position() - here;
        // One on her very centre has no way to be blown.
        if (line.length() > SNEEZE_RADIUS || line.length_squared() <= 0.0f) continue;
        heroine->sneeze(line.normalized() * SNEEZE_PUSH);
    }
    for (engine::Node* n : t->group_members("enemy")) {
        auto* other = dynamic_cast<EnemyBase*>(n);
        if (!other || other == this || other->mass() > LIGHT_MASS) continue;
        const Vec2 line = other->global_position() - here;
        if (line.length() > SNEEZE_RADIUS || line.length_squared() <= 0.0f) continue;
        other->set_external_vel(line.normalized() * SNEEZE_ENEMY_PUSH);
    }
}

void CookBoss::_boss_move(float delta) {
    const engine::PlacedNode* target = _current_target();
    if (!target) {
        _brake(delta);
        return;
    }
    const float factor = is_stunned() || _windup >= 0.0 ? 0.0f : 1.0f;
    const Vec2 dir = (target->global_position() - global_position()).normalized();
    _steer_toward(dir * (move_speed * _speed_mult * factor), _turn_rate(), delta);
}

} // namespace game
