// The four chapter bosses drawn for real at game size on one sheet: the Queen of Hearts unhurt,
// raging and calm; the Red Queen charging right in both facings and checkmated; the cook winding
// up and stunned; the flood surging and dammed; and the dissolve copy each leaves. Saved as
// test-output/bosses.png; the pictures are checked loaded and the rings, bars, dots and tints
// checked in their colours where they should lie.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/shader.h"
#include "engine/resource/resources.h"
#include "src/fx/death_fade.h"
#include "src/game/run_state.h"
#include "src/visual/enemy_skin.h"
#include "tests/src/enemies/boss_fixture.h"
#include "tests/support/headless_tree.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace {

using engine::Color;
using engine::Vec2;
using game::EnemyBase;
using game::PaintValue;

constexpr int W = 1280;
constexpr int H = 720;
constexpr Vec2 VIEW_CENTER{576.0f, 360.0f};

Vec2 to_screen(Vec2 world) {
    return world - VIEW_CENTER + Vec2{W * 0.5f, H * 0.5f};
}

/// Each boss held where the sheet needs it, in the state it shows.
class Queen : public game::QueenOfHearts {
public:
    void hold(float hp_share, bool calm) {
        hp = max_hp * hp_share;
        rage = calm ? 0.0f : rage_of(hp, max_hp);
        _calm = calm ? 2.0 : 0.0;
    }
};
class RQueen : public game::RedQueen {
public:
    void hold_charge(Vec2 dir, int face) {
        _charge_dir = dir;
        _charge_left = 200.0f;
        _stun = 0.0;
        _face = face;
    }
    void hold_mate() {
        _charge_left = 0.0f;
        _pause = 10.0;
        _stun = 3.0;
        shatter_armor();
    }
};
class Cook : public game::CookBoss {
public:
    void hold(double windup, double stun) {
        _windup = windup;
        _stun = stun;
        _volley_t = 100.0;
        _sneeze_t = 100.0;
    }
};
class Flood : public game::FloodBoss {
public:
    void hold(bool surging, bool dammed) {
        _surge_on = surging;
        _surge_t = surging ? 2.0 : 0.0;
        _tide_t = 0.0;
        _dammed = dammed;
        _dam_t = 0.0;
    }
};

class BossesRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _old_root = engine::Resources::global().data_root();
        _old_shaders = engine::Shader::directory();
        engine::Resources::global().set_data_root(test_env::build_dir());
        engine::Shader::set_directory(test_env::build_dir() + "/shaders");
        game::RunState::reset();
    }
    void TearDown() override {
        engine::Resources::global().set_data_root(_old_root);
        engine::Shader::set_directory(_old_shaders);
    }
    static Color around(const engine::Image& img, Vec2 p, int r = 1) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        return test_support::mean_color(img, x - r, y - r, x + r + 1, y + r + 1);
    }
    /// The pixel scoring highest by `score` within `r` px of `p`: thin rings and bars are found
    /// near where they should lie, whatever the sway and bob moved them by.
    template <class F> static Color best_near(const engine::Image& img, Vec2 p, int r, F score) {
        Color best{};
        float best_s = -1e9f;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const Color c = around(img, p + Vec2{static_cast<float>(dx), static_cast<float>(dy)}, 0);
                const float s = score(c);
                if (s > best_s) {
                    best_s = s;
                    best = c;
                }
            }
        return best;
    }
    /// A point of `e`'s drawing space on screen (perspective and mirror applied).
    static Vec2 screen_point(const EnemyBase& e, Vec2 d) {
        const game::EntitySkin* s = e.skin();
        const float k = game::EntitySkin::perspective_at(e.global_position().y);
        const float flip = s ? s->_final_flip() : 1.0f;
        return to_screen(e.global_position() + Vec2{d.x * flip, d.y} * k);
    }

private:
    std::string _old_root;
    std::string _old_shaders;
};

TEST_F(BossesRender, EachBossShowsItsCounterAtGameSize) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::HeadlessTree h(7);
    auto cam = std::make_unique<engine::Camera>();
    cam->position = VIEW_CENTER;
    h.add(std::move(cam));
    // Far off, so the chasers have someone to face but never reach.
    auto her = std::make_unique<enemy_test::FakeHeroine>();
    her->position = {-40000, -40000};
    h.add(std::move(her));

    auto add = [&](auto made, Vec2 at, PaintValue paint = {}) {
        made->position = at;
        auto* raw = h.add(std::move(made));
        raw->paint = paint;
        return raw;
    };
    // Row 1: the Queen of Hearts unhurt, raging, calm under blue; the Red Queen charging right
    // facing right and facing left, and checkmated.
    auto* unhurt = add(std::make_unique<Queen>(), {100, 170});
    auto* raging = add(std::make_unique<Queen>(), {280, 170});
    auto* calm = add(std::make_unique<Queen>(), {460, 170}, {0, 0, 0.6f});
    auto* charge_r = add(std::make_unique<RQueen>(), {640, 170});
    auto* charge_l = add(std::make_unique<RQueen>(), {640, 310});
    auto* mated = add(std::make_unique<RQueen>(), {1060, 170});
    // Row 2: the cook winding up and stunned under yellow; the flood surging and dammed.
    auto* winding = add(std::make_unique<Cook>(), {100, 430});
    auto* stunned = add(std::make_unique<Cook>(), {280, 430}, {0, 0.6f, 0});
    auto* surging = add(std::make_unique<Flood>(), {480, 430});
    auto* dammed = add(std::make_unique<Flood>(), {700, 430}, {0.5f, 0.5f, 0});
    // Row 3: the four copies their deaths leave.
    auto* q2 = add(std::make_unique<Queen>(), {140, 640});
    auto* r2 = add(std::make_unique<RQueen>(), {340, 640});
    auto* c2 = add(std::make_unique<Cook>(), {540, 640});
    auto* f2 = add(std::make_unique<Flood>(), {760, 640});
    h.frames(2);

    unhurt->hold(1.0f, false);
    raging->hold(0.05f, false);
    calm->hold(0.5f, true);
    charge_r->hold_charge({1, 0}, 1);
    charge_l->hold_charge({1, 0}, -1);
    mated->hold_mate();
    winding->hold(0.25, 0.0);
    stunned->hold(-1.0, 1.2);
    surging->hold(true, false);
    dammed->hold(false, true);
    for (EnemyBase* e : std::vector<EnemyBase*>{unhurt, raging, calm, charge_r, charge_l, mated, winding,
                                                stunned, surging, dammed}) {
        e->velocity = {};
        e->set_fixed_updating(false);
    }
    std::vector<game::DeathFade*> copies;
    for (EnemyBase* e : std::vector<EnemyBase*>{q2, r2, c2, f2}) {
        copies.push_back(game::DeathFade::spawn_at(h.root(), engine::Handle<game::EntitySkin>(e->skin())));
        e->visible = false;
        e->set_fixed_updating(false);
    }
    h.frame_pass(0.001);

    for (EnemyBase* e : std::vector<EnemyBase*>{unhurt, charge_r, winding, surging}) {
        const auto* skin = dynamic_cast<const game::EnemySkin*>(e->skin());
        ASSERT_NE(skin, nullptr);
        EXPECT_NE(skin->art_texture(), nullptr) << skin->name() << " drawn from its picture, not a bare card";
    }
    for (game::DeathFade* c : copies)
        EXPECT_NE(c, nullptr) << "a copy is left";

    const engine::Image frame = render(h.tree(), W, H);
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(frame.save_png(test_env::output_path("bosses.png")));

    // The rings at the queens' feet: red unhurt, orange-red at full rage, pale blue calm.
    auto redness = [](Color c) { return c.r - c.b; };
    auto blueness = [](Color c) { return c.b - c.r; };
    const Color ring0 = best_near(frame, screen_point(*unhurt, {0, 30}), 4, redness);
    const Color ring1 = best_near(frame, screen_point(*raging, {0, 40}), 4, redness);
    const Color ring2 = best_near(frame, screen_point(*calm, {0, 30}), 4, blueness);
    EXPECT_GT(ring0.r, ring0.g + 0.25f);
    EXPECT_GT(ring1.r, ring1.b + 0.3f);
    EXPECT_GT(ring1.g - ring1.b, ring0.g - ring0.b + 0.1f) << "rage shifts the ring toward orange";
    EXPECT_GT(ring2.b, ring2.r + 0.1f);
    // The calm queen's art takes the blue.
    const Color calm_body = around(frame, screen_point(*calm, {0, -20}), 2);
    const Color unhurt_body = around(frame, screen_point(*unhurt, {0, -20}), 2);
    EXPECT_LT(calm_body.r, unhurt_body.r - 0.08f);
    // The landing mark lies to the right on screen whichever way she faces, on its world point.
    for (RQueen* q : {charge_r, charge_l}) {
        const Vec2 mark = to_screen(q->global_position() + Vec2{260, 16});
        const Color m = best_near(frame, mark, 3, redness);
        EXPECT_GT(m.r, m.b + 0.2f) << "the mark's ring below its centre";
        const Color behind = best_near(frame, to_screen(q->global_position() + Vec2{-260, 16}), 3, redness);
        EXPECT_LT(behind.r - behind.b, 0.1f) << "nothing on the other side";
    }
    // The checkmate strokes in gold round her foot.
    const Color gold =
        best_near(frame, screen_point(*mated, {34, 0}), 8, [](Color c) { return c.r + c.g - 2 * c.b; });
    EXPECT_GT(gold.r + gold.g, 2.0f * gold.b + 0.3f);
    // The cook's wind-up ring round her head, the stun dots over her cap.
    auto orange = [](Color c) { return c.r - c.b; };
    const Color wind = best_near(frame, screen_point(*winding, {13.5f, -61.2f}), 4, orange);
    EXPECT_GT(wind.r, wind.b + 0.15f);
    const Color dot = best_near(frame, screen_point(*stunned, {31.0f, -66.24f}), 4,
                                [](Color c) { return c.r + c.g - 2 * c.b; });
    EXPECT_GT(dot.r + dot.g, 2.0f * dot.b + 0.4f);
    // The dam bar stands 46 px ahead of the flood's middle, to its right on screen at rest,
    // whichever way its picture is mirrored.
    const float k_flood = game::EntitySkin::perspective_at(dammed->global_position().y);
    const Color bar =
        best_near(frame, to_screen(dammed->global_position() + Vec2{46.0f, -25.2f} * k_flood), 4, redness);
    EXPECT_GT(bar.r, bar.b + 0.15f);
    // The surging flood's foam ring, paler than the paper it lies on.
    const Color foam = best_near(frame, screen_point(*surging, {0, -25.2f - 42.0f}), 9, blueness);
    EXPECT_GT(foam.b, foam.r + 0.02f);
}

} // namespace
