#pragma once
// The boss of chapter 3: the cook walks slowly after the heroine, sneezes pepper that blows her
// and light enemies away, and winds up to lob a fan of five pots. Yellow paint on her body stuns
// her: she stands, her clocks stop and every hit counts 2.4 times. Her pots turned back by yellow
// floor come home to hit her.
#include "src/enemies/boss_base.h"

namespace game {

class CookBoss : public BossBase {
public:
    static constexpr double VOLLEY_CD = 4.2;
    static constexpr int VOLLEY_N = 5;
    static constexpr float VOLLEY_SPREAD = 0.62f;
    static constexpr float VOLLEY_RANGE = 210.0f;
    /// The pots leave from this far above her foot.
    static constexpr float VOLLEY_LIFT = 18.0f;
    static constexpr double WINDUP = 0.7;
    static constexpr double SNEEZE_CD = 3.6;
    static constexpr float SNEEZE_PUSH = 260.0f;
    static constexpr float SNEEZE_RADIUS = 300.0f;
    /// The push a light enemy in the sneeze gets, px/s.
    static constexpr float SNEEZE_ENEMY_PUSH = 150.0f;
    static constexpr float LIGHT_MASS = 1.5f;
    static constexpr float STUN_YELLOW = 0.45f;
    static constexpr double STUN_TIME = 2.4;
    static constexpr float STUN_DMG_MULT = 2.4f;
    static constexpr double INTRO_TIME = 1.0;
    static constexpr float VOLLEY_SHAKE = 2.0f;

    /// Her stats and entrance: shake 5, "boss" then "mist", the track "boss_cook".
    static BossSpec spec_of();
    /// Landing point of pot `i` (0..4) of a volley thrown from `from` with unit aim `aim`.
    static engine::Vec2 volley_point(engine::Vec2 from, engine::Vec2 aim, int i);

    CookBoss();

    /// A hit, 2.4 times as hard while she is stunned, then through the body's armour. Burning
    /// does not pass through here.
    void take_damage(float amount) override;

    bool is_stunned() const { return _stun > 0.0; }
    float stun_ratio() const;
    /// -1 while no wind-up runs, else 0 at its start rising to 1 at its end.
    float windup_ratio() const;
    double volley_clock() const { return _volley_t; }
    double sneeze_clock() const { return _sneeze_t; }

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void _boss_move(float delta) override;
    void _boss_step(double dt) override;

    double _volley_t = VOLLEY_CD * 0.5;
    double _windup = -1.0;
    double _sneeze_t = SNEEZE_CD;
    double _stun = 0.0;

private:
    void _volley();
    void _sneeze();
};

} // namespace game
