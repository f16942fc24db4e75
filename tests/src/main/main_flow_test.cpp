// The room flow: a room's clear, its hold, repaint and relic card, a death during each of them,
// the boss room's clear, the phase table's answers and the chain sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "src/enemies/enemy_base.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/ui/relic_choice.h"
#include "tests/src/main/main_fixture.h"

namespace game {
namespace {

using Phase = Main::Phase;
using Ev = Main::FlowEvent;

// --- the phase table --------------------------------------------------------------------------

struct Move {
    Phase from;
    Ev event;
    bool boss_room, prologue;
    // Empty means the event has no move from that phase, which differs from a move back to the
    // same phase.
    std::optional<Phase> to;
};

// Some rows differ in the room alone: the end of the hold keeps CLEAR in a plain room and leads to
// BOSS in the boss room.
const Move MOVES[] = {
    {Phase::CLEAR, Ev::ROOM_EMPTY, false, false, Phase::CLEAR},
    {Phase::PROLOGUE, Ev::ROOM_EMPTY, false, true, std::nullopt}, // no prologue room ever clears
    {Phase::BOSS, Ev::ROOM_EMPTY, true, false, std::nullopt},
    {Phase::CLEAR, Ev::HOLD_OVER, false, false, Phase::CLEAR},
    {Phase::CLEAR, Ev::HOLD_OVER, true, false, Phase::BOSS},
    {Phase::CLEAR, Ev::CHOICE_DONE, false, false, Phase::CLEAR},
    {Phase::BOSS, Ev::CHOICE_DONE, true, false, Phase::BOSS},
    {Phase::BOSS, Ev::BOSS_GONE, true, false, Phase::VICTORY},
    {Phase::CLEAR, Ev::BOSS_GONE, false, false, std::nullopt},
    {Phase::BOSS, Ev::ROOM_RESET, true, false, Phase::CLEAR},
    {Phase::PROLOGUE, Ev::ROOM_RESET, false, true, Phase::PROLOGUE},
    {Phase::VICTORY, Ev::ROOM_RESET, false, false, std::nullopt}, // a won chapter resets nothing
};

TEST(MainFlowTable, EachEventLeadsWhereTheLifecycleSays) {
    for (const Move& m : MOVES)
        EXPECT_EQ(Main::flow_next(m.from, m.event, m.boss_room, m.prologue), m.to)
            << static_cast<int>(m.from) << " event " << static_cast<int>(m.event) << " boss room " << m.boss_room;
}

// --- the chain sound --------------------------------------------------------------------------

struct Chain {
    int size;
    float pitch, vol_db;
};

// The rows on either side of a step pin the rounding: 11 cells give no semitone, 12 give one, and
// 100 give eight, since 100 / 12 is cut to 8. The volumes fit -2 dB plus 0.02 dB a cell, so 100
// cells reach 0 dB and 150 reach the 1 dB ceiling.
const Chain CHAINS[] = {
    {11, 1.0f, -1.78f},
    {12, std::pow(2.0f, 1.0f / 12.0f), -1.76f},
    {100, std::pow(2.0f, 8.0f / 12.0f), 0.0f},
    {150, 2.0f, 1.0f},
    {10000, 4.0f, 1.0f}, // two octaves at most; the sound service caps it further
};

TEST(MainFlowChain, PitchRisesASemitonePerTwelveCellsAndTheVolumeWithSize) {
    for (const Chain& c : CHAINS) {
        const Main::ChainSound s = Main::chain_sound(c.size);
        EXPECT_NEAR(s.pitch, c.pitch, 1e-4f) << c.size;
        EXPECT_NEAR(s.vol_db, c.vol_db, 1e-4f) << c.size;
    }
}

// --- one chapter load played through its flow -------------------------------------------------

enum class Act { KILL, WAIT, PICK, DIE };

// One action and the whole state expected after it. Steps run on in the same scene, so each row
// builds on those before it.
struct Step {
    Act act;
    double seconds; // for WAIT
    Phase phase;
    bool cleared;
    // Room indices, with -1 for none; 0 is a real room, so neither can be tested as a plain truth
    // value.
    int pending, repaint;
    bool frozen, card;
    int alive;
};

struct Scenario {
    const char* name;
    int room;
    std::vector<Step> steps;
};

// One frame, used to stop just short of a limit and then step over it. A kill itself runs two
// frames, so a wait of the hold less three frames ends one frame before the hold is over.
constexpr double F = test_support::HeadlessTree::FRAME;

const Scenario SCENARIOS[] = {
    {"clear, hold, repaint, card, pick",
     0,
     {
         {Act::KILL, 0, Phase::CLEAR, true, 0, -1, false, false, 0},
         {Act::WAIT, Main::CLEAR_HOLD - 3 * F, Phase::CLEAR, true, 0, -1, false, false, 0},
         {Act::WAIT, 3 * F, Phase::CLEAR, true, -1, 0, true, false, 0},
         {Act::WAIT, Main::REPAINT_TIME - 2 * F, Phase::CLEAR, true, -1, 0, true, false, 0},
         {Act::WAIT, 3 * F, Phase::CLEAR, true, -1, -1, false, true, 0},
         {Act::WAIT, 2.0, Phase::CLEAR, true, -1, -1, false, true, 0}, // the card holds the game
         {Act::PICK, 0, Phase::CLEAR, true, -1, -1, false, false, 0},
         {Act::WAIT, 3.0, Phase::CLEAR, true, -1, -1, false, false, 0}, // no second clear
     }},
    {"death during the hold",
     0,
     {
         {Act::KILL, 0, Phase::CLEAR, true, 0, -1, false, false, 0},
         {Act::WAIT, 0.3, Phase::CLEAR, true, 0, -1, false, false, 0},
         {Act::DIE, 0, Phase::CLEAR, true, 0, -1, false, false, 0},
         {Act::WAIT, 1.0, Phase::CLEAR, true, 0, -1, false, false, 0}, // the hold stands still
         {Act::WAIT, 0.5, Phase::CLEAR, false, -1, -1, false, false, 1},
         {Act::KILL, 0, Phase::CLEAR, true, 0, -1, false, false, 0}, // cleared again from the start
     }},
    {"death during the repaint",
     0,
     {
         {Act::KILL, 0, Phase::CLEAR, true, 0, -1, false, false, 0},
         {Act::WAIT, 1.5, Phase::CLEAR, true, -1, 0, true, false, 0},
         {Act::DIE, 0, Phase::CLEAR, true, -1, 0, true, false, 0},
         {Act::WAIT, 1.5, Phase::CLEAR, false, -1, -1, false, false, 1},
         {Act::WAIT, 3.0, Phase::CLEAR, false, -1, -1, false, false, 1}, // no card for a reset room
     }},
    {"the boss room",
     Main::BOSS_ROOM,
     {
         {Act::KILL, 0, Phase::CLEAR, true, Main::BOSS_ROOM, -1, false, false, 0},
         {Act::WAIT, 1.0, Phase::BOSS, true, -1, Main::BOSS_ROOM, true, false, 0},
         {Act::WAIT, 1.6, Phase::BOSS, true, -1, -1, false, true, 0},
         {Act::PICK, 0, Phase::BOSS, true, -1, -1, false, false, 0},
         {Act::DIE, 0, Phase::BOSS, true, -1, -1, false, false, 0},
         {Act::WAIT, 1.5, Phase::CLEAR, false, -1, -1, false, false, 1},
     }},
};

class MainFlow : public main_test::MainTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(MainFlow, FollowsTheRoomLifecycle) {
    const Scenario& sc = GetParam();
    RoomPlan one;
    one.guards = {{900, 500}};
    // One guard a room, so a single kill empties it, and a count of 1 after a death means that the
    // room was filled again.
    Main::plans_override = std::vector<RoomPlan>{one, one, one};
    Main::dev_start_room = sc.room;
    Main* m = load([] {
        PagePlan::chapter = 1;
        PagePlan::page = PagePlan::chapter_first_page(1);
    });
    h.frames(2);
    // Room 0 opens the chapter: its walk-in holds the enemies and moves her until it ends.
    main_test::play_past_opening(h, *m);
    ASSERT_EQ(m->_room, sc.room);
    ASSERT_EQ(m->_room_alive(sc.room), 1);
    PaintRenderer* paint = m->renderer_of(sc.room);
    ASSERT_NE(paint, nullptr);
    Player* hero = m->_player.get();
    ASSERT_NE(hero, nullptr);
    RelicChoice* card = m->_choice.get();
    ASSERT_NE(card, nullptr);

    for (size_t k = 0; k < sc.steps.size(); ++k) {
        const Step& s = sc.steps[k];
        switch (s.act) {
        case Act::KILL:
            // The guards are removed rather than hit, which keeps the clear independent of damage.
            // The room filter matters because the other rooms have guards in the same group.
            for (engine::Node* n : tree.group_members("enemy"))
                if (static_cast<EnemyBase*>(n)->room_index == sc.room) n->free_later();
            // The first frame carries out the deferred free; the second gives the game a frame
            // with the room already empty.
            h.frames(1);
            h.frames(1);
            break;
        case Act::WAIT: h.run_for(s.seconds); break;
        case Act::PICK:
            card->choose(0);
            h.frames(1);
            break;
        case Act::DIE:
            // Ten times full health, so one hit is enough whatever she has left.
            hero->take_damage(hero->max_hp * 10.0f);
            h.frames(1);
            break;
        }
        // Set after the action and before the checks, so a failure names the scenario and step;
        // without it the shared checks below would look alike for every row.
        SCOPED_TRACE(std::string(sc.name) + ", step " + std::to_string(k));
        EXPECT_EQ(m->_phase, s.phase);
        EXPECT_EQ(m->_room_cleared[static_cast<size_t>(sc.room)], s.cleared);
        EXPECT_EQ(m->_clear_pending, s.pending);
        EXPECT_EQ(m->_repaint_room, s.repaint);
        EXPECT_EQ(paint->is_frozen(), s.frozen);
        EXPECT_EQ(card->is_open(), s.card);
        EXPECT_EQ(tree.is_paused(), s.card) << "the card pauses the game while it is open";
        EXPECT_EQ(m->_room_alive(sc.room), s.alive);
        // The offer can still be read after the card has closed; the first entry is the one
        // `choose(0)` took, so it must now be among the owned relics.
        if (s.act == Act::PICK) {
            ASSERT_FALSE(card->offered().empty());
            const auto& owned = RunState::owned();
            EXPECT_NE(std::find(owned.begin(), owned.end(), card->offered()[0]), owned.end());
        }
        // Also holds after a death in mid-repaint, where the room index stays set until she is
        // back.
        if (s.repaint >= 0) {
            EXPECT_LT(paint->stain_boost(), 1.0f);
        }
        if (s.card) {
            EXPECT_FLOAT_EQ(paint->stain_boost(), 1.0f) << "the repainted room keeps its stains";
        }
        // Every scenario starts with a kill, so a living guard at a later step can only come from
        // a reset, and the reset must also have healed her and put her at the room's centre.
        if (s.alive > 0 && k > 0) {
            EXPECT_FLOAT_EQ(hero->hp, hero->max_hp) << "back at full health";
            EXPECT_EQ(hero->global_position(), m->_rooms->center(sc.room));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, MainFlow, ::testing::ValuesIn(SCENARIOS),
                         [](const ::testing::TestParamInfo<Scenario>& i) {
                             // A test name may hold only letters, digits and underscores, so "the
                             // boss room" becomes "the_boss_room". Scenario names must still
                             // differ after this, as duplicates are rejected.
                             std::string n = i.param.name;
                             // The cast is needed because `isalnum` is undefined for negative
                             // values, which a plain `char` can hold.
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// --- waves -----------------------------------------------------------------------------------

class MainWaves : public main_test::MainTest {};

TEST_F(MainWaves, TheSecondHalfSleepsUntilOneOfTheFirstIsLeft) {
    // Two guards form a single wave; 3, 5 and 12 split into 2+1, 3+2 and 6+6, which covers odd and
    // even rooms and the smallest split.
    const int counts[] = {2, 3, 5, 12};
    for (int n : counts) {
        SCOPED_TRACE(n);
        RoomPlan busy;
        for (int k = 0; k < n; ++k)
            busy.guards.push_back({200.0f + 60.0f * static_cast<float>(k), 300.0f});
        RoomPlan next;
        next.guards = {{500, 300}};
        Main::plans_override = std::vector<RoomPlan>{busy, next, next};
        Main* m = load([] { PagePlan::chapter = 1; });
        // The chapter's opening holds every enemy back; the waves begin as it ends.
        main_test::play_past_opening(h, *m);
        // Filled in group order, which the checks below take as spawn order: the first wave sits
        // at the front of `here` and the second at the back.
        std::vector<EnemyBase*> here, there;
        for (engine::Node* node : tree.group_members("enemy")) {
            auto* e = static_cast<EnemyBase*>(node);
            (e->room_index == 0 ? here : there).push_back(e);
        }
        ASSERT_EQ(static_cast<int>(here.size()), n);
        // Half rounded up, so the first wave takes the odd guard: 5 gives 3. Rooms of up to two
        // are not split, and the dormant checks further down are skipped for them.
        const int first = n > 2 ? (n + 1) / 2 : n;
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(here[static_cast<size_t>(k)]->dormant, k >= first) << "spawn order " << k;
        for (EnemyBase* e : there)
            EXPECT_TRUE(e->dormant) << "a room she is not in sleeps";

        // Down to two of the first wave: the second still sleeps; down to one, it wakes.
        for (int k = 0; k < first - 2; ++k)
            here[static_cast<size_t>(k)]->free_later();
        // For 12 guards, indices 0 to 3 are gone by now, leaving 4 and 5 of the first wave. Freed
        // entries stay in `here` as dangling pointers, so from here on only the survivors may be
        // touched.
        h.frames(2);
        if (first < n) {
            EXPECT_TRUE(here.back()->dormant);
        }
        // Takes the last but one of the first wave, index 4 of 12, so that exactly one is left.
        // The guard keeps the index from going below zero if a count of 1 is ever added.
        if (first >= 2) here[static_cast<size_t>(first - 2)]->free_later();
        h.frames(2);
        if (first < n) {
            EXPECT_FALSE(here.back()->dormant);
        }

        // Each count needs its own scene. It goes first, with a frame for the deferred free, and
        // then the run state and plan override are cleared; the null pointer keeps `TearDown` from
        // freeing it twice.
        main_node->free_later();
        main_node = nullptr;
        h.frames(1);
        main_test::clear_run();
    }
}

class MainChain : public main_test::MainTest {};

TEST_F(MainChain, KeepsTheLongestChainAndPlaysItsSound) {
    Main* m = load([] { PagePlan::chapter = 1; });
    h.frames(1);
    // The longest is in the middle, so the final check fails both if the record is not raised from
    // 30 and if the later 12 overwrites it.
    const int sizes[] = {30, 100, 12};
    for (int size : sizes) {
        // Play counts are noted before the call, since a voice may still hold the chain sound from
        // the previous size; a changed count is what marks a new play.
        std::vector<int> before;
        for (auto& v : audio->voices)
            before.push_back(v->plays);
        m->_on_chain_finished(size, nullptr);
        const Main::ChainSound want = Main::chain_sound(size);
        bool heard = false;
        for (size_t k = 0; k < audio->voices.size(); ++k) {
            const auto& v = audio->voices[k];
            // A voice added during the call has no earlier count and is measured from zero.
            if (v->stream == Sfx::sound("chain") && v->plays != (k < before.size() ? before[k] : 0)) {
                heard = true;
                EXPECT_NEAR(v->pitch, want.pitch, 1e-4f) << size;
            }
        }
        EXPECT_TRUE(heard) << size;
        h.frames(30); // past the sound's repeat guard
    }
    // Read after the last, shortest chain, so it shows that the record is kept and not replaced.
    EXPECT_EQ(m->_max_chain, 100);
}

} // namespace
} // namespace game
