// The game camera: the shake and its decay, the pan toward a focus held inside the margin, the
// slide left alone, and the escape run's follow, the same at 30 and at 60 frames a second.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "src/main/escape_camera.h"
#include "tests/src/main/main_fixture.h"

namespace game {
namespace {

using engine::Vec2;

// The view is larger than a room by 128 × 72, so a camera at rest on the room's centre shows a
// margin of 64 px left and right and 36 px above and below. The pan limits checked below come from
// these two numbers.
constexpr Vec2 VIEW{1280, 720};
constexpr Vec2 ROOM{1152, 648};

TEST(CameraShake, TheLargerRequestWinsAndDiesOutAtItsRate) {
    for (const double dt : {1.0 / 30.0, 1.0 / 60.0}) {
        SCOPED_TRACE(dt);
        float shake = 0.0f;
        double t = 0.0;
        // The requested shake is the third argument. After this step `shake` is above 4.5 at
        // either rate, so the request of 2 below loses, and one more step only takes off 13 × dt,
        // about 0.43 at 30 frames a second.
        Main::_step_shake(shake, t, 5.0f, dt);
        const float before = shake;
        Main::_step_shake(shake, t, 2.0f, dt);
        EXPECT_NEAR(shake, before - 13.0f * static_cast<float>(dt), 1e-5f)
            << "a smaller request does not lower it";
        shake = 0.0f;
        double gone = 0.0;
        Main::_step_shake(shake, t, 3.5f, dt);
        while (shake > 0.0f) {
            Main::_step_shake(shake, t, 0.0f, dt);
            gone += dt;
        }
        // 3.5 / 13 is about 0.269 s. The shake can only reach zero on a whole frame and the step
        // that raised it is not counted in `gone`, hence one frame of tolerance.
        EXPECT_NEAR(gone, 3.5 / 13.0, dt + 1e-9);
        EXPECT_EQ(Main::_shake_offset(0.0f, t), Vec2());
        const Vec2 o = Main::_shake_offset(4.0f, 0.013);
        // The vertical swing is squashed to 0.85. Undoing that puts the offset back on a circle
        // whose radius is the shake.
        EXPECT_NEAR(std::hypot(o.x, o.y / 0.85f), 4.0f, 1e-4f);
    }
}

TEST(CameraFocus, PansPartWayAndNeverPastTheMarginTheShakeLeaves) {
    const Vec2 base{576, 324};
    struct Case {
        const char* what;
        Vec2 focus;
        float weight, shake;
        Vec2 want;
    };
    // The pan is 0.55 × weight × (focus − base): 100 px away gives 55, or 27.5 at half weight. It
    // is held to 0.9 × (margin − shake) on each axis: 57.6 and 32.4 at rest, 0.9 × (64 − 10) =
    // 48.6 under a 10 px shake, and nothing once a shake of 40 exceeds the 36 px margin. When both
    // axes overrun, one factor shrinks them together, which keeps the direction.
    const Case cases[] = {
        {"near, full weight", {676, 324}, 1.0f, 0.0f, {631, 324}},
        {"near, half weight", {676, 344}, 0.5f, 0.0f, {603.5f, 329.5f}},
        {"far to the right", {99999, 324}, 1.0f, 0.0f, {576 + 57.6f, 324}},
        {"far below", {576, 99999}, 1.0f, 0.0f, {576, 324 + 32.4f}},
        {"far on both, shrunk as a whole",
         {576 + 10000, 324 + 10000},
         1.0f,
         0.0f,
         {576 + 32.4f, 324 + 32.4f}},
        {"far left under a 10 px shake", {-99999, 324}, 1.0f, 10.0f, {576 - 48.6f, 324}},
        {"a shake that eats the margin", {576, 99999}, 1.0f, 40.0f, {576, 324}},
    };
    for (const Case& c : cases) {
        const Vec2 at = Main::_room_camera_pos(base, VIEW, ROOM, c.shake, true, c.focus, c.weight);
        EXPECT_NEAR(at.x, c.want.x, 1e-3f) << c.what;
        EXPECT_NEAR(at.y, c.want.y, 1e-3f) << c.what;
    }
    // With the flag false the focus is ignored even at full weight, and the result is exactly
    // `base`.
    EXPECT_EQ(Main::_room_camera_pos(base, VIEW, ROOM, 0.0f, false, {99999, 0}, 1.0f), base);
}

class GameCamera : public main_test::MainTest {};

TEST_F(GameCamera, FollowsTheFocusOutsideASlideAndLeavesTheSlideAlone) {
    Main* m = load([] {
        PagePlan::chapter = 1;
        PagePlan::page = 1;
        Main::plans_override = std::vector<RoomPlan>(3);
    });
    h.frames(1);
    CameraFx::focus_on({676, 324}, 1.1);
    h.frames(1);
    engine::Camera* cam = m->_cam.get();
    // The expected position reads the live weight, so this holds whatever curve the weight
    // follows. 55 is the full pan for a focus 100 px away.
    EXPECT_NEAR(cam->position.x, 576.0f + 55.0f * CameraFx::focus_weight(), 0.01f);
    h.run_for(0.55);
    EXPECT_NEAR(cam->position.x, 576.0f + 55.0f * CameraFx::focus_weight(), 0.01f);
    EXPECT_NEAR(CameraFx::focus_weight(), 0.5f, 0.03f) << "it eases back as the weight falls";
    // The focus lasts 1.1 s and more than 1.15 s have now run, so the camera must be back on the
    // centre exactly.
    h.run_for(0.6);
    EXPECT_EQ(cam->position, Vec2(576, 324));

    // Only the flag is set and no slide is started, so nothing else moves the camera. (900, 100)
    // lies far outside the room camera's reach, and a single write from it would show.
    m->_transitioning = true;
    cam->position = {900, 100};
    CameraFx::shake(3.0f);
    h.frames(1);
    EXPECT_EQ(cam->position, Vec2(900, 100)) << "the slide owns the position";
    EXPECT_GT(m->_shake, 0.0f) << "the shake still runs";
}

class FakeEscape : public engine::Node, public EscapeCamera {
public:
    FakeEscape() : engine::Node("EscapeRun") {}
    Vec2 target{2000, 400};
    float zoom = 1.1f;
    // At this gap `_escape_tremble` returns zero, which keeps the tremble out of the positions
    // compared below.
    float void_gap = 9999.0f;
    Vec2 cam_target() const override { return target; }
    float cam_zoom() const override { return zoom; }
    float gap() const override { return void_gap; }
};

TEST_F(GameCamera, TheEscapeFollowIsTheSameAtThirtyAndSixtyFramesASecond) {
    struct Result {
        Vec2 pos, zoom;
    };
    auto follow = [this](double dt, int frames) {
        Main* m = load([] {
            PagePlan::escape = true;
            PagePlan::chapter = 5;
            PagePlan::page = 15;
        });
        FakeEscape* escape = h.spawn<FakeEscape>();
        m->set_escape_camera(escape, escape);
        engine::Camera* cam = m->_cam.get();
        cam->position = {576, 324};
        h.frames(frames, dt);
        // The values are copied out here because `cam` belongs to the scene that is freed next.
        const Result r{cam->position, cam->zoom};
        main_node->free_later();
        escape->free_later();
        // `free_later` is deferred, so a frame has to run before the next call loads another
        // scene.
        h.frames(1);
        main_node = nullptr;
        main_test::clear_run();
        return r;
    };
    // Both runs cover 0.2 s. A follow that closes 1 − exp(−rate × dt) of the distance each frame
    // leaves the same remainder however the time is cut up, while a fixed share per frame would
    // not.
    const Result a = follow(1.0 / 30.0, 6);
    const Result b = follow(1.0 / 60.0, 12);
    EXPECT_NEAR(a.pos.x, b.pos.x, 0.05f);
    EXPECT_NEAR(a.pos.y, b.pos.y, 0.05f);
    EXPECT_NEAR(a.zoom.x, b.zoom.x, 1e-4f);
    // 0.2 s at 7.5 and 3.5 per second.
    EXPECT_NEAR(a.pos.x, 576.0f + (2000.0f - 576.0f) * (1.0f - std::exp(-1.5f)), 0.05f);
    // The position closes 1 − e^−1.5, about 0.777 of the way, to x ≈ 1682. The zoom closes 1 −
    // e^−0.7, about 0.503, to ≈ 1.050.
    EXPECT_NEAR(a.zoom.x, 1.0f + 0.1f * (1.0f - std::exp(-0.7f)), 1e-4f);
}

TEST(EscapeTremble, GrowsAsTheVoidComesWithinRange) {
    EXPECT_EQ(Main::_escape_tremble(9999.0f, 0.3), Vec2());
    // Strength is 1 − gap / 340, here 0.015, which is small enough to be cut to exactly zero.
    EXPECT_EQ(Main::_escape_tremble(340.0f * 0.985f, 0.3), Vec2()) << "barely near: nothing";
    const double t = 0.3;
    // A negative gap is held at full strength, an amplitude of 1.8, and does not grow beyond it.
    const Vec2 full = Main::_escape_tremble(-50.0f, t);
    EXPECT_NEAR(full.x, std::sin(41.0 * t) * 1.8, 1e-5);
    EXPECT_NEAR(full.y, 0.85 * std::cos(53.0 * t) * 1.8, 1e-5);
    // 170 is half of 340, so the offset is half of the full one at the same time `t`.
    const Vec2 half = Main::_escape_tremble(170.0f, t);
    EXPECT_NEAR(half.x, full.x * 0.5f, 1e-5f);
}

} // namespace
} // namespace game
