/*
 * Paints a help card of six panels from simple shapes and four pictures, and closes it when a
 * mouse button is pressed on or around it. The outer class holds two child widgets, a veil fitted
 * to the view and the card face. The face looks up its pictures once when built; its draw paints
 * the card, the frames and then each panel at fixed pixel offsets from its frame's corner. Of the
 * drawing routines only the picture one sets a transform, and it resets it before returning. The
 * card is placed once on entry, while the veil is refitted on every update.
 */
#include "src/ui/control_card.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "engine/ui/box_painter.h"
#include "engine/ui/widget.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace game {

using engine::Canvas;
using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float PI = 3.14159265f;
constexpr Color FRAME_BG{0.955f, 0.945f, 0.925f, 1.0f};
constexpr Color FRAME_EDGE{0.55f, 0.52f, 0.49f, 1.0f};
constexpr Color CARD_EDGE{0.5f, 0.47f, 0.44f, 1.0f};
constexpr Color RIM{0.25f, 0.22f, 0.22f, 0.55f};
constexpr Color WALL{0.6f, 0.57f, 0.54f, 1.0f};
constexpr Color MORTAR{0.5f, 0.47f, 0.44f, 0.8f};
constexpr Color OPENING{0.24f, 0.21f, 0.22f, 1.0f};
constexpr Color LEAF{0.74f, 0.61f, 0.42f, 1.0f};
constexpr Color LEAF_EDGE{0.42f, 0.32f, 0.2f, 1.0f};
constexpr Color KNOB{0.3f, 0.22f, 0.12f, 1.0f};
constexpr Color MOUSE_BODY{0.96f, 0.95f, 0.93f, 1.0f};

// Scales the colour's own alpha instead of replacing it, so a colour that is already translucent
// gets fainter still.
Color faded(Color c, float a) {
    return c.with_alpha(c.a * a);
}

void fill(Canvas& cv, std::span<const Vec2> pts, Color col) {
    // One colour serves the whole polygon. The array lives until the call returns, which is as
    // long as the span over it is needed.
    const std::array<Color, 1> cols{col};
    cv.polygon(pts, cols);
}

void key_cap(Canvas& cv, const Rect& r) {
    engine::BoxStyle s;
    s.background = ControlCard::KEY_BG;
    s.set_border_width(2.0f);
    s.border_color = ControlCard::KEY_EDGE;
    s.corner_radius = 6.0f;
    s.shadow_size = 2.0f;
    s.shadow_color = Color{0.0f, 0.0f, 0.0f, 0.18f};
    s.shadow_offset = {0.0f, 2.0f};
    engine::draw_box(cv, r, s);
}

void rounded(Canvas& cv, const Rect& r, Color col, float radius) {
    engine::BoxStyle s;
    s.background = col;
    s.corner_radius = radius;
    engine::draw_box(cv, r, s);
}

void outline(Canvas& cv, const Rect& r, Color col, float radius, float w) {
    engine::BoxStyle s;
    // With no centre, whatever was painted beneath stays visible inside the border.
    s.draw_center = false;
    s.set_border_width(w);
    s.border_color = col;
    s.corner_radius = radius;
    engine::draw_box(cv, r, s);
}

// A filled triangle pointing along `dir`: the tip 7 px ahead of c, a 12-px base 5 px behind.
void direction(Canvas& cv, Vec2 c, Vec2 dir, Color col) {
    const Vec2 side{-dir.y, dir.x};
    const std::array<Vec2, 3> t{c + dir * 7.0f, c - dir * 5.0f + side * 6.0f, c - dir * 5.0f - side * 6.0f};
    fill(cv, t, col);
}

// tip is the exact end point and the triangle extends len px back from it. dir must have length 1,
// or both the length and the width would be scaled.
void head(Canvas& cv, Vec2 tip, Vec2 dir, float len, float wide, Color col) {
    const Vec2 side{-dir.y, dir.x};
    const Vec2 base = tip - dir * len;
    const std::array<Vec2, 3> t{tip, base + side * (wide * 0.5f), base - side * (wide * 0.5f)};
    fill(cv, t, col);
}

void arrow(Canvas& cv, Vec2 a, Vec2 b, Color col, float w = 3.0f) {
    const Vec2 d = (b - a).normalized();
    // The shaft stops 10 px short of b while the head is 12 px long, so they overlap by 2 px and
    // the blunt end stays hidden. A 30 px arrow gets a 20 px shaft. a and b must be more than 10
    // px apart, or the shaft would run backwards.
    cv.line(a, b - d * 10.0f, col, w);
    head(cv, b, d, 12.0f, 14.0f, col);
}

void arc_arrow(Canvas& cv, Vec2 a, Vec2 b, float bulge, Color col) {
    // The control point of a quadratic curve, raised above the midpoint of a and b. The curve
    // itself rises half as far: a bulge of 30 lifts its middle by 15 px.
    const Vec2 ctrl = (a + b) * 0.5f - Vec2{0.0f, bulge};
    std::array<Vec2, 19> pts{};
    for (int i = 0; i <= 18; ++i) {
        const float t = static_cast<float>(i) / 18.0f;
        const float u = 1.0f - t;
        pts[static_cast<size_t>(i)] = a * (u * u) + ctrl * (2.0f * u * t) + b * (t * t);
    }
    // The direction comes from the last segment and has to be taken before the next line moves the
    // end point. The head still gets its tip at b itself.
    const Vec2 d = (pts[18] - pts[17]).normalized();
    pts[18] = pts[18] - d * 8.0f; // the line stops inside the head
    cv.polyline(pts, col, 2.5f);
    head(cv, b, d, 11.0f, 13.0f, col);
}

void dot(Canvas& cv, Vec2 c, float r, Color col, bool rim = true) {
    // The rim is a disc 1 px larger painted first, so only its outer edge shows around the dot.
    if (rim) cv.circle(c, r + 1.0f, RIM);
    cv.circle(c, r, col);
}

void splat(Canvas& cv, Vec2 c, float r, Color col) {
    // The lengths repeat every three points. Ten points do not divide by three, so the first and
    // the last, which are neighbours, both get the full radius and the blot looks less regular.
    static constexpr std::array<float, 3> RADII{1.0f, 0.74f, 0.48f};
    std::array<Vec2, 11> pts{};
    pts[0] = c;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 2.0f * PI / 10.0f - 0.3f;
        pts[static_cast<size_t>(i) + 1] = c + Vec2::from_angle(a) * (r * RADII[static_cast<size_t>(i) % 3]);
    }
    // A fan from the centre, so the blot's inward points stay sharp.
    for (int i = 0; i < 10; ++i) {
        // The modulo closes the fan: for i = 9 the second corner is pts[10] and the third wraps
        // round to pts[1].
        const std::array<Vec2, 3> t{c, pts[static_cast<size_t>(i) + 1],
                                    pts[static_cast<size_t>((i + 1) % 10) + 1]};
        fill(cv, t, col);
    }
    // Two loose drops about 1.2 radii from the centre, beyond the blot's points. For r = 18 they
    // measure 2.88 and 2.34 px; the floor of 2 keeps them visible on small blots.
    cv.circle(c + Vec2{0.95f * r, -0.75f * r}, std::max(2.0f, 0.16f * r), col);
    cv.circle(c + Vec2{-0.85f * r, 0.85f * r}, std::max(2.0f, 0.13f * r), col);
}

// left is the top left corner, so the 3 px thickness extends downwards from it.
void bar(Canvas& cv, Vec2 left, float w, Color col) {
    rounded(cv, Rect{left, {w, 3.0f}}, col, 2.0f);
}

// A streak tapering from a vertical base at `base` to a point `len` px to its left.
void streak(Canvas& cv, Vec2 base, float len, float h, Color col) {
    const std::array<Vec2, 3> t{base + Vec2{0.0f, -h * 0.5f}, base + Vec2{0.0f, h * 0.5f},
                                base - Vec2{len, 0.0f}};
    fill(cv, t, col);
}

void plus(Canvas& cv, Vec2 c, Color col) {
    cv.line(c - Vec2{6.0f, 0.0f}, c + Vec2{6.0f, 0.0f}, col, 2.5f);
    cv.line(c - Vec2{0.0f, 6.0f}, c + Vec2{0.0f, 6.0f}, col, 2.5f);
}

void chevron(Canvas& cv, Vec2 c, Color col) {
    const std::array<Vec2, 3> pts{c + Vec2{-6.0f, -10.0f}, c + Vec2{5.0f, 0.0f}, c + Vec2{-6.0f, 10.0f}};
    cv.polyline(pts, col, 3.5f);
}

} // namespace

// The veil over the whole screen: it stops every pointer event, and any mouse press on it
// closes the card.
class ControlCard::Veil : public engine::Widget {
public:
    explicit Veil(ControlCard* card) : engine::Widget("Dimmer"), _card(card) {
        mouse_mode = engine::MouseMode::BLOCK;
    }
    void draw(Canvas& cv) override { cv.rect(local_rect(), DIM); }
    void on_widget_input(const engine::InputEvent& e) override {
        if (e.kind != engine::InputEventKind::MOUSE_BUTTON) return;
        // Accepting comes before the checks, so releases, and presses made while the card is not
        // open, are used up here too. The button is not looked at: any of them closes the card.
        accept_event();
        if (!e.pressed || !_card->is_open()) return;
        // The card gets the event before it is told to close.
        _card->swallow(e);
        _card->close();
    }

private:
    // A pointer back to the card that holds this widget as a child; the veil does not own it.
    ControlCard* _card;
};

// The card itself with all six panels; a press on it closes the card like one on the veil.
class ControlCard::Face : public engine::Widget {
public:
    explicit Face(ControlCard* card) : engine::Widget("Card"), _card(card) {
        mouse_mode = engine::MouseMode::BLOCK;
        custom_min_size = CARD;
        engine::Resources& res = engine::Resources::global();
        // A picture that does not exist is stored as a null entry. The card still works without
        // it: picture draws nothing there and has returns false.
        for (const Art* a : {&IDLE, &WALK, &GUARD, &BOTTLE})
            _tex[a->path] = res.exists(a->path) ? res.load_texture(a->path) : nullptr;
    }

    // True only when the path was listed, its texture loaded and it has some width, the same test
    // picture makes before drawing.
    bool has(const char* path) const {
        const auto it = _tex.find(path);
        return it != _tex.end() && it->second && it->second->width() > 0;
    }

    void on_widget_input(const engine::InputEvent& e) override {
        if (e.kind != engine::InputEventKind::MOUSE_BUTTON) return;
        accept_event();
        if (!e.pressed || !_card->is_open()) return;
        _card->swallow(e);
        _card->close();
    }

    void draw(Canvas& cv) override {
        engine::BoxStyle card;
        card.background = PAPER;
        card.set_border_width(2.0f);
        card.border_color = CARD_EDGE;
        card.corner_radius = 12.0f;
        card.shadow_size = 10.0f;
        card.shadow_color = Color{0.0f, 0.0f, 0.0f, 0.25f};
        card.shadow_offset = {0.0f, 4.0f};
        // Painting order matters: the card first, then all the frames, then the panels' contents
        // on top.
        engine::draw_box(cv, local_rect(), card);
        for (const Rect& f : FRAMES)
            frame(cv, f);
        // Panels receive only the corner of their frame, so changing a frame's size neither scales
        // nor recentres what is inside it.
        move(cv, FRAMES[0].position);
        throw_panel(cv, FRAMES[1].position);
        dash(cv, FRAMES[2].position);
        enemy(cv, FRAMES[3].position);
        door(cv, FRAMES[4].position);
        recipes(cv, FRAMES[5].position);
    }

private:
    static void frame(Canvas& cv, const Rect& r) {
        engine::BoxStyle s;
        s.background = FRAME_BG;
        s.set_border_width(1.0f);
        // Set after the common width, so that the left edge keeps its thicker 4 px.
        s.border_left = 4.0f;
        s.border_color = FRAME_EDGE;
        s.corner_radius = 10.0f;
        engine::draw_box(cv, r, s);
    }

    // Draws an art picture fitted whole (aspect kept) into the box centred on c.
    void picture(Canvas& cv, const Art& art, Vec2 c, Vec2 box, float alpha = 1.0f, bool mirror = false,
                 float turn = 0.0f) const {
        const auto it = _tex.find(art.path);
        // Leaving here also keeps a texture without width away from the division below.
        if (it == _tex.end() || !it->second || it->second->width() <= 0) return; // an empty box
        const auto& tex = it->second;
        const Rect src = art.region.value_or(
            Rect{{}, {static_cast<float>(tex->width()), static_cast<float>(tex->height())}});
        // The smaller ratio makes both sides fit: a 100 by 200 source in a 58 by 96 box gives
        // min(0.58, 0.48), so it is shown at 48 by 96. Small sources are enlarged in the same way.
        const float k = std::min(box.x / src.size.x, box.y / src.size.y);
        const Vec2 shown = src.size * k;
        Rect from = src;
        // A negative width reads the source from right to left, so the start has to move to the
        // right edge first: x 10 and width 40 become x 50 and width -40.
        if (mirror) {
            from.position.x += from.size.x;
            from.size.x = -from.size.x;
        }
        // The picture is drawn centred on the origin, so it turns about its own middle, which
        // lands on c. The reset afterwards lets the following shapes use plain face coordinates
        // again.
        cv.set_transform(c, turn);
        cv.image_rect(tex, Rect{shown * -0.5f, shown}, from, Color{1.0f, 1.0f, 1.0f, alpha});
        cv.reset_transform();
    }

    void move(Canvas& cv, Vec2 o) {
        const float s = 34.0f;
        const Vec2 up{o.x + 74.0f, o.y + 68.0f};
        // Each pair is a key's centre and the direction of the sign on it. Centres 38 px apart
        // with 34 px caps leave 4 px gaps.
        const std::array<std::pair<Vec2, Vec2>, 4> keys{{
            {up, {0.0f, -1.0f}},
            {up + Vec2{-38.0f, 38.0f}, {-1.0f, 0.0f}},
            {up + Vec2{0.0f, 38.0f}, {0.0f, 1.0f}},
            {up + Vec2{38.0f, 38.0f}, {1.0f, 0.0f}},
        }};
        for (const auto& [c, d] : keys) {
            key_cap(cv, Rect{c - Vec2{s, s} * 0.5f, {s, s}});
            direction(cv, c, d, INK);
        }
        const Vec2 hc{o.x + 205.0f, o.y + 104.0f};
        picture(cv, IDLE, hc, {58.0f, 96.0f});
        // The arrows start 54 px above and below and 34 px to the sides, just clear of the 58 by
        // 96 box that holds the picture.
        arrow(cv, hc + Vec2{0.0f, -54.0f}, hc + Vec2{0.0f, -84.0f}, INK);
        arrow(cv, hc + Vec2{0.0f, 54.0f}, hc + Vec2{0.0f, 84.0f}, INK);
        arrow(cv, hc + Vec2{-34.0f, 0.0f}, hc + Vec2{-60.0f, 0.0f}, INK);
        arrow(cv, hc + Vec2{34.0f, 0.0f}, hc + Vec2{60.0f, 0.0f}, INK);
    }

    void throw_panel(Canvas& cv, Vec2 o) {
        const std::array<Color, 3> paints{RED, BLUE, YELLOW};
        for (int i = 0; i < 4; ++i) {
            const Vec2 c{o.x + 82.0f + 36.0f * static_cast<float>(i), o.y + 38.0f};
            key_cap(cv, Rect{c - Vec2{13.0f, 12.0f}, {26.0f, 24.0f}});
            // The first three caps show a paint; the fourth has no colour, so it gets a small
            // outlined capsule with a short bar inside.
            if (i < 3) {
                dot(cv, c, 6.0f, paints[static_cast<size_t>(i)]);
            } else {
                outline(cv, Rect{c - Vec2{5.0f, 8.0f}, {10.0f, 16.0f}}, INK, 5.0f, 1.5f);
                rounded(cv, Rect{c - Vec2{1.5f, 6.0f}, {3.0f, 7.0f}}, INK, 1.5f);
            }
        }
        // The mouse: the left button holds the red paint.
        const Rect m{{o.x + 44.0f, o.y + 98.0f}, {42.0f, 60.0f}};
        rounded(cv, m, KEY_EDGE, 20.0f);
        // The same shape shrunk by 2 px on each side leaves the darker one as an outline. The
        // radius drops by 2 as well, so the corners stay parallel.
        rounded(cv, m.grow(-2.0f), MOUSE_BODY, 18.0f);
        const float mid = m.position.x + m.size.x * 0.5f;
        const float split = m.position.y + 24.0f;
        // The outer points follow the body's rounded corner, so the button's colour stays inside
        // the outline. They depend on the body's size and radius and have to change with them.
        const std::array<Vec2, 6> left_btn{Vec2{mid - 1.0f, m.position.y + 2.0f},
                                           Vec2{mid - 1.0f, split},
                                           Vec2{m.position.x + 2.0f, split},
                                           Vec2{m.position.x + 2.5f, m.position.y + 14.0f},
                                           Vec2{m.position.x + 7.0f, m.position.y + 5.5f},
                                           Vec2{mid - 8.0f, m.position.y + 2.2f}};
        fill(cv, left_btn, RED);
        // The left button mirrored about mid, listed in the opposite order so that both polygons
        // wind the same way.
        const std::array<Vec2, 6> right_btn{Vec2{mid + 1.0f, m.position.y + 2.0f},
                                            Vec2{mid + 8.0f, m.position.y + 2.2f},
                                            Vec2{m.position.x + m.size.x - 7.0f, m.position.y + 5.5f},
                                            Vec2{m.position.x + m.size.x - 2.5f, m.position.y + 14.0f},
                                            Vec2{m.position.x + m.size.x - 2.0f, split},
                                            Vec2{mid + 1.0f, split}};
        fill(cv, right_btn, KEY_BG);
        cv.line({mid, m.position.y + 2.0f}, {mid, split}, KEY_EDGE, 1.5f);
        cv.line({m.position.x + 2.0f, split}, {m.position.x + m.size.x - 2.0f, split}, KEY_EDGE, 1.5f);
        // The tip ends about 25 px from the centre of the blot, whose radius is 18, so a small gap
        // remains between them.
        arc_arrow(cv, {m.position.x + m.size.x + 8.0f, m.position.y + 10.0f}, {o.x + 196.0f, o.y + 150.0f},
                  30.0f, INK);
        splat(cv, {o.x + 218.0f, o.y + 162.0f}, 18.0f, RED);
    }

    void dash(Canvas& cv, Vec2 o) {
        const Rect shift{{o.x + 22.0f, o.y + 40.0f}, {56.0f, 30.0f}};
        key_cap(cv, shift);
        // Raised 2 px from the middle of the cap to make room for the bar under the sign.
        const Vec2 sc = shift.position + shift.size * 0.5f - Vec2{0.0f, 2.0f};
        const std::array<Vec2, 7> up_sign{
            sc + Vec2{0.0f, -9.0f}, sc + Vec2{8.0f, -1.0f},  sc + Vec2{3.5f, -1.0f}, sc + Vec2{3.5f, 5.0f},
            sc + Vec2{-3.5f, 5.0f}, sc + Vec2{-3.5f, -1.0f}, sc + Vec2{-8.0f, -1.0f}};
        fill(cv, up_sign, INK);
        bar(cv, sc + Vec2{-4.0f, 8.0f}, 8.0f, INK);
        const Rect space{{o.x + 22.0f, o.y + 92.0f}, {96.0f, 30.0f}};
        key_cap(cv, space);
        // Centred on the key: 20 px on the left, 56 px of bar and 20 px on the right make up its
        // 96 px.
        bar(cv, space.position + Vec2{20.0f, 17.0f}, 56.0f, MUTED);

        const Vec2 hc{o.x + 200.0f, o.y + 112.0f};
        const float tilt = 12.0f * PI / 180.0f;
        // The streaks have their wide ends towards the figure and taper off to the left, so the
        // motion reads as going right.
        streak(cv, {o.x + 140.0f, o.y + 96.0f}, 34.0f, 6.0f, faded(MUTED, 0.45f));
        streak(cv, {o.x + 146.0f, o.y + 116.0f}, 44.0f, 7.0f, faded(MUTED, 0.58f));
        streak(cv, {o.x + 140.0f, o.y + 136.0f}, 30.0f, 5.0f, faded(MUTED, 0.34f));
        // A fainter, slightly smaller copy 22 px to the left serves as an afterimage. It is drawn
        // first so that the solid figure covers it.
        picture(cv, WALK, hc - Vec2{22.0f, 0.0f}, {88.0f, 148.0f}, 0.3f, true, tilt);
        picture(cv, WALK, hc, {94.0f, 158.0f}, 1.0f, true, tilt);
        dot(cv, {o.x + 178.0f, o.y + 188.0f}, 3.0f, MUTED, false);
        dot(cv, {o.x + 166.0f, o.y + 184.0f}, 2.2f, MUTED, false);
    }

    void enemy(Canvas& cv, Vec2 o) {
        // One centre line for the whole panel, which reads from left to right: the bottle, the
        // guard hit by paint, then the same guard almost gone.
        const float cy = o.y + 74.0f;
        picture(cv, BOTTLE, {o.x + 58.0f, cy}, {58.0f, 72.0f});
        arrow(cv, {o.x + 98.0f, cy}, {o.x + 148.0f, cy}, MUTED);
        const Vec2 guard{o.x + 196.0f, cy};
        picture(cv, GUARD, guard, {52.0f, 88.0f});
        splat(cv, guard + Vec2{2.0f, 6.0f}, 17.0f, faded(RED, 0.8f));
        arrow(cv, {o.x + 244.0f, cy}, {o.x + 330.0f, cy}, MUTED);
        const Vec2 ghost{o.x + 382.0f, cy};
        // The same picture and box as before at 0.22 opacity, so only the fading differs between
        // the two guards.
        picture(cv, GUARD, ghost, {52.0f, 88.0f}, 0.22f);
        for (int i = 0; i < 3; ++i)
            dot(cv, ghost + Vec2{24.0f + 7.0f * static_cast<float>(i), -36.0f - 7.0f * static_cast<float>(i)},
                2.2f, MUTED, false);
        bar(cv, {ghost.x - 32.0f, cy + 50.0f}, 64.0f, faded(MUTED, 0.35f));
    }

    void door(Canvas& cv, Vec2 o) {
        const float cy = o.y + 80.0f;
        picture(cv, IDLE, {o.x + 50.0f, cy}, {44.0f, 74.0f});
        // The floor line lies 3 px below the figure's box, which ends 37 px under the centre line.
        bar(cv, {o.x + 30.0f, cy + 40.0f}, 210.0f, faded(MUTED, 0.45f));
        arrow(cv, {o.x + 88.0f, cy}, {o.x + 228.0f, cy}, INK, 3.5f);
        // The wall with its open doorway, the leaf swung out to the right.
        const Rect wall{{o.x + 262.0f, o.y + 14.0f}, {22.0f, 128.0f}};
        cv.rect(wall, WALL);
        for (int i = 0; i < 4; ++i) {
            const float y = wall.position.y + 12.0f + 34.0f * static_cast<float>(i);
            // The four lines fall 12, 46, 80 and 114 px down the wall. The middle two would cross
            // the opening and are skipped; the last sits right at its lower edge.
            if (y > wall.position.y + 34.0f && y < wall.position.y + 112.0f) continue; // the doorway
            cv.rect(Rect::from_xywh(wall.position.x + 4.0f, y, 14.0f, 2.0f), MORTAR);
        }
        const Rect gap{{wall.position.x + 3.0f, wall.position.y + 40.0f}, {16.0f, 74.0f}};
        // The opening's rectangle starts 8 px lower, and a circle of radius 8, half the opening's
        // width, fills the top as a round arch.
        cv.rect(Rect{gap.position + Vec2{0.0f, 8.0f}, gap.size - Vec2{0.0f, 8.0f}}, OPENING);
        cv.circle(gap.position + Vec2{8.0f, 8.0f}, 8.0f, OPENING);
        const float hx = wall.position.x + wall.size.x;
        // The hinge side is 72 px tall and the free side 88, which makes the leaf look swung
        // towards the viewer.
        const std::array<Vec2, 4> leaf{
            Vec2{hx, gap.position.y + 2.0f}, Vec2{hx + 30.0f, gap.position.y - 8.0f},
            Vec2{hx + 30.0f, gap.position.y + gap.size.y + 6.0f}, Vec2{hx, gap.position.y + gap.size.y}};
        fill(cv, leaf, LEAF);
        cv.polyline(leaf, LEAF_EDGE, 1.5f, true);
        cv.circle({hx + 23.0f, gap.position.y + gap.size.y * 0.5f}, 2.6f, KNOB);
        chevron(cv, {o.x + 346.0f, cy}, faded(INK, 0.8f));
        // The second chevron is fainter, so the pair fades in the direction of travel.
        chevron(cv, {o.x + 370.0f, cy}, faded(INK, 0.45f));
    }

    void recipes(Canvas& cv, Vec2 o) {
        const float cy = o.y + 75.0f;
        struct Eq {
            Color a, b, out;
        };
        // Each row holds two paints and their result. The result is listed, not computed, so it
        // has to be kept in line with the game's mixing rules by hand.
        const std::array<Eq, 3> eqs{{{RED, BLUE, PURPLE}, {BLUE, YELLOW, GREEN}, {RED, YELLOW, CARAMEL}}};
        for (int i = 0; i < 3; ++i) {
            // Sums stand 240 px apart. Each reaches from 83 px left of cx to 77 px right of it,
            // which leaves 80 px between neighbours.
            const float cx = o.x + 100.0f + 240.0f * static_cast<float>(i);
            const Eq& e = eqs[static_cast<size_t>(i)];
            dot(cv, {cx - 70.0f, cy}, 13.0f, e.a);
            plus(cv, {cx - 45.0f, cy}, MUTED);
            dot(cv, {cx - 20.0f, cy}, 13.0f, e.b);
            arrow(cv, {cx + 2.0f, cy}, {cx + 40.0f, cy}, MUTED, 2.5f);
            dot(cv, {cx + 64.0f, cy}, 13.0f, e.out);
        }
        // The sum of three paints has its own layout, with smaller dots and tighter steps of 21
        // px, so that five signs fit before the arrow. Its larger result dot sets it apart.
        const float cx = o.x + 812.0f;
        dot(cv, {cx - 106.0f, cy}, 11.0f, RED);
        plus(cv, {cx - 85.0f, cy}, MUTED);
        dot(cv, {cx - 64.0f, cy}, 11.0f, BLUE);
        plus(cv, {cx - 43.0f, cy}, MUTED);
        dot(cv, {cx - 22.0f, cy}, 11.0f, YELLOW);
        arrow(cv, {cx - 6.0f, cy}, {cx + 26.0f, cy}, MUTED, 2.5f);
        dot(cv, {cx + 46.0f, cy}, 15.0f, VOID);
    }

    ControlCard* _card;
    // Keyed by picture path; a null value marks a missing file. The transparent comparison lets
    // find take a plain C string without building a std::string.
    std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> _tex;
};

ControlCard::ControlCard() : Overlay(LAYER, "ControlCard") {
    // The veil is added before the face, so the face comes later among the children and lies over
    // it.
    _veil = add_child(std::make_unique<Veil>(this));
    _face = add_child(std::make_unique<Face>(this));
    set_dimmer(_veil);
    set_root_element(_face);
    // Both parts start hidden; building the card does not show it.
    _veil->visible = false;
    _face->visible = false;
}

ControlCard::~ControlCard() = default;

void ControlCard::on_enter() {
    Overlay::on_enter();
    // Laid out once: centred on the screen as it is now.
    Rect view{{}, {engine::Viewport::DESIGN_WIDTH, engine::Viewport::DESIGN_HEIGHT}};
    if (tree()) view = tree()->service<engine::Viewport>().view_rect();
    // Half of the spare space goes on each side: a view 1280 px wide with a card of 1000 would
    // leave 140 px left and right. The view's own position is added because it need not start at
    // zero.
    _face->set_rect(Rect{view.position + (view.size - CARD) * 0.5f, CARD});
    fit_dimmer();
}

void ControlCard::update(double) {
    // Only the veil follows a change of view; the card keeps the place it was given on entry.
    fit_dimmer();
}

void ControlCard::fit_dimmer() {
    Rect view{{}, {engine::Viewport::DESIGN_WIDTH, engine::Viewport::DESIGN_HEIGHT}};
    if (tree()) view = tree()->service<engine::Viewport>().view_rect();
    _veil->set_rect(view);
}

Rect ControlCard::card_rect() const {
    return _face->rect();
}

bool ControlCard::has_art(const char* path) const {
    return _face->has(path);
}

} // namespace game
