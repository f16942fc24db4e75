// The frame loop: counted runs step exactly 1/60 s a frame, the tree's quit code is the
// exit code, and notices from the frame source reach the nodes and let go of held input.
#include "engine/core/clock.h"
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace engine;

namespace {

// Logs what the loop hands to a node and can end the run itself. The tree owns the added node, so
// the pointer a test keeps is good while its App lives.
struct Recorder : Node {
    std::vector<double> frame_dts;
    std::vector<double> step_dts;
    std::vector<int> notices;
    // Counted from 1; -1 never matches, since update records its frame before comparing.
    int quit_on_frame = -1;
    int quit_code = 0;
    void update(double dt) override {
        frame_dts.push_back(dt);
        if (static_cast<int>(frame_dts.size()) == quit_on_frame) tree()->quit(quit_code);
    }
    void fixed_update(double dt) override { step_dts.push_back(dt); }
    void on_notice(int what) override { notices.push_back(what); }
};

AppOptions headless(int frames) {
    AppOptions o;
    o.headless = true;
    o.frames = frames;
    return o;
}

TEST(App, CountedRunsAdvanceExactlyOneSixtiethAFrame) {
    // The clock is static, so time left by an earlier test would spoil the 0.5 s (30 / 60)
    // expected below.
    Clock::reset();
    App app(headless(30));
    auto* rec = app.tree().root()->add_child(std::make_unique<Recorder>());
    EXPECT_EQ(app.run(), 0);
    ASSERT_EQ(rec->frame_dts.size(), 30u);
    for (double dt : rec->frame_dts)
        EXPECT_EQ(dt, 1.0 / 60.0);
    EXPECT_EQ(rec->step_dts.size(), 30u) << "one physics step a frame";
    EXPECT_NEAR(Clock::now_sec(), 0.5, 1e-9);
    EXPECT_EQ(App::perf().frames, 30);
    EXPECT_EQ(App::perf().node_count, 2u);
}

TEST(App, TheTreesQuitCodeIsTheExitCode) {
    struct Case {
        int quit_on_frame, code, frames, expected_frames;
    };
    // The first row quits in its third update with code 7, so the other seven of its ten frames
    // don't run. The second shows that quitting with 0 still stops the loop, and the last runs out
    // its frame count without a quit.
    const Case cases[] = {{3, 7, 10, 3}, {1, 0, 10, 1}, {-1, 0, 4, 4}};
    for (const Case& c : cases) {
        App app(headless(c.frames));
        auto* rec = app.tree().root()->add_child(std::make_unique<Recorder>());
        rec->quit_on_frame = c.quit_on_frame;
        rec->quit_code = c.code;
        EXPECT_EQ(app.run(), c.code);
        EXPECT_EQ(static_cast<int>(rec->frame_dts.size()), c.expected_frames);
    }
}

TEST(App, NoticesReachEveryNodeAndFocusLossLetsGo) {
    App app(headless(-1));
    auto* rec = app.tree().root()->add_child(std::make_unique<Recorder>());
    auto source = std::make_unique<FixedFrameSource>();
    // Taken before the move, since the app then owns the source and the test still has to feed it.
    FixedFrameSource* src = source.get();
    app.set_frame_source(std::move(source));
    app.input().action_map().add_event("dash", ActionMap::key(Key::SPACE));
    src->push_event(InputEvent::make_key(Key::SPACE, true));
    ASSERT_TRUE(app.run_frame());
    EXPECT_TRUE(app.input().is_held("dash"));

    // No key release is sent, so it is the notices that end the hold. Both wait for the same frame
    // and must arrive in the order pushed.
    src->push_notice(AppNotice::FOCUS_OUT);
    src->push_notice(AppNotice::APP_PAUSED);
    ASSERT_TRUE(app.run_frame());
    EXPECT_FALSE(app.input().is_held("dash"));
    EXPECT_EQ(rec->notices, (std::vector<int>{Node::NOTICE_FOCUS_OUT, Node::NOTICE_APP_PAUSED}));

    src->push_notice(AppNotice::QUIT_REQUESTED);
    EXPECT_FALSE(app.run_frame()) << "closing the window ends the loop";
    EXPECT_EQ(rec->notices.back(), Node::NOTICE_CLOSE_REQUEST);
    EXPECT_EQ(app.tree().exit_code(), 0);
}

TEST(App, CommandLineSplitsEngineOptionsFromUserArguments) {
    struct Case {
        std::vector<const char*> argv;
        bool headless;
        int frames;
        std::vector<std::string> user;
        bool error;
    };
    // Options the engine doesn't know go to the user list in order. A bare -- is dropped and ends
    // engine parsing, so the --headless after it is passed on and headless stays false. A missing
    // or non-numeric frame count sets error and leaves frames at -1.
    const Case cases[] = {
        {{"--headless", "--frames", "5", "--touch"}, true, 5, {"--touch"}, false},
        {{"--mobile", "--", "--headless"}, false, -1, {"--mobile", "--headless"}, false},
        {{"--frames", "x"}, false, -1, {}, true},
        {{"--frames"}, false, -1, {}, true},
        {{"--size", "800x600", "--script"}, false, -1, {"--script"}, false},
    };
    for (const Case& c : cases) {
        // The program name fills slot 0, which parse leaves out of user_args. The casts just fit
        // the parameter type: the strings are literals, so parse must not write to them.
        std::vector<char*> argv{const_cast<char*>("paintbook")};
        for (const char* a : c.argv)
            argv.push_back(const_cast<char*>(a));
        AppOptions o = AppOptions::parse(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(o.headless, c.headless);
        EXPECT_EQ(o.frames, c.frames);
        EXPECT_EQ(o.user_args, c.user);
        EXPECT_EQ(!o.error.empty(), c.error) << o.error;
    }
}

TEST(App, DisplaySettingsWorkWithoutAWindow) {
    App app(headless(1));
    EXPECT_EQ(App::current(), &app);
    EXPECT_TRUE(App::is_headless());
    EXPECT_EQ(App::refresh_rate(), 60.0);
    App::set_max_fps(30);
    EXPECT_EQ(App::max_fps(), 30);
    // A negative limit is stored as 0.
    App::set_max_fps(-5);
    EXPECT_EQ(App::max_fps(), 0);
    EXPECT_FALSE(App::is_mobile());
    App::request_landscape(); // nothing to turn on a desktop
    // The colour is static and outlives this app, so it is put back for later tests.
    Color before = App::clear_color();
    App::set_clear_color(Color{0.1f, 0.2f, 0.3f, 1.0f});
    EXPECT_EQ(App::clear_color(), (Color{0.1f, 0.2f, 0.3f, 1.0f}));
    App::set_clear_color(before);
}

TEST(App, TheGameRunsHeadlessForACountOfFrames) {
    // The quotes keep a path with spaces in one piece. This run also proves that the program
    // starts, so the failure expected next can be put down to the bad count.
    std::string cmd = "'" + test_env::game_exe() + "' --headless --frames 3 >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::string bad = "'" + test_env::game_exe() + "' --headless --frames many >/dev/null 2>&1";
    EXPECT_NE(std::system(bad.c_str()), 0);
}

} // namespace
