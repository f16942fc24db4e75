// Every regular enemy drawn for real at game size: the gallery (each kind clean and soaked 0.8
// red, yellow and blue, facing right and left; states following the paint) and the overlays
// (candle full and spent, the baby's four moods, the bird in a flood, the pawn mid-hop and
// staggered, a soaked truck, a winding-up piglet, a servant's ring, the twins' dash). Saved as
// test-output/enemies_gallery.png and test-output/enemy_overlays.png; each figure's pictures
// are checked loaded, its tints moving with the paint and its facings mirrored.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/resource/resources.h"
#include "src/enemies/candle_man.h"
#include "src/enemies/card_guard.h"
#include "src/enemies/card_painter.h"
#include "src/enemies/chess_pawn.h"
#include "src/enemies/nursery_baby.h"
#include "src/enemies/paper_bird.h"
#include "src/enemies/straw_piglet.h"
#include "src/enemies/tinker_twins.h"
#include "src/enemies/water_servant.h"
#include "src/game/run_state.h"
#include "src/paint/paint_util.h"
#include "src/visual/candle_man_skin.h"
#include "src/visual/enemy_skin.h"
#include "src/visual/tinker_twins_skin.h"
#include "tests/src/enemies/kinds_fixture.h"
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

/// Any enemy kind, held where the picture needs it, facing the given way.
template <class T> class Posed : public T {
public:
    void pose(Vec2 at, int face) {
        this->set_global_position(at);
        this->velocity = {};
        this->_face = face;
        // A pawn stands between hops here, so its landing squares keep off the rows around it.
        if constexpr (std::is_base_of_v<game::ChessPawn, T>) this->_hop_left = 0.0f;
    }
};

class PosedPawn : public Posed<game::ChessPawn> {
public:
    void hop_half() {
        _hop_dir = {1, 0};
        _hop_left = 0.5f * STEP_LEN;
        _blocked = 1;
    }
    void stagger() {
        _stagger = 1.0;
        _blocked = 4;
        _hop_left = 0.0f;
    }
};
class PosedPiglet : public Posed<game::StrawPiglet> {
public:
    void wind_up(Vec2 dir) {
        _st = St::WINDUP;
        _dir = dir;
        _timer = 10.0;
    }
};
class PosedServant : public Posed<game::WaterServant> {
public:
    void ring_at(float r) { _ring = r; }
};
class PosedTwins : public Posed<game::TinkerTwins> {
public:
    void dash(Vec2 dir) {
        _avenge_dir = dir;
        _avenge_t = 10.0;
        _avenge_cd = 10.0;
    }
};

/// One kind of the gallery: its maker and a point on its body in the drawing's space.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<EnemyBase>()> make;
    Vec2 body;
    bool tinted_by_soak; // the piglet's tint follows its state instead
    bool mirrors;        // the twins lie on their bodies' line whichever way they face
};

template <class T> std::unique_ptr<EnemyBase> posed() {
    return std::make_unique<Posed<T>>();
}

void pose(EnemyBase& e, Vec2 at, int face) {
    // Every Posed<T> is one of these; the cast through the kind is only to reach pose().
    e.set_global_position(at);
    e.velocity = {};
    if (auto* p = dynamic_cast<Posed<game::CardGuard>*>(&e)) p->pose(at, face);
    if (auto* p = dynamic_cast<Posed<game::CardPainter>*>(&e)) p->pose(at, face);
    if (auto* p = dynamic_cast<Posed<game::CandleMan>*>(&e)) p->pose(at, face);
    if (auto* p = dynamic_cast<Posed<game::WaterServant>*>(&e)) p->pose(at, face);
    if (auto* p = dynamic_cast<Posed<game::TinkerTwins>*>(&e)) p->pose(at, face);
    if (auto* p = dynamic_cast<Posed<game::NurseryBaby>*>(&e)) p->pose(at, face);
    if (auto* p = dynamic_cast<Posed<game::PaperBird>*>(&e)) p->pose(at, face);
    if (auto* p = dynamic_cast<Posed<game::ChessPawn>*>(&e)) p->pose(at, face);
    if (auto* p = dynamic_cast<Posed<game::StrawPiglet>*>(&e)) p->pose(at, face);
}

/// A flood over the whole room that answers the bird and keeps nothing.
class QuietFlood : public engine::PlacedNode, public game::RoomMedium, public game::FloodAreas {
public:
    QuietFlood() : engine::PlacedNode("QuietFlood") {}
    void on_enter() override { join_group("flood_room"); }
    engine::Rect room_rect() const override { return {{0, 0}, {1152, 648}}; }
    void dry_area(Vec2, float, double) override {}
    void freeze_area(Vec2, float, double) override {}
};

class EnemiesGalleryRender : public test_support::RenderFixture {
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
    void add_camera(test_support::HeadlessTree& h) {
        auto cam = std::make_unique<engine::Camera>();
        cam->position = VIEW_CENTER;
        h.add(std::move(cam));
    }
    /// A point in the drawing's space of `e` on screen.
    static Vec2 screen_point(const EnemyBase& e, Vec2 d) {
        const game::EntitySkin* s = e.skin();
        const float k = game::EntitySkin::perspective_at(e.global_position().y);
        const float flip = s ? s->_final_flip() : 1.0f;
        return to_screen(e.global_position() + Vec2{d.x * flip, d.y} * k);
    }
    static Color around(const engine::Image& img, Vec2 p, int r = 2) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        return test_support::mean_color(img, x - r, y - r, x + r + 1, y + r + 1);
    }
    /// Mean x of the pixels in the box round `origin` that differ from the background `bg`.
    static float ink_centroid(const engine::Image& img, Vec2 origin, Color bg) {
        double sum = 0.0, n = 0.0;
        const int x0 = static_cast<int>(origin.x);
        const int y0 = static_cast<int>(origin.y);
        for (int y = y0 - 64; y < y0 + 4; ++y)
            for (int x = x0 - 50; x < x0 + 50; ++x) {
                const Color c = test_support::mean_color(img, x, y, x + 1, y + 1);
                if (std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) < 0.08f) continue;
                sum += x - origin.x;
                n += 1.0;
            }
        return n > 0.0 ? static_cast<float>(sum / n) : 0.0f;
    }

private:
    std::string _old_root;
    std::string _old_shaders;
};

TEST_F(EnemiesGalleryRender, EveryKindCleanAndSoakedFacingBothWays) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::HeadlessTree h(5);
    add_camera(h);
    const Kind kinds[] = {
        {"guard", posed<game::CardGuard>, {0, -33.5f}, true, true},
        {"painter", posed<game::CardPainter>, {-3, -22}, true, true},
        {"candle", posed<game::CandleMan>, {0, -30}, true, true},
        {"servant", posed<game::WaterServant>, {0, -8}, true, true},
        {"baby", posed<game::NurseryBaby>, {0, -12}, true, true},
        {"bird", posed<game::PaperBird>, {0, -14}, true, true},
        {"pawn", posed<game::ChessPawn>, {0, -18}, true, true},
        {"piglet", posed<game::StrawPiglet>, {3, -22}, false, true},
        // Last, so its swing keeps clear of the rows above; its body point turns with the swing.
        {"twins", posed<game::TinkerTwins>, {0, 0}, true, false},
    };
    const PaintValue paints[] = {{}, {0.8f, 0, 0}, {0, 0.8f, 0}, {0, 0, 0.8f}};
    constexpr int KINDS = 9;
    constexpr int COLS = 8; // four paints, each facing right then left
    EnemyBase* e[KINDS][COLS] = {};
    Vec2 at[KINDS][COLS];
    // Far off, so the chasers have someone to face but never reach.
    auto her = std::make_unique<enemy_test::FakeHeroine>();
    her->position = {-40000, -40000};
    h.add(std::move(her));
    for (int k = 0; k < KINDS; ++k)
        for (int c = 0; c < COLS; ++c) {
            std::unique_ptr<EnemyBase> made = kinds[k].make();
            at[k][c] = {110.0f + 132.0f * static_cast<float>(c), 78.0f + 71.0f * static_cast<float>(k)};
            made->position = at[k][c];
            e[k][c] = h.add(std::move(made));
            // After the kind's own start: the painter and the candle begin with a little red.
            e[k][c]->paint = paints[c / 2];
        }
    // A few steps so the states follow the paint, then everyone back on its spot.
    h.frames(3);
    for (int k = 0; k < KINDS; ++k)
        for (int c = 0; c < COLS; ++c)
            pose(*e[k][c], at[k][c], c % 2 == 0 ? 1 : -1);
    h.frame_pass();

    const engine::Image frame = render(h.tree(), W, H);
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(frame.save_png(test_env::output_path("enemies_gallery.png")));
    const Color bg = around(frame, {4, 4}, 2);

    for (int k = 0; k < KINDS; ++k) {
        SCOPED_TRACE(kinds[k].name);
        for (int c = 0; c < COLS; ++c) {
            const auto* skin = dynamic_cast<const game::EnemySkin*>(e[k][c]->skin());
            ASSERT_NE(skin, nullptr);
            EXPECT_NE(skin->art_texture(), nullptr) << "drawn from its picture, not a bare card";
        }
        auto body = [&](int c) {
            Vec2 d = kinds[k].body;
            if (const auto* t = dynamic_cast<const game::TinkerTwinsSkin*>(e[k][c]->skin()))
                d = Vec2::from_angle(t->art_turn()) * game::TinkerTwins::TETHER;
            return around(frame, screen_point(*e[k][c], d));
        };
        const Color clean = body(0), red = body(2), yellow = body(4), blue = body(6);
        EXPECT_GT(clean.r + clean.g + clean.b, 1.6f) << "light paper that takes a tint";
        EXPECT_LT(red.g, clean.g - 0.12f);
        EXPECT_LT(blue.r, clean.r - 0.12f);
        if (kinds[k].tinted_by_soak) {
            EXPECT_LT(yellow.b, clean.b - 0.12f);
        } else {
            EXPECT_NEAR(yellow.b, clean.b, 0.05f) << "yellow is no state of the piglet's";
        }
        // Facing left mirrors facing right about the body's point.
        for (int c = 0; kinds[k].mirrors && c < COLS; c += 2) {
            const float right = ink_centroid(frame, to_screen(at[k][c]), bg);
            const float left = ink_centroid(frame, to_screen(at[k][c + 1]), bg);
            EXPECT_NEAR(right, -left, 1.6f) << "column " << c;
        }
    }
}

TEST_F(EnemiesGalleryRender, OverlaysShowTheStateOfTheMoment) {
    if (!renderer()) GTEST_SKIP() << "no GL context";
    test_support::HeadlessTree h(6);
    add_camera(h);
    h.add(std::make_unique<QuietFlood>());
    auto her = std::make_unique<enemy_test::FakeHeroine>();
    her->position = {-40000, -40000};
    h.add(std::move(her));

    std::vector<std::pair<EnemyBase*, Vec2>> placed;
    auto place = [&](auto made, Vec2 p, PaintValue paint = {}) {
        made->position = p;
        made->paint = paint;
        auto* raw = h.add(std::move(made));
        placed.push_back({raw, p});
        return raw;
    };
    auto* full = place(std::make_unique<Posed<game::CandleMan>>(), {120, 120});
    auto* spent = place(std::make_unique<Posed<game::CandleMan>>(), {260, 120});
    auto* servant = place(std::make_unique<PosedServant>(), {420, 120});
    auto* twins = place(std::make_unique<PosedTwins>(), {600, 120});
    const PaintValue moods[] = {{}, {0, 0, 0.8f}, {0.8f, 0, 0}, {0, 0.8f, 0}};
    std::vector<EnemyBase*> babies;
    for (int i = 0; i < 4; ++i)
        babies.push_back(
            place(std::make_unique<Posed<game::NurseryBaby>>(), {120.0f + 130.0f * i, 300}, moods[i]));
    auto* dry_bird = place(std::make_unique<Posed<game::PaperBird>>(), {700, 300}, {0.8f, 0, 0});
    auto* ice_bird = place(std::make_unique<Posed<game::PaperBird>>(), {840, 300}, {0, 0, 0.8f});
    auto* hop = place(std::make_unique<PosedPawn>(), {200, 500});
    auto* stag = place(std::make_unique<PosedPawn>(), {560, 500});
    auto* truck = place(std::make_unique<PosedPiglet>(), {820, 500}, {0.8f, 0, 0.8f});
    auto* windup = place(std::make_unique<PosedPiglet>(), {960, 500});
    h.frames(3);
    for (auto& [e, p] : placed)
        pose(*e, p, 1);
    spent->hp = 0.5f;
    static_cast<PosedServant*>(servant)->ring_at(0.6f);
    static_cast<PosedTwins*>(twins)->dash({1, 0});
    static_cast<PosedPawn*>(hop)->hop_half();
    static_cast<PosedPawn*>(stag)->stagger();
    static_cast<PosedPiglet*>(windup)->wind_up({-1, 0});
    babies[3]->velocity = {120, 0}; // flying off to the right: strokes trail to the left
    h.frame_pass();

    EXPECT_EQ(static_cast<game::NurseryBaby*>(babies[1])->mood(), game::NurseryBaby::SLEEP);
    EXPECT_EQ(static_cast<game::NurseryBaby*>(babies[2])->mood(), game::NurseryBaby::CRY);
    EXPECT_EQ(static_cast<game::NurseryBaby*>(babies[3])->mood(), game::NurseryBaby::FLY);
    EXPECT_GT(static_cast<game::PaperBird*>(dry_bird)->struggle(), 0.9f);
    EXPECT_TRUE(static_cast<game::PaperBird*>(ice_bird)->is_frozen());
    EXPECT_TRUE(static_cast<game::StrawPiglet*>(truck)->is_soaked());
    const auto* glow = static_cast<const game::CandleManSkin*>(full->skin())->glow();
    ASSERT_NE(glow, nullptr);

    const engine::Image frame = render(h.tree(), W, H);
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(frame.save_png(test_env::output_path("enemy_overlays.png")));
    EXPECT_TRUE(glow->visible) << "the flame glow's program builds";

    // The staggered pawn's four squares lie 128 px off on the floor, red-rimmed.
    const Vec2 pawn = stag->global_position();
    // The marks keep the drawing's perspective scale in their size, not in their place.
    const float k = game::EntitySkin::perspective_at(pawn.y);
    const Color square = around(frame, to_screen(pawn + Vec2{128.0f + 15.0f * k, 0}), 0);
    EXPECT_GT(square.r, square.g + 0.2f);
    // The mid-hop pawn's landing square sits on its world point, ahead of it.
    const Color landing =
        around(frame, to_screen(hop->global_position() + Vec2{128.0f, 17.0f * 0.825f * k}), 0);
    const Color floor_there = around(frame, to_screen(hop->global_position() + Vec2{128.0f, 40.0f}), 1);
    EXPECT_LT(landing.r + landing.g + landing.b, floor_there.r + floor_there.g + floor_there.b - 0.15f);
    (void)ice_bird;
}

} // namespace
