/*
 * Exercises the static state behind Codex: the list of marked ids, the queue of fresh ones, and a
 * facet flag with its own pending signal. A first mark feeds both list and queue, the take_ calls
 * drain what is waiting, and reset and restore rewrite the state without announcing anything. That
 * state outlives a single test, so the fixture empties it before and after each one.
 */
#include "src/game/codex.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

class CodexTest : public testing::Test {
protected:
    // reset() keeps the facet flag on purpose, so a test starts from an empty restore.
    void SetUp() override {
        Codex::restore({}, false);
        // Both signals are drained by hand, so nothing an earlier test left queued can show up as
        // this test's result.
        Codex::take_fresh();
        Codex::take_facet_pending();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(CodexTest, EntriesAreCompleteAndDistinct) {
    std::set<std::string_view> ids;
    int reactions = 0;
    for (const Codex::Entry& entry : Codex::ENTRIES) {
        SCOPED_TRACE(std::string(entry.id));
        // insert().second is false for an id already in the set, so a duplicate fails here under
        // its own trace.
        EXPECT_TRUE(ids.insert(entry.id).second);
        EXPECT_FALSE(entry.name.empty());
        EXPECT_FALSE(entry.desc.empty());
        if (entry.kind == Codex::Kind::REACTION) {
            ++reactions;
            EXPECT_FALSE(entry.hint.empty());
        }
    }
    EXPECT_EQ(reactions, 4);
    EXPECT_EQ(Codex::total(), 12);
}

TEST_F(CodexTest, MarkRecordsOnceAndQueuesFreshInOrder) {
    EXPECT_TRUE(Codex::mark("caramel"));
    EXPECT_FALSE(Codex::mark("caramel"));
    EXPECT_TRUE(Codex::mark("jam"));
    EXPECT_TRUE(Codex::mark("void"));
    EXPECT_EQ(Codex::take_fresh(), (std::vector<std::string>{"caramel", "jam", "void"}));
    EXPECT_TRUE(Codex::take_fresh().empty());
    EXPECT_EQ(Codex::count(), 3);
    EXPECT_TRUE(Codex::has("jam"));
    EXPECT_EQ(Codex::seen(), (std::vector<std::string>{"caramel", "jam", "void"}));

    // Marked again after the drain: still not fresh.
    EXPECT_FALSE(Codex::mark("jam"));
    EXPECT_TRUE(Codex::take_fresh().empty());
}

TEST_F(CodexTest, UnknownAndEmptyIdsChangeNothing) {
    Codex::mark("tea");
    // Ids are matched by exact case: "Tea" is unknown although "tea" was just marked, and the
    // count stays at 1.
    for (const char* id : {"", "Tea", "crystal", "apron"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Codex::mark(id));
        EXPECT_FALSE(Codex::has(id));
        EXPECT_EQ(Codex::name_of(id), "");
        EXPECT_EQ(Codex::desc_of(id), "");
    }
    EXPECT_EQ(Codex::count(), 1);
    EXPECT_EQ(Codex::take_fresh(), (std::vector<std::string>{"tea"}));
}

TEST_F(CodexTest, HintsByKind) {
    // A mutation without a text of its own gets the shared mutation hint, vine has its own, and an
    // unknown or empty id falls back to the reaction hint.
    struct Case {
        const char* id;
        std::string_view hint;
    } cases[] = {
        {"truck", Codex::MUTATION_HINT},
        {"dyke", Codex::MUTATION_HINT},
        {"vine", "同一株藤并不总长一个样——有人说它记着浇下去的东西。"},
        {"nothing", Codex::REACTION_HINT},
        {"", Codex::REACTION_HINT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Codex::hint_for(c.id), c.hint) << c.id;
    EXPECT_EQ(Codex::name_of("sneeze"), "胡椒喷嚏");
}

TEST_F(CodexTest, FacetIsOneShotAndSurvivesReset) {
    EXPECT_FALSE(Codex::take_facet_pending());
    EXPECT_TRUE(Codex::mark_facet());
    EXPECT_FALSE(Codex::mark_facet());
    EXPECT_TRUE(Codex::take_facet_pending());
    EXPECT_FALSE(Codex::take_facet_pending());

    // The reset forgets caramel, so marking it counts as new again, while the facet stays seen and
    // cannot become pending a second time.
    Codex::mark("caramel");
    Codex::reset();
    EXPECT_EQ(Codex::count(), 0);
    EXPECT_TRUE(Codex::take_fresh().empty());
    EXPECT_TRUE(Codex::facet_seen());
    EXPECT_TRUE(Codex::mark("caramel"));
    EXPECT_FALSE(Codex::mark_facet());
    EXPECT_FALSE(Codex::take_facet_pending());
}

TEST_F(CodexTest, ResetDropsAPendingFacet) {
    Codex::mark_facet();
    Codex::reset();
    EXPECT_FALSE(Codex::take_facet_pending());
}

TEST_F(CodexTest, RestoreKeepsKnownIdsOnceAndQueuesNothing) {
    // Seven ids shrink to three: unknown and empty ones are dropped, repeats are ignored, and the
    // order of first appearance is kept. Passing true sets the facet as seen without making it
    // pending.
    Codex::restore({"void", "bogus", "caramel", "void", "", "truck", "caramel"}, true);
    EXPECT_EQ(Codex::seen(), (std::vector<std::string>{"void", "caramel", "truck"}));
    EXPECT_EQ(Codex::count(), 3);
    EXPECT_TRUE(Codex::facet_seen());
    EXPECT_TRUE(Codex::take_fresh().empty());
    EXPECT_FALSE(Codex::take_facet_pending());
    EXPECT_FALSE(Codex::mark("void"));
    EXPECT_FALSE(Codex::mark_facet());

    // A save that lists every id twice still counts twelve of twelve.
    std::vector<std::string> doubled;
    for (int pass = 0; pass < 2; ++pass)
        for (const Codex::Entry& entry : Codex::ENTRIES)
            doubled.emplace_back(entry.id);
    // The flag is overwritten, not merged: false clears the true from the restore above.
    Codex::restore(doubled, false);
    EXPECT_EQ(Codex::count(), Codex::total());
    EXPECT_FALSE(Codex::facet_seen());
}

} // namespace
} // namespace game
