#pragma once
// The nutcracker: a heavy armoured soldier that keeps its distance and fires wind-up shells along
// the nearest of eight directions, recoiling with each shot (far more when soaked yellow; blue
// slows its wind-up). Caramel under it jams its gears: it stands still there, and its armour
// breaks the first time for good.
#include "src/enemies/enemy_base.h"

namespace game {

class WindupShell;

class Nutcracker : public EnemyBase {
public:
    static constexpr float MOVE_SPEED = 42.0f;
    static constexpr float MAX_HP = 52.0f;
    static constexpr float MASS = 2.6f;
    static constexpr float ARMOR = 0.42f;
    static constexpr float ATTACH = 1.5f;
    static constexpr float SHELL_SPEED = 380.0f;
    static constexpr double FIRE_WINDUP = 1.1;
    static constexpr double FIRE_COOLDOWN = 2.2;
    static constexpr float RECOIL = 330.0f;
    static constexpr float RECOIL_YELLOW_MULT = 1.9f;
    static constexpr float KEEP_MIN = 170.0f;
    static constexpr float KEEP_MAX = 300.0f;
    static constexpr float MUZZLE = 22.0f;

    Nutcracker();

    /// The unit vector along the multiple of 45° nearest to `to`'s angle (a halfway angle goes to
    /// the larger multiple); right for a zero vector.
    static engine::Vec2 snap_aim(engine::Vec2 to);

    bool is_jammed() const { return _jammed; }
    engine::Vec2 aim_dir() const { return _aim; }
    float charge_ratio() const;
    double cooldown_left() const { return _cool; }
    /// Shells fired so far.
    int shots() const { return _shots; }

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void _ai_move(float delta) override;

    double _charge = 0.0;
    double _cool = 0.0;
    engine::Vec2 _aim{1.0f, 0.0f};
    bool _jammed = false;
    bool _ever_jammed = false;

private:
    void _fire();

    int _shots = 0;
};

} // namespace game
