#pragma once
// The straw piglet: walks at its target, winds up and dashes. Soaked red it becomes a "truck"
// that runs faster and blows up beside its target; soaked blue it collapses where it stands,
// loses hit points and wrings the water out onto the floor until the blue is gone.
#include "src/enemies/enemy_base.h"

namespace game {

class StrawPiglet : public EnemyBase {
public:
    enum class St { WALK, WINDUP, DASH };

    static constexpr float MOVE_SPEED = 90.0f;
    static constexpr float MAX_HP = 18.0f;
    static constexpr float MASS = 0.9f;
    static constexpr double WINDUP_TIME = 0.45;
    static constexpr double DASH_TIME = 0.55;
    static constexpr float DASH_SPEED = 300.0f;
    static constexpr double DASH_COOLDOWN = 1.1;
    static constexpr float DASH_TRIGGER = 230.0f;
    static constexpr float DETONATE_RED = 0.5f;
    static constexpr float TRUCK_SPEED_MULT = 1.7f;
    static constexpr float BLAST_REACH = 34.0f;
    static constexpr float BLAST_RADIUS = 130.0f;
    static constexpr float BLAST_DAMAGE = 16.0f;
    static constexpr float BLAST_FORCE = 420.0f;
    static constexpr float BLAST_SPLASH = 82.0f;
    static constexpr float BLAST_SHAKE = 3.0f;
    static constexpr double BLAST_FADE = 0.45;
    static constexpr float SOAK_DPS = 8.0f;
    static constexpr double SOAK_SPLASH_INTERVAL = 0.25;
    static constexpr float SOAK_WASH_RADIUS = 58.0f;
    static constexpr float SOAK_WASH_STRENGTH = 0.35f;
    static constexpr float SOAK_DRAIN = 0.18f;

    StrawPiglet();

    bool is_truck() const { return paint.red > DETONATE_RED; }
    bool is_soaked() const { return _soaked; }
    bool is_winding_up() const { return _st == St::WINDUP; }
    engine::Vec2 windup_dir() const { return _dir; }
    St state() const { return _st; }
    double state_timer() const { return _timer; }
    bool has_exploded() const { return _exploded; }

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void _ai_move(float delta) override;
    void _touch_player(float delta) override;

    St _st = St::WALK;
    double _timer = 0.0;
    engine::Vec2 _dir{};
    bool _soaked = false;
    double _soak_t = 0.0;
    bool _exploded = false;

private:
    /// True when soaked: the step's work ends there.
    bool _soak_step(float delta);
    void _blast();
};

} // namespace game
