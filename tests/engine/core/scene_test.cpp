/*
 * Writes small JSON scene descriptions to a scratch directory, then has the tree build, switch and
 * reload them. The fixture registers a few test classes and points the static data root at the
 * scratch directory for the length of one test. The tests cover the built node tree, the log
 * output of broken descriptions, and the moment in the frame at which a scene change takes effect.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/scene_tree.h"
#include "tests/support/headless_tree.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_env.h"

using namespace engine;
using test_support::LogCapture;
using test_support::ProbeNode;

namespace {

// Writes scene descriptions into a scratch data root and points the tree at it.
class SceneTest : public test_support::TreeTest {
protected:
    // Runs before each test. The class registry and the data root belong to SceneTree itself and
    // not to one tree, so registration must happen once and the root must be put back.
    void SetUp() override {
        // A static local is initialised once per process, so later tests skip the registration.
        static const bool registered = [] {
            SceneTree::register_class("CoreTestRoom", [](const nlohmann::json& fields) {
                auto n = std::make_unique<ProbeNode>("room");
                n->meta_set("label", fields.value("label", std::string("none")));
                return n;
            });
            SceneTree::register_class("CoreTestStrict", [](const nlohmann::json& fields) {
                auto n = std::make_unique<Node>("strict");
                n->meta_set("hp", fields.at("hp").get<int>()); // throws on a missing or mistyped field
                return n;
            });
            // A factory that returns null stands for a class that declines to build.
            SceneTree::register_class("CoreTestNothing", [](const nlohmann::json&) { return std::unique_ptr<Node>(); });
            return true;
        }();
        (void)registered;
        // Saved before it is replaced, because TearDown restores it for the tests that follow.
        _old_root = SceneTree::data_root();
        _root = std::filesystem::path(test_env::scratch_path("core-scenes"));
        // An ofstream does not create directories, so both levels must exist before the first
        // write.
        std::filesystem::create_directories(_root / "scenes" / "sub");
        SceneTree::set_data_root(_root.string());
        // The child has no fields object, so its label falls back to "none" in the CoreTestRoom
        // factory.
        write("a", R"({"class": "CoreTestRoom", "name": "A", "fields": {"label": "first"},
                       "children": [{"class": "CoreTestRoom", "name": "kid"}]})");
        write("sub/b", R"({"class": "CoreTestRoom", "name": "B", "fields": {"label": "second"}})");
    }
    void TearDown() override { SceneTree::set_data_root(_old_root); }

    void write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test reads it.
        std::ofstream(_root / "scenes" / (name + ".json"), std::ios::binary) << text;
    }

    std::filesystem::path _root;
    std::string _old_root;
};

TEST_F(SceneTest, BuildsADescriptionWithFieldsAndChildren) {
    // The folder prefix and the extension are both optional: all three spellings reach
    // scenes/a.json.
    for (const char* path : {"scenes/a", "a", "scenes/a.json"}) {
        std::unique_ptr<Node> scene = tree.build_scene(path);
        ASSERT_NE(scene, nullptr) << path;
        EXPECT_EQ(scene->name(), "A");
        EXPECT_EQ(scene->meta_get("label").as_string(), "first");
        ASSERT_EQ(scene->child_count(), 1u);
        EXPECT_EQ(scene->child(0)->name(), "kid");
        EXPECT_EQ(scene->child(0)->meta_get("label").as_string(), "none");
        EXPECT_FALSE(scene->is_inside_tree()) << "the caller adds it";
    }
}

TEST_F(SceneTest, AMissingOrBrokenDescriptionGivesNullAndOneLogLine) {
    struct Case {
        const char* name;
        const char* text; // nullptr: no file at all
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"not_json", "{\"class\": \"CoreTestRoom\", "},
        {"empty", ""},
        {"a_list", "[1, 2]"},
        {"no_class", R"({"fields": {}})"},
        {"class_not_text", R"({"class": 4})"},
        {"unknown_class", R"({"class": "NoSuchThing"})"},
        {"fields_not_object", R"({"class": "CoreTestRoom", "fields": [1]})"},
        {"field_missing", R"({"class": "CoreTestStrict", "fields": {}})"},
        {"field_mistyped", R"({"class": "CoreTestStrict", "fields": {"hp": "many"}})"},
        {"factory_refuses", R"({"class": "CoreTestNothing"})"},
        {"broken_child", R"({"class": "CoreTestRoom", "children": [{"class": "NoSuchThing"}]})"},
        {"children_not_list", R"({"class": "CoreTestRoom", "children": {}})"},
    };
    for (const auto& c : cases) {
        if (c.text) write(c.name, c.text);
        // A fresh capture per case, made after the file is written, so the count below belongs to
        // this build alone.
        LogCapture log;
        EXPECT_EQ(tree.build_scene(std::string("scenes/") + c.name), nullptr) << c.name;
        EXPECT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_EQ(log.count_containing(c.name), 1u) << "the line names the scene: " << c.name;
    }
    // The counterpart to the two failing CoreTestStrict cases: with a numeric hp the same factory
    // succeeds, so those nulls come from the field.
    write("good_strict", R"({"class": "CoreTestStrict", "fields": {"hp": 3}})");
    EXPECT_NE(tree.build_scene("scenes/good_strict"), nullptr);
}

TEST_F(SceneTest, SwitchAndReloadHappenAtTheEndOfTheFrameAndClearThePause) {
    ASSERT_TRUE(tree.switch_scene_now("scenes/a"));
    auto* first = static_cast<ProbeNode*>(tree.current_scene());
    auto* kid = static_cast<ProbeNode*>(first->child(0));
    Handle<Node> first_h(first);
    EXPECT_EQ(tree.current_scene_path(), "scenes/a");
    int fired = 0;
    // Owned by the first scene and due after 0.1 s. It must not fire once that scene has been
    // replaced.
    tree.timer(0.1, first).timeout.connect(nullptr, [&] { ++fired; });

    // Asks for the switch and pauses in the middle of the frame, so the test sees both what still
    // runs in this frame and whether the new scene starts unpaused.
    first->update_fn = [&](double) {
        tree.switch_scene("scenes/sub/b");
        tree.set_paused(true);
    };
    // The parent's update pauses the tree before the child gets its turn. Without this rule the
    // child would be skipped and the flag below would stay false.
    kid->set_pause_rule(PauseRule::Always);
    bool kid_saw_old_scene = false;
    kid->update_fn = [&](double) { kid_saw_old_scene = tree.current_scene() == first; };
    h.frames(1);
    EXPECT_TRUE(kid_saw_old_scene) << "the rest of the frame still runs on the old scene";
    EXPECT_FALSE(first_h.alive());
    ASSERT_NE(tree.current_scene(), nullptr);
    EXPECT_EQ(tree.current_scene()->name(), "B");
    EXPECT_EQ(tree.current_scene_path(), "scenes/sub/b");
    EXPECT_TRUE(tree.current_scene()->is_ready());
    EXPECT_FALSE(tree.is_paused()) << "a scene change clears the pause";
    EXPECT_EQ(tree.root()->child_count(), 1u);

    // The handle tells whether this very node was freed. The name cannot, since the reloaded scene
    // is called B as well.
    Handle<Node> second(tree.current_scene());
    tree.set_paused(true);
    tree.reload_scene();
    EXPECT_EQ(tree.current_scene(), second.get()) << "not before the frame ends";
    h.frames(1);
    EXPECT_FALSE(second.alive());
    ASSERT_NE(tree.current_scene(), nullptr);
    EXPECT_EQ(tree.current_scene()->name(), "B");
    EXPECT_FALSE(tree.is_paused());
    // At 60 frames a second this is 0.5 s, well past the 0.1 s of the old timer.
    h.frames(30);
    EXPECT_EQ(fired, 0) << "the old scene's timer died with it";

    Handle<Node> third(tree.current_scene());
    // Starts capturing here so that only the failed switch is counted.
    LogCapture log;
    tree.switch_scene("scenes/nowhere");
    h.frames(1);
    EXPECT_EQ(tree.current_scene(), third.get()) << "a broken target keeps the running scene";
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SceneTest, QuitRecordsTheExitCode) {
    EXPECT_FALSE(tree.quit_requested());
    tree.quit(3);
    EXPECT_TRUE(tree.quit_requested());
    EXPECT_EQ(tree.exit_code(), 3);
}
} // namespace
