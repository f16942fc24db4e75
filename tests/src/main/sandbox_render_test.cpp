// The heroine's sandbox played on real GL with scripted keys through the game's input map: a dry
// walk up against the top wall on yellow (no bounce), a slide on blue, a bounce off the yellow
// side wall and a stop on caramel. The last frame, with her trace, is saved as
// test-output/heroine_sandbox.png.
#include "src/main/sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/shader.h"
#include "engine/resource/resources.h"
#include "src/app/default_actions.h"
#include "src/game/run_state.h"
#include "src/mobile/touch_controls.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "tests/support/headless_tree.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace game {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::Vec2;

class SandboxRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        RunState::reset();
        TouchControls::reset();
    }
    void TearDown() override {
        engine::Resources::global().set_data_root(_old_root);
        RunState::reset();
    }

    Sandbox* open(test_support::HeadlessTree& h) {
        std::ifstream in(test_env::source_dir() + "/tests/src/main/heroine_sandbox.json");
        const nlohmann::json desc = nlohmann::json::parse(in, nullptr, false);
        EXPECT_EQ(desc.value("class", ""), "Sandbox");
        load_default_actions(h.tree().service<engine::Input>().action_map());
        return h.add(std::make_unique<Sandbox>(SandboxConfig::from_json(desc["fields"])));
    }

    /// Holds `keys` for up to `max_frames` frames or until `done` holds; the frames it took.
    int hold(test_support::HeadlessTree& h, std::initializer_list<Key> keys, int max_frames,
             const std::function<bool()>& done = {}, const std::function<void()>& each = {}) {
        engine::Input& in = h.tree().service<engine::Input>();
        for (Key k : keys)
            in.feed_event(InputEvent::make_key(k, true));
        int n = 0;
        while (n < max_frames && !(done && done())) {
            h.frames(1);
            if (each) each();
            ++n;
        }
        for (Key k : keys)
            in.feed_event(InputEvent::make_key(k, false));
        return n;
    }

private:
    std::string _old_root;
};

TEST_F(SandboxRender, SheWalksSlidesBouncesAndSticks) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::HeadlessTree h;
    Sandbox* box = open(h);
    EXPECT_FALSE(box->config().products);
    h.frames(2);
    Player* p = box->player();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->position, (Vec2{576.0f, 324.0f}));

    // The wall above her, over yellow, stops her and never throws her back: a short dry walk up
    // and on into it. Done first, so the trace of the last 3 s shows the rest.
    float dry_speed = 0.0f;
    bool bounced_off_top = false;
    hold(h, {Key::W}, 120, {}, [&] {
        if (p->terrain().bounce == 0.0f) dry_speed = std::max(dry_speed, p->velocity.length());
        bounced_off_top = bounced_off_top || p->_bounce_time > 0.0f;
    });
    EXPECT_NEAR(dry_speed, 180.0f, 1.0f) << "walking speed on dry paper";
    EXPECT_LT(p->position.y, 14.0f) << "pressed against the top wall";
    EXPECT_FALSE(bounced_off_top) << "a face that faces down never bounces her";
    hold(h, {Key::S}, 240, [&] { return p->position.y >= 470.0f; });
    h.frames(10);

    // Dry walk left into the blue, and let go: she glides on.
    hold(h, {Key::A}, 240, [&] { return p->position.x <= 290.0f; });
    const float let_go = p->position.x;
    h.frames(20);
    EXPECT_GT(let_go - p->position.x, 35.0f) << "sliding on after letting go";
    EXPECT_GT(p->velocity.length(), 30.0f)
        << "still gliding on blue (dry paper stops her in a tenth of a second)";

    // Dashing up and left at the side wall over yellow: thrown back along the reflection, up
    // and right.
    hold(h, {Key::A, Key::W, Key::LEFT_SHIFT}, 240, [&] { return p->_bounce_time > 0.0f; });
    ASSERT_GT(p->_bounce_time, 0.0f) << "the side wall on yellow bounces her";
    h.frames(2);
    EXPECT_GT(p->velocity.x, 200.0f) << "thrown back to the right";
    EXPECT_LT(p->velocity.y, -200.0f) << "and on upward, as she came";
    h.frames(20);

    // Right into caramel: held fast though she keeps pushing.
    Vec2 caught{};
    bool stuck = false;
    hold(h, {Key::D}, 40, {}, [&] {
        if (!stuck && p->terrain().stuck > 0.5f) {
            stuck = true;
            caught = p->position;
        }
    });
    ASSERT_TRUE(stuck) << "she reached the caramel at " << p->position.x << ", " << p->position.y;
    EXPECT_LT(p->position.distance_to(caught), 20.0f) << "caramel holds her";
    EXPECT_LT(p->velocity.length(), 1.0f);

    int bouncing = 0, sliding = 0;
    for (const TracePoint& t : box->trace()) {
        bouncing += t.bouncing ? 1 : 0;
        sliding += t.slip > 0.3f ? 1 : 0;
        EXPECT_FALSE(t.bouncing && t.pos.y < 60.0f) << "no bounce off the top wall";
    }
    EXPECT_GT(bouncing, 10) << "the trace shows the bounce";
    EXPECT_GT(sliding, 10) << "the trace shows the slide";

    const engine::Image shot = render(h.tree());
    ASSERT_FALSE(shot.empty());
    EXPECT_TRUE(shot.save_png(test_env::output_path("heroine_sandbox.png")));
}

} // namespace
} // namespace game
