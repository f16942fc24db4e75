/*
 * Checks the catalogue of relics, the list a run owns and the hands dealt from what is left. A
 * draw reads the owned list to leave those kinds out, so granting or restoring changes what later
 * draws can offer. All of it is static state, along with the intro lock counter, and the fixture
 * resets it on both sides of a test. Draws take a generator so that a seed fixes the hand.
 */
#include "src/game/run_state.h"

#include "engine/core/rng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

class RunStateTest : public testing::Test {
protected:
    void SetUp() override { RunState::reset(); }
    void TearDown() override { RunState::reset(); }
};

TEST_F(RunStateTest, CatalogueIsComplete) {
    const std::set<std::string_view> tracks = {RunState::TRACK_COLOR, RunState::TRACK_FORM,
                                               RunState::TRACK_MOVE, RunState::TRACK_REACT};
    std::set<std::string_view> kinds;
    std::map<int, int> per_tier;
    std::map<std::string_view, int> per_track;
    for (std::size_t i = 0; i < RunState::CATALOGUE.size(); ++i) {
        const RunState::Relic& relic = RunState::CATALOGUE[i];
        SCOPED_TRACE(std::string(relic.kind));
        // KINDS and CATALOGUE are parallel: the same index must give the same relic in both.
        EXPECT_EQ(RunState::KINDS[i], relic.kind);
        EXPECT_TRUE(kinds.insert(relic.kind).second);
        EXPECT_TRUE(tracks.count(relic.track));
        EXPECT_GE(relic.tier, RunState::TIER_BASIC);
        EXPECT_LE(relic.tier, RunState::TIER_MAX);
        EXPECT_FALSE(relic.name.empty());
        EXPECT_FALSE(relic.desc.empty());
        EXPECT_EQ(RunState::tier_of(relic.kind), relic.tier);
        EXPECT_EQ(RunState::track_of(relic.kind), relic.track);
        ++per_tier[relic.tier];
        ++per_track[relic.track];
    }
    // Both tallies must add up to the same 19 relics: 4 + 7 + 8 by tier, and 8 + 7 + 2 + 2 by
    // track. A new relic changes one number in each.
    EXPECT_EQ(per_tier, (std::map<int, int>{{1, 4}, {2, 7}, {3, 8}}));
    EXPECT_EQ(per_track,
              (std::map<std::string_view, int>{{"form", 8}, {"react", 7}, {"move", 2}, {"color", 2}}));

    // Page powers have names but are not relics: they count as tier 0, have no description, and
    // may not share an id with a kind.
    for (const RunState::PagePower& power : RunState::PAGE_POWERS) {
        SCOPED_TRACE(std::string(power.id));
        EXPECT_FALSE(RunState::is_kind(power.id));
        EXPECT_TRUE(RunState::is_page_power(power.id));
        EXPECT_EQ(RunState::tier_of(power.id), 0);
        EXPECT_EQ(RunState::name_of(power.id), power.name);
        EXPECT_EQ(RunState::desc_of(power.id), "");
        EXPECT_FALSE(kinds.count(power.id));
    }
    EXPECT_EQ(RunState::tier_of("nothing"), 0);
    EXPECT_EQ(RunState::name_of("nothing"), "");
    EXPECT_EQ(RunState::tier_name(1), "基础");
    EXPECT_EQ(RunState::tier_name(3), "失控");
    EXPECT_EQ(RunState::tier_name(0), "");
}

TEST_F(RunStateTest, MaxTierForChapter) {
    // The cap follows the chapter number but stays between 1 and 3.
    const int expected[][2] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {5, 3}, {9, 3}};
    for (const auto& c : expected)
        EXPECT_EQ(RunState::max_tier_for_chapter(c[0]), c[1]) << c[0];
}

// Ids are matched exactly, case included, and a kind can be owned once. The owned list keeps the
// order of granting, which is why it is compared as a vector.
TEST_F(RunStateTest, GrantRules) {
    EXPECT_FALSE(RunState::grant(""));
    EXPECT_FALSE(RunState::grant("apron"));
    EXPECT_FALSE(RunState::grant("Drip"));
    EXPECT_TRUE(RunState::grant("fuse"));
    EXPECT_TRUE(RunState::grant("drip"));
    EXPECT_FALSE(RunState::grant("fuse"));
    EXPECT_EQ(RunState::owned(), (std::vector<std::string>{"fuse", "drip"}));
    EXPECT_TRUE(RunState::has("drip"));
    EXPECT_FALSE(RunState::has("apron"));

    // Restoring replaces the list instead of adding to it, so "fuse" is gone afterwards. Repeats
    // and unknown ids are dropped and the rest keep their order.
    RunState::restore_owned({"drip", "drip", "apron", "funnel", ""});
    EXPECT_EQ(RunState::owned(), (std::vector<std::string>{"drip", "funnel"}));

    RunState::reset();
    EXPECT_TRUE(RunState::owned().empty());
}

// The lock is a count: two holds need two releases. A release too many is ignored, since a count
// of -1 would swallow the next hold. clear_intro_lock() drops every hold at once.
TEST_F(RunStateTest, IntroLockNeverFallsBelowZero) {
    RunState::release_intro_lock();
    EXPECT_EQ(RunState::intro_lock_count(), 0);
    RunState::hold_intro_lock();
    RunState::hold_intro_lock();
    RunState::release_intro_lock();
    EXPECT_EQ(RunState::intro_lock_count(), 1);
    RunState::reset();
    EXPECT_EQ(RunState::intro_lock_count(), 0);
    RunState::hold_intro_lock();
    RunState::clear_intro_lock();
    EXPECT_EQ(RunState::intro_lock_count(), 0);
}

std::vector<std::string_view> tracks_of(const std::vector<std::string>& kinds) {
    std::vector<std::string_view> tracks;
    for (const std::string& kind : kinds)
        tracks.push_back(RunState::track_of(kind));
    return tracks;
}

// Cards go round the tracks in the order color, form, move, react, and a track with nothing to
// offer is passed over. At tier 1 only form and move have kinds, so three cards come out as form,
// move, form. When fewer kinds than n remain under the cap, the cap rises: one tier-1 kind left
// for three cards opens tier 2, while for one card it is enough.
TEST_F(RunStateTest, DrawDealsTracksInOrderWithinTheGate) {
    struct Case {
        const char* what;
        std::vector<std::string> owned;
        int n;
        int max_tier;
        std::vector<std::string_view> tracks; // track of each card, in card order
        int highest_tier;                     // no card above it
    } cases[] = {
        {"tier 1, nothing owned", {}, 3, 1, {"form", "move", "form"}, 1},
        {"all tracks open", {}, 3, 3, {"color", "form", "move"}, 3},
        {"a pass over every track", {}, 5, 3, {"color", "form", "move", "react", "color"}, 3},
        {"tier 2, one card per track", {}, 4, 2, {"color", "form", "move", "react"}, 2},
        {"one tier-1 kind left widens the gate",
         {"drip", "funnel", "recoil"},
         3,
         1,
         {"color", "form", "move"},
         2},
        {"n = 1 keeps the gate while one remains", {"drip", "funnel", "recoil"}, 1, 1, {"move"}, 1},
        {"empty move and color tracks offer react",
         {"recoil", "trail", "dilute", "cancel"},
         3,
         3,
         {"form", "react", "form"},
         3},
        {"tier cap above 3", {}, 2, 7, {"color", "form"}, 3},
        {"tier cap below 1", {}, 2, -2, {"form", "move"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The seed may change which kind a track gives, but not the sequence of tracks, so one
        // expectation serves every seed.
        for (std::uint64_t seed : {1u, 7u, 12345u}) {
            RunState::restore_owned(c.owned);
            engine::Rng rng(seed);
            const std::vector<std::string> cards = RunState::draw(c.n, &rng, c.max_tier);
            EXPECT_EQ(tracks_of(cards), c.tracks);
            for (const std::string& kind : cards) {
                EXPECT_LE(RunState::tier_of(kind), c.highest_tier) << kind;
                EXPECT_FALSE(RunState::has(kind)) << kind;
            }
            EXPECT_EQ(std::set<std::string>(cards.begin(), cards.end()).size(), cards.size());
        }
    }
}

TEST_F(RunStateTest, DrawRunsOutGracefully) {
    engine::Rng rng(3);
    // More cards than kinds: every kind once.
    std::vector<std::string> all = RunState::draw(40, &rng, 3);
    EXPECT_EQ(all.size(), RunState::CATALOGUE.size());
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());

    EXPECT_TRUE(RunState::draw(0, &rng, 3).empty());

    for (std::string_view kind : RunState::KINDS)
        if (kind != "ember") RunState::grant(kind);
    // With a single kind left, a request for three gives one card; the hand is not padded with
    // repeats or owned kinds.
    EXPECT_EQ(RunState::draw(3, &rng, 1), (std::vector<std::string>{"ember"}));
    RunState::grant("ember");
    EXPECT_TRUE(RunState::draw(3, &rng, 1).empty());
    EXPECT_TRUE(RunState::draw(3).empty());
}

TEST_F(RunStateTest, DrawIsShuffledByTheGivenGenerator) {
    std::set<std::vector<std::string>> outcomes;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Two generators with one seed must give the same hand, so a draw may depend on nothing
        // but its generator and the owned list.
        engine::Rng a(seed), b(seed);
        const std::vector<std::string> first = RunState::draw(3, &a, 3);
        EXPECT_EQ(RunState::draw(3, &b, 3), first);
        outcomes.insert(first);
    }
    // 2 × 8 × 2 possible hands: forty seeds that all agree would mean no shuffle at all.
    EXPECT_GT(outcomes.size(), 4u);

    // Without a generator the draw's own is used.
    const std::vector<std::string> own = RunState::draw(3);
    // The seed is unknown here, so only the tracks can be checked. A color card also shows that
    // the default cap is above tier 1, where that track is empty.
    EXPECT_EQ(tracks_of(own), (std::vector<std::string_view>{"color", "form", "move"}));
}

} // namespace
} // namespace game
