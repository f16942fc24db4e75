/*
 * Builds the whole corridor once in begin(), then runs the chase from update(). Each running frame
 * moves the void first, which also sets seg and may catch her; the paint activity, wind, guide and
 * checkpoint steps then work from that new state. A catch stops the run and starts a countdown
 * that ends in _respawn(), while crossing the line ends it through finish(). The step methods read
 * the player without a check, because update() returns early when she is gone. The static
 * functions hold the chase's arithmetic and touch no state, so they can be called without a scene.
 */
#include "src/game/escape_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/physics/static_body.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/environment/escape_mirror_wall.h"
#include "src/environment/escape_obstacle.h"
#include "src/environment/water_puddle.h"
#include "src/environment/wind_vent.h"
#include "src/main/game_trace.h"
#include "src/paint/paint_renderer.h"
#include "src/visual/void_front.h"
#include "src/visual/white_rabbit.h"

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

// Clocks that sum frame times meet their marks within this much, so twelve 1/60-s frames make 0.2 s.
constexpr double TICK_SLACK = 1e-9;

constexpr Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};
constexpr Color SEAM_INK{0.18f, 0.16f, 0.16f, 1.0f};
constexpr Color WIND_MARK{0.2f, 0.3f, 0.5f, 1.0f};

std::string num(int v) {
    return std::to_string(v);
}
std::string num(float v) {
    return std::to_string(static_cast<int>(std::lround(v)));
}
std::string secs(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", t);
    return buf;
}

// The plain paper of one segment, under everything else.
class SegmentPaper : public engine::PlacedNode {
public:
    SegmentPaper() : engine::PlacedNode("Paper") { draw_order = EscapeRun::Z_PAPER; }
    void draw(engine::Canvas& canvas) override {
        canvas.rect(Rect{{}, {EscapeRun::SEG_W, EscapeRun::SEG_H}}, PAPER);
    }
};

// The fold between two pages at a segment's left edge: an ink line with a tick at each end.
class PageSeam : public engine::PlacedNode {
public:
    PageSeam() : engine::PlacedNode("Seam") { draw_order = EscapeRun::Z_SEAM; }
    void draw(engine::Canvas& canvas) override {
        canvas.line({0.0f, 28.0f}, {0.0f, 620.0f}, SEAM_INK.with_alpha(0.55f), 3.0f);
        canvas.line({0.0f, 28.0f}, {16.0f, 28.0f}, SEAM_INK.with_alpha(0.45f), 2.0f);
        // Reaches 16 px to the left, onto the previous page, so the seam's draw order has to stay
        // above that page's paper, backdrop and paint.
        canvas.line({0.0f, 620.0f}, {-16.0f, 620.0f}, SEAM_INK.with_alpha(0.45f), 2.0f);
    }
};

// Three rows of six strokes showing where a vent's air runs, darker and longer downwind.
class WindMarks : public engine::PlacedNode {
public:
    explicit WindMarks(Rect box) : engine::PlacedNode("WindMarks"), _box(box) {
        draw_order = EscapeRun::Z_WIND;
    }
    void draw(engine::Canvas& canvas) override {
        for (float share : {0.24f, 0.5f, 0.76f}) {
            const float y = _box.position.y + _box.size.y * share;
            for (int j = 0; j < 6; ++j) {
                // t runs from 0 to 1 over the six strokes: they start 12 to 192 px into the box,
                // grow from 12 to 30 px long and go from 0.24 to 0.5 in opacity.
                const float t = static_cast<float>(j) / 5.0f;
                const float x = _box.position.x + 12.0f + 180.0f * t;
                canvas.rect(Rect{{x, y - 1.5f}, {12.0f + 18.0f * t, 3.0f}},
                            WIND_MARK.with_alpha(0.24f + 0.26f * t));
            }
        }
    }

private:
    Rect _box;
};

const char* obstacle_kind(EscapeRun::Item k) {
    switch (k) {
    case EscapeRun::Item::ROSE:
        return EscapeObstacle::KIND_ROSE;
    case EscapeRun::Item::CURTAIN:
        return EscapeObstacle::KIND_CURTAIN;
    // Only the three breakable wall kinds are passed in, so this branch stands for BARRIER. A new
    // wall kind needs its own case, or it would become a barrier.
    default:
        return EscapeObstacle::KIND_BARRIER;
    }
}

} // namespace

EscapeRun::EscapeRun() : engine::PlacedNode("EscapeRun") {}

EscapeRun::~EscapeRun() = default;

// --- the maths --------------------------------------------------------------------------------

int EscapeRun::seg_of(float x) {
    // Written as a negation so that NaN also lands in segment 0.
    if (!(x > 0.0f)) return 0;
    const float s = std::trunc(x / SEG_W);
    // The comparison is made in float before the cast, so a huge x cannot overflow the int. An x
    // of 1152 gives 1, and 7000 gives 6, which is held to 5.
    return s >= SEGMENTS_N - 1 ? SEGMENTS_N - 1 : static_cast<int>(s);
}

float EscapeRun::surge_wish(double t, float pulse, bool resting) {
    if (!(pulse > 0.0f) || resting) return 0.0f;
    const double p = pulse;
    // With a pulse of 3 s the surge is wanted in full from 3 s to 6.6 s, then fades in a straight
    // line to nothing at 8.4 s; at 7.5 s the wish is 0.5. It does not repeat until the segment
    // clock is set back.
    if (t > p && t < 2.2 * p) return 1.0f;
    if (t >= 2.2 * p && t < 2.8 * p) return static_cast<float>(1.0 - (t - 2.2 * p) / (0.6 * p));
    return 0.0f;
}

float EscapeRun::ramp_toward(float ramp, float wish, double dt) {
    // A full swing takes 0.9 s, so a 0.09 s frame moves the ramp by 0.1. The min and max below
    // stop it at the wish instead of overshooting.
    const float step = static_cast<float>(dt / RAMP_TIME);
    if (wish > ramp) return std::min(wish, ramp + step);
    return std::max(wish, ramp - step);
}

float EscapeRun::void_factor(const Segment& row, float ramp, bool start_hold, bool rest_hold) {
    // The start hold is tested first because it stops the void entirely, while a rest hold only
    // slows it. Without either, the first segment at ramp 0.5 gives 0.8 + 0.28 * 0.5 = 0.94.
    if (start_hold) return 0.0f;
    if (rest_hold) return row.rest;
    return row.base + (row.peak - row.base) * ramp;
}

float EscapeRun::blue_slow(float b) {
    // No blue gives 1, 0.15 gives 0.81, and anything from 0.3 up gives the full slowing of 0.62,
    // so more paint past that point gains nothing.
    return 1.0f - (1.0f - BLUE_SLOW) * std::min(1.0f, b / BLUE_THRESH);
}

std::array<float, EscapeRun::BLUE_SAMPLES> EscapeRun::blue_sample_ys() {
    std::array<float, BLUE_SAMPLES> ys{};
    for (int k = 0; k < BLUE_SAMPLES; ++k) {
        // The shares 0.1, 0.3, 0.5, 0.7 and 0.9 of the 420 px span give the heights 156, 240, 324,
        // 408 and 492.
        const float t = 0.1f + 0.2f * static_cast<float>(k);
        ys[static_cast<size_t>(k)] = AXIS_Y + (t - 0.5f) * BLUE_SPAN;
    }
    return ys;
}

float EscapeRun::rabbit_lead(float px, float front) {
    // The guide runs further ahead when the void is far and stays closer when it is near. With the
    // void 660 px behind her the lead is 600 * 0.55 = 330 px.
    return std::clamp((px - (front + 60.0f)) * 0.55f, RABBIT_LEAD_MIN, RABBIT_LEAD_MAX);
}

float EscapeRun::rabbit_edge(int s) {
    // The last stop is at 6822, 30 px past the finish line at 6792, so the guide can lead her
    // across it.
    if (s >= SEGMENTS_N - 1) return total_len() - 90.0f;
    return SEG_W * static_cast<float>(s + 1);
}

float EscapeRun::mirror_weight(float dxw) {
    // The weight is 1 level with the mirror and falls off on both sides, faster once it is passed:
    // 0.5 is reached 260 px before it but only 150 px after it.
    if (dxw > 0.0f) return std::clamp(1.0f - dxw / MIRROR_AHEAD, 0.0f, 1.0f);
    return std::clamp(1.0f + dxw / MIRROR_BEHIND, 0.0f, 1.0f);
}

float EscapeRun::zoom_for(float speed, float gap) {
    // Speed adds up to 0.06 and a near void up to 0.07. At 160 px/s with a gap of 210 px the zoom
    // is 1 + 0.03 + 0.035 = 1.065.
    const float z = 1.0f + 0.06f * std::clamp(speed / 320.0f, 0.0f, 1.0f) +
                    0.07f * std::clamp(1.0f - gap / 420.0f, 0.0f, 1.0f);
    return std::min(z, 1.13f);
}

Vec2 EscapeRun::target_for(Vec2 at, Vec2 vel, Vec2 view, float z) {
    // Looks 0.3 s ahead of her: 200 px/s to the right moves the view 60 px on. The height takes
    // only 0.35 of its share, which keeps the view steadier upright.
    const Vec2 lead = vel * 0.3f;
    const float zoom = z > 0.0f ? z : 1.0f;
    const float half_x = view.x * 0.5f / zoom;
    // A view wider than the corridor would give std::clamp a lower bound above the upper one,
    // which is undefined, so that case takes the middle instead. With a view 1152 px wide at zoom
    // 1, x stays within 576 to 6336.
    const float x = half_x * 2.0f >= total_len() ? total_len() * 0.5f
                                                 : std::clamp(at.x + lead.x, half_x, total_len() - half_x);
    // Upright, the corridor is lower than the view at zoom 1: it is followed only while the
    // view fits inside it, else the view stays on the middle line.
    const float half_y = view.y * 0.5f / zoom;
    const float y =
        half_y * 2.0f <= SEG_H ? std::clamp(at.y + 0.35f * lead.y, half_y, SEG_H - half_y) : AXIS_Y;
    return {x, y};
}

// --- building ---------------------------------------------------------------------------------

void EscapeRun::begin(engine::CharacterBody* player, float base_speed) {
    if (_begun) return;
    _begun = true;
    // Set before anything is built, because _place_item() hands this handle to the walls as their
    // chaser.
    _player = engine::Handle<engine::CharacterBody>(player);
    _base_speed = std::max(1.0f, base_speed);
    // Segments come before the items, which look up their segment's paint renderer while being
    // placed.
    for (int i = 0; i < SEGMENTS_N; ++i)
        _build_segment(i);
    for (const Content& c : CONTENT)
        _place_item(c);

    auto front = std::make_unique<VoidFront>();
    front->upstream = -1.0f;
    front->draw_order = Z_VOID;
    // Its 1400-px span is centred on its own y: on the middle line it covers the whole corridor.
    front->position = {0.0f, AXIS_Y};
    _front = add_child(std::move(front));

    place_player({START_X, AXIS_Y});
    // The void starts at 150 - 330 = -180, left of the corridor, and stands still until the start
    // hold runs out.
    front_x = START_X - START_LEAD;
    _front->set_front(front_x);

    auto rabbit = std::make_unique<WhiteRabbit>();
    rabbit->draw_order = Z_RABBIT;
    rabbit->position = RABBIT_START;
    _rabbit = add_child(std::move(rabbit));
    // Seeds the speed estimate in _steer_rabbit(), which takes her speed from the change in x
    // between frames.
    if (player) _last_px = player->global_position().x;

    if (PaintRenderer* r = renderer(0))
        r->throw_paint(TEACH_AT, PaintColor::BLUE, TEACH_RADIUS, TEACH_AMOUNT);

    checkpoint = 0;
    seg = 0;
    _seg_clock = 0.0;
    _rest_hold = 0.0;
    _start_hold = FRONT_DELAY;
    running = true;
    // Pauses the far renderers at once; it reads seg and front_x, so both must be set by now.
    _step_activity();
}

void EscapeRun::_build_segment(int i) {
    auto node = std::make_unique<engine::PlacedNode>("Segment" + num(i));
    // Everything added to this node uses coordinates local to the page, while the items from
    // _place_item() hang on the run itself and use world coordinates.
    node->position = {seg_left(i), 0.0f};
    engine::PlacedNode* s = add_child(std::move(node));
    s->add_child(std::make_unique<SegmentPaper>());

    const std::string bg(SEGMENTS[static_cast<size_t>(i)].bg);
    engine::Resources& res = engine::Resources::global();
    if (res.exists(bg)) {
        // Loaded at the size it is drawn at on this window, not at the art's full size.
        float px_per_unit = 1.0f;
        if (tree())
            if (const auto* vp = tree()->find_service<engine::Viewport>()) px_per_unit = vp->view_scale();
        // At a view scale of 1 this asks for 1280 px. Scales under 0.25 count as 0.25, and the
        // full art width of 2730 is the upper limit.
        const int load = std::clamp(static_cast<int>(std::ceil(BG_DRAW_W * std::max(px_per_unit, 0.25f))),
                                    256, static_cast<int>(BG_ART_W));
        std::shared_ptr<engine::Texture> tex = res.load_texture(bg, load);
        if (tex && tex->width() > 0) {
            auto sprite = std::make_unique<engine::Sprite>("Backdrop");
            sprite->texture = tex;
            sprite->position = Vec2{SEG_W, SEG_H} * 0.5f;
            const float tw = static_cast<float>(tex->width());
            // Based on the width really loaded, so the backdrop is drawn at the same size whatever
            // resolution the loader returned.
            const float k = BG_DRAW_W / tw;
            sprite->scale = {k, k};
            // Pages meet edge to edge: the art's side margins would lie over the next page, so
            // only its page width is shown (its top and bottom margins stay).
            const float side = (BG_ART_W - SEG_W / (BG_DRAW_W / BG_ART_W)) * 0.5f * tw / BG_ART_W;
            sprite->region = Rect{{side, 0.0f}, {tw - 2.0f * side, static_cast<float>(tex->height())}};
            sprite->draw_order = Z_BACKDROP;
            s->add_child(std::move(sprite));
        }
    }

    auto paint = std::make_unique<PaintRenderer>("EscapePaint" + num(i));
    paint->room_size = {SEG_W, SEG_H};
    paint->cell_size = CELL;
    paint->draw_order = Z_PAINT;
    // The segment node owns the renderer; the array keeps only a handle, stored by segment number
    // so that renderer(i) matches seg_of().
    _renderers[static_cast<size_t>(i)] = s->add_child(std::move(paint));

    for (float top : {-WALL_T, SEG_H}) {
        auto wall = std::make_unique<engine::StaticBody>(top < 0.0f ? "WallTop" : "WallBottom");
        wall->collision_layer = 1;
        wall->collision_mask = 0;
        // The top wall covers y from -20 to 0 and the bottom one from 648 to 668, so both lie just
        // outside the page.
        wall->position = {SEG_W * 0.5f, top + WALL_T * 0.5f};
        // The body is 20 px longer than the page at both ends, so neighbouring walls overlap and
        // leave no gap at a seam.
        wall->add_rect({SEG_W + 2.0f * WALL_T, WALL_T});
        s->add_child(std::move(wall));
    }
    if (i > 0) s->add_child(std::make_unique<PageSeam>());
}

void EscapeRun::_place_item(const Content& c) {
    const Vec2 at{seg_left(c.seg) + c.x, AXIS_Y};
    PaintRenderer* r = renderer(c.seg);
    engine::Handle<engine::PlacedNode> chaser(_player.get());
    switch (c.kind) {
    case Item::BARRIER:
    case Item::ROSE:
    case Item::CURTAIN: {
        auto wall = std::make_unique<EscapeObstacle>();
        wall->kind = obstacle_kind(c.kind);
        wall->width = WALL_SPAN * c.w;
        wall->renderer = engine::Handle<PaintRenderer>(r);
        wall->chaser = chaser;
        // A curtain is the one wall kind here that is set to break on touch.
        wall->break_on_touch = c.kind == Item::CURTAIN;
        wall->position = at;
        add_child(std::move(wall));
        break;
    }
    case Item::MIRROR: {
        auto wall = std::make_unique<EscapeMirrorWall>();
        wall->width = WALL_SPAN * c.w;
        wall->real_gap = 0;
        wall->chaser = chaser;
        wall->position = at;
        // Kept in a list of its own because _steer_rabbit() has to find the open pane.
        _mirrors.emplace_back(add_child(std::move(wall)));
        break;
    }
    case Item::DASH:
        if (r)
            for (float y : {AXIS_Y - DASH_SPREAD, AXIS_Y, AXIS_Y + DASH_SPREAD})
                r->throw_paint({at.x, y}, PaintColor::YELLOW, DASH_RADIUS, DASH_AMOUNT);
        break;
    case Item::PUDDLE: {
        auto puddle = std::make_unique<WaterPuddle>();
        puddle->radius = PUDDLE_RADIUS;
        puddle->draw_order = Z_PUDDLE;
        puddle->position = at;
        add_child(std::move(puddle));
        break;
    }
    case Item::VENT: {
        // The air box starts at the vent and runs 300 px to the right, from y 214 to 434. The same
        // box serves the vent, the carried paint and the drawn marks.
        const Rect box{{at.x, AXIS_Y - WIND_HALF}, {WIND_LEN, 2.0f * WIND_HALF}};
        auto vent = std::make_unique<WindVent>();
        vent->dir = {1.0f, 0.0f};
        vent->force = VENT_FORCE;
        vent->room_rect = box;
        vent->position = at;
        add_child(std::move(vent));
        // Only this one renderer is read and painted for the box, so the box should stay within
        // its page. Both vents in CONTENT do: they cover 300 to 600 and 320 to 620 of their
        // segments.
        _winds.push_back({box, engine::Handle<PaintRenderer>(r)});
        add_child(std::make_unique<WindMarks>(box));
        break;
    }
    }
}

void EscapeRun::place_player(Vec2 at) {
    engine::CharacterBody* p = _player.get();
    if (!p) return;
    // Only y is held in range; x is taken as given.
    p->set_global_position({at.x, std::clamp(at.y, HERO_MIN_Y, HERO_MAX_Y)});
}

// --- queries ----------------------------------------------------------------------------------

PaintRenderer* EscapeRun::renderer(int i) const {
    if (i < 0 || i >= SEGMENTS_N) return nullptr;
    return _renderers[static_cast<size_t>(i)].get();
}

VoidFront* EscapeRun::void_front() const {
    return _front.get();
}
WhiteRabbit* EscapeRun::rabbit() const {
    return _rabbit.get();
}

int EscapeRun::active_renderers() const {
    int n = 0;
    for (const auto& h : _renderers)
        if (const PaintRenderer* r = h.get(); r && !r->is_paused()) ++n;
    return n;
}

Vec2 EscapeRun::_view_size() const {
    if (tree())
        if (const auto* vp = tree()->find_service<engine::Viewport>()) {
            const Vec2 v = vp->view_rect().size;
            // A view of a pixel or less is passed over for the design size, so that target_for()
            // works with a usable view.
            if (v.x > 1.0f && v.y > 1.0f) return v;
        }
    return {engine::Viewport::DESIGN_WIDTH, engine::Viewport::DESIGN_HEIGHT};
}

Vec2 EscapeRun::cam_target() const {
    const engine::CharacterBody* p = _player.get();
    if (!p) return {SEG_W * 0.5f, AXIS_Y};
    return target_for(p->global_position(), p->velocity, _view_size(), cam_zoom());
}

float EscapeRun::cam_zoom() const {
    const engine::CharacterBody* p = _player.get();
    if (!p) return 1.0f;
    return zoom_for(p->velocity.length(), gap());
}

float EscapeRun::gap() const {
    const engine::CharacterBody* p = _player.get();
    // A large value makes a missing player read as far from the void, not as caught.
    if (!p) return 9999.0f;
    return p->global_position().x - front_x;
}

// --- the frame --------------------------------------------------------------------------------

void EscapeRun::update(double dt) {
    // Runs on through the pause after a catch, so traced times include the time lost there.
    _clock += dt;
    if (_failing) {
        _fail_clock += dt;
        // The frame that respawns her takes no chase step; the chase goes on with the next
        // update().
        if (_fail_clock + TICK_SLACK >= RESPAWN_DELAY) _respawn();
        return;
    }
    if (!running) return;
    _bob_clock += dt;
    if (!_player.get()) return;
    // The clocks move before the steps that read them, so a hold that runs out in this frame no
    // longer holds the void in it.
    _seg_clock += dt;
    _rest_hold = std::max(0.0, _rest_hold - dt);
    _start_hold = std::max(0.0, _start_hold - dt);
    _step_void(dt);
    _step_activity();
    _step_wind(dt);
    _steer_rabbit(dt);
    _rabbit_gestures(dt);
    _step_checkpoint();
}

void EscapeRun::_step_void(double dt) {
    const float px = _player.get()->global_position().x;
    seg = seg_of(px);
    // The row follows where she is now, even if she has walked back, whereas the checkpoint only
    // moves forward.
    const Segment& row = SEGMENTS[static_cast<size_t>(seg)];
    const bool resting = _rest_hold > 0.0;
    _ramp = ramp_toward(_ramp, surge_wish(_seg_clock, row.pulse, resting), dt);
    const float factor = void_factor(row, _ramp, _start_hold > 0.0, resting);
    _last_slow = _blue_slowing();
    // At the base speed of 180, the first segment without a surge gives 180 * 0.8 = 144 px/s, or
    // about 89 px/s over enough blue.
    _last_speed = _base_speed * factor * _last_slow;
    front_x += _last_speed * static_cast<float>(dt);
    if (VoidFront* f = _front.get()) {
        f->set_front(front_x);
        // The front shows whichever is stronger, the surge or the slowing; the slowing can add at
        // most 0.38.
        f->pulse = std::max(_ramp, 1.0f - _last_slow);
    }
    _wash_clock += dt;
    if (_wash_clock + TICK_SLACK >= WASH_TICK) {
        // Keeps the time left over, so the washing holds its pace at uneven frame rates. A clock
        // of 0.16 leaves 0.01; a long frame reaching 0.5 leaves 0.05 and still washes only once.
        _wash_clock = std::max(0.0, std::fmod(_wash_clock + TICK_SLACK, WASH_TICK) - TICK_SLACK);
        _wash_void();
    }
    // Tested after the front has moved. A catch also beats crossing the line in the same frame,
    // since finish() does nothing once running is false.
    if (front_x >= px - CATCH_MARGIN) _caught();
}

float EscapeRun::_blue_slowing() const {
    const float x = front_x + BLUE_AHEAD;
    const int s = seg_of(x);
    const PaintRenderer* r = renderer(s);
    if (!r) return 1.0f;
    if (x < seg_left(s) || x >= seg_left(s) + SEG_W) return 1.0f; // the line lies outside every segment
    float b = 0.0f;
    for (float y : blue_sample_ys())
        b = std::max(b, r->terrain_at({x, y}).slip);
    return blue_slow(b);
}

void EscapeRun::_wash_void() {
    const float back = front_x - WASH_BACK;
    const int s = seg_of(back);
    PaintRenderer* r = renderer(s);
    if (!r) return;
    // Just after the line enters a page the wash is held 20 px inside it: with the front at 1180,
    // back is 1156 and the wash lands at 1172.
    const float x = std::max(back, seg_left(s) + WASH_EDGE);
    // The heights are 130 px apart and the radius is 70, so the washes overlap into one strip.
    for (float y : WASH_YS)
        r->wash({x, y}, WASH_RADIUS, WASH_STRENGTH);
    if (!tree()) return;
    // Taken first, freed after: freeing must not disturb the walk over the group.
    std::vector<engine::Handle<engine::Node>> doomed;
    for (engine::Node* n : tree()->group_members("product")) {
        const auto* placed = dynamic_cast<const engine::PlacedNode*>(n);
        if (placed && placed->global_position().x < front_x - FREE_BACK) doomed.emplace_back(n);
    }
    for (const auto& h : doomed)
        if (engine::Node* n = h.get(); n && !n->is_freeing()) n->free_later();
}

void EscapeRun::_step_activity() {
    const int void_seg = seg_of(front_x);
    // Her page, its neighbours and the void's page stay active, at most four. With her in segment
    // 3 and the void in 1, segments 0 and 5 are paused.
    for (int i = 0; i < SEGMENTS_N; ++i)
        if (PaintRenderer* r = renderer(i)) r->set_paused(!(std::abs(i - seg) <= 1 || i == void_seg));
}

void EscapeRun::_step_wind(double dt) {
    _wind_clock += dt;
    if (_wind_clock + TICK_SLACK < WIND_TICK) return;
    // Uses all the time gathered, not the nominal tick, so the clock can go back to zero without
    // losing any. After 0.2 s the paint is carried 190 * 0.2 = 38 px.
    const float step = static_cast<float>(_wind_clock);
    _wind_clock = 0.0;
    const float dx = WIND_CARRY * step;
    for (const Wind& w : _winds) {
        PaintRenderer* r = w.renderer.get();
        if (!r) continue;
        const float right = w.box.position.x + w.box.size.x, bottom = w.box.position.y + w.box.size.y;
        // Point by point: each reads the floor after the previous one's throw.
        for (float y = w.box.position.y + 22.0f; y < bottom; y += 55.0f)
            for (float x = w.box.position.x + 18.0f; x < right; x += 36.0f) {
                const float b = r->terrain_at({x, y}).slip;
                if (b < WIND_BLUE_MIN) continue;
                r->wash({x, y}, 18.0f, 0.85f * step);
                // The new blob is a little weaker than the blue it was read from, so carried paint
                // thins out with distance.
                r->throw_paint({x + dx, y}, PaintColor::BLUE, 20.0f, 0.9f * b);
            }
    }
}

void EscapeRun::_steer_rabbit(double dt) {
    WhiteRabbit* rabbit = _rabbit.get();
    if (!rabbit) return;
    const float px = _player.get()->global_position().x;
    const Vec2 rp = rabbit->global_position();
    const float lead = rabbit_lead(px, front_x);
    // The guide stops at the right edge of her segment and waits there until she enters the next
    // one. Its height swings 26 px either side of 278.
    Vec2 target{std::min(px + lead, rabbit_edge(seg)),
                AXIS_Y - 46.0f + 26.0f * static_cast<float>(std::sin(1.6 * _bob_clock))};
    const EscapeMirrorWall* mirror = nullptr;
    for (const auto& h : _mirrors)
        if (const EscapeMirrorWall* m = h.get();
            m && std::fabs(m->global_position().x - rp.x) <= RABBIT_GIVEUP_DIST) {
            mirror = m;
            break;
        }
    if (mirror) {
        const float wgt = mirror_weight(mirror->global_position().x - rp.x);
        target.y += (mirror->passable_y() - 34.0f - target.y) * wgt;
    }
    // When the guide is 900 px or more ahead it stays where it is and lets her catch up.
    if (rp.x - px >= RABBIT_GIVEUP_DIST) return;
    float v = 0.0f;
    if (_last_px && dt > 0.0001) v = (px - *_last_px) / static_cast<float>(dt);
    _last_px = px;
    const bool guiding = mirror && std::fabs(px - mirror->global_position().x) < MIRROR_AHEAD;
    // With the base speed of 180 this is 270 px/s, so the guide outruns the void's base speed at
    // least by half.
    const float floor_speed = std::max(RABBIT_SPEED, 1.5f * _base_speed);
    const float delta = static_cast<float>(dt);
    if (guiding) {
        rabbit->chase_target(target, delta, floor_speed);
        // Near a mirror the catch-up speed and the forced placing below are skipped, so the guide
        // is not thrown past the pane it is showing.
        return;
    }
    const float behind = std::max(0.0f, RABBIT_LEAD_MIN - (rp.x - px));
    // With her at 180 px/s and the guide only 200 px ahead, it is 60 px short and runs at 207 +
    // 120 = 327 px/s.
    rabbit->chase_target(target, delta, std::max(floor_speed, 1.15f * v + 2.0f * behind));
    const Vec2 now = rabbit->global_position();
    // Whatever the chase achieved, the guide ends the frame at least 120 px ahead of her. This
    // also overrides the stop at the page edge.
    if (now.x < px + RABBIT_AHEAD_HARD) rabbit->set_global_position({px + RABBIT_AHEAD_HARD, now.y});
}

void EscapeRun::_rabbit_gestures(double dt) {
    WhiteRabbit* rabbit = _rabbit.get();
    if (!rabbit) return;
    const float px = _player.get()->global_position().x;
    _knock = std::max(0.0, _knock - dt);
    if (!_idle_ref) _idle_ref = px;
    // Compared with a fixed reference, not with the last frame, so tiny jitters do not reset the
    // wait; moving 1.5 px away from the reference does.
    if (std::fabs(px - *_idle_ref) < 1.5f) {
        _idle += dt;
    } else {
        _idle = 0.0;
        _idle_ref = px;
    }
    // The order is the priority: a void within 260 px outranks the knock at a new page, and that
    // outranks the stamping after 3 s of standing still.
    if (gap() < RABBIT_WAVE_GAP)
        rabbit->set_gesture(WhiteRabbit::GEST_WAVE, WhiteRabbit::GEST_DUR);
    else if (_knock > 0.0)
        rabbit->set_gesture(WhiteRabbit::GEST_KNOCK, static_cast<float>(KNOCK_T));
    else if (_idle > RABBIT_IDLE_T)
        rabbit->set_gesture(WhiteRabbit::GEST_STOMP, WhiteRabbit::GEST_DUR);
}

void EscapeRun::_step_checkpoint() {
    const float px = _player.get()->global_position().x;
    const int s = seg_of(px);
    // Only a segment further than the furthest so far counts, so stepping back and forth over a
    // seam does not earn the rest hold again.
    if (s > checkpoint) {
        checkpoint = s;
        // A fresh clock and ramp give each new page its own surge. In the table every pulse above
        // 0 is longer than its hold, so the surge comes after the rest.
        _seg_clock = 0.0;
        _ramp = 0.0f;
        _rest_hold = SEGMENTS[static_cast<size_t>(s)].hold;
        _knock = KNOCK_T;
        GameTrace::event("escape_checkpoint", {{"seg", num(s)}, {"x", num(px)}, {"t", secs(_clock)}});
    }
    if (px >= finish_x()) finish();
}

void EscapeRun::_caught() {
    if (_failing) return;
    // The state is changed before on_fail runs, so the callback already sees the chase stopped and
    // is_failing() true.
    _failing = true;
    _fail_clock = 0.0;
    running = false;
    const float px = _player.get() ? _player.get()->global_position().x : 0.0f;
    GameTrace::event(
        "escape_caught",
        {{"seg", num(checkpoint)}, {"x", num(px)}, {"front", num(front_x)}, {"t", secs(_clock)}});
    if (on_fail) on_fail();
}

void EscapeRun::_respawn() {
    const int i = checkpoint;
    // Only the checkpoint page's paint is reset; the other pages keep theirs.
    if (PaintRenderer* r = renderer(i)) r->reset();
    seg = i;
    _seg_clock = 0.0;
    _ramp = 0.0f;
    _rest_hold = 0.0;
    place_player({seg_left(i) + START_X, AXIS_Y});
    // She stands 150 px into the page and the void 210 px before it, which makes a gap of 360 px.
    front_x = seg_left(i) - 210.0f;
    if (VoidFront* f = _front.get()) f->set_front(front_x);
    if (WhiteRabbit* rabbit = _rabbit.get())
        rabbit->set_global_position(Vec2{seg_left(i), 0.0f} + RABBIT_RESPAWN);
    // Without this the jump back would count as her speed in the guide's next step.
    if (const engine::CharacterBody* p = _player.get()) _last_px = p->global_position().x;
    _start_hold = RESPAWN_HOLD;
    _failing = false;
    running = true;
    // Needed because both seg and front_x have just jumped, and the page she returns to must be
    // active again.
    _step_activity();
    const Vec2 at = _player.get() ? _player.get()->global_position() : Vec2{};
    GameTrace::event("escape_respawn",
                     {{"seg", num(i)}, {"x", num(at.x)}, {"y", num(at.y)}, {"t", secs(_clock)}});
}

void EscapeRun::finish() {
    if (!running) return;
    // Cleared before the callback, so calling finish() again from on_finish does nothing.
    running = false;
    const float px = _player.get() ? _player.get()->global_position().x : 0.0f;
    GameTrace::event("escape_finish", {{"x", num(px)}, {"t", secs(_clock)}});
    if (on_finish) on_finish();
}

} // namespace game
