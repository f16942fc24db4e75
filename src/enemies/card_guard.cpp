#include "src/enemies/card_guard.h"

#include "src/visual/card_guard_skin.h"

namespace game {

CardGuard::CardGuard() : EnemyBase("CardGuard") {
    move_speed = MOVE_SPEED;
    max_hp = MAX_HP;
    hp = MAX_HP;
    set_mass(MASS);
}

std::unique_ptr<EntitySkin> CardGuard::_create_skin() {
    return std::make_unique<CardGuardSkin>();
}

} // namespace game
