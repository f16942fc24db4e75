// Whole boss fights in the headless sandbox, played from outside: F9 brings the chapter's boss
// in, and the real heroine, standing her ground, throws one colour at it by injected input for a
// while. Each boss is fought once with its counter and once with the colour swapped, with no red
// thrown on the boss in either run: the counter is seen and wins (or, for the Queen of Hearts,
// makes her touch gentler); the swapped colour leaves the boss standing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/render/viewport.h"
#include "src/core/paint_color.h"
#include "src/enemies/cook_boss.h"
#include "src/enemies/flood_boss.h"
#include "src/enemies/queen_of_hearts.h"
#include "src/enemies/red_queen.h"
#include "src/game/codex.h"
#include "src/main/sandbox.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/player/player.h"
#include "tests/src/player/player_fixture.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using engine::Key;
using engine::Vec2;
using nlohmann::json;

/// The sandbox's camera shows the room's middle in the view's middle.
constexpr Vec2 VIEW_OFFSET{64.0f, 36.0f};

/// Where the heroine throws this frame, and which colour (-1: the fight's colour).
struct Shot {
    Vec2 at;
    int colour = -1;
};

struct Outcome {
    bool boss_alive = true;
    bool counter_seen = false;
    float boss_hp = 0.0f;
    float heroine_hp = 0.0f;
    bool heroine_alive = true;
    double seconds = 0.0;
};

class BossFights : public player_test::HeroineTest {
protected:
    void SetUp() override {
        HeroineTest::SetUp();
        Codex::reset();
    }
    void TearDown() override {
        input().release_all();
        Codex::reset();
        HeroineTest::TearDown();
    }
    void press_key(Key k) {
        input().feed_event(engine::InputEvent::make_key(k, true));
        input().feed_event(engine::InputEvent::make_key(k, false));
        steps(1);
    }
    void aim_world(Vec2 p) { tree.service<engine::Viewport>().set_mouse_position(p + VIEW_OFFSET); }
    /// Inner walls of the room the next fight opens, as [x, y, width, height].
    json room_walls = json::array();
    Sandbox* open(int chapter) {
        json fields = {{"boss", chapter}, {"relics", json::array()}, {"full_loadout", true}, {"walls", room_walls}};
        auto box = std::make_unique<Sandbox>(SandboxConfig::from_json(fields));
        Sandbox* b = box.get();
        tree.switch_scene_to(std::move(box));
        steps(2);
        return b;
    }
    /// Picks colour `c` by its key, as a player would.
    void select(int c) {
        static constexpr const char* KEYS[] = {"color_1", "color_2", "color_3"};
        input().press(KEYS[c]);
        steps(1);
        input().release(KEYS[c]);
        steps(1);
    }
    /// Holds the move actions that walk her along `dir` (none for a zero direction).
    void walk(Vec2 dir) {
        auto hold = [this](const char* action, bool on) {
            if (on)
                input().press(action);
            else
                input().release(action);
        };
        hold("move_left", dir.x < -0.35f);
        hold("move_right", dir.x > 0.35f);
        hold("move_up", dir.y < -0.35f);
        hold("move_down", dir.y > 0.35f);
    }
    EnemyBase* boss() {
        const auto bosses = tree.group_members("boss");
        return bosses.empty() ? nullptr : dynamic_cast<EnemyBase*>(bosses.front());
    }

    /// Brings chapter `chapter`'s boss in at `at`, then the heroine throws at wherever `aim` says
    /// (holding her throw when it says nowhere), in colour `colour` (0 red, 1 yellow, 2 blue) unless
    /// the shot names another, every frame, for up to `seconds`; `counter` is asked every frame
    /// whether the boss shows its counter; `frame` runs after every frame.
    Outcome fight(int chapter, Vec2 at, int colour, double seconds,
                  const std::function<std::optional<Shot>(EnemyBase&)>& aim,
                  const std::function<bool(EnemyBase&)>& counter,
                  const std::function<void(EnemyBase&, Player&)>& frame = {}) {
        Sandbox* box = open(chapter);
        Player* her = box->player();
        aim_world(at);
        press_key(Key::F9);
        EnemyBase* b = boss();
        Outcome out;
        if (!b || !her) return out;
        engine::Handle<EnemyBase> alive(b);
        select(colour);
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames && alive.alive(); ++i) {
            if (const std::optional<Shot> shot = aim(*alive.get())) {
                const int want = shot->colour < 0 ? colour : shot->colour;
                if (her->color_index() != want) {
                    input().release("throw");
                    select(want);
                }
                aim_world(shot->at);
                input().press("throw");
            } else {
                input().release("throw");
            }
            steps(1);
            if (!alive.alive()) break;
            out.counter_seen = out.counter_seen || counter(*alive.get());
            if (frame) frame(*alive.get(), *her);
            out.seconds = (i + 1) / 60.0;
        }
        input().release("throw");
        out.boss_alive = alive.alive() && !alive->is_dead();
        out.boss_hp = alive.alive() ? alive->hp : 0.0f;
        out.heroine_hp = her->hp;
        out.heroine_alive = !her->is_dead();
        return out;
    }
};

TEST_F(BossFights, QueenOfHeartsIsGentlerCalmedByBlueThanWithYellow) {
    struct Run {
        const char* what;
        int colour;
        bool calm;
        float dps;
    };
    for (const Run& r : {Run{"blue, her counter", 2, true, 9.8f}, Run{"yellow instead", 1, false, 14.0f}}) {
        SCOPED_TRACE(r.what);
        float touched = 0.0f, lost = 0.0f, last_hp = -1.0f;
        const Vec2 mid = Sandbox::ROOM * 0.5f;
        const Outcome o = fight(
            2, mid + Vec2{40, 0}, r.colour, 6.0,
            [](EnemyBase& b) { return std::optional<Shot>(Shot{b.global_position()}); },
            [](EnemyBase& b) { return static_cast<QueenOfHearts&>(b).is_calm(); },
            [&, n = 0](EnemyBase& b, Player& her) mutable {
                if (n++ == 0) b.hp = b.max_hp * 0.5f; // she comes in at half her hit points
                b.hp = std::max(b.hp, b.max_hp * 0.5f);
                // What she costs the heroine in each step she is within reach, once it has settled.
                const bool near = b.global_position().distance_to(her.global_position()) <= 26.0f;
                if (near && last_hp >= 0.0f && n > 120 && !her.is_dead()) {
                    touched += 1.0f / 60.0f;
                    lost += last_hp - her.hp;
                }
                last_hp = her.hp;
            });
        EXPECT_EQ(o.counter_seen, r.calm);
        ASSERT_GT(touched, 1.0f) << "she reaches the heroine";
        EXPECT_NEAR(lost / touched, r.dps, 0.6f);
        if (r.calm) {
            EXPECT_TRUE(o.heroine_alive);
        }
    }
}

/// Which way she backs off from a boss at `away` from her: straight away, or, within 110 px of a
/// wall, round it along the side that leads back toward the room's middle.
Vec2 kite(Vec2 at, Vec2 away) {
    const Vec2 d = away.normalized();
    const Vec2 room = Sandbox::ROOM;
    const bool near_wall = at.x < 110.0f || at.y < 110.0f || at.x > room.x - 110.0f || at.y > room.y - 110.0f;
    if (!near_wall) return d;
    const Vec2 tangent{-d.y, d.x};
    return tangent.dot(room * 0.5f - at) >= 0.0f ? tangent : tangent * -1.0f;
}

/// Counts her throws: her cooldown jumps up each time a bottle leaves.
struct ThrowCounter {
    int count = 0;
    float last = 0.0f;
    void see(const Player& her) {
        if (her.throwing() > last + 1e-4f) ++count;
        last = her.throwing();
    }
};

TEST_F(BossFights, FloodFallsDammedByCaramelAheadAndOutlastsBlue) {
    // One script, red and yellow by turns (caramel) or blue alone, thrown on the floor 100 px ahead
    // of the flood toward her, never on it; she keeps out of its reach.
    struct Run {
        const char* what;
        bool caramel;
    };
    double right_took = 0.0;
    for (const Run& r : {Run{"caramel, its counter", true}, Run{"blue instead", false}}) {
        SCOPED_TRACE(r.what);
        const Vec2 mid = Sandbox::ROOM * 0.5f;
        Player* hero = nullptr;
        ThrowCounter throws;
        float most_red = 0.0f;
        bool she_fell = false;
        const Outcome o = fight(
            4, mid + Vec2{300, 0}, r.caramel ? 1 : 2, r.caramel ? 160.0 : right_took,
            [&](EnemyBase& b) -> std::optional<Shot> {
                if (!hero) return std::nullopt;
                throws.see(*hero);
                const Vec2 to_her = (hero->global_position() - b.global_position()).normalized();
                const int c = !r.caramel ? 2 : (throws.count % 2 ? 0 : 1);
                return Shot{b.global_position() + to_her * 100.0f, c};
            },
            [](EnemyBase& b) { return static_cast<FloodBoss&>(b).is_dammed(); },
            [&](EnemyBase& b, Player& her) {
                hero = &her;
                most_red = std::max(most_red, b.paint.red);
                she_fell = she_fell || her.is_dead();
                const Vec2 away = her.global_position() - b.global_position();
                walk(away.length() < 240.0f ? kite(her.global_position(), away) : Vec2{});
            });
        walk({});
        if (r.caramel) {
            right_took = o.seconds;
            EXPECT_FALSE(o.boss_alive) << "still " << o.boss_hp << " after " << o.seconds << " s";
            EXPECT_TRUE(o.counter_seen);
            EXPECT_TRUE(Codex::has("dyke"));
            EXPECT_FALSE(she_fell);
            EXPECT_LT(most_red, 0.5f) << "the red went on the floor, not on it";
        } else {
            EXPECT_TRUE(o.boss_alive);
            EXPECT_GT(o.boss_hp, 250.0f);
        }
        Codex::reset();
    }
}

TEST_F(BossFights, CookFallsStunnedByYellowToBlastsBesideHerAndOutlastsBlue) {
    // One script: the fight's colour at her while she stands; once she is stunned, the fight's
    // colour and red by turns on the floor 110 px to either side of her, a pair to each side in
    // turn, where the bombs they make reach her. The heroine keeps out of the pots' arc. Her own
    // pots splash caramel-coloured soup wherever they land, so in both runs she burns a little
    // and is now and then stunned by it; with blue she still stands when yellow has won.
    struct Run {
        const char* what;
        int colour;
    };
    double right_took = 0.0;
    for (const Run& r : {Run{"yellow, her counter", 1}, Run{"blue instead", 2}}) {
        SCOPED_TRACE(r.what);
        const Vec2 mid = Sandbox::ROOM * 0.5f;
        Player* hero = nullptr;
        ThrowCounter throws;
        bool she_fell = false;
        const Outcome o = fight(
            3, mid + Vec2{300, 0}, r.colour, r.colour == 1 ? 160.0 : right_took,
            [&](EnemyBase& b) -> std::optional<Shot> {
                if (!hero) return std::nullopt;
                throws.see(*hero);
                if (!static_cast<CookBoss&>(b).is_stunned()) return Shot{b.global_position()};
                const Vec2 to_her = (hero->global_position() - b.global_position()).normalized();
                const Vec2 side = Vec2{-to_her.y, to_her.x} * ((throws.count / 2) % 2 ? 1.0f : -1.0f);
                Vec2 spot = b.global_position() + side * 110.0f;
                if (spot.x < 60.0f || spot.y < 60.0f || spot.x > 1092.0f || spot.y > 588.0f)
                    spot = b.global_position() - side * 110.0f; // the other side, inside the room
                return Shot{spot, throws.count % 2 ? 0 : -1};
            },
            [](EnemyBase& b) { return static_cast<CookBoss&>(b).is_stunned(); },
            [&](EnemyBase& b, Player& her) {
                hero = &her;
                she_fell = she_fell || her.is_dead();
                const Vec2 away = her.global_position() - b.global_position();
                walk(away.length() < 270.0f ? kite(her.global_position(), away) : Vec2{});
            });
        walk({});
        if (r.colour == 1) {
            right_took = o.seconds;
            EXPECT_FALSE(o.boss_alive) << "still " << o.boss_hp << " after " << o.seconds << " s";
            EXPECT_TRUE(o.counter_seen) << "stunned";
            EXPECT_FALSE(she_fell);
        } else {
            EXPECT_TRUE(o.boss_alive) << "gone by " << o.seconds << " s";
        }
    }
}

TEST_F(BossFights, RedQueenFallsCheckmatedOnCaramelLandingPointsAndOutlastsBlue) {
    // She comes in just above a long low wall that covers her three landing points below. One
    // script: whenever one of her other five landing points has no caramel under it, it is
    // painted, red then yellow as two bottles would splash it (caramel), or blue alone; while she
    // is checkmated the heroine, posted up and to her left between two landing points, throws
    // red and yellow by turns on the floor above her, where the bombs they make reach her and
    // blow her down against the wall rather than off her square. The landing points are
    // painted by the room's own paint calls: at a bottle each 0.65 s the heroine could not keep
    // five spots fresh and still throw above her. While the Queen is not checkmated the heroine
    // throws yellow alone there, so no red lies near her then.
    struct Run {
        const char* what;
        bool caramel;
    };
    const Vec2 entry = Sandbox::ROOM * 0.5f + Vec2{130, 0};
    room_walls = json::array({json::array({entry.x - 320.0f, entry.y + 30.0f, 640.0f, 280.0f})});
    const Vec2 post = entry + Vec2{-0.924f, -0.383f} * 150.0f;
    // Two spots above her, a pair of bottles to each in turn, far enough apart for a bomb each.
    const std::array<Vec2, 2> blast_spots{Vec2{-65, -115}, Vec2{65, -115}};
    double right_took = 0.0;
    for (const Run& r : {Run{"caramel, her counter", true}, Run{"blue instead", false}}) {
        SCOPED_TRACE(r.what);
        test_support::LogCapture log;
        Player* hero = nullptr;
        ThrowCounter throws;
        float most_red = 0.0f;
        bool she_fell = false, posted = false;
        double now = 0.0;
        std::array<double, 8> painted{};
        painted.fill(-1.0e9);
        const Outcome o = fight(
            5, entry, 1, r.caramel ? 160.0 : right_took,
            [&](EnemyBase& b) -> std::optional<Shot> {
                if (!hero || !posted) return std::nullopt;
                throws.see(*hero);
                const bool mated = static_cast<RedQueen&>(b).is_checkmated();
                return Shot{b.global_position() + blast_spots[static_cast<std::size_t>((throws.count / 2) % 2)],
                            mated && throws.count % 2 ? 0 : 1};
            },
            [](EnemyBase& b) { return static_cast<RedQueen&>(b).is_checkmated(); },
            [&](EnemyBase& b, Player& her) {
                hero = &her;
                now += 1.0 / 60.0;
                PaintRenderer* paint = PaintUtil::renderer_at(tree, b.global_position());
                ASSERT_NE(paint, nullptr);
                for (std::size_t i = 0; i < RedQueen::DIRS.size(); ++i) {
                    const Vec2 p = b.global_position() + RedQueen::DIRS[i] * RedQueen::STEP_LEN;
                    if (b.square_blocked(p) || now - painted[i] < 0.5) continue;
                    painted[i] = now;
                    if (r.caramel) {
                        paint->throw_paint(p, PaintColor::RED, her.splash_radius());
                        paint->throw_paint(p, PaintColor::YELLOW, her.splash_radius());
                    } else {
                        paint->throw_paint(p, PaintColor::BLUE, her.splash_radius());
                    }
                }
                most_red = std::max(most_red, b.paint.red);
                she_fell = she_fell || her.is_dead();
                // She first walks to her post, then backs off only when the Queen comes near.
                const Vec2 to_post = post - her.global_position();
                if (!posted && to_post.length() < 12.0f) posted = true;
                const Vec2 away = her.global_position() - b.global_position();
                if (!posted)
                    walk(to_post.normalized());
                else
                    walk(away.length() < 100.0f ? kite(her.global_position(), away) : Vec2{});
            });
        walk({});
        EXPECT_LT(most_red, 0.5f) << "the red went on the floor, not on her";
        if (r.caramel) {
            right_took = o.seconds;
            EXPECT_FALSE(o.boss_alive) << "still " << o.boss_hp << " after " << o.seconds << " s";
            EXPECT_TRUE(o.counter_seen);
            EXPECT_GE(log.count_containing("[Boss] 红棋后被将死——八个方向全堵"), 1);
            EXPECT_FALSE(she_fell);
        } else {
            EXPECT_TRUE(o.boss_alive) << "gone by " << o.seconds << " s";
            EXPECT_FALSE(o.counter_seen);
        }
    }
}

} // namespace
} // namespace game
