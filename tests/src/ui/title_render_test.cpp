// The front end drawn for real, at 1280 × 720 and, in touch mode's expanded view, at
// 2400 × 1080 (saved with a _wide suffix): the title with a page-8 save and the chapter button
// hovered, the chapter map with chapter 3 hovered and three chapters reached, every codex
// thumbnail at four phases at 1× and 3×, and a discovery flight 0.15 s in over a room. Checked
// by properties; the pictures are for looking at.
#include "src/ui/chapter_map.h"
#include "src/ui/codex_sample.h"
#include "src/ui/title.h"
#include "src/ui/unlock_flourish.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/fill_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "src/app/default_actions.h"
#include "src/game/codex.h"
#include "src/game/save.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

// One window shape to draw. The suffix keeps the saved pictures apart, and `touch` sets both the
// title's touch mode and whether the view expands.
struct Size {
    const char* suffix;
    int w, h;
    bool touch;
};
constexpr Size SIZES[] = {{"", 1280, 720, false}, {"_wide", 2400, 1080, true}};

// Redirects process-wide state, namely the data root, the save path and the touch override, so
// every change made here or in a test has to be undone in TearDown.
class FrontEndRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        // The file is complete before Save is pointed at it. Its page 8 of 15 is what the title's
        // first button and the reached chapters are later checked against.
        _path = test_env::scratch_path("front-end-render-save.json");
        std::ofstream(_path) << R"({"version":1,"page":8,"total":15,"owned":["funnel"],"cutscenes":["intro"]})";
        Save::set_path_for_test(_path);
        Save::set_inert_for_test(false);
    }
    // Runs even when an ASSERT has left a test early, which is why the touch override set inside
    // the tests is cleared here.
    void TearDown() override {
        engine::Resources::global().set_data_root(_old_root);
        std::remove(_path.c_str());
        Save::set_path_for_test({});
        Save::set_inert_for_test(std::nullopt);
        Title::set_touch_for_test(std::nullopt);
    }
    // A tree whose view already has the size's shape (touch mode expands it).
    static void prepare(engine::SceneTree& tree, const Size& s) {
        load_default_actions(tree.service<engine::Input>().action_map());
        tree.service<engine::Gui>();
        engine::Viewport& vp = tree.service<engine::Viewport>();
        // Has to happen before a test reads the view rect, since the sheet and the room take their
        // size from it.
        vp.set_stretch_expand(s.touch);
        vp.set_window_size(s.w, s.h);
    }
    // Takes the view's origin off, scales, then adds the offset of the drawn area in the window.
    // With a scale of 1.5 and a view origin at x = -160, view x 0 lands 240 pixels right of that
    // area's left edge.
    static Vec2 to_pixels(engine::SceneTree& tree, Vec2 view_point) {
        const engine::Viewport& vp = tree.service<engine::Viewport>();
        return vp.screen_rect().position + (view_point - vp.view_rect().position) * vp.view_scale();
    }
    // Takes view units, not pixels. The event and the viewport's stored position are set together,
    // so code reading either one sees the pointer in the same place.
    static void point(engine::SceneTree& tree, Vec2 at) {
        tree.service<engine::Input>().feed_event(engine::InputEvent::make_mouse_motion(at, {}));
        tree.service<engine::Viewport>().set_mouse_position(at);
    }

private:
    std::string _old_root;
    std::string _path;
};

TEST_F(FrontEndRender, TitleWithASaveAndTheChapterButtonHovered) {
    for (const Size& s : SIZES) {
        SCOPED_TRACE(s.suffix);
        Title::set_touch_for_test(s.touch);
        engine::SceneTree tree;
        prepare(tree, s);
        auto* title = tree.root()->add_child(std::make_unique<Title>());
        title->switch_to = [](const std::string&) {};
        tree.advance(0.0);
        tree.advance(1.2); // the rings in bloom
        // Asserted before indexing: the save adds the continue button at the front, which puts the
        // chapter button at index 2.
        ASSERT_EQ(title->buttons().size(), 4u);
        EXPECT_EQ(title->buttons()[0]->text, "继续 · 第 8/15 页");
        engine::Button* chapters = title->buttons()[2];
        point(tree, chapters->global_transform().xform(chapters->local_rect().center()));
        // The hover state follows the pointer only once a frame has run.
        tree.advance(1.0 / 60.0);
        EXPECT_EQ(chapters->state(), engine::ButtonState::HOVER);
        const engine::Image img = render(tree, s.w, s.h);
        ASSERT_TRUE(img.save_png(test_env::output_path(std::string("title") + s.suffix + ".png")));
        // The column sits in the 1280 × 720 frame centred in the view: the hovered button is ink.
        const Vec2 c = to_pixels(tree, chapters->global_transform().xform(chapters->local_rect().center()));
        const Color hot = test_support::mean_color(img, static_cast<int>(c.x) - 120, static_cast<int>(c.y) - 4,
                                                   static_cast<int>(c.x) - 80, static_cast<int>(c.y) + 4);
        // The sum runs from 0 to 3, so below 1.0 means a mean channel under a third, which is
        // dark; the corner's 2.2 asks for a mean above 0.73.
        EXPECT_LT(hot.r + hot.g + hot.b, 1.0f);
        const Color corner = test_support::mean_color(img, 2, 2, 12, 12);
        EXPECT_GT(corner.r + corner.g + corner.b, 2.2f) << "paper at the edge";
    }
}

TEST_F(FrontEndRender, ChapterMapWithChapterThreeHovered) {
    for (const Size& s : SIZES) {
        SCOPED_TRACE(s.suffix);
        Title::set_touch_for_test(s.touch);
        engine::SceneTree tree;
        prepare(tree, s);
        auto* title = tree.root()->add_child(std::make_unique<Title>());
        title->switch_to = [](const std::string&) {};
        tree.advance(0.0);
        title->open_chapter_select();
        ChapterMap* map = title->chapter_map();
        // Regions count from 0, so 2 is chapter 3. The pointer sits 30 units below the centre,
        // still inside the region.
        point(tree, map->region_center(2) + Vec2{0.0f, 30.0f});
        // About 0.67 s with the pointer at rest, after which the hover must still hold.
        for (int i = 0; i < 40; ++i) tree.advance(1.0 / 60.0);
        ASSERT_EQ(map->hovered(), 2);
        // Page 8 lies in chapter 3, so that label carries the reached mark and the label of
        // chapter 4 must not.
        EXPECT_NE(map->label(2)->text.find("已到达"), std::string::npos);
        EXPECT_EQ(map->label(3)->text.find("已到达"), std::string::npos);
        EXPECT_EQ(map->footer()->text, s.touch ? ChapterMap::TOUCH_FOOTER : ChapterMap::FOOTER);
        const engine::Image img = render(tree, s.w, s.h);
        ASSERT_TRUE(img.save_png(test_env::output_path(std::string("chapter_map") + s.suffix + ".png")));
        const Color page = test_support::mean_color(img, 4, 4, 14, 14);
        EXPECT_NEAR(page.r, ChapterMap::PARCHMENT.r, 0.05f);
    }
}

// A sheet of paper with the thumbnails laid out on it.
class Sheet : public engine::Widget {
public:
    Sheet() : engine::Widget("Sheet") { mouse_mode = engine::MouseMode::IGNORE; }
    void draw(engine::Canvas& canvas) override { canvas.rect(local_rect(), Title::PAPER); }
};

TEST_F(FrontEndRender, EveryCodexThumbnailAtFourPhases) {
    constexpr float PHASES[] = {0.0f, 0.3f, 0.55f, 0.85f};
    for (const Size& s : SIZES) {
        SCOPED_TRACE(s.suffix);
        engine::SceneTree tree;
        prepare(tree, s);
        const engine::Rect view = tree.service<engine::Viewport>().view_rect();
        auto* sheet = tree.root()->add_child(std::make_unique<Sheet>());
        sheet->set_rect(view);
        // 1×: one row per phase, one column per id.
        std::vector<std::pair<CodexSample*, float>> all;
        int col = 0;
        for (const Codex::Entry& e : Codex::ENTRIES) {
            for (int p = 0; p < 4; ++p) {
                auto* small = sheet->add_child(std::make_unique<CodexSample>(std::string(e.id)));
                // Steps of 64 across and 52 down: the third id at the second phase sits at (148,
                // 72).
                small->position = {20.0f + 64.0f * static_cast<float>(col), 20.0f + 52.0f * static_cast<float>(p)};
                all.emplace_back(small, PHASES[p]);
            }
            ++col;
        }
        // 3×: every id once, mid-loop, as many to a row as the view holds.
        const float scale = 3.0f;
        // A cell is the 58 × 46 card at 3× plus a gap of 8, so 182 × 146.
        const float cell_w = 58.0f * scale + 8.0f, cell_h = 46.0f * scale + 8.0f;
        // A view 1280 wide has 1240 to share out, and 1240 / 182 cuts down to 6 in a row.
        const int per_row = static_cast<int>((view.size.x - 40.0f) / cell_w);
        int n = 0;
        for (const Codex::Entry& e : Codex::ENTRIES) {
            auto* big = sheet->add_child(std::make_unique<CodexSample>(std::string(e.id)));
            big->scale = {scale, scale};
            // With 6 to a row, n = 7 is column 1 of row 1, at (202, 386). Starting at 240 clears
            // the small rows, which end at 20 + 3 × 52 + 46 = 222.
            big->position = {20.0f + cell_w * static_cast<float>(n % per_row), 240.0f + cell_h * static_cast<float>(n / per_row)};
            all.emplace_back(big, 0.6f);
            ++n;
        }
        tree.advance(0.0);
        for (auto& [c, k] : all) {
            // Stopped before the phase is applied, or the thumbnail's own loop could move it on
            // before it is drawn.
            c->set_updating(false); // hold the phase
            c->apply(k);
        }
        const engine::Image img = render(tree, s.w, s.h);
        ASSERT_TRUE(img.save_png(test_env::output_path(std::string("codex_thumbs") + s.suffix + ".png")));
        // A thumbnail's card is dark, and nothing of it spills past the card.
        const Vec2 card = to_pixels(tree, all.front().first->position + Vec2{3.0f, 40.0f});
        const Color dark = test_support::mean_color(img, static_cast<int>(card.x), static_cast<int>(card.y),
                                                    static_cast<int>(card.x) + 3, static_cast<int>(card.y) + 3);
        EXPECT_LT(dark.r + dark.g + dark.b, 0.7f);
    }
}

// A room's floor in its frame, for the flourish to fly over.
class Room : public engine::Widget {
public:
    Room() : engine::Widget("Room") {
        engine::Resources& res = engine::Resources::global();
        // Without the picture the pointer stays null, and draw puts plain paper in its place, so
        // the test does not depend on the asset.
        if (res.exists(FLOOR)) _floor = res.load_texture(FLOOR);
    }
    void draw(engine::Canvas& canvas) override {
        canvas.rect(local_rect(), Color{0.86f, 0.83f, 0.78f, 1.0f});
        // Centres the 1152 × 648 floor in the widget; at 1280 × 720 that leaves margins of 64 and
        // 36.
        const Vec2 at = (size - Vec2{1152.0f, 648.0f}) * 0.5f;
        if (_floor) canvas.image_rect(_floor, engine::Rect{at, {1152.0f, 648.0f}});
        else canvas.rect(engine::Rect{at, {1152.0f, 648.0f}}, Title::PAPER);
    }
    static constexpr const char* FLOOR = "assets/room/bg_teagarden.jpg";

private:
    std::shared_ptr<engine::Texture> _floor;
};

TEST_F(FrontEndRender, AFlightOverARoom) {
    for (const Size& s : SIZES) {
        SCOPED_TRACE(s.suffix);
        engine::SceneTree tree;
        prepare(tree, s);
        auto* room = tree.root()->add_child(std::make_unique<Room>());
        room->set_rect(tree.service<engine::Viewport>().view_rect());
        auto* flourish = tree.root()->add_child(std::make_unique<UnlockFlourish>());
        tree.advance(0.0);
        flourish->play({"caramel"});
        // Stops the flight partway, while the blob and its label are both still showing.
        tree.advance(0.15);
        EXPECT_TRUE(flourish->playing());
        EXPECT_TRUE(flourish->label()->visible);
        const engine::Image img = render(tree, s.w, s.h);
        ASSERT_TRUE(img.save_png(test_env::output_path(std::string("flourish") + s.suffix + ".png")));
        // The blob is moving, so its place is asked for after the last advance and then turned
        // into pixels for sampling.
        const Vec2 c = to_pixels(tree, flourish->blob_center());
        const Color blob = test_support::mean_color(img, static_cast<int>(c.x) - 3, static_cast<int>(c.y) - 3,
                                                    static_cast<int>(c.x) + 3, static_cast<int>(c.y) + 3);
        const Color want = UnlockFlourish::color_of("caramel");
        // Each channel may be off by 0.08, so the floor behind the blob must hardly show through.
        EXPECT_NEAR(blob.r, want.r, 0.08f);
        EXPECT_NEAR(blob.g, want.g, 0.08f);
        EXPECT_NEAR(blob.b, want.b, 0.08f);
    }
}

} // namespace
} // namespace game
