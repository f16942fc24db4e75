#include "src/game/boss_cutscene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(BossCutsceneSeenList, MarksEachSceneOnceInOrder) {
    BossCutscene::reset();
    EXPECT_EQ(BossCutscene::id_of(0), "intro");
    EXPECT_EQ(BossCutscene::id_of(4), "c4");
    EXPECT_EQ(BossCutscene::id_of(5), "c5");
    // A chapter without a scene of its own uses chapter 1's.
    for (int c : {-1, 6, 99})
        EXPECT_EQ(BossCutscene::id_of(c), "c1") << c;

    EXPECT_FALSE(BossCutscene::has(0));
    EXPECT_TRUE(BossCutscene::mark(5));
    EXPECT_TRUE(BossCutscene::mark(0));
    EXPECT_FALSE(BossCutscene::mark(0));
    EXPECT_TRUE(BossCutscene::mark(7));
    EXPECT_FALSE(BossCutscene::mark(1));
    EXPECT_TRUE(BossCutscene::has(1));
    EXPECT_FALSE(BossCutscene::has(2));
    EXPECT_EQ(BossCutscene::seen(), (std::vector<std::string>{"c5", "intro", "c1"}));

    for (int c = -1; c <= 6; ++c)
        EXPECT_EQ(BossCutscene::has_victory(c), c >= 1 && c <= 5) << c;

    BossCutscene::restore({"c2", "c2", "bogus", "intro"});
    EXPECT_EQ(BossCutscene::seen(), (std::vector<std::string>{"c2", "intro"}));
    BossCutscene::reset();
    EXPECT_TRUE(BossCutscene::seen().empty());
}

} // namespace
} // namespace game
