/*
 * Adds a timed floor wash to the wandering walk, and a wider one at death. Movement comes from the
 * base step, after which the wash timer runs and the patrol heading is turned off contacts.
 */
#include "src/enemies/water_servant.h"

#include <algorithm>

#include "src/enemies/enemy_floor_work.h"
#include "src/visual/water_servant_skin.h"

namespace game {

WaterServant::WaterServant() : Wanderer("WaterServant", {0.4f, 1.8, 0.8f}) {
    move_speed = MOVE_SPEED;
    max_hp = MAX_HP;
    hp = MAX_HP;
    armor = ARMOR;
    paint_attach_rate = ATTACH_RATE;
    set_mass(MASS);
}

void WaterServant::fixed_update(double dt) {
    EnemyBase::fixed_update(dt);
    // Runs before the early return, so the ring also fades while dying or dormant, from 1 to 0 in
    // about 0.71 s.
    _ring = std::max(0.0f, _ring - RING_FALL * static_cast<float>(dt));
    if (_gone() || dormant) return;
    _splash_t += dt;
    if (_splash_t >= SPLASH_INTERVAL) {
        _splash_t = 0.0;
        floor_work::wash(*this, global_position(), WASH_RADIUS, WASH_STRENGTH);
        _ring = 1.0f;
        Sfx::play("splash_b");
    }
    _patrol_bounce();
}

std::unique_ptr<EntitySkin> WaterServant::_create_skin() {
    return std::make_unique<WaterServantSkin>();
}

void WaterServant::on_death() {
    const engine::Vec2 at = global_position();
    floor_work::wash(*this, at, DEATH_RADIUS, DEATH_STRENGTH);
    floor_work::emerge("splash_b", 0.0f, "[涌现] 水仆从的桶摔了——一大片地被冲干净", at);
}

} // namespace game
