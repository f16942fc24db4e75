// The black sheet: fades at once or over time, also while paused, and a fade cut short by a
// newer one never reports.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "src/fx/screen_fade.h"
#include "tests/support/headless_tree.h"

namespace game {
namespace {

class ScreenFadeTest : public test_support::TreeTest {
protected:
    void SetUp() override {
        fade = h.spawn<ScreenFade>();
        // Keeps each report in order, so a test can tell a missing report from a doubled or a
        // wrong one.
        fade->faded.connect(nullptr, [this](bool black) { reports.push_back(black); });
    }
    ScreenFade* fade = nullptr;
    std::vector<bool> reports;
};

TEST_F(ScreenFadeTest, AtOnceWhenTheDurationIsNotAPositiveNumber) {
    struct Case {
        double dur;
        bool black;
    };
    // Zero, negative, not a number and infinite all count as no duration. The target alternates,
    // so each call has to change the sheet.
    const Case cases[] = {{0.0, true},
                          {-1.0, false},
                          {std::numeric_limits<double>::quiet_NaN(), true},
                          {std::numeric_limits<double>::infinity(), false}};
    for (const Case& c : cases) {
        reports.clear();
        fade->fade_to(c.black, c.dur);
        // No frame has run since the call, so the report must come from within fade_to() itself.
        EXPECT_EQ(reports, std::vector<bool>{c.black}) << c.dur;
        EXPECT_FLOAT_EQ(fade->alpha(), c.black ? 1.0f : 0.0f) << c.dur;
        EXPECT_FALSE(fade->is_fading());
        EXPECT_EQ(fade->blocks_mouse(), c.black);
    }
}

TEST_F(ScreenFadeTest, LinearOverTimeAndThroughAPause) {
    EXPECT_EQ(fade->layer, ScreenFade::LAYER);
    fade->fade_to(true, 0.0);
    reports.clear();
    tree.set_paused(true);
    fade->fade_to(false, 0.7);
    // The mouse is let through as soon as the sheet starts to clear, although it is still fully
    // black.
    EXPECT_FALSE(fade->blocks_mouse());
    h.run_for(0.35);
    // Half of 0.7 seconds. One frame at 60 a second moves the alpha by about 0.024, which the
    // tolerance covers.
    EXPECT_NEAR(fade->alpha(), 0.5f, 0.03f);
    EXPECT_TRUE(reports.empty());
    h.run_for(0.4);
    EXPECT_FLOAT_EQ(fade->alpha(), 0.0f);
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(ScreenFadeTest, ANewerFadeSilencesTheOneItStops) {
    fade->fade_to(true, 0.5);
    h.run_for(0.25);
    fade->fade_to(false, 0.25);
    // Long enough for both fades to have ended, so a report from the stopped one would show up
    // here.
    h.run_for(1.0);
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(fade->alpha(), 0.0f);
}

} // namespace
} // namespace game
