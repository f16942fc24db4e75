#pragma once
// The card guard: the plain chaser. It walks straight at the heroine with the body's own
// steering and has no work of its own; paint does everything to it.
#include "src/enemies/enemy_base.h"

namespace game {

class CardGuard : public EnemyBase {
public:
    static constexpr float MOVE_SPEED = 55.0f;
    static constexpr float MAX_HP = 30.0f;
    static constexpr float MASS = 0.7f;

    CardGuard();

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
};

} // namespace game
