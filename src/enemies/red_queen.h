#pragma once
// The boss of chapter 5: the Red Queen moves only in straight charges of one length along the
// eight directions of a chess queen, each time the one nearest the heroine. Caramel floor and
// solid things on her landing points bar those directions; with all eight barred she is
// checkmated: stunned, and her armour broken for the rest of the fight.
#include <array>

#include "src/enemies/boss_base.h"

namespace game {

class RedQueen : public BossBase {
public:
    static constexpr float STEP_LEN = 260.0f;
    static constexpr float CHARGE_SPEED = 430.0f;
    static constexpr double PAUSE = 0.42;
    static constexpr double CHECKMATE_STUN = 3.4;
    static constexpr float CHARGE_DMG = 16.0f;
    /// The charge hit reaches this much further than the body's touch.
    static constexpr float CHARGE_REACH_EXTRA = 8.0f;
    static constexpr double INTRO_TIME = 1.0;
    static constexpr float CHECKMATE_SHAKE = 4.5f;
    /// Right, left, down, up, then down-right, down-left, up-right, up-left (y grows downward).
    static constexpr std::array<engine::Vec2, 8> DIRS{{{1.0f, 0.0f},
                                                       {-1.0f, 0.0f},
                                                       {0.0f, 1.0f},
                                                       {0.0f, -1.0f},
                                                       {0.7071f, 0.7071f},
                                                       {-0.7071f, 0.7071f},
                                                       {0.7071f, -0.7071f},
                                                       {-0.7071f, -0.7071f}}};

    /// Her stats and entrance: shake 4, "boss", the track "boss_redqueen".
    static BossSpec spec_of();
    /// Of the directions not `barred`, the index of the one closest to `wanted` (the earlier on
    /// a tie, so with no wanted direction the first free one); -1 when all eight are barred.
    static int choose_dir(engine::Vec2 wanted, const std::array<bool, 8>& barred);

    RedQueen();

    bool is_charging() const { return _charge_left > 0.0f; }
    engine::Vec2 charge_dir() const { return _charge_dir; }
    bool is_checkmated() const { return _stun > 0.0; }
    float charge_left() const { return _charge_left; }
    double pause_left() const { return _pause; }
    double stun_left() const { return _stun; }

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void _ai_move(float delta) override;
    void _boss_step(double dt) override;
    void _knockback_step(float delta) override;
    void _touch_player(float delta) override;

    engine::Vec2 _charge_dir{};
    float _charge_left = 0.0f;
    double _pause = 0.0;
    double _stun = 0.0;

private:
    void _choose();
    void _checkmate();
};

} // namespace game
