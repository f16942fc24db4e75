// Recordings of the game scene: a run replays to its own hashes, a changed hash names its
// frame, the hash follows what the heroine does, and a file that does not read is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/platform/recording.h"
#include "engine/platform/state_hash.h"
#include "src/app/default_actions.h"
#include "tests/src/main/main_fixture.h"

namespace game {
namespace {

using engine::InputEvent;
using engine::Key;

// Seeds the tree in fresh_load() and is written into the recording's header. A replay here takes
// its tree from this constant, not from the header it parsed, so both uses have to stay the same
// value.
constexpr std::uint64_t SEED = 7;
// Frames are numbered 0 to 239, so hashes at 60, 120 and 180 fall inside the run and a frame 240
// is not reached. The file then holds 241 lines: the header and one per frame.
constexpr int FRAMES = 240;

// One frame as the application runs it: the source's events into the input, then the tree.
void drive(test_support::HeadlessTree& t, engine::FrameSource& src) {
    // Recording and replaying both step through here, so both feed a frame's events before the
    // advance and the tree sees them in the same frame.
    engine::Frame f = src.next_frame();
    engine::Input& in = t.tree().service<engine::Input>();
    for (InputEvent& e : f.events)
        in.feed_event(std::move(e));
    t.tree().advance(f.delta);
}

// A fresh chapter 1 in a fresh tree, as a new process would start it.
std::unique_ptr<test_support::HeadlessTree> fresh_load() {
    // The run position is static and outlives a tree, so a second load in one test would start
    // from what the first left behind. It has to be in place before Main is spawned.
    main_test::clear_run();
    PagePlan::chapter = 1;
    PagePlan::page = 1;
    auto t = std::make_unique<test_support::HeadlessTree>(SEED);
    // The action map belongs to this tree's own Input service, so each fresh tree has to load it
    // again.
    load_default_actions(t->tree().service<engine::Input>().action_map());
    t->spawn<Main>();
    return t;
}

// A file that cannot be opened yields an empty string, not an error; in the test below that shows
// as a wrong line count.
std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Recording : public main_test::MainTest {
protected:
    // Records FRAMES frames of her walking right, then up, and returns the file's text.
    std::string record() {
        const std::string path = test_env::output_path("main_recording.jsonl");
        auto t = fresh_load();
        {
            // The inner block destroys the recording source before read_file() runs, so the file
            // is read after its writer is gone.
            auto inner = std::make_unique<engine::FixedFrameSource>();
            // Ownership of the source moves into `rec`; this raw pointer is kept to push events
            // and is valid only while `rec` lives.
            engine::FixedFrameSource* live = inner.get();
            engine::RecordingHeader header;
            header.seed = SEED;
            header.options = {"--chapter", "1"};
            engine::RecordingFrameSource rec(std::move(inner), path, header);
            for (int f = 0; f < FRAMES; ++f) {
                // D is held over frames 10 to 89 and W over 100 to 149. Frame 60 thus falls in the
                // walk right, 120 in the walk up and 180 after both, which gives each hash a
                // different state to cover.
                if (f == 10) live->push_event(InputEvent::make_key(Key::D, true));
                if (f == 90) live->push_event(InputEvent::make_key(Key::D, false));
                if (f == 100) live->push_event(InputEvent::make_key(Key::W, true));
                if (f == 150) live->push_event(InputEvent::make_key(Key::W, false));
                drive(*t, rec);
            }
        }
        return read_file(path);
    }

    // Replays `text` in a fresh load: -1 when it ran through, else the frame it stopped at.
    std::int64_t replay(const std::string& text) {
        std::string why;
        auto src = engine::ReplayFrameSource::parse(text, &why);
        EXPECT_NE(src, nullptr) << why;
        if (!src) return -2;
        // -3 means no end was reported yet and -2 a text that did not parse, so neither can be
        // taken for -1 or for a frame number.
        std::int64_t result = -3;
        src->on_end = [&result](std::int64_t at) { result = at; };
        auto t = fresh_load();
        // At most 242 steps: the 240 recorded frames and two spare ones in which the source can
        // report its end. If it never does, the loop still stops and returns -3.
        for (int f = 0; f <= FRAMES + 1 && result == -3; ++f)
            drive(*t, *src);
        return result;
    }
};

TEST_F(Recording, ReplaysToItsOwnHashesAndNamesTheFirstChangedOne) {
    const std::string text = record();
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(lines.size(), static_cast<size_t>(FRAMES) + 1);
    EXPECT_EQ(lines[0]["options"], nlohmann::json({"--chapter", "1"}));
    std::vector<std::string> hashes;
    for (const auto& l : lines)
        if (l.contains("h")) hashes.push_back(l["h"]);
    ASSERT_EQ(hashes.size(), 3u) << "frames 60, 120 and 180";
    EXPECT_NE(hashes[0], hashes[1]) << "the hash follows her walk";
    EXPECT_NE(hashes[1], hashes[2]);

    EXPECT_EQ(replay(text), -1);
    EXPECT_EQ(replay(text), -1) << "and again";

    // Hand her a different past at frame 120: the replay stops there, not later.
    std::string changed;
    for (size_t i = 0; i < lines.size(); ++i) {
        nlohmann::json l = lines[i];
        // contains() is asked first because the header has no "f", and operator[] on a non-const
        // json object would insert one. The new hash is still hex, so the text parses and the
        // difference shows only in play: frame 60 matches, 120 does not.
        if (l.contains("f") && l["f"] == 120) l["h"] = "0123456789abcdef";
        changed += l.dump() + "\n";
    }
    EXPECT_EQ(replay(changed), 120);
}

TEST(RecordingEvents, EveryKindSurvivesTheTrip) {
    const std::vector<InputEvent> events{
        InputEvent::make_key(Key::F1, true, true, Key::F1),
        InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, {640.5f, 20.0f}),
        InputEvent::make_mouse_motion({3, 4}, {-1, 2}),
        InputEvent::make_gamepad_button(engine::GamepadButton::X, true, 2),
        InputEvent::make_gamepad_axis(engine::GamepadAxis::RIGHT_X, -0.5f),
        InputEvent::make_touch(1, true, {10, 20}),
        InputEvent::make_drag(0, {30, 40}, {1, 1}),
        InputEvent::make_action("throw", true, 0.75f),
        InputEvent::make_back_request(),
    };
    for (const InputEvent& e : events) {
        // Both sides are compared as JSON, so the events need no equality of their own.
        const auto back = engine::event_from_json(engine::event_to_json(e));
        ASSERT_TRUE(back) << engine::event_to_json(e).dump();
        EXPECT_EQ(engine::event_to_json(*back), engine::event_to_json(e));
    }
    // Only "key" is given here; the reader has to fill the physical key from it too.
    const auto typed =
        engine::event_from_json(nlohmann::json::parse(R"({"k": "key", "key": "d", "p": true})"));
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->key, Key::D) << "a route may name a key by its letter";
    EXPECT_EQ(typed->physical_key, Key::D);
}

TEST(RecordingFiles, ThatDoNotReadAreRefusedWithAReason) {
    const char* header = R"({"replay": 1, "seed": "7", "options": ["--chapter", "1"]})";
    struct Case {
        const char* what;
        std::string text;
    };
    // Cases about a frame line start with a good header, so the refusal must come from that line.
    // Frame 5 after frame 5 is refused as well: numbers have to rise strictly.
    const Case bad[] = {
        {"empty", ""},
        {"not JSON", "hello\n"},
        {"no header", R"({"f": 0})"},
        {"options not texts", R"({"replay": 1, "options": [1]})"},
        {"frames going back", std::string(header) + "\n{\"f\": 5}\n{\"f\": 5}\n"},
        {"an event of no kind", std::string(header) + "\n{\"f\": 1, \"ev\": [{\"k\": \"sneeze\"}]}\n"},
        {"a hash that is not hex", std::string(header) + "\n{\"f\": 60, \"h\": \"xyz\"}\n"},
        {"a huge delta", std::string(header) + "\n{\"f\": 1, \"dt_us\": 99999999}\n"},
    };
    for (const Case& c : bad) {
        std::string why;
        EXPECT_EQ(engine::ReplayFrameSource::parse(c.text, &why), nullptr) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    std::string why;
    // The blank line is passed over. The one frame line is number 3, so frames 0 to 3 make a count
    // of 4.
    auto ok = engine::ReplayFrameSource::parse(std::string(header) + "\n\n{\"f\": 3}\n", &why);
    ASSERT_NE(ok, nullptr) << why;
    EXPECT_EQ(ok->header().seed, 7u);
    EXPECT_EQ(ok->frame_count(), 4) << "frames a route skips still run";
    EXPECT_EQ(engine::ReplayFrameSource::load("/nonexistent/route.jsonl", &why), nullptr);
}

} // namespace
} // namespace game
