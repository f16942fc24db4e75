/*
 * Draws card guards through the shared enemy drawing, adding just a named look and a type test.
 */
#include "src/visual/card_guard_skin.h"

#include "src/enemies/card_guard.h"

namespace game {

CardGuardSkin::CardGuardSkin()
    : EnemySkin("CardGuardSkin", *look_of("CardGuardSkin"), source_of<CardGuardSkin>()) {}

bool CardGuardSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const CardGuard*>(&enemy) != nullptr;
}

} // namespace game
