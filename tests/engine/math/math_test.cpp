/*
 * Checks the engine's vectors, rectangles, colours, 2D transforms and easing curves against
 * results worked out by hand. The tests share only the constant PI, so their order does not
 * matter. Fallbacks, clamped targets and hex text are compared exactly, while results that go
 * through roots, angles or matrices get a tolerance.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/math/affine2.h"
#include "engine/math/color.h"
#include "engine/math/easing.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"

using namespace engine;

namespace {
constexpr float PI = std::numbers::pi_v<float>;

TEST(Vec2, NormalizingNothingGivesNothingNeverNaN) {
    const float inf = INFINITY;
    // Each value upsets a plain division by the length: zero and negative zero have none, NaN and
    // infinity spread, and the square of 1e-30 is too small for a float and becomes 0.
    const Vec2 cases[] = {{0.0f, 0.0f}, {-0.0f, 0.0f}, {NAN, 1.0f}, {inf, 0.0f}, {1e-30f, 0.0f}};
    for (Vec2 v : cases) {
        const Vec2 n = v.normalized();
        EXPECT_TRUE(n.is_finite()) << v.x << "," << v.y;
        EXPECT_TRUE(n == Vec2{} || std::fabs(n.length() - 1.0f) < 1e-5f);
    }
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ((Vec2{0.0f, 0.0f}.normalized()), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ((Vec2{0.0f, 0.0f}.safe_normalized({0.0f, 1.0f})), (Vec2{0.0f, 1.0f}));
    EXPECT_TRUE((Vec2{3.0f, -4.0f}.normalized().is_equal_approx({0.6f, -0.8f})));
    EXPECT_TRUE((Vec2{3.0f, -4.0f}.safe_normalized({0.0f, 1.0f}).is_equal_approx({0.6f, -0.8f})));
}

TEST(Vec2, AnglesAndRotation) {
    EXPECT_TRUE((Vec2{1.0f, 0.0f}.rotated(PI / 2).is_equal_approx({0.0f, 1.0f})));
    EXPECT_TRUE(Vec2::from_angle(PI).is_equal_approx({-1.0f, 0.0f}));
    EXPECT_NEAR((Vec2{0.0f, 2.0f}.angle()), PI / 2, 1e-6f);
    // The angle is signed: turning from +x to -y is negative, in keeping with the rotation above
    // that takes +x to +y for a positive angle.
    EXPECT_NEAR((Vec2{1.0f, 0.0f}.angle_to({0.0f, -1.0f})), -PI / 2, 1e-6f);
    EXPECT_FLOAT_EQ((Vec2{1.0f, 0.0f}.cross({0.0f, 1.0f})), 1.0f);
    EXPECT_FLOAT_EQ((Vec2{1.0f, 2.0f}.dot({3.0f, 4.0f})), 11.0f);
    EXPECT_TRUE((Vec2{0.0f, 0.0f}.lerp({10.0f, -10.0f}, 0.25f).is_equal_approx({2.5f, -2.5f})));
    EXPECT_TRUE((Vec2{0.0f, 0.0f}.move_toward({10.0f, 0.0f}, 3.0f).is_equal_approx({3.0f, 0.0f})));
    // A step of 3 is longer than the distance of 1, so the result is the target itself and not a
    // point beyond it.
    EXPECT_EQ((Vec2{0.0f, 0.0f}.move_toward({1.0f, 0.0f}, 3.0f)), (Vec2{1.0f, 0.0f}));
    EXPECT_NEAR((Vec2{30.0f, 40.0f}.limit_length(5.0f).length()), 5.0f, 1e-5f);
}

// The left and top edges belong to the rectangle, the right and bottom ones do not, so a point on
// the seam of two neighbours lies in just one of them.
TEST(Rect, HasPointIsHalfOpen) {
    const Rect r = Rect::from_xywh(0.0f, 0.0f, 10.0f, 5.0f);
    struct Case {
        Vec2 p;
        bool inside;
    };
    const Case cases[] = {{{0.0f, 0.0f}, true},   {{9.999f, 4.999f}, true}, {{10.0f, 2.0f}, false},
                          {{2.0f, 5.0f}, false},  {{-0.001f, 2.0f}, false}, {{5.0f, 2.5f}, true}};
    for (const auto& c : cases) EXPECT_EQ(r.has_point(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(Rect, IntersectsOnlyWithPositiveArea) {
    const Rect a = Rect::from_xywh(0.0f, 0.0f, 10.0f, 10.0f);
    struct Case {
        Rect b;
        bool hits;
    };
    const Case cases[] = {
        {Rect::from_xywh(5.0f, 5.0f, 10.0f, 10.0f), true},
        {Rect::from_xywh(10.0f, 0.0f, 5.0f, 5.0f), false},  // shares an edge
        {Rect::from_xywh(10.0f, 10.0f, 5.0f, 5.0f), false}, // shares a corner
        {Rect::from_xywh(2.0f, 2.0f, 0.0f, 5.0f), false},   // no width
        {Rect::from_xywh(2.0f, 2.0f, 1.0f, 1.0f), true},    // inside
    };
    for (const auto& c : cases) {
        EXPECT_EQ(a.intersects(c.b), c.hits) << c.b.position.x << "," << c.b.position.y;
        EXPECT_EQ(c.b.intersects(a), c.hits);
    }
    // The union runs from x 0 to 21 and from y -5 to 10, hence 21 by 15.
    EXPECT_EQ(a.merge(Rect::from_xywh(20.0f, -5.0f, 1.0f, 1.0f)), Rect::from_xywh(0.0f, -5.0f, 21.0f, 15.0f));
    EXPECT_EQ(a.grow(2.0f), Rect::from_xywh(-2.0f, -2.0f, 14.0f, 14.0f));
    EXPECT_EQ(a.center(), (Vec2{5.0f, 5.0f}));
}

TEST(Color, HexRoundTripAndBadText) {
    EXPECT_EQ(Color::from_hex("#ff8000").to_hex(), "#ff8000");
    EXPECT_EQ(Color::from_hex("11223344").to_hex(true), "#11223344");
    EXPECT_EQ(Color::from_hex("#fff"), Color::white());
    const Color fallback{0.5f, 0.5f, 0.5f, 1.0f};
    // Wrong digit counts and letters outside a to f have to give the whole fallback, never a
    // partly read colour.
    for (const char* bad : {"", "#", "#12345", "#gg0000", "red", "#1234567890"}) {
        EXPECT_EQ(Color::from_hex(bad, fallback), fallback) << bad;
        EXPECT_FALSE(Color::is_hex(bad)) << bad;
    }
    // Channels are clamped on the way out: 2 becomes ff and -1 becomes 00. The 0.5 gives 127.5 of
    // 255 and is rounded up to 128, which is 80 in hex.
    EXPECT_EQ((Color{2.0f, -1.0f, 0.5f, 1.0f}.to_hex()), "#ff0080");
}

TEST(Color, ModulateAndBlend) {
    const Color c = Color{1.0f, 0.5f, 0.25f, 1.0f} * Color{0.5f, 0.5f, 1.0f, 0.5f};
    EXPECT_TRUE(c.is_equal_approx({0.5f, 0.25f, 0.25f, 0.5f}));
    EXPECT_TRUE(Color::black().lerp(Color::white(), 0.5f).is_equal_approx({0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(Color::white().with_alpha(0.2f).a, 0.2f);
}

TEST(Affine2, ScaleThenRotateThenTranslate) {
    const Affine2 t = Affine2::from_trs({10.0f, 0.0f}, PI / 2, {2.0f, 1.0f});
    // (1, 0) -> scaled (2, 0) -> rotated (0, 2) -> moved (10, 2)
    EXPECT_TRUE(t.xform(Vec2{1.0f, 0.0f}).is_equal_approx({10.0f, 2.0f}));
    // The rightmost factor acts first, so the scale stands last; another order would no longer
    // equal from_trs.
    const Affine2 composed = Affine2::from_translation({10.0f, 0.0f}) * Affine2::from_rotation(PI / 2) *
                             Affine2::from_scale({2.0f, 1.0f});
    EXPECT_TRUE(composed.is_equal_approx(t));
    EXPECT_TRUE((t.inverse() * t).is_equal_approx(Affine2::identity()));
    EXPECT_TRUE(t.inverse().xform(t.xform(Vec2{3.0f, -7.0f})).is_equal_approx({3.0f, -7.0f}, 1e-4f));
    EXPECT_NEAR(t.rotation(), PI / 2, 1e-6f);
    EXPECT_TRUE(t.scale().is_equal_approx({2.0f, 1.0f}));
    EXPECT_TRUE(Affine2::from_scale({-1.0f, 1.0f}).xform(Vec2{3.0f, 4.0f}).is_equal_approx({-3.0f, 4.0f}));
    EXPECT_EQ(Affine2::from_scale({0.0f, 0.0f}).inverse(), Affine2::identity()); // singular
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Curve c : {Curve::Linear, Curve::Sine, Curve::Quad, Curve::Cubic, Curve::Back}) {
        for (Easing e : {Easing::In, Easing::Out, Easing::InOut}) {
            // EXPECT_FLOAT_EQ allows only a few units in the last place, which is next to nothing
            // around 0, so the start is checked with an absolute tolerance.
            EXPECT_NEAR(ease(0.0f, c, e), 0.0f, 1e-6f);
            EXPECT_FLOAT_EQ(ease(1.0f, c, e), 1.0f);
            EXPECT_FLOAT_EQ(ease(2.0f, c, e), 1.0f); // clamped
            EXPECT_NEAR(ease(-1.0f, c, e), 0.0f, 1e-6f);
        }
    }
    EXPECT_LT(ease(0.25f, Curve::Quad, Easing::In), 0.25f);
    EXPECT_GT(ease(0.25f, Curve::Quad, Easing::Out), 0.25f);
    EXPECT_NEAR(ease(0.5f, Curve::Cubic, Easing::InOut), 0.5f, 1e-6f);
    EXPECT_LT(ease(0.2f, Curve::Back, Easing::In), 0.0f);  // pulls back first
    EXPECT_GT(ease(0.8f, Curve::Back, Easing::Out), 1.0f); // overshoots
}
} // namespace
