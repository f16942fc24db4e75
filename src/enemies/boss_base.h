#pragma once
// What every chapter boss shares on top of the enemy body: its stats and circle from one spec, the
// `is_boss` mark, the entrance act with its clock, shake, sounds and music, standing still through
// that entrance when the boss does, and an own step that follows the body's every physics step,
// also while the intro lock holds the body still. Each boss keeps its colour counter itself.
#include <array>

#include "src/enemies/enemy_base.h"

namespace game {

/// A boss the game scene can call into once it has entered: its entrance act.
class BossBody {
public:
    virtual ~BossBody() = default;
    /// Starts the entrance act; called once, right after the boss entered its room.
    virtual void intro_act() = 0;
};

/// A boss that reports how visible it is, for the status HUD.
class RevealSource {
public:
    virtual ~RevealSource() = default;
    /// 0 (hidden) .. 1 (fully shown).
    virtual float reveal_amount() const = 0;
};

/// One sound of an entrance act; no name means none.
struct BossSound {
    const char* name = nullptr;
    float pitch = 1.0f;
    float db = 0.0f;
};

/// Everything a boss sets up from: stats, circle, and its entrance act.
struct BossSpec {
    const char* name = "Boss";
    float move_speed = 46.0f;
    float max_hp = 260.0f;
    float armor = 0.0f;
    float mass = 3.0f;
    /// Radius of the body's collision circle, px.
    float radius = 20.0f;
    /// Length of the entrance act, s.
    double intro_time = 1.0;
    /// Wants no velocity while the entrance clock runs (brakes where it was placed).
    bool stands_still = true;
    /// Camera shake asked for by the entrance act; 0 for none.
    float shake = 0.0f;
    /// Played in this order by the entrance act.
    std::array<BossSound, 2> sounds{};
    /// Music track started by the entrance act; nullptr leaves the chapter's track playing.
    const char* track = nullptr;
};

class BossBase : public EnemyBase, public BossBody {
public:
    /// A boss with `spec`'s stats (move speed, hit points, armour, mass) set before entry.
    explicit BossBase(const BossSpec& spec);

    const BossSpec& spec() const { return _spec; }

    /// Starts the entrance clock at 0; asks for the shake, plays the sounds and the track.
    void intro_act() override;
    /// The entrance clock runs.
    bool in_intro() const { return _intro_t >= 0.0; }
    /// Seconds into the entrance; −1 while none runs.
    double intro_clock() const { return _intro_t; }

    /// The body's ready step, then the `is_boss` mark and the radius its BossSpec gives.
    void on_ready() override;
    /// The body's step, then `_boss_step` unless the body died or is queued for freeing.
    void fixed_update(double dt) override;

protected:
    /// Zero wanted velocity while a stand-still entrance runs; otherwise `_boss_move`.
    void _ai_move(float delta) override;
    /// The boss's own steering (the body's chase by default).
    virtual void _boss_move(float delta);
    /// The boss's own work after the body's step (also under the intro lock). The default
    /// advances the entrance clock; a boss that overrides it calls `_tick_intro` first.
    virtual void _boss_step(double dt);
    /// Advances the entrance clock by dt and ends it in the first step it exceeds the intro
    /// length; true while the entrance still runs after this step.
    bool _tick_intro(double dt);

    double _intro_t = -1.0;

private:
    BossSpec _spec;
};

} // namespace game
