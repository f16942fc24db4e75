// The slime blob on a real paint floor: its slide and settle, bounces off walls and the heroine,
// her kick, the enemy it hurts, its lifetime and its drawing's read-outs.
#include "src/items/slime_blob.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/static_body.h"
#include "src/paint/paint_renderer.h"
#include "tests/support/headless_tree.h"
#include "tests/support/stub_bodies.h"
#include "tests/support/stub_enemy.h"

namespace game {
namespace {

using engine::Vec2;

// Turns counts of frames into seconds; it has to match the length of the frame that h.frames()
// runs by default.
constexpr float STEP = 1.0f / 60.0f;

// Each test gets a real floor, so the paint a blob leaves can be sampled. Blobs are blue, which is
// why the checks read the blue channel.
class BlobTest : public test_support::TreeTest {
protected:
    void SetUp() override {
        auto r = std::make_unique<PaintRenderer>();
        r->room_size = {1152.0f, 648.0f};
        r->cell_size = 12.0f;
        renderer = h.add(std::move(r));
    }
    // The blob is placed before it enters the tree and launched after, so a zero velocity gives
    // one lying at rest.
    SlimeBlob* blob(Vec2 at, Vec2 v) {
        auto b = std::make_unique<SlimeBlob>();
        b->position = at;
        b->paint_color = PaintColor::BLUE;
        SlimeBlob* made = h.add(std::move(b));
        made->launch(v);
        return made;
    }
    // On layer 1 with an empty mask: the wall can be found by others and looks for nothing itself.
    void wall(Vec2 center, Vec2 size) {
        auto w = std::make_unique<engine::StaticBody>("Wall");
        w->collision_layer = 1;
        w->collision_mask = 0;
        w->add_rect(size);
        w->position = center;
        h.add(std::move(w));
    }
    PaintRenderer* renderer = nullptr;
};

// Under a constant drag a slide covers v² / 2a, and 333 px from 400 fits a = 240: 160000 / 480.
// Below SETTLE_SPEED the blob waits out SETTLE_TIME, then paints and is freed.
TEST_F(BlobTest, ItSlidesAbout333PxFrom400AndLaysItsPaintAfterSettling) {
    engine::Handle<SlimeBlob> b(blob({100.0f, 300.0f}, {400.0f, 0.0f}));
    int below_settle = -1;
    Vec2 last{};
    int n = 0;
    for (; n < 600 && b.alive(); ++n) {
        // Read before the frame runs, because the blob may be gone after it; the final value is
        // where the paint is expected.
        last = b->global_position();
        if (below_settle < 0 && b->velocity().length() < SlimeBlob::SETTLE_SPEED) below_settle = n;
        h.frames(1);
    }
    ASSERT_FALSE(b.alive());
    EXPECT_NEAR(last.x - 100.0f, 333.0f, 4.0f);
    EXPECT_NEAR(static_cast<float>(n - below_settle) * STEP, SlimeBlob::SETTLE_TIME, 2.0f * STEP);
    EXPECT_NEAR(renderer->sample(last).blue, 0.9f, 0.01f);
}

TEST_F(BlobTest, AWallTurnsItAndTakesAFifthOfItsSpeedAndMore) {
    wall({400.0f, 300.0f}, {20.0f, 400.0f});
    SlimeBlob* b = blob({300.0f, 300.0f}, {300.0f, 0.0f});
    float before = 0.0f;
    // Stops at the first frame that ends with the blob going left, so `before` is its speed on
    // entering the frame of the bounce.
    for (int i = 0; i < 60 && b->velocity().x > 0.0f; ++i) {
        before = b->velocity().length();
        h.frames(1);
    }
    ASSERT_LT(b->velocity().x, 0.0f);
    // The bounce keeps 72 % and friction takes one step's share.
    EXPECT_NEAR(b->velocity().length(), before * 0.72f - SlimeBlob::FRICTION * STEP, 0.01f);
    EXPECT_NEAR(b->velocity().y, 0.0f, 1e-4f);
}

// The stub stands in for the heroine, 40 px to the right of a resting blob. Waiting 15 frames is
// 0.25 s, long enough to end the grace but too short for the blob to settle and vanish. The launch
// after the wait must not start the grace again.
TEST_F(BlobTest, SheBouncesItDuringTheGraceAndKicksItAfter) {
    struct Case {
        const char* what;
        int wait; // steps before it is sent at her
        bool kicked;
    };
    for (const Case& c : {Case{"within the grace", 0, false}, Case{"after the grace", 15, true}}) {
        auto* her = h.add(std::make_unique<test_support::StubEnemy>(1.0f, true));
        her->position = {600.0f, 300.0f};
        SlimeBlob* b = blob({560.0f, 300.0f}, {});
        h.frames(c.wait);
        b->launch({200.0f, 0.0f});
        float before = 0.0f;
        for (int i = 0; i < 30 && b->velocity().x > 0.0f; ++i) {
            before = b->velocity().length();
            h.frames(1);
        }
        ASSERT_LT(b->velocity().x, 0.0f) << c.what;
        // A bounce scales the speed it came with, while a kick sets KICK_SPEED whatever the speed
        // was. Friction then takes its share of the same step in both cases.
        const float expected = c.kicked ? SlimeBlob::KICK_SPEED : before * 0.72f;
        EXPECT_NEAR(b->velocity().length(), expected - SlimeBlob::FRICTION * STEP, 0.01f) << c.what;
        // Both leave before the next case, or its blob would meet the old pair.
        her->free_later();
        b->free_later();
        h.frames(1);
    }
}

// Made 10 px above her centre and moving up at about 5 px a frame. Were the overlap treated as a
// hit, the blob would be turned back into her.
TEST_F(BlobTest, OneMadeOverlappingHerLeavesFreely) {
    auto* her = h.add(std::make_unique<test_support::StubEnemy>(1.0f, true));
    her->position = {600.0f, 300.0f};
    SlimeBlob* b = blob({600.0f, 290.0f}, {0.0f, -300.0f});
    h.frames(3);
    EXPECT_LT(b->global_position().y, 285.0f);
    EXPECT_LT(b->velocity().y, 0.0f);
}

// The blob is spent on whichever enemy it meets, even one that cannot take damage, and the paint
// goes down at the point of contact, short of the enemy's centre at x = 700.
TEST_F(BlobTest, ItHurtsTheFirstEnemyOnceAndPaintsThere) {
    struct Case {
        const char* what;
        bool answers;
    };
    for (const Case& c : {Case{"recording enemy", true}, Case{"enemy without damage", false}}) {
        // Clears the first case's paint, which would otherwise let the second pass without
        // painting.
        renderer->reset();
        test_support::StubEnemy* rec = nullptr;
        engine::Node* enemy = nullptr;
        if (c.answers) {
            rec = h.add(std::make_unique<test_support::StubEnemy>());
            enemy = rec;
        } else {
            enemy = h.add(std::make_unique<test_support::MuteEnemy>());
        }
        dynamic_cast<engine::PlacedNode*>(enemy)->position = {700.0f, 300.0f};
        engine::Handle<SlimeBlob> b(blob({600.0f, 300.0f}, {300.0f, 0.0f}));
        h.frames(20);
        EXPECT_FALSE(b.alive()) << c.what;
        if (rec) {
            EXPECT_EQ(rec->hits, 1);
            EXPECT_FLOAT_EQ(rec->damage, SlimeBlob::HIT_DAMAGE);
        }
        EXPECT_GT(renderer->sample({680.0f, 300.0f}).blue, 0.8f) << c.what;
        enemy->free_later();
        h.frames(1);
    }
}

// A kick in every frame keeps the blob from ever settling, so only its lifetime can end it. The
// loop's cap of 9 s leaves room to see it outlive the 8.
TEST_F(BlobTest, KickedAgainAndAgainItLaysItsPaintAtEightSeconds) {
    engine::Handle<SlimeBlob> b(blob({500.0f, 300.0f}, {}));
    int n = 0;
    for (; n < 60 * 9 && b.alive(); ++n) {
        // Kicked toward the room's middle from alternating sides so it stays in the room.
        b->kick_from(b->global_position() + Vec2{(n / 30) % 2 ? -1.0f : 1.0f, 0.0f});
        h.frames(1);
    }
    EXPECT_NEAR(static_cast<float>(n) * STEP, SlimeBlob::LIFETIME, 1.5f * STEP);
}

TEST_F(BlobTest, WithoutARendererItIsFreedWithoutPainting) {
    // Freeing is deferred, so one frame must pass before the floor is really gone.
    renderer->free_later();
    h.frames(1);
    engine::Handle<SlimeBlob> b(blob({500.0f, 300.0f}, {}));
    h.frames(40);
    EXPECT_FALSE(b.alive());
}

TEST_F(BlobTest, ItsReadOuts) {
    SlimeBlob* b = blob({500.0f, 300.0f}, {230.0f, 0.0f});
    // 230 giving 0.5 puts the full ratio at a speed of 460.
    EXPECT_FLOAT_EQ(b->speed_ratio(), 0.5f);
    b->kick_from(b->global_position());
    EXPECT_EQ(b->velocity(), (Vec2{SlimeBlob::KICK_SPEED, 0.0f})); // +x when they coincide
    EXPECT_FLOAT_EQ(b->speed_ratio(), 1.0f);
    h.frames(10);
    // The wobble advances by 9 a second: ten frames of 1/60 s make 1.5.
    EXPECT_NEAR(b->wobble(), 9.0f * 10.0f * STEP, 1e-4f);
    EXPECT_TRUE(b->in_group("product"));
    // With no layer set, other bodies' masks cannot find the blob; it has to look for them.
    EXPECT_EQ(b->collision_layer, 0u);
}

} // namespace
} // namespace game
