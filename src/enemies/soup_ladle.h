#pragma once
// The soup ladle: keeps its distance and lobs pots of soup at where its target stood, after a
// short wind-up with the ladle raised. Soaked yellow it fumbles pots at its own feet; dying, it
// spills red. Its throwing goes on under the intro lock, but not while it sleeps.
#include "src/enemies/enemy_base.h"

namespace game {

class SoupLadle : public EnemyBase {
public:
    static constexpr float MOVE_SPEED = 46.0f;
    static constexpr float MAX_HP = 38.0f;
    static constexpr float MASS = 1.7f;
    static constexpr float ARMOR = 0.1f;
    static constexpr float ATTACH = 1.0f;
    static constexpr float KEEP_MIN = 170.0f;
    static constexpr float KEEP_MAX = 300.0f;
    static constexpr double THROW_CD = 2.4;
    static constexpr double WINDUP = 0.6;
    static constexpr float PATROL_SPEED = 46.0f;
    static constexpr float YELLOW_ATTACH = 0.55f;
    /// A wind-up starts only this close to the target, px.
    static constexpr float THROW_RANGE = KEEP_MAX + 40.0f;
    /// The pot leaves this far above the ladle's centre, px.
    static constexpr float POT_RISE = 14.0f;
    static constexpr float FUMBLE_SPREAD = 60.0f;
    static constexpr float FUMBLE_DROP = 40.0f;
    static constexpr float DEATH_SPILL_R = 52.0f;
    static constexpr float DEATH_SPILL = 0.3f;

    SoupLadle();

    /// −1 while no wind-up runs, else how far it has come, 0..1.
    float windup_ratio() const;
    /// Where the next pot goes, world px.
    engine::Vec2 aim_at() const { return _throw_at; }
    bool is_winding_up() const { return _windup >= 0.0; }
    double cooldown_left() const { return _cd; }
    /// Pots thrown so far.
    int throws() const { return _throws; }

    void fixed_update(double dt) override;

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void _ai_move(float delta) override;
    void on_death() override;

    double _cd = 0.0;
    double _windup = -1.0;
    engine::Vec2 _throw_at{};

private:
    void _throw();

    int _throws = 0;
};

} // namespace game
