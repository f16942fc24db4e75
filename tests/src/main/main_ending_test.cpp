// The escape's win in a headless game scene: from the win to the title no menu opens (Esc in
// the fade, a click where the pause menu's "退出游戏" would be), the save is emptied and stays
// empty, the ending consumes its own skip press, and the run state is cleared before the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "src/app/default_actions.h"
#include "src/fx/screen_fade.h"
#include "src/game/save.h"
#include "src/ui/menu_button.h"
#include "src/ui/pause_menu.h"
#include "src/visual/ending_cg.h"
#include "src/visual/skip_button.h"
#include "tests/src/main/main_fixture.h"

namespace game {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::MouseButton;
using engine::Vec2;

// What the title scene's description names in this test: a bare node.
class TitleStandIn : public engine::Node {
public:
    TitleStandIn() : engine::Node("TitleStandIn") {}
};

class EscapeWin : public main_test::MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        _old_scenes = engine::SceneTree::data_root();
        const std::string dir = test_env::scratch_path("ending_scenes");
        std::filesystem::create_directories(dir + "/scenes");
        std::ofstream(dir + "/scenes/title.json") << R"({"class": "EndingTitleStandIn"})";
        engine::SceneTree::register_class("EndingTitleStandIn",
                                          [](const nlohmann::json&) { return std::make_unique<TitleStandIn>(); });
        engine::SceneTree::set_data_root(dir);
        Save::set_path_for_test(test_env::scratch_path("ending_save.json"));
        Save::set_inert_for_test(false);
        load_default_actions(tree.service<engine::Input>().action_map());
    }
    void TearDown() override {
        if (tree.current_scene() != main_node) main_node = nullptr; // the title took its place
        MainTest::TearDown();
        Save::set_path_for_test("");
        Save::set_inert_for_test(std::nullopt);
        engine::SceneTree::set_data_root(_old_scenes);
    }
    Main* load_current() {
        // The escape run, as its finish line finds it.
        PagePlan::escape = true;
        PagePlan::chapter = 5;
        PagePlan::page = 15;
        auto made = std::make_unique<Main>();
        main_node = made.get();
        tree.switch_scene_to(std::move(made));
        h.frames(2);
        return main_node;
    }
    void feed(InputEvent e) { tree.service<engine::Input>().feed_event(std::move(e)); }
    EndingCG* ending() const { return main_node ? dynamic_cast<EndingCG*>(main_node->_ending_cg.get()) : nullptr; }

private:
    std::string _old_scenes;
};

TEST_F(EscapeWin, NoMenuOpensFromTheWinToTheTitleAndTheSaveStaysEmpty) {
    Main* m = load_current();
    h.run_for(0.8);
    RunState::grant("drip");
    ASSERT_TRUE(Save::store(0));
    ASSERT_TRUE(Save::has_save());

    // Before the win Esc opens the pause menu; its "退出游戏" is where the click will go.
    feed(InputEvent::make_key(Key::ESCAPE, true));
    h.frames(1);
    feed(InputEvent::make_key(Key::ESCAPE, false));
    h.frames(1);
    PauseMenu* menu = m->_pause.get();
    ASSERT_NE(menu, nullptr);
    Vec2 quit_at;
    {
        ASSERT_TRUE(m->_pause_open);
        h.frames(2); // laid out
        const MenuButton* quit = menu->button(PauseMenu::QUIT);
        quit_at = quit->global_transform().xform(quit->size * 0.5f);
        feed(InputEvent::make_key(Key::ESCAPE, true));
        h.frames(1);
        feed(InputEvent::make_key(Key::ESCAPE, false));
        h.frames(1);
        ASSERT_FALSE(m->_pause_open);
    }

    m->_escape_win();
    m->_escape_win(); // once only
    EXPECT_EQ(m->_phase, Main::Phase::VICTORY);
    EXPECT_FALSE(PagePlan::escape);
    EXPECT_FALSE(Save::has_save()) << "the won run's save is emptied";
    h.run_for(0.3); // in the fade to black
    feed(InputEvent::make_key(Key::ESCAPE, true));
    h.frames(1);
    feed(InputEvent::make_key(Key::ESCAPE, false));
    h.frames(1);
    EXPECT_FALSE(m->_pause_open) << "Esc in the fade opens nothing";
    EXPECT_FALSE(tree.is_paused());
    feed(InputEvent::make_mouse_button(MouseButton::LEFT, true, quit_at));
    feed(InputEvent::make_mouse_button(MouseButton::LEFT, false, quit_at));
    h.frames(1);
    EXPECT_FALSE(tree.quit_requested());
    EXPECT_FALSE(Save::has_save());

    // On black the pictures play; Esc skips them and goes no further.
    h.run_for(0.7);
    ASSERT_NE(ending(), nullptr);
    int endings = 0;
    for (const auto& c : m->children())
        if (dynamic_cast<EndingCG*>(c.get())) ++endings;
    EXPECT_EQ(endings, 1);
    h.run_for(1.0);
    feed(InputEvent::make_key(Key::ESCAPE, true));
    h.frames(1);
    EXPECT_TRUE(ending()->done());
    EXPECT_TRUE(ending()->skipped());
    EXPECT_FALSE(m->_pause_open) << "the skip press is the ending's";
    EXPECT_TRUE(m->_ending_done);
    EXPECT_FALSE(RunState::owned().empty()) << "cleared only on black";

    // Black over 0.8 s, then the run state is cleared and the title takes over.
    h.run_for(0.9);
    EXPECT_EQ(tree.current_scene_path(), "scenes/title");
    EXPECT_TRUE(dynamic_cast<TitleStandIn*>(tree.current_scene()));
    EXPECT_TRUE(RunState::owned().empty());
    EXPECT_FALSE(Save::has_save());
    EXPECT_FALSE(tree.quit_requested());
}

TEST_F(EscapeWin, WithoutAFadeThePicturesStartAtOnceAndTheirEndGoesStraightToTheTitle) {
    Main* m = load_current();
    h.run_for(0.8);
    if (ScreenFade* f = m->_fade.get()) f->free_later();
    h.frames(1);
    m->_escape_win();
    ASSERT_NE(ending(), nullptr);
    ending()->skip_button()->pressed.emit();
    h.frames(1);
    EXPECT_EQ(tree.current_scene_path(), "scenes/title");
}

} // namespace
} // namespace game
