// The relic cards drawn for real: three cards (one of each of the colour, form and react
// tracks, so tiers 2, 1 and 3 whatever the seed) with the mouse over the middle one. Saved as
// test-output/relic_choice.png and checked by properties: the dim covers the screen, the cards
// are paper, and every card picture was found.
#include "src/ui/relic_choice.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/resource/resources.h"
#include "engine/ui/gui.h"
#include "src/app/default_actions.h"
#include "src/game/run_state.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using engine::Color;

class RelicChoiceRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
    }
    void TearDown() override {
        engine::Resources::global().set_data_root(_old_root);
        RunState::reset();
    }

private:
    std::string _old_root;
};

TEST_F(RelicChoiceRender, ThreeCardsOnPaper) {
    ASSERT_TRUE(engine::Resources::global().exists(RelicChoice::CARD_BG)) << "build the data target first";
    RunState::reset();
    for (std::string_view kind : RunState::KINDS)
        if (kind != "drip" && kind != "dilute" && kind != "fuse") RunState::grant(kind);

    engine::SceneTree tree;
    load_default_actions(tree.service<engine::Input>().action_map());
    tree.service<engine::Gui>();
    auto* overlay = tree.root()->add_child(std::make_unique<RelicChoice>());
    ASSERT_TRUE(overlay->open(3));
    ASSERT_EQ(overlay->offered(), (std::vector<std::string>{"dilute", "drip", "fuse"}));
    tree.advance(0.0); // lays the cards out
    const RelicCard* middle = overlay->card(1);
    const engine::Vec2 over = middle->global_transform().xform(middle->local_rect().center());
    tree.service<engine::Input>().feed_event(engine::InputEvent::make_mouse_motion(over, {}));
    tree.advance(0.0);
    EXPECT_EQ(middle->look(), engine::ButtonState::HOVER);

    const engine::Image img = render(tree);
    ASSERT_TRUE(img.save_png(test_env::output_path("relic_choice.png")));

    const Color corner = test_support::mean_color(img, 0, 0, 40, 40);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.9f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const RelicCard* c = overlay->card(i);
        EXPECT_TRUE(c->has_background());
        EXPECT_TRUE(c->has_icon());
        const engine::Rect r = c->global_transform().xform(c->local_rect());
        // A strip of the card below the effect text: plain paper.
        const int x = static_cast<int>(r.center().x);
        const int y = static_cast<int>(r.position.y + r.size.y * 0.75f);
        const Color paper = test_support::mean_color(img, x - 40, y - 3, x + 40, y + 3);
        EXPECT_GT(std::min({paper.r, paper.g, paper.b}), 0.75f);
    }
}

} // namespace
} // namespace game
