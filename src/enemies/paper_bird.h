#pragma once
// The paper bird: drifts about harmlessly, bobbing. In a flooded room red on its body makes it
// struggle and dry the water around it while it burns; blue stops it dead and freezes the water.
#include "engine/core/handle.h"
#include "src/enemies/enemy_base.h"

namespace game {

class PaperBird : public EnemyBase {
public:
    static constexpr float DRIFT_SPEED = 26.0f;
    static constexpr float MAX_HP = 40.0f;
    static constexpr float MASS = 0.7f;
    static constexpr float ATTACH_RATE = 1.4f;
    static constexpr float DRY_RADIUS = 78.0f;
    static constexpr double DRY_TIME = 3.2;
    static constexpr float BURN_DPS = 4.0f;
    static constexpr double FREEZE_TIME = 4.5;
    static constexpr double DRIFT_HOLD = 2.2;
    static constexpr float DRIFT_TURN = 0.6f;
    static constexpr float BOB_PX = 6.0f;
    static constexpr float BOB_RATE = 1.8f;
    /// The last drying at death: this share of the radius and of the time.
    static constexpr float DEATH_DRY_RADIUS = 0.7f * DRY_RADIUS;
    static constexpr double DEATH_DRY_TIME = 0.6 * DRY_TIME;

    PaperBird();

    /// 1 while drying water, falling by 1 a second.
    float struggle() const { return _alpha; }
    bool is_frozen() const { return _frozen; }
    /// The flood medium found when first active (nullptr when none, or not yet looked up).
    engine::Node* flood() const { return _flood.get(); }
    bool flood_checked() const { return _flood_checked; }

    void on_ready() override;
    void fixed_update(double dt) override;

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void _ai_move(float delta) override;
    void _touch_player(float) override {}
    void on_death() override;

    float _alpha = 0.0f;
    bool _frozen = false;
    engine::Vec2 _drift{1.0f, 0.0f};
    double _drift_t = 0.0;
    engine::Handle<engine::Node> _flood;
    bool _flood_checked = false;
};

} // namespace game
