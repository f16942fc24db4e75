#pragma once
// The card painter: wanders about with a bucket of red and, when it falls, spills the bucket into
// a wide red pool the heroine can build reactions on.
#include "src/enemies/wanderer.h"

namespace game {

class CardPainter : public Wanderer {
public:
    static constexpr float MOVE_SPEED = 42.0f;
    static constexpr float PATROL_SPEED = MOVE_SPEED;
    static constexpr float MAX_HP = 34.0f;
    static constexpr float MASS = 0.7f;
    static constexpr float ATTACH_RATE = 1.2f;
    static constexpr float START_RED = 0.12f;
    static constexpr float BUCKET_RADIUS = 96.0f;
    static constexpr float BUCKET_AMOUNT = 1.0f;
    static constexpr float BUCKET_SHAKE = 2.5f;

    CardPainter();

    void on_ready() override;
    void fixed_update(double dt) override;

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void on_death() override;
};

} // namespace game
