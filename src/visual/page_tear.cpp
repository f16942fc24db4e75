/*
 * Plays the paper transition from two values: _t, the opening that a tween drives, and _e, the
 * running time that update() adds up to stir the torn edge. Entering the tree fixes the mode and
 * queues the hold, the motion and the final call to _done(). Each draw rebuilds both edges for the
 * current view and fills paper outward from them.
 */
#include "src/visual/page_tear.h"

#include <cmath>
#include <span>
#include <utility>

#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/render/canvas.h"
#include "engine/render/viewport.h"
#include "src/main/game_trace.h"

namespace game {

using engine::Rect;
using engine::Vec2;

namespace {

const char* mode_name(PageTear::Mode m) { return m == PageTear::Mode::CLOSE ? "close" : "tear"; }

// Quads from a straight line at `far_y` to the edge points, as raw triangles.
void fill_to_edge(engine::Canvas& canvas, const std::vector<Vec2>& edge, float far_y, engine::Color col,
                  std::vector<engine::CanvasVertex>& out) {
    // The caller's buffer is emptied but keeps its storage, so the second half can reuse it.
    out.clear();
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        const Vec2 a = edge[i], b = edge[i + 1];
        const Vec2 fa{a.x, far_y}, fb{b.x, far_y};
        // Two triangles for each quad, sharing the diagonal from fa to b.
        for (const Vec2 p : {fa, fb, b, fa, b, a})
            out.push_back({p, {}, col});
    }
    canvas.triangles(out);
}

} // namespace

PageTear::PageTear() : engine::PlacedNode("PageTear") {}

float PageTear::wobble(int i, double e) {
    const float k = static_cast<float>(i);
    // Only the first wave moves with e; the other three fix the ragged shape. The factors add up
    // to 1.12, so a point strays at most about 10 px.
    return TOOTH_H * (0.6f * static_cast<float>(std::sin(0.46 * k + 5.0 * e)) + 0.3f * std::sin(1.14f * k + 1.7f) +
                      0.15f * std::sin(2.26f * k + 3.1f) + 0.07f * std::sin(4.71f * k + 0.4f));
}

std::vector<Vec2> PageTear::edge_points(const Rect& view, float t, double e, bool lower) {
    const float w = view.size.x, h = view.size.y;
    // For a view 648 high, t = 1 moves each half 324 + 46 = 370 px, enough to carry the wobbling
    // edge off screen.
    const float gap = t * (h * 0.5f + OVERSHOOT);
    const float mid = view.position.y + h * 0.5f;
    std::vector<Vec2> pts;
    pts.reserve(TEETH + 1);
    for (int i = 0; i <= TEETH; ++i) {
        const float x = view.position.x + w * static_cast<float>(i) / static_cast<float>(TEETH);
        // Both halves use the same wobble, so at t = 0 their edges coincide and no ground shows
        // through.
        pts.push_back({x, (lower ? mid + gap : mid - gap) + wobble(i, e)});
    }
    return pts;
}

void PageTear::on_enter() {
    // Entering again must not restart the motion or queue a second call.
    if (_entered) return;
    _entered = true;
    _mode = mode;
    const bool close = _mode == Mode::CLOSE;
    const double hold = close ? CLOSE_HOLD : HOLD;
    const double dur = close ? CLOSE_DURATION : DURATION;
    _t = close ? 1.0f : 0.0f;
    // Starting below zero makes the time reach about 0 when the hold ends.
    _e = -hold;
    GameTrace::event("tear", {{"mode", mode_name(_mode)}});
    engine::Tween& tw = tween();
    tw.wait(hold);
    tw.set_curve(close ? engine::Curve::Quad : engine::Curve::Cubic)
        .set_easing(close ? engine::Easing::Out : engine::Easing::InOut);
    // Starts from the _t set above: 1 to 0 when closing, 0 to 1 when tearing.
    tw.animate([this](float v) { _t = v; }, _t, close ? 0.0f : 1.0f, dur);
    tw.then_call([this] { _done(); });
}

void PageTear::_done() {
    if (_finished) return;
    _finished = true;
    GameTrace::event("tear", {{"done", "1"}, {"mode", mode_name(_mode)}});
    if (on_done) {
        auto fn = on_done; // the callback may free this node's layer
        fn();
    }
}

void PageTear::update(double dt) {
    // A NaN would stay in _e for good and spoil every edge point, so odd steps are dropped.
    if (std::isfinite(dt) && dt > 0.0) _e += dt;
}

void PageTear::draw(engine::Canvas& canvas) {
    Rect view{{0.0f, 0.0f}, {engine::Viewport::DESIGN_WIDTH, engine::Viewport::DESIGN_HEIGHT}};
    // Outside a tree there is no viewport service, and the design size stands in.
    if (tree()) view = tree()->service<engine::Viewport>().view_rect();
    const float gap = _t * (view.size.y * 0.5f + OVERSHOOT);
    canvas.rect(view, BENEATH);
    _upper = edge_points(view, _t, _e, false);
    _lower = edge_points(view, _t, _e, true);
    std::vector<engine::CanvasVertex> tris;
    // The upper half from above the screen's top down to its torn edge, then that edge's line;
    // the lower half covers the line's lower side where the halves meet.
    fill_to_edge(canvas, _upper, view.position.y - gap, PAPER, tris);
    canvas.polyline(_upper, PAPER_EDGE, EDGE_W);
    // The far line moves by the same gap as the edge, so the half slides as a sheet and does not
    // stretch.
    fill_to_edge(canvas, _lower, view.position.y + view.size.y + gap, PAPER, tris);
}

} // namespace game
