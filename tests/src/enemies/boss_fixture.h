#pragma once
// The enemy room widened to the four chapter bosses: each boss with its inner clocks open to the
// tests, a heroine that keeps every hit and push she takes, and the bosses' sounds present.
#include <memory>
#include <vector>

#include "src/enemies/cook_boss.h"
#include "src/enemies/flood_boss.h"
#include "src/enemies/queen_of_hearts.h"
#include "src/enemies/red_queen.h"
#include "src/enemies/thrown_pot.h"
#include "tests/src/enemies/kinds_fixture.h"

namespace enemy_test {

class TestQueen : public game::QueenOfHearts {
public:
    using QueenOfHearts::_boss_step;
    using QueenOfHearts::_calm;
};
class TestRedQueen : public game::RedQueen {
public:
    using RedQueen::_charge_dir;
    using RedQueen::_charge_left;
    using RedQueen::_impact_cd;
    using RedQueen::_pause;
    using RedQueen::_stun;
};
class TestCook : public game::CookBoss {
public:
    using CookBoss::_boss_step;
    using CookBoss::_sneeze_t;
    using CookBoss::_stun;
    using CookBoss::_volley_t;
    using CookBoss::_windup;
};
class TestFlood : public game::FloodBoss {
public:
    using FloodBoss::_dam_t;
    using FloodBoss::_dammed;
    using FloodBoss::_surge_tick_t;
    using FloodBoss::_tide_t;
};

/// A heroine that keeps each hit and push.
class RecordingHeroine : public FakeHeroine {
public:
    void take_damage(float amount) override {
        FakeHeroine::take_damage(amount);
        amounts.push_back(amount);
    }
    void apply_knockback(engine::Vec2 impulse) override { knocks.push_back(impulse); }

    /// Hits of at least `min`.
    int hits_of_at_least(float min) const {
        int n = 0;
        for (const float a : amounts)
            n += a >= min ? 1 : 0;
        return n;
    }

    std::vector<float> amounts;
    std::vector<engine::Vec2> knocks;
};

class BossTest : public KindsTest {
public:
    static constexpr double STEP = 1.0 / 60.0;
    static constexpr engine::Vec2 MID{576.0f, 324.0f};

    RecordingHeroine* recording_heroine(engine::Vec2 at) {
        auto p = std::make_unique<RecordingHeroine>();
        p->position = at;
        return h.add(std::move(p));
    }
    /// Caramel floor under `at` only.
    void caramel_at(engine::Vec2 at) { paint_spot(at, {0.6f, 0.6f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}); }
    /// Blue floor under `at` only: slippery, but it bars nothing.
    void blue_at(engine::Vec2 at) { paint_spot(at, {0.0f, 0.0f, 0.9f}, {0.9f, 0.0f, 0.0f, 0.0f}); }
    /// How many pots are in the air under the root.
    int pots() {
        int n = 0;
        for (const auto& c : h.tree().root()->children())
            n += dynamic_cast<game::ThrownPot*>(c.get()) && !c->is_freeing() ? 1 : 0;
        return n;
    }
};

} // namespace enemy_test
