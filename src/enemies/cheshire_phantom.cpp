#include "src/enemies/cheshire_phantom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "src/visual/cheshire_phantom_skin.h"

namespace game {

using engine::Vec2;

BossSpec CheshirePhantom::spec_of() {
    BossSpec s;
    s.name = "CheshirePhantom";
    s.move_speed = 46.0f;
    s.max_hp = 260.0f;
    s.armor = 0.0f;
    s.mass = 3.0f;
    s.radius = 20.0f;
    s.intro_time = INTRO_TIME;
    s.stands_still = false;
    return s;
}

CheshirePhantom::CheshirePhantom() : BossBase(spec_of()) {}

const char* CheshirePhantom::counter_kind() const {
    if (is_rooted()) return "caramel";
    if (is_confused()) return "fog";
    return "paint";
}

void CheshirePhantom::_boss_step(double dt) {
    _t += dt;
    if (_intro_t >= 0.0) {
        _intro_t += dt;
        const double k = std::clamp(_intro_t / INTRO_TIME, 0.0, 1.0);
        _reveal = static_cast<float>(std::sin(std::numbers::pi * k) *
                                     (0.55 + 0.45 * std::clamp(2.0 * k, 0.0, 1.0)));
        if (_intro_t >= INTRO_TIME) {
            _intro_t = -1.0;
            _reveal = 0.0f;
        }
        // No dissolving while it makes its entrance.
        _lay_footprint(dt);
        return;
    }
    const float want = PaintColor::strength(paint);
    const float step = REVEAL_SPEED * static_cast<float>(dt);
    _reveal = std::clamp(want, _reveal - step, _reveal + step);
    _lay_footprint(dt);
    _dissolve(dt);
}

void CheshirePhantom::_lay_footprint(double dt) {
    _foot_t -= dt;
    if (_foot_t > 0.0) return;
    const Vec2 here = global_position();
    if (!_footprints.empty() && here.distance_to(_footprints.back()) < FOOT_DIST) return;
    _footprints.push_back(here);
    _foot_t = FOOT_STEP;
    while (static_cast<int>(_footprints.size()) > FOOT_MAX)
        _footprints.pop_front();
}

void CheshirePhantom::_dissolve(double dt) {
    if (!is_showing()) return;
    const auto it = counter_table.find(counter_kind());
    const float m = it == counter_table.end() ? 1.0f : it->second;
    take_damage(PaintColor::strength(paint) * DISSOLVE_DPS * m * static_cast<float>(dt));
}

void CheshirePhantom::_boss_move(float delta) {
    const engine::PlacedNode* target = _current_target();
    if (!target) {
        _brake(delta);
        return;
    }
    const Vec2 dir = (target->global_position() - global_position()).normalized();
    const float speed = move_speed * _speed_mult * (is_showing() ? REVEAL_SLOW : 1.0f);
    _steer_toward(dir * speed, _turn_rate(), delta);
}

void CheshirePhantom::_touch_player(float delta) {
    // Unseen, it passes through her harmlessly.
    if (is_showing()) EnemyBase::_touch_player(delta);
}

std::unique_ptr<EntitySkin> CheshirePhantom::_create_skin() {
    return std::make_unique<CheshirePhantomSkin>();
}

} // namespace game
