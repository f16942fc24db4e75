/*
 * Turns the last stored report into ink shapes and keeps the result for reuse. The layer's
 * report() only stores values; the next draw() compares them, the anchor and the pixel scale with
 * what the cache was built from, and rebuilds the triangles only on a difference. The fuel bar
 * stays out of that comparison and is painted on top at every draw, so burning fuel rebuilds
 * nothing. paint() runs the same two painting steps without the cache. The weapon helpers take the
 * badge centre and an ink whose alpha already carries the dimming.
 */
#include "src/ui/hud_glyph.h"

#include "engine/math/affine2.h"
#include "engine/render/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float PI = 3.14159265f;
constexpr int RING_POINTS = 28;

// Multiplies the alpha instead of replacing it, so a translucent colour stays in proportion: PLATE
// at 0.9 faded by 0.66 gives 0.594.
Color faded(Color c, float a) {
    return c.with_alpha(c.a * a);
}

Rect centred(Vec2 c, float side) {
    return Rect{c - Vec2{side, side} * 0.5f, {side, side}};
}

void ring(engine::Canvas& cv, Vec2 c, float r, Color col, float w, int points = RING_POINTS) {
    cv.arc(c, r, 0.0f, 2.0f * PI, points, col, w);
}

// Draws a one-colour polygon from points given relative to `at`. The buffer holds eight points and
// further ones are dropped silently, so a larger shape needs a larger buffer.
void fill(engine::Canvas& cv, std::initializer_list<Vec2> pts, Vec2 at, Color col) {
    std::array<Vec2, 8> buf{};
    size_t n = 0;
    for (Vec2 p : pts)
        if (n < buf.size()) buf[n++] = at + p;
    const std::array<Color, 1> cols{col};
    cv.polygon(std::span<const Vec2>(buf.data(), n), cols);
}

// The weapon icons: ink shapes that read on the 30-px plate.
void jug(engine::Canvas& cv, Vec2 c, Color ink) {
    cv.circle(c + Vec2{-1.0f, 2.5f}, 6.5f, ink);                              // the round body
    cv.rect(Rect::from_xywh(c.x - 4.0f, c.y - 8.5f, 6.0f, 6.0f), ink);        // the neck
    cv.rect(Rect::from_xywh(c.x - 5.5f, c.y - 10.5f, 9.0f, 2.4f), ink);       // its lip
    fill(cv, {{1.5f, -8.5f}, {8.0f, -10.5f}, {3.5f, -4.5f}}, c, ink);         // the spout
    cv.arc(c + Vec2{-7.5f, 1.0f}, 4.2f, 0.5f * PI, 1.5f * PI, 12, ink, 2.0f); // the handle
}

// Three rays fan out from a point 8 px left of the centre, at 0 and ±0.55 radians, so the figure
// as a whole sits in the middle of the badge.
void spray(engine::Canvas& cv, Vec2 c, Color ink) {
    const Vec2 o = c + Vec2{-8.0f, 0.0f};
    for (const float a : {-0.55f, 0.0f, 0.55f}) {
        const Vec2 d = Vec2::from_angle(a);
        cv.line(o + d * 2.0f, o + d * 12.5f, ink, 2.0f);
        cv.circle(o + d * 15.0f, 2.1f, ink);
    }
    cv.circle(o, 2.4f, ink);
}

// Shared by the cached outline and the live bar, which are painted in separate passes and must
// agree on the place.
Rect fuel_gauge(Vec2 c) {
    return Rect::from_xywh(c.x + 6.0f, c.y - 8.0f, 4.5f, 16.0f);
}

// Three mist dots growing to the right and the fuel gauge's slim upright outline.
void aerosol(engine::Canvas& cv, Vec2 c, Color ink) {
    cv.circle(c + Vec2{-9.0f, 0.0f}, 1.7f, ink);
    cv.circle(c + Vec2{-4.5f, 0.0f}, 2.4f, ink);
    cv.circle(c + Vec2{1.0f, 0.0f}, 3.1f, ink);
    // Takes only the alpha of the ink, so the DIM outline fades together with the rest of the
    // badge.
    cv.rect(fuel_gauge(c), faded(HudGlyph::DIM, ink.a), false, 1.2f);
}

// The ink bar inside the gauge, rising from its bottom to the fuel left.
void fuel_bar(engine::Canvas& cv, Vec2 c, Color ink, float fuel) {
    const Rect gauge = fuel_gauge(c);
    const float f = std::clamp(fuel, 0.0f, 1.0f);
    // An empty tank draws no bar at all, just the outline from the cached pass.
    if (f <= 0.0f) return;
    // One pixel stays free at each end of the 16-px gauge, leaving 14 px of travel. Fuel 0.5 gives
    // a bar 7 px high, from the gauge's middle down to 1 px above its bottom.
    const float h = (gauge.size.y - 2.0f) * f;
    cv.rect(Rect::from_xywh(gauge.position.x + 1.0f, gauge.position.y + gauge.size.y - 1.0f - h,
                            gauge.size.x - 2.0f, h),
            ink);
}

void roller(engine::Canvas& cv, Vec2 c, Color ink) {
    cv.rect(Rect::from_xywh(c.x - 8.0f, c.y - 9.0f, 13.0f, 6.0f), ink); // the roller
    cv.line(c + Vec2{5.0f, -6.0f}, c + Vec2{8.5f, -6.0f}, ink, 1.8f);   // its arm
    cv.line(c + Vec2{8.5f, -6.0f}, c + Vec2{8.5f, 0.0f}, ink, 1.8f);
    cv.line(c + Vec2{8.5f, 0.0f}, c + Vec2{2.0f, 2.0f}, ink, 1.8f);
    cv.line(c + Vec2{2.0f, 2.0f}, c + Vec2{2.0f, 9.0f}, ink, 2.6f);                  // the handle
    cv.rect(Rect::from_xywh(c.x - 10.0f, c.y + 4.0f, 9.0f, 2.6f), faded(ink, 0.7f)); // the stroke
}

// Picks the figure by phase code; a code outside 0..3 leaves the plate blank. `reveal` matters in
// phase 2 alone.
void goal(engine::Canvas& cv, Vec2 c, int phase, float reveal) {
    constexpr float R = 9.0f;
    switch (phase) {
    case 0:
        cv.circle(c, 3.0f, faded(HudGlyph::INK, 0.35f));
        break;
    case 1:
        ring(cv, c, R, HudGlyph::INK, 2.2f);
        cv.circle(c, 3.6f, HudGlyph::INK);
        break;
    case 2: {
        const float r = std::clamp(reveal, 0.0f, 1.0f);
        // The ring's alpha runs from 0.42 when hidden to 1 when fully revealed, so the badge never
        // vanishes.
        const Color ink = faded(HudGlyph::INK, 0.42f + 0.58f * r);
        if (r < HudGlyph::REVEAL_SHOWING) {
            // Six dashes: the boss is there but cannot be seen yet.
            for (int i = 0; i < 6; ++i) {
                // Each dash owns a 60-degree slot of about 1.05 radians: it starts 0.12 in and is
                // 0.42 shorter than the slot, which leaves dashes of about 0.63 with gaps of 0.42.
                const float a0 = static_cast<float>(i) * PI / 3.0f + 0.12f;
                cv.arc(c, R, a0, a0 + PI / 3.0f - 0.42f, 4, ink, 2.2f);
            }
        } else {
            ring(cv, c, R, ink, 2.2f);
            // The disc grows with the reveal, from about 1.2 px at the 0.18 threshold to 6.75 px
            // at 1, and so stays inside the 9-px ring.
            cv.circle(c, 0.75f * R * r, HudGlyph::RUST);
        }
        break;
    }
    case 3: {
        cv.circle(c, R + 4.0f, faded(HudGlyph::GOLD, 0.2f));
        ring(cv, c, R, HudGlyph::GOLD, 2.2f);
        const std::array<Vec2, 3> check{c + Vec2{-4.5f, 0.2f}, c + Vec2{-1.2f, 3.6f}, c + Vec2{4.8f, -3.8f}};
        cv.polyline(check, HudGlyph::GOLD, 2.4f);
        break;
    }
    default:
        break;
    }
}

} // namespace

HudGlyph::Drawing::Drawing() : engine::PlacedNode("HudGlyph") {}

// Defined here because the header only forward-declares Canvas, and destroying the unique_ptr
// needs the complete type.
HudGlyph::Drawing::~Drawing() = default;

void HudGlyph::Drawing::draw(engine::Canvas& cv) {
    const float k = cv.pixel_scale();
    Report key = report;
    // Zeroed in the key, and therefore in the stored copy too, so a change of fuel alone never
    // counts as a difference.
    key.aero_fuel = 0.0f; // drawn live
    // Anything that alters the cached shapes must be part of this test, or the old picture stays
    // on screen. The floats are compared exactly, so each step of the boss's reveal causes a
    // rebuild.
    if (!_cache || !(key == _cached_report) || anchor != _cached_anchor || k != _cached_scale) {
        if (!_cache) _cache = std::make_unique<engine::Canvas>();
        _cache->clear();
        // Built at the target's own scale, so the soft edges stay one pixel wide.
        _cache->begin_item(nullptr, engine::Affine2::from_scale({k, k}), Color{1.0f, 1.0f, 1.0f, 1.0f},
                           nullptr);
        paint_fixed(*_cache);
        _cached_report = std::move(key);
        _cached_anchor = anchor;
        _cached_scale = k;
    }
    if (!_cache->vertices().empty() && k > 0.0f) {
        // The vertices were recorded multiplied by k, so the inverse scale brings them back to
        // local units: with k = 2, a point at 10 is stored as 20 and replayed at 10. The k > 0
        // test guards this division.
        cv.set_transform({}, 0.0f, {1.0f / k, 1.0f / k});
        cv.triangles(_cache->vertices());
        cv.reset_transform();
    }
    paint_fuel(cv);
}

void HudGlyph::Drawing::paint(engine::Canvas& cv) const {
    paint_fixed(cv);
    paint_fuel(cv);
}

void HudGlyph::Drawing::paint_fuel(engine::Canvas& cv) const {
    if (report.weapon != "aerosol") return;
    const float a = report.weapon_count > 1 ? 1.0f : SINGLE_WEAPON_ALPHA;
    // Centre and alpha repeat those of the weapon badge in paint_fixed(); change them together, or
    // the bar leaves its gauge or differs from it in strength.
    fuel_bar(cv, anchor + Vec2{BADGE_R, 0.0f}, faded(INK, a), report.aero_fuel);
}

// Up to 15 tabs fit at the full step, since 14 * 15 + 10 is exactly 220. With 16 the row would
// take 235, so the step becomes 210 / 15 = 14. One tab or none returns early, which also avoids
// dividing by zero.
float HudGlyph::tab_step(int total) {
    const float full = TAB + TAB_GAP;
    if (total <= 1) return full;
    const float n = static_cast<float>(std::min(total, MAX_MARKS));
    if ((n - 1.0f) * full + TAB > TABS_MAX_W) return (TABS_MAX_W - TAB) / (n - 1.0f);
    return full;
}

void HudGlyph::Drawing::paint_fixed(engine::Canvas& cv) const {
    const Report& r = report;
    const float x = anchor.x;
    const float y = anchor.y;

    // 1. Page tabs.
    const int tabs = std::min(r.total, MAX_MARKS);
    if (tabs > 0) {
        const float step = tab_step(tabs);
        for (int i = 0; i < tabs; ++i) {
            const Vec2 c{x + static_cast<float>(i) * step + TAB * 0.5f, y - ROW_GAP + TAB * 0.5f};
            // Pages count from 1 and tabs from 0, so page 0 lights no tab.
            if (i == r.page - 1) {
                cv.rect(centred(c, TAB * TAB_HOT + 4.0f), PLATE);
                cv.rect(centred(c, TAB * TAB_HOT), INK);
            } else {
                cv.rect(centred(c, TAB), DIM, false, 1.6f);
            }
        }
    }

    // 2. Weapon badge: dimmed while she owns only the one.
    const Vec2 wc{x + BADGE_R, y};
    const float a = r.weapon_count > 1 ? 1.0f : SINGLE_WEAPON_ALPHA;
    cv.circle(wc, BADGE_R, faded(PLATE, a));
    const Color ink = faded(INK, a);
    // An empty or unknown id matches no branch and leaves the bare plate.
    if (r.weapon == "jug")
        jug(cv, wc, ink);
    else if (r.weapon == "spray")
        spray(cv, wc, ink);
    else if (r.weapon == "aerosol")
        aerosol(cv, wc, ink);
    else if (r.weapon == "roller")
        roller(cv, wc, ink);

    // 3. Goal badge.
    const Vec2 gc{x + BADGE_R + BADGE_STEP, y};
    cv.circle(gc, BADGE_R, PLATE);
    goal(cv, gc, r.phase, r.boss_reveal);

    // 4. Room dots.
    const int rooms = std::min(r.room_count, MAX_MARKS);
    // A single room needs no progress row. With four rooms and cur_room 2, dots 0 and 1 are
    // filled, 2 is lit on a plate and 3 is an open ring.
    if (rooms > 1) {
        for (int i = 0; i < rooms; ++i) {
            const Vec2 c{x + 5.0f + 15.0f * static_cast<float>(i), y + ROW_ROOM};
            if (i == r.cur_room) {
                cv.circle(c, 7.6f, PLATE);
                cv.circle(c, 4.6f, INK);
            } else if (i < r.cur_room) {
                cv.circle(c, 3.6f, DIM);
            } else {
                ring(cv, c, 4.2f, DIM, 1.8f, 20);
            }
        }
    }
}

HudGlyph::HudGlyph() : engine::ScreenLayer(1, "StatusLayer") {
    // The layer owns the node; the raw pointer is a borrowed shortcut used by the setters and
    // getters.
    _drawing = add_child(std::make_unique<Drawing>());
}

void HudGlyph::set_hud_position(Vec2 p) {
    _drawing->anchor = p;
}

// Stores the values as given, without range checks; the limits are applied while painting, where
// loops are capped and the fuel and reveal clamped.
void HudGlyph::report(int page, int total, std::string_view weapon, int weapon_count, float aero_fuel,
                      int phase, float boss_reveal, int cur_room, int room_count) {
    Report& r = _drawing->report;
    r.page = page;
    r.total = total;
    if (r.weapon != weapon) r.weapon.assign(weapon);
    r.weapon_count = weapon_count;
    r.aero_fuel = aero_fuel;
    r.phase = phase;
    r.boss_reveal = boss_reveal;
    r.cur_room = cur_room;
    r.room_count = room_count;
}

} // namespace game
