/*
 * Turns touches into a move stick, a fire button that doubles as an aim stick, and a row of plain
 * buttons, and draws them all. On touch down a finger that lands on a control joins the move, pad
 * or button group, and that group decides what its later drags and its lift do. Throw and dash go
 * out as pressed input actions, pause as a deferred ui_cancel, and colour and weapon straight to
 * the heroine through TouchOperable. release_all() drops everything held on pause, focus loss or
 * exit. After a change _sync_painter() copies the state to the painter, which redraws the sticks
 * each time but keeps the buttons' geometry cached.
 */
#include "src/mobile/touch_controls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/render/canvas.h"
#include "engine/render/viewport.h"
#include "src/core/paint_color.h"
#include "src/mobile/touch_operable.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Shortens a longer vector to length 1 and leaves shorter ones as they are: (3,4) becomes
// (0.6,0.8), while (0.3,0) stays.
Vec2 at_most_one(Vec2 v) {
    const float len = v.length();
    return len > 1.0f ? v / len : v;
}

Color with_alpha(Color c, float a) {
    c.a = a;
    return c;
}

std::string vec_text(Vec2 v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%.2f,%.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return buf;
}

// Positions are logged as whole pixels, cut toward zero.
int px(float v) {
    return static_cast<int>(v);
}

// Text beyond 255 bytes is cut. The arguments go to snprintf as they are, so a std::string must be
// passed as c_str().
std::string printf_text(const char* format, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

// Callers build the line before this check, so the formatting runs even with the log switched off.
void touch_log(const std::string& line) {
    if (TouchControls::TOUCH_LOG) engine::log_line(line);
}

} // namespace

// --- the stick state ---------------------------------------------------------------------------

void TouchControls::set_move(bool active, Vec2 value) {
    _move_active = active;
    _move_vector = active ? at_most_one(value) : Vec2{};
}

// The stick value is kept even when held is false, unlike set_move(), which zeroes its vector when
// inactive.
void TouchControls::set_aim(bool held, Vec2 stick) {
    _aim_held = held;
    _aim_stick = at_most_one(stick);
}

void TouchControls::reset() {
    _move_active = false;
    _move_vector = {};
    _aim_held = false;
    _aim_stick = {};
}

// Keeps the direction and reshapes the length: nothing below DEAD, full at MOVE_FULL, and a power
// curve between that lifts small pushes. Halfway between the two, k is 0.5 and the result is about
// 0.64.
Vec2 TouchControls::move_curve(Vec2 raw) {
    const float l = raw.length();
    if (l < DEAD) return {};
    const float k = std::clamp((l - DEAD) / (MOVE_FULL - DEAD), 0.0f, 1.0f);
    return raw / l * std::pow(k, 0.65f);
}

// --- the layer ---------------------------------------------------------------------------------

TouchControls::TouchControls() : engine::ScreenLayer(LAYER, "TouchControls") {
    // Updates must keep running in a paused tree, since update() is where the pause is noticed and
    // the controls are hidden.
    set_pause_rule(engine::PauseRule::Always);
}

TouchControls::~TouchControls() = default;

void TouchControls::on_enter() {
    engine::ScreenLayer::on_enter();
    set_name("TouchControls");
    reset();
    _layout();
    // The painter is made once; entering the tree again reuses it if it is still alive.
    if (!_painter.alive()) {
        auto painter = std::make_unique<TouchPainter>();
        painter->move_radius = MOVE_R;
        painter->aim_radius = AIM_R;
        _painter = add_child(std::move(painter));
    }
    // Read from the tree now, so that entering an already paused tree does not count as a change
    // in update().
    _was_paused = tree() && tree()->is_paused();
    _sync_painter();
}

void TouchControls::on_exit() {
    release_all();
}

void TouchControls::on_notice(int what) {
    // The lift of a finger may not arrive once the app is in the background, which would leave
    // throw or dash pressed.
    if (what == NOTICE_APP_PAUSED || what == NOTICE_FOCUS_OUT) release_all();
}

float TouchControls::_view_width() const {
    if (!tree()) return REF_W;
    return tree()->service<engine::Viewport>().view_rect().size.x;
}

void TouchControls::_layout() {
    const float w = _view_width();
    // Called on every update, but does its work only when the view's width has changed.
    if (std::abs(w - _layout_w) < 1e-3f) return;
    _layout_w = w;
    // Zero at the reference width; a view 200 units wider moves each button right by 200 *
    // WIDE_SHIFT.
    const float dx = (w - REF_W) * WIDE_SHIFT;
    // Starts again from the constant layout, so repeated width changes do not add up their shifts.
    _buttons.assign(BUTTONS.begin(), BUTTONS.end());
    for (TouchButton& b : _buttons)
        b.center.x += dx;
    if (TouchPainter* p = _painter.get()) p->buttons = _buttons;
}

engine::Node* TouchControls::_heroine() const {
    return tree() ? tree()->first_in_group("player") : nullptr;
}

TouchOperable* TouchControls::_operable() const {
    return dynamic_cast<TouchOperable*>(_heroine());
}

void TouchControls::update(double dt) {
    const bool paused = tree() && tree()->is_paused();
    if (paused != _was_paused) {
        _was_paused = paused;
        // handle_touch() ignores events during a pause, so a finger lifted then would go unseen;
        // its actions are released up front.
        if (paused) release_all();
    }
    if (TouchPainter* p = _painter.get()) p->visible = !paused;
    _layout();
    _poll_heroine();
    _perf(dt);
}

// Copies what the buttons show from the heroine to the painter. Without TouchOperable, or where it
// gives no answer, the defaults are no chosen colour (-1), all colours unlocked and one weapon,
// which leaves the weapon button faint.
void TouchControls::_poll_heroine() {
    TouchPainter* p = _painter.get();
    engine::Node* hero = _heroine();
    if (!p || !hero) return;
    const TouchOperable* op = dynamic_cast<const TouchOperable*>(hero);
    const int cur = op ? op->touch_color_index().value_or(-1) : -1;
    std::array<bool, 3> unlocked{true, true, true};
    for (int i = 0; i < 3; ++i)
        unlocked[static_cast<size_t>(i)] = op ? op->touch_color_unlocked(i).value_or(true) : true;
    const bool ready = (op ? op->touch_weapon_count().value_or(1) : 1) > 1;
    if (cur != p->color_index || unlocked != p->unlocked || ready != p->weapon_ready) {
        p->color_index = cur;
        p->unlocked = unlocked;
        p->weapon_ready = ready;
    }
}

void TouchControls::_perf(double dt) {
    _since_perf += dt;
    if (_since_perf < PERF_EVERY) return;
    // Set to 0 instead of reduced by PERF_EVERY, so after a long frame there is one line and no
    // burst to catch up.
    _since_perf = 0.0;
    const engine::PerfCounters& pc = engine::App::perf();
    const int nodes = tree() ? static_cast<int>(tree()->node_count()) : static_cast<int>(pc.node_count);
    touch_log(printf_text("[PERF] fps=%d draw=%d nodes=%d proc=%.2fms phys=%.2fms", static_cast<int>(pc.fps),
                          pc.draw_calls, nodes, pc.update_ms, pc.physics_ms));
}

void TouchControls::on_unhandled_input(const engine::InputEvent& event) {
    handle_touch(event);
}

void TouchControls::handle_touch(const engine::InputEvent& event) {
    if (tree() && tree()->is_paused()) return;
    if (event.kind == engine::InputEventKind::TOUCH) {
        if (event.pressed)
            _touch_down(event.finger, event.position);
        else
            _touch_up(event.finger);
    } else if (event.kind == engine::InputEventKind::DRAG) {
        _drag(event.finger, event.position);
    }
}

void TouchControls::_touch_down(int finger, Vec2 p) {
    bool taken = false;
    for (int i = 0; i < static_cast<int>(_buttons.size()) && !taken; ++i) {
        const TouchButton& b = _buttons[static_cast<size_t>(i)];
        // The touch area is the drawn radius times HIT_K. Where two areas overlap, the button that
        // comes first in the list takes the touch.
        if (p.distance_to(b.center) > b.radius * HIT_K) continue;
        taken = true;
        if (i == FIRE) {
            _pad_fingers[finger] = i;
            _fire(i);
            // The aim stick is centred on the button, not on the finger, so a touch off its middle
            // has no effect on the aim until the finger drags.
            _pad_center = b.center;
            _aim_held = true;
            _debug = printf_text("开火摇杆 @(%d,%d) aim=%s", px(p.x), px(p.y), vec_text(_aim_stick).c_str());
        } else {
            _button_fingers[finger] = i;
            // Written before _fire(), which appends its outcome to this text.
            _debug = printf_text("按钮#%d %s", i, b.glyph);
            _fire(i);
        }
    }
    if (!taken) {
        // The move stick has no fixed place: it is centred where the finger lands in the left
        // half, so its vector is zero until the first drag.
        if (p.x < _view_width() * 0.5f) {
            _move_fingers.insert(finger);
            _move_center = p;
            _move_knob = {};
            _move_active = true;
            _move_vector = {};
            const bool throwing = tree() && tree()->service<engine::Input>().is_held("throw");
            _debug =
                printf_text("移动摇杆 @(%d,%d)", px(p.x), px(p.y)) + (throwing ? " throw=ON" : " throw=off");
        } else {
            _debug = "右半屏空白（瞄准请用开火摇杆）";
        }
    }
    touch_log(printf_text("[TOUCH] down id=%d pos=(%d,%d) → ", finger, px(p.x), px(p.y)) + _debug);
    _sync_painter();
}

void TouchControls::_fire(int index) {
    switch (index) {
    case FIRE:
        _press("throw");
        return;
    case DASH:
        _press("dash");
        return;
    case PAUSE:
        // Injected after the touch that asked for it is done, never inside it.
        if (tree() && !_cancel_queued) {
            // Further taps before the deferred call runs add nothing, so they give a single
            // ui_cancel.
            _cancel_queued = true;
            tree()->defer(this, [this] {
                _cancel_queued = false;
                engine::Input& in = tree()->service<engine::Input>();
                in.feed_event(engine::InputEvent::make_action("ui_cancel", true, 1.0f));
                in.feed_event(engine::InputEvent::make_action("ui_cancel", false, 0.0f));
            });
        }
        return;
    default:
        break;
    }
    engine::Node* hero = _heroine();
    if (!hero) {
        _debug += " ✗找不到玩家";
        return;
    }
    TouchOperable* op = dynamic_cast<TouchOperable*>(hero);
    const bool is_color = index >= C1 && index <= C3;
    if (is_color) {
        // Relies on C1 to C3 being consecutive: they map to colours 0 to 2. An index that reaches
        // this point outside that range cycles the weapon.
        const int c = index - C1;
        // Only a definite false refuses the colour. No answer falls through to
        // touch_choose_color(), in line with _poll_heroine(), which shows such a colour as
        // unlocked.
        if (op && op->touch_color_unlocked(c) == std::optional<bool>(false)) {
            _debug += printf_text(" ✗第%d色还没解锁", c + 1);
            return;
        }
        if (!op || !op->touch_choose_color(c)) {
            _debug += " ✗玩家无方法 choose_color";
            return;
        }
    } else if (!op || !op->touch_cycle_weapon()) {
        _debug += " ✗玩家无方法 cycle_weapon";
        return;
    }
    if (const auto cur = op->touch_color_index()) _debug += printf_text(" → 当前色 %d", *cur);
}

void TouchControls::_press(const char* action) {
    if (!tree()) return;
    tree()->service<engine::Input>().press(action, 1.0f);
    // Remembered so that _release() and release_all() let go only of actions pressed from here.
    _pressed.insert(action);
}

void TouchControls::_release(const char* action) {
    if (!tree()) return;
    // erase() returns 0 for an action no longer in the set, so a lift after release_all() does not
    // send a second release.
    if (_pressed.erase(action)) tree()->service<engine::Input>().release(action);
}

void TouchControls::_drag(int finger, Vec2 p) {
    if (_pad_fingers.count(finger)) {
        // The offset in units of the stick's radius, capped at 1: a finger half of AIM_R to the
        // right gives (0.5,0), one twice AIM_R away gives (1,0).
        const Vec2 raw = at_most_one((p - _pad_center) / AIM_R);
        // Inside the dead zone the last aim is kept, not zeroed, so a finger coming back to the
        // middle does not lose its direction.
        if (raw.length() > AIM_DEAD) {
            _aim_stick = raw;
            _sync_painter();
        }
        return;
    }
    if (!_move_fingers.count(finger)) return;
    const Vec2 raw = at_most_one((p - _move_center) / MOVE_R);
    // The knob follows the finger itself, while the movement vector goes through the curve; the
    // two lengths differ on purpose of display and control.
    _move_knob = raw;
    _move_vector = move_curve(raw);
    const int dir = raw.x >= 0.0f ? 1 : -1;
    // Logged only when the horizontal side changes, with 0 counted as right, so a long drag does
    // not fill the log.
    if (dir != _last_move_dir) {
        _last_move_dir = dir;
        touch_log("[TOUCH] move 换向 → raw=" + vec_text(raw) + " applied=" + vec_text(_move_vector));
    }
    _sync_painter();
}

void TouchControls::_touch_up(int finger) {
    if (_pad_fingers.erase(finger)) {
        _release("throw");
        // Only the held flag drops; _aim_stick keeps its last direction until reset() or a new
        // drag.
        _aim_held = false;
    } else if (auto it = _button_fingers.find(finger); it != _button_fingers.end()) {
        // Dash is the one button here that stays pressed with the finger. Colour, weapon and pause
        // did their work on touch down.
        if (it->second == DASH) _release("dash");
        _button_fingers.erase(it);
    } else if (_move_fingers.erase(finger)) {
        _move_active = false;
        _move_vector = {};
        _move_knob = {};
    }
    _sync_painter();
}

// Releases the actions first, while _pressed still names them, then forgets all fingers. A finger
// still resting on the screen belongs to no group afterwards, so its drags and its lift do nothing
// until it touches down again.
void TouchControls::release_all() {
    if (tree()) {
        engine::Input& in = tree()->service<engine::Input>();
        for (const std::string& a : _pressed)
            in.release(a);
    }
    _pressed.clear();
    _button_fingers.clear();
    _pad_fingers.clear();
    _move_fingers.clear();
    _move_knob = {};
    reset();
    _debug.clear();
    _sync_painter();
}

void TouchControls::_sync_painter() {
    TouchPainter* p = _painter.get();
    if (!p) return;
    p->buttons = _buttons;
    p->move = {_move_center, _move_knob, _move_active};
    p->aim = {_pad_center, _aim_stick, _aim_held};
    // Rebuilt from the button fingers alone; a finger on fire sits in _pad_fingers and is not part
    // of this set.
    p->held.clear();
    for (const auto& [finger, index] : _button_fingers)
        p->held.insert(index);
}

// --- the painter -------------------------------------------------------------------------------

TouchPainter::TouchPainter() : engine::Drawable("TouchPainter") {}

// Gathers the values that can change how the buttons look. Anything new that _draw_button() reads
// and that can vary must be added here, or the cached picture stays out of date.
TouchPainter::ButtonsKey TouchPainter::_key() const {
    ButtonsKey k;
    for (const TouchButton& b : buttons)
        k.centers.push_back(b.center);
    k.held = held;
    k.color_index = color_index;
    k.unlocked = unlocked;
    k.weapon_ready = weapon_ready;
    return k;
}

// The sticks move with the finger and are drawn directly, under the buttons. The buttons are
// recorded into a canvas of their own and rebuilt only when the key differs; otherwise their
// stored triangles are drawn again.
void TouchPainter::draw(engine::Canvas& canvas) {
    _draw_stick(canvas, move, move_radius);
    _draw_stick(canvas, aim, aim_radius);
    ButtonsKey key = _key();
    if (!_buttons_cache || !(key == _cached_key)) {
        if (!_buttons_cache) _buttons_cache = std::make_unique<engine::Canvas>();
        _buttons_cache->clear();
        _buttons_cache->begin_item(nullptr, engine::Affine2::identity(), Color::white(), nullptr);
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
            _draw_button(*_buttons_cache, i, buttons[static_cast<size_t>(i)]);
        _cached_key = std::move(key);
    }
    if (!_buttons_cache->vertices().empty()) canvas.triangles(_buttons_cache->vertices());
}

namespace {

// A plate under a ring of the same segment count: the ring covers its edge, so the plate needs no
// soft rim of its own, and a plain fan costs a third of an anti-aliased disc.
void plate(engine::Canvas& canvas, Vec2 c, float r, int segments, Color color) {
    std::vector<engine::CanvasVertex> v;
    // Three vertices per segment, since each triangle repeats the centre: 44 segments make 132.
    v.reserve(static_cast<size_t>(segments) * 3);
    Vec2 prev = c + Vec2{r, 0.0f};
    for (int i = 1; i <= segments; ++i) {
        // The modulo brings the last point back to angle 0 exactly, so the fan closes on its first
        // point without a rounding gap.
        const Vec2 next = c + Vec2::from_angle(2.0f * PI * static_cast<float>(i % segments) / segments) * r;
        v.push_back({c, {}, color});
        v.push_back({prev, {}, color});
        v.push_back({next, {}, color});
        prev = next;
    }
    canvas.triangles(v);
}

} // namespace

void TouchPainter::_draw_stick(engine::Canvas& canvas, const Stick& s, float radius) const {
    if (!s.shown) return;
    plate(canvas, s.center, radius, 56, STICK_BASE);
    // 57 points span 56 segments, which matches the plate beneath so that their edges coincide.
    canvas.arc(s.center, radius, 0.0f, 2.0f * PI, 57, RING, 2.0f);
    // The offset is in units of the radius, so at full length 1 the knob's centre lies on the
    // ring.
    const Vec2 knob = s.center + s.offset * radius;
    plate(canvas, knob, 0.42f * radius, 40, PLATE);
    canvas.arc(knob, 0.42f * radius, 0.0f, 2.0f * PI, 41, RING, 2.0f);
}

namespace {

void strike(engine::Canvas& canvas, Vec2 c, float r) {
    canvas.line(c + Vec2{-0.42f * r, 0.42f * r}, c + Vec2{0.42f * r, -0.42f * r}, TouchPainter::INK, 3.0f);
}

} // namespace

void TouchPainter::_draw_button(engine::Canvas& canvas, int index, const TouchButton& b) const {
    const float r = b.radius;
    const Vec2 c = b.center;
    // Fire does not take the held plate; while it is pressed the aim stick is drawn around its
    // centre instead.
    const bool is_held = index != TouchControls::FIRE && held.count(index) > 0;
    plate(canvas, c, r, 44, is_held ? PLATE_HELD : PLATE);
    canvas.arc(c, r, 0.0f, 2.0f * PI, 45, RING, 2.2f);
    const std::string_view g = b.glyph;
    if (g == "fire") {
        canvas.circle(c + Vec2{0.0f, 0.08f * r}, 0.34f * r, INK);
        const std::array<Vec2, 3> tri{c + Vec2{-0.2244f * r, 0.04f * r}, c + Vec2{0.2244f * r, 0.04f * r},
                                      c + Vec2{0.0f, -0.52f * r}};
        const std::array<Color, 1> ink{INK};
        canvas.polygon(tri, ink);
    } else if (g == "dash") {
        for (const float x : {-0.34f * r, 0.1f * r}) {
            const Vec2 o = c + Vec2{x, 0.0f};
            const std::array<Vec2, 3> chevron{o + Vec2{-0.16f * r, -0.34f * r}, o + Vec2{0.16f * r, 0.0f},
                                              o + Vec2{-0.16f * r, 0.34f * r}};
            canvas.polyline(chevron, INK, 3.4f);
        }
    } else if (g == "c1" || g == "c2" || g == "c3") {
        // The digit gives the colour's index: "c2" yields '2' - '1' = 1, the same numbering that
        // _fire() uses.
        const int ci = g[1] - '1';
        static constexpr std::array<Color, 3> SHOW{PaintColor::SHOW_R, PaintColor::SHOW_Y,
                                                   PaintColor::SHOW_B};
        const bool open = unlocked[static_cast<size_t>(ci)];
        canvas.circle(c, 0.6f * r, with_alpha(SHOW[static_cast<size_t>(ci)], open ? 1.0f : 0.3f));
        if (!open) strike(canvas, c, r);
        // A color_index of -1 matches none of the three, so no button gets the ring of the chosen
        // colour.
        if (ci == color_index) canvas.arc(c, 0.8f * r, 0.0f, 2.0f * PI, 45, with_alpha(INK, 0.85f), 3.4f);
    } else if (g == "weapon") {
        const Color ink = weapon_ready ? INK : with_alpha(INK, 0.3f);
        canvas.arc(c, 0.4f * r, -2.5f, 2.3f, 29, ink, 3.2f);
        // The arrowhead sits where the arc ends, so this angle must stay equal to the arc's end
        // angle of 2.3.
        const Vec2 e = c + Vec2::from_angle(2.3f) * (0.4f * r);
        const std::array<Vec2, 3> head{e + Vec2{-0.02f * r, -0.2f * r}, e + Vec2{0.2f * r, 0.02f * r},
                                       e + Vec2{-0.16f * r, 0.12f * r}};
        const std::array<Color, 1> col{ink};
        canvas.polygon(head, col);
        if (!weapon_ready) strike(canvas, c, r);
    } else if (g == "pause") {
        // Two bars placed evenly about the centre: with r = 50 they run from -14 to -4 and from 4
        // to 14.
        for (const float left : {-0.28f * r, 0.08f * r})
            canvas.rect(engine::Rect::from_xywh(c.x + left, c.y - 0.36f * r, 0.2f * r, 0.72f * r), INK);
    }
}

} // namespace game
