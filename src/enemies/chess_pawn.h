#pragma once
// The chess pawn: hops 128 px at a time in one of the four straight directions, the one that
// leads best toward its target among the landing squares that are free, rests a moment and
// hops again. With all four landings blocked (caramel, walls, props, vines) it staggers.
#include <array>

#include "src/enemies/enemy_base.h"

namespace game {

class ChessPawn : public EnemyBase {
public:
    static constexpr float HOP_SPEED = 320.0f;
    static constexpr float MAX_HP = 40.0f;
    static constexpr float MASS = 0.9f;
    static constexpr float ATTACH_RATE = 1.3f;
    static constexpr float RADIUS = 13.0f;
    static constexpr float STEP_LEN = 128.0f;
    static constexpr double PAUSE = 0.34;
    static constexpr double STAGGER = 1.2;
    /// The hop directions in the order ties are settled: right, left, down, up.
    static constexpr std::array<engine::Vec2, 4> DIRS{engine::Vec2{1.0f, 0.0f}, engine::Vec2{-1.0f, 0.0f},
                                                      engine::Vec2{0.0f, 1.0f}, engine::Vec2{0.0f, -1.0f}};

    ChessPawn();

    /// 0 while no hop runs; else the share of the hop done, 0..1.
    float hop_progress() const;
    bool is_hopping() const { return _hop_left > 0.0f; }
    bool is_staggered() const { return _stagger > 0.0; }
    bool is_resting() const { return _pause > 0.0; }
    /// Landing squares found blocked at the last choice, 0..4.
    int blocked_count() const { return _blocked; }
    engine::Vec2 hop_dir() const { return _hop_dir; }

    void on_ready() override;
    void fixed_update(double dt) override;

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void _ai_move(float delta) override;
    void _knockback_step(float delta) override;

    engine::Vec2 _hop_dir{};
    float _hop_left = 0.0f;
    double _pause = 0.0;
    double _stagger = 0.0;
    int _blocked = 0;

private:
    void _choose_hop();
};

} // namespace game
