// All four weapons played in the sandbox on real GL by injected input: a jug, a spray, an
// aerosol sweep, a roller, an overflow merge and a settled slime blob, each aimed at its own
// spot; saved as test-output/weapons.png with the paint checked at every landing point. A second
// picture, test-output/bottles_in_flight.png, catches bottles on their arcs with their shadows,
// mist puffs and a blob stretched by its speed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/image.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/app/default_actions.h"
#include "src/audio/sfx.h"
#include "src/game/run_state.h"
#include "src/items/slime_blob.h"
#include "src/main/sandbox.h"
#include "src/mobile/touch_controls.h"
#include "src/paint/paint_renderer.h"
#include "src/player/paint_bottle.h"
#include "src/player/player.h"
#include "tests/support/headless_tree.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace game {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::MouseButton;
using engine::Vec2;

class WeaponsRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        _old_scene_root = engine::SceneTree::data_root();
        engine::SceneTree::set_data_root(test_env::build_dir());
        PaintBottle::forget_scene();
        RunState::reset();
        TouchControls::reset();
    }
    void TearDown() override {
        engine::SceneTree::set_data_root(_old_scene_root);
        engine::Resources::global().set_data_root(_old_root);
        PaintBottle::forget_scene();
        RunState::reset();
    }

    Sandbox* open(test_support::HeadlessTree& h) {
        load_default_actions(h.tree().service<engine::Input>().action_map());
        SandboxConfig c;
        c.walls.clear();
        c.products = false; // the footprints alone, no bombs or fogs growing out of them
        Sandbox* box = h.add(std::make_unique<Sandbox>(c));
        h.frames(2);
        return box;
    }
    // The camera is centred on the room: view (640, 360) is world (576, 324).
    static void point_at(test_support::HeadlessTree& h, Vec2 world) {
        h.tree().service<engine::Viewport>().set_mouse_position(world + Vec2{64.0f, 36.0f});
    }
    static void key(test_support::HeadlessTree& h, Key k) {
        engine::Input& in = h.tree().service<engine::Input>();
        in.feed_event(InputEvent::make_key(k, true));
        in.feed_event(InputEvent::make_key(k, false));
        h.frames(1);
    }
    /// Holds the left mouse for `frames` frames, then lets go and waits `after` frames.
    static void fire(test_support::HeadlessTree& h, int frames, int after) {
        engine::Input& in = h.tree().service<engine::Input>();
        in.feed_event(InputEvent::make_mouse_button(MouseButton::LEFT, true));
        h.frames(frames);
        in.feed_event(InputEvent::make_mouse_button(MouseButton::LEFT, false));
        h.frames(after);
    }
    static void switch_to(test_support::HeadlessTree& h, Player* p, std::string_view w) {
        for (int i = 0; i < 4 && p->weapon() != w; ++i)
            key(h, Key::Q);
        ASSERT_EQ(p->weapon(), w);
    }

private:
    std::string _old_root;
    std::string _old_scene_root;
};

TEST_F(WeaponsRender, EachWeaponLeavesItsFootprintWhereItWasAimed) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::HeadlessTree h;
    Sandbox* box = open(h);
    Player* p = box->player();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->weapon_count(), 4);
    PaintRenderer* paint = box->renderer();
    const Vec2 here = p->global_position();

    // Jug, red, far up right.
    const Vec2 jug{900.0f, 130.0f};
    point_at(h, jug);
    fire(h, 3, 90);
    // Spray, yellow, up left: five pellets on a 260-px arc.
    key(h, Key::NUM_2);
    switch_to(h, p, "spray");
    const Vec2 spray_aim{here.x - 300.0f, here.y - 120.0f};
    point_at(h, spray_aim);
    fire(h, 3, 80);
    // Aerosol, blue, down left, swept for a second.
    key(h, Key::NUM_3);
    switch_to(h, p, "aerosol");
    const Vec2 mist_aim{here.x - 200.0f, here.y + 200.0f};
    point_at(h, mist_aim);
    fire(h, 60, 60);
    // Roller, red, to her right.
    key(h, Key::NUM_1);
    switch_to(h, p, "roller");
    point_at(h, {here.x + 200.0f, here.y});
    fire(h, 3, 60);
    // Overflow: red and the colour before it, blue, thrown down right, meet on the way.
    p->activate_relic("overflow");
    switch_to(h, p, "jug");
    point_at(h, {here.x + 300.0f, here.y + 200.0f});
    fire(h, 3, 90);
    // Tension: a blue blob thrown down settles and lays its paint.
    p->activate_relic("tension");
    key(h, Key::NUM_3);
    const Vec2 blob_aim{here.x + 60.0f, here.y + 250.0f};
    point_at(h, blob_aim);
    fire(h, 3, 1);
    int n = 0;
    while (h.tree().group_members("product").empty() && n++ < 60)
        h.frames(1);
    ASSERT_FALSE(h.tree().group_members("product").empty());
    while (!h.tree().group_members("product").empty() && n++ < 600)
        h.frames(1);
    point_at(h, {1100.0f, 40.0f}); // the pointer out of the way of the readout
    h.frames(2);

    const engine::Image shot = render(h.tree());
    ASSERT_FALSE(shot.empty());
    EXPECT_TRUE(shot.save_png(test_env::output_path("weapons.png")));

    auto dominant = [paint](Vec2 at) {
        const PaintValue v = paint->sample(at);
        if (v.red > v.yellow && v.red > v.blue) return 0;
        if (v.yellow > v.red && v.yellow > v.blue) return 1;
        if (v.blue > v.red && v.blue > v.yellow) return 2;
        return -1;
    };
    EXPECT_EQ(dominant(jug), 0);
    const Vec2 sa = (spray_aim - here).normalized();
    for (int i = 0; i < 5; ++i) {
        const float a = sa.angle() + (-22.0f + 11.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        EXPECT_EQ(dominant(here + Vec2::from_angle(a) * 260.0f), 1) << "pellet " << i;
    }
    EXPECT_EQ(dominant(here + (mist_aim - here).normalized() * 220.0f), 2);
    EXPECT_EQ(dominant(here + Vec2{74.0f, 0.0f}), 0);
    EXPECT_GT(paint->sample(here + Vec2{74.0f, 0.0f}).red, 0.5f);
    EXPECT_EQ(dominant(here + (blob_aim - here).normalized() * 230.0f), 2);
    // The merge lies off her line, short of the target: somewhere red and blue lie together.
    bool both = false;
    for (float t = 100.0f; t < 260.0f && !both; t += 6.0f)
        for (float side = -40.0f; side <= 40.0f && !both; side += 6.0f) {
            const Vec2 d = Vec2{300.0f, 200.0f}.normalized();
            const PaintValue v = paint->sample(here + d * t + Vec2{d.y, -d.x} * side);
            both = v.red > 0.3f && v.blue > 0.3f;
        }
    EXPECT_TRUE(both);

    // On screen the jug's splash shows red.
    const Vec2 jv = jug + Vec2{64.0f, 36.0f};
    const engine::Color jc =
        test_support::mean_color(shot, static_cast<int>(jv.x) - 4, static_cast<int>(jv.y) - 4,
                                 static_cast<int>(jv.x) + 4, static_cast<int>(jv.y) + 4);
    EXPECT_GT(jc.r, jc.b + 0.1f);
}

TEST_F(WeaponsRender, BottlesInFlight) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::HeadlessTree h;
    Sandbox* box = open(h);
    struct Throw {
        Vec2 from;
        Vec2 dir;
        PaintValue color;
        bool mist;
    };
    const Throw throws[] = {
        {{200, 200}, {1, 0}, PaintColor::RED, false},    {{200, 260}, {1, 0}, PaintColor::YELLOW, false},
        {{200, 320}, {1, 0}, PaintColor::BLUE, false},   {{700, 150}, {0.6f, 0.8f}, PaintColor::RED, false},
        {{200, 450}, {1, 0}, PaintColor::BLUE, true},    {{220, 480}, {1, 0.1f}, PaintColor::YELLOW, true},
        {{240, 510}, {1, -0.1f}, PaintColor::RED, true},
    };
    int k = 0;
    for (const Throw& t : throws) {
        auto b = PaintBottle::create(h.tree());
        b->position = t.from;
        b->direction = t.dir.normalized();
        b->max_distance = 300.0f + 60.0f * static_cast<float>(k++ % 3);
        b->paint_color = t.color;
        b->mist = t.mist;
        b->splash_radius = t.mist ? 22.0f : 64.0f;
        b->paint_amount = t.mist ? 0.15f : 0.45f;
        box->add_child(std::move(b));
    }
    auto blob = std::make_unique<SlimeBlob>();
    blob->position = {600.0f, 500.0f};
    blob->paint_color = PaintColor::YELLOW;
    SlimeBlob* made = box->add_child(std::move(blob));
    made->launch({400.0f, 0.0f});
    h.frames(20);
    const engine::Image shot = render(h.tree());
    ASSERT_FALSE(shot.empty());
    EXPECT_TRUE(shot.save_png(test_env::output_path("bottles_in_flight.png")));
}

} // namespace
} // namespace game
