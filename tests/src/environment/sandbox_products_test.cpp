// Products in the developer sandbox, played through its keys: red and yellow at one point grow
// a bomb that fuses and blows, pushing a guard set beside it; a light touch of blue first makes
// a fresh bomb brittle.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/viewport.h"
#include "src/enemies/caramel_bomb.h"
#include "src/enemies/enemy_base.h"
#include "src/fx/camera_fx.h"
#include "src/main/sandbox.h"
#include "src/mobile/touch_controls.h"
#include "src/paint/paint_renderer.h"
#include "tests/src/environment/product_fixture.h"

namespace product_test {
namespace {

using game::CaramelBomb;
using game::PaintColor;

class SandboxProducts : public ProductTest {
protected:
    void SetUp() override {
        // TouchControls is reset before the sandbox is built and again in TearDown, so that state
        // left by one case cannot reach the next.
        ProductTest::SetUp();
        game::TouchControls::reset();
        box = h.add(std::make_unique<game::Sandbox>());
        h.frames(1);
    }
    void TearDown() override {
        game::TouchControls::reset();
        ProductTest::TearDown();
    }
    // The camera is centred on the room: view (640, 360) is world (576, 324).
    void key_at(engine::Key k, Vec2 world) {
        // For example, world (300, 300) becomes view (364, 336). The pointer must be in place
        // before the key events go in, because the sandbox acts where the pointer is.
        tree.service<engine::Viewport>().set_mouse_position(world - Vec2{576.0f, 324.0f} +
                                                            Vec2{640.0f, 360.0f});
        auto& in = tree.service<engine::Input>();
        // Press and release go in before the same frame, so one call is one tap and no key is
        // still held at the next call.
        in.feed_event(engine::InputEvent::make_key(k, true));
        in.feed_event(engine::InputEvent::make_key(k, false));
        h.frames(1);
    }
    // Other kinds in the "product" group fail the cast and are skipped. The match must lie
    // strictly within 30 px; with none the result is null, so callers assert on it first.
    CaramelBomb* bomb_near(Vec2 p) {
        for (engine::Node* n : tree.group_members("product"))
            if (auto* b = dynamic_cast<CaramelBomb*>(n); b && (b->global_position() - p).length() < 30.0f)
                return b;
        return nullptr;
    }
    // Not owned here: h.add() takes the unique_ptr and hands back this plain pointer.
    game::Sandbox* box = nullptr;
};

TEST_F(SandboxProducts, RedThenYellowGrowABombThatBlowsAndPushesAGuard) {
    const Vec2 at{300.0f, 300.0f};
    key_at(engine::Key::F1, at);
    key_at(engine::Key::F2, at);
    CaramelBomb* bomb = bomb_near(at);
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(log.contains("[涌现]"));
    // The bomb is freed during the second run below. The handle then reads as null, while the
    // plain pointer must not be touched any more.
    engine::Handle<engine::Node> hb(bomb);
    // Stops 0.3 s short of settle plus fuse: late enough to be fusing, too early for the blast.
    h.run_for(bomb->settle_time + bomb->fuse_time - 0.3);
    ASSERT_TRUE(hb.get());
    EXPECT_TRUE(bomb->is_fusing());
    EXPECT_EQ(plays_of("explode"), 0);

    // The guard is set down only now, so it has little time to walk off before the blast reaches
    // it.
    key_at(engine::Key::F6, at + Vec2{50.0f, 0.0f});
    ASSERT_EQ(tree.group_count("enemy"), 1u);
    auto* guard = dynamic_cast<game::EnemyBase*>(tree.first_in_group("enemy"));
    ASSERT_NE(guard, nullptr);
    const float hp = guard->hp;
    // The result is dropped on purpose: the second take() below should measure only what comes
    // after this point.
    game::CameraFx::take();
    // The first 0.3 s or so uses up the fuse, which leaves about half a second for the rest.
    h.run_for(0.8); // the blast, then its fade

    EXPECT_EQ(plays_of("explode"), 1);
    EXPECT_GE(game::CameraFx::take(), 4.0f);
    EXPECT_FALSE(hb.get()) << "spent";
    EXPECT_LT(guard->hp, hp);
    // It started at +50, so passing +60 takes a shift of more than 10 px away from the bomb.
    EXPECT_GT(guard->global_position().x, at.x + 60.0f) << "pushed away from the blast";
    const game::PaintValue floor = box->renderer()->sample(at);
    EXPECT_EQ(PaintColor::reaction_of(floor), PaintColor::Reaction::NONE) << "the floor is washed clean";
    EXPECT_LT(floor.red + floor.yellow, 0.3f);
}

TEST_F(SandboxProducts, ALightTouchOfBlueMakesAFreshBombBrittle) {
    const Vec2 at{700.0f, 250.0f};
    key_at(engine::Key::F1, at);
    key_at(engine::Key::F2, at);
    key_at(engine::Key::F7, at);
    const float blue = box->renderer()->sample(at).blue;
    EXPECT_GE(blue, 0.45f);
    EXPECT_LT(blue, 0.6f);
    CaramelBomb* bomb = bomb_near(at);
    ASSERT_NE(bomb, nullptr);
    // The key only lays paint. The bomb turns brittle when a later scan reads the blue under it,
    // hence the wait before the second check.
    EXPECT_FALSE(bomb->is_brittle());
    h.run_for(0.3);
    EXPECT_TRUE(bomb->is_brittle()) << "the sandbox scans its products";
    EXPECT_EQ(plays_of("crack"), 1);
}

} // namespace
} // namespace product_test
