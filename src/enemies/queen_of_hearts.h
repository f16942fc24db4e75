#pragma once
// The boss of chapter 2: the Queen of Hearts chases the heroine, faster and more hurtful the
// more of her hit points she has lost (her rage). Blue paint on her body calms her for a while:
// no rage, a slow walk and the mildest touch.
#include "src/enemies/boss_base.h"

namespace game {

class QueenOfHearts : public BossBase {
public:
    static constexpr float RAGE_MAX_SPEED = 2.0f;
    static constexpr float CALM_SPEED = 0.55f;
    static constexpr double CALM_TIME = 3.2;
    static constexpr float CALM_BLUE = 0.45f;
    static constexpr float CONTACT_DPS_QUEEN = 14.0f;
    static constexpr double INTRO_TIME = 1.0;

    /// Her stats and entrance: shake 5, "boss", the track "boss_queen".
    static BossSpec spec_of();
    /// Rage for `hp` of `max_hp`: the share lost, 0..1.
    static float rage_of(float hp, float max_hp);
    /// Speed factor before the body's own: 0.55 calm, else from 1 at no rage to 2 at full.
    static float speed_factor(bool calm, float rage);
    /// Touch damage per second at `rage`: 9.8 unhurt or calm, 18.2 at full rage.
    static float touch_dps(float rage);

    QueenOfHearts();

    float rage = 0.0f;

    float rage_amount() const { return rage; }
    bool is_calm() const { return _calm > 0.0; }
    /// Calm time left, s.
    double calm_left() const { return _calm; }

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void _boss_move(float delta) override;
    void _boss_step(double dt) override;
    void _touch_player(float delta) override;

    double _calm = 0.0;
};

} // namespace game
