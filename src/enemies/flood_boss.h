#pragma once
// The boss of chapter 4: a flood that creeps after the heroine in a tide, resting, then surging:
// while it surges it washes the paint off the floor around it in beats and pushes the heroine
// away. Caramel floor or a solid thing just ahead of it dams it: it stops and drains, whatever its
// armour, and dammed long enough it backs away.
#include <array>

#include "src/enemies/boss_base.h"

namespace game {

class FloodBoss : public BossBase {
public:
    static constexpr double SURGE_TIME = 2.6;
    static constexpr double REST_TIME = 3.4;
    static constexpr double SURGE_TICK = 0.3;
    static constexpr float SURGE_RADIUS = 330.0f;
    static constexpr float SURGE_STRENGTH = 0.42f;
    static constexpr float SURGE_PUSH = 150.0f;
    static constexpr float DAM_DPS = 9.0f;
    static constexpr double DAM_STOP = 3.0;
    static constexpr float SLOW_FACTOR = 0.0f;
    /// Speed factor once dammed longer than DAM_STOP: it backs away.
    static constexpr float BACK_FACTOR = -0.6f;
    /// How far ahead the dam test looks, px.
    static constexpr float DAM_AHEAD = 60.0f;
    /// Below this speed it is at rest and looks along +x.
    static constexpr float REST_SPEED = 1.0f;
    static constexpr float BRAKE_RATE = 360.0f;
    static constexpr float STEER_RATE = 450.0f;
    /// The three outer washes: radius and distance from the flood as shares of the surge radius.
    static constexpr float OUTER_WASH_R = 0.7f;
    static constexpr float OUTER_WASH_AT = 0.45f;
    static constexpr float CENTER_WASH_R = 0.6f;
    static constexpr double INTRO_TIME = 1.2;

    /// Its stats and entrance: shake 6, "boss" then "splash_b", the track "boss_flood".
    static BossSpec spec_of();
    /// The way it faces for the dam test: its velocity's direction, or +x at rest.
    static engine::Vec2 front_of(engine::Vec2 velocity);
    /// Speed factor: 1; 0 entering or dammed; -0.6 once the dam clock exceeds 3 s, over both.
    static float speed_factor(bool entering, bool dammed, double dam_t);
    /// Centres of the three outer washes around `at`, at world 0°, 120° and 240°.
    static std::array<engine::Vec2, 3> wash_points(engine::Vec2 at);

    FloodBoss();

    bool is_surging() const { return _surge_on; }
    bool is_dammed() const { return _dammed; }
    double dam_clock() const { return _dam_t; }
    double tide_clock() const { return _tide_t; }
    double surge_left() const { return _surge_t; }
    /// Washes made since it entered.
    int washes() const { return _washes; }

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void _ai_move(float delta) override;
    void _boss_step(double dt) override;

    double _tide_t = 0.0;
    bool _surge_on = false;
    double _surge_t = 0.0;
    double _surge_tick_t = 0.0;
    bool _dammed = false;
    double _dam_t = 0.0;
    int _washes = 0;

private:
    void _tide(double dt);
    void _wash();
    /// False when the dam drained its last hit points and it died.
    bool _dam_test(double dt);
};

} // namespace game
