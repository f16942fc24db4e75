#pragma once
// The tinker twins: two little bodies on a swinging tether that chase the heroine as one enemy,
// and dash back against every push they take, at most once in a while.
#include "src/enemies/enemy_base.h"

namespace game {

class TinkerTwins : public EnemyBase {
public:
    static constexpr float MOVE_SPEED = 62.0f;
    static constexpr float MAX_HP = 46.0f;
    static constexpr float MASS = 1.0f;
    static constexpr float ATTACH_RATE = 1.3f;
    static constexpr float TETHER = 34.0f;
    static constexpr float TWIN_RADIUS = 11.0f;
    static constexpr float SWING_RATE = 2.2f;
    static constexpr float AVENGE_SPEED = 320.0f;
    static constexpr double AVENGE_TIME = 0.55;
    static constexpr double AVENGE_CD = 0.9;

    TinkerTwins();

    float tether() const { return TETHER; }
    /// The tether's angle, radians.
    float swing() const { return _swing; }
    bool avenging() const { return _avenge_t > 0.0; }
    engine::Vec2 avenge_dir() const { return _avenge_dir; }
    /// Time until a dash may start again, s.
    double avenge_cooldown() const { return _avenge_cd; }

    /// The body's knockback, then a dash against the push unless one started within 0.9 s.
    void apply_knockback(engine::Vec2 impulse) override;

    void on_ready() override;
    void fixed_update(double dt) override;

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;

    float _swing = 0.0f;
    engine::Vec2 _avenge_dir{};
    double _avenge_t = 0.0;
    double _avenge_cd = 0.0;

private:
    void _place_twins();
};

} // namespace game
