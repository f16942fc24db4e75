/*
 * Makes a wandering enemy that spills red paint on a timer while active and a larger pool on
 * death. Each timed drip also sets `_sputter` to 1, which then decays.
 */
#include "src/enemies/candle_man.h"

#include <algorithm>

#include "src/enemies/enemy_floor_work.h"
#include "src/visual/candle_man_skin.h"

namespace game {

CandleMan::CandleMan() : Wanderer("CandleMan", {0.35f, 1.4, 1.0f}) {
    move_speed = MOVE_SPEED;
    max_hp = MAX_HP;
    hp = MAX_HP;
    paint_attach_rate = ATTACH_RATE;
    burn_immune = true;
    set_mass(MASS);
}

float CandleMan::wax_ratio() const {
    if (is_dead() || max_hp <= 0.0f) return 0.0f;
    return std::clamp(hp / max_hp, 0.0f, 1.0f);
}

void CandleMan::on_ready() {
    Wanderer::on_ready();
    paint = PaintValue{START_RED, 0.0f, 0.0f};
}

void CandleMan::fixed_update(double dt) {
    EnemyBase::fixed_update(dt);
    // Settles from 1 to 0 in half a second. It stands before the early return so that a dormant
    // candle still calms down, while its drip timer holds.
    _sputter = std::max(0.0f, _sputter - SPUTTER_FALL * static_cast<float>(dt));
    if (_gone() || dormant) return;
    _drip_t += dt;
    if (_drip_t >= DRIP_INTERVAL) {
        // Time beyond the interval is dropped, so one long step yields a single drip.
        _drip_t = 0.0;
        floor_work::spill_red(*this, global_position(), DRIP_RADIUS, DRIP_AMOUNT);
        _sputter = 1.0f;
    }
    _patrol_bounce();
}

std::unique_ptr<EntitySkin> CandleMan::_create_skin() {
    return std::make_unique<CandleManSkin>();
}

void CandleMan::on_death() {
    const engine::Vec2 at = global_position();
    floor_work::spill_red(*this, at, DEATH_RADIUS, DEATH_AMOUNT);
    floor_work::emerge("splash_r", 0.0f, "[涌现] 蜡烛人烧到了头——一整根蜡泼开", at);
}

} // namespace game
