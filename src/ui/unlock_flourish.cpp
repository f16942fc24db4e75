/*
 * Flies a coloured disc and a "+1" label along a two-part path. play() picks the colour and
 * rewinds the clock; update() then advances the clock and hands it to pose(), which turns time
 * into centre, scale and opacities. pose() pushes the label's values into the label, while the
 * blob child reads its owner's fields when it draws. Once the time is up both are hidden and
 * update() does nothing until the next play().
 */
#include "src/ui/unlock_flourish.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/placed_node.h"
#include "engine/render/viewport.h"
#include "engine/ui/box_painter.h"
#include "engine/ui/label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

struct IdColor {
    std::string_view id;
    Color color;
};
// The 12 has to grow with the table, as an extra row does not compile.
constexpr std::array<IdColor, 12> ID_COLOR = {{
    {"caramel", {0.86f, 0.55f, 0.18f, 1.0f}},
    {"vine", {0.3f, 0.64f, 0.34f, 1.0f}},
    {"tea", {0.58f, 0.36f, 0.72f, 1.0f}},
    {"void", {0.14f, 0.12f, 0.16f, 1.0f}},
    {"truck", {0.86f, 0.22f, 0.18f, 1.0f}},
    {"soak", {0.28f, 0.5f, 0.84f, 1.0f}},
    {"jam", {0.62f, 0.6f, 0.66f, 1.0f}},
    {"shard", {0.94f, 0.76f, 0.2f, 1.0f}},
    {"deadfall", {0.1f, 0.09f, 0.12f, 1.0f}},
    {"sneeze", {0.72f, 0.7f, 0.62f, 1.0f}},
    {"ice", {0.55f, 0.78f, 0.95f, 1.0f}},
    {"dyke", {0.72f, 0.45f, 0.15f, 1.0f}},
}};

} // namespace

// The blob: a disc with a soft white edge and a shadow, scaled about its centre.
class UnlockFlourish::Blob : public engine::PlacedNode {
public:
    explicit Blob(UnlockFlourish* owner) : engine::PlacedNode("FlourishBlob"), _owner(owner) {}
    void draw(engine::Canvas& canvas) override {
        if (!_owner->_shown || _owner->_opacity <= 0.0f) return;
        const float a = _owner->_opacity;
        engine::BoxStyle s;
        s.background = _owner->_color.with_alpha(_owner->_color.a * a);
        s.set_border_width(BLOB_BORDER);
        s.border_color = Color{1.0f, 1.0f, 1.0f, 0.55f * a};
        s.corner_radius = BLOB * 0.5f;
        s.shadow_size = BLOB_SHADOW;
        s.shadow_color = Color{0.0f, 0.0f, 0.0f, 0.35f * a};
        // The box spans -26 to 26 on both axes, so scaling about the origin keeps its middle on
        // _center.
        canvas.set_transform(_owner->_center, 0.0f, {_owner->_scale, _owner->_scale});
        engine::draw_box(canvas, engine::Rect::from_xywh(-BLOB * 0.5f, -BLOB * 0.5f, BLOB, BLOB), s);
        canvas.reset_transform();
    }

private:
    UnlockFlourish* _owner;
};

UnlockFlourish::UnlockFlourish() : engine::ScreenLayer(LAYER, "UnlockFlourish") {
    set_pause_rule(engine::PauseRule::Always);
    _blob = add_child(std::make_unique<Blob>(this));
    _label = add_child(std::make_unique<engine::Label>(LABEL_TEXT));
    _label->mouse_mode = engine::MouseMode::IGNORE;
    _label->font_size = LABEL_FONT;
    _label->color = LABEL_COLOR;
    _label->outline_size = LABEL_OUTLINE;
    _label->outline_color = LABEL_OUTLINE_COLOR;
    _label->h_align = engine::HAlign::CENTER;
    _label->v_align = engine::Align::CENTER;
    _label->custom_min_size = LABEL_SIZE;
    _label->visible = false;
}

UnlockFlourish::~UnlockFlourish() = default;

Color UnlockFlourish::color_of(std::string_view id) {
    for (const IdColor& c : ID_COLOR)
        if (c.id == id) return c.color;
    return DEFAULT_COLOR;
}

Vec2 UnlockFlourish::frame_origin() const {
    if (!tree()) return {};
    const engine::Rect view = tree()->service<engine::Viewport>().view_rect();
    // Half the surplus goes to each side: a 1600 × 720 view at (0, 0) gives (160, 0).
    return view.position + (view.size - Vec2{engine::Viewport::DESIGN_WIDTH, engine::Viewport::DESIGN_HEIGHT}) * 0.5f;
}

void UnlockFlourish::play(const std::vector<std::string>& ids) {
    _color = ids.empty() ? DEFAULT_COLOR : color_of(ids.front());
    _t = 0.0;
    _playing = true;
    _shown = true;
    _label->visible = true;
    pose(0.0);
    // pose(0) gives the label full opacity while the blob is still at 0, so without this reset the
    // "+1" would show alone.
    _label_opacity = 0.0f; // until the first update
    _label->modulate.a = 0.0f;
}

// Works out as the centre plus (8, -22); the blob's scale plays no part.
Vec2 UnlockFlourish::label_position() const { return _center - Vec2{BLOB, BLOB} * 0.5f + LABEL_AT; }

void UnlockFlourish::pose(double t) {
    const float k = static_cast<float>(t / DURATION);
    const Vec2 o = frame_origin();
    if (k < 0.5f) {
        // Fast start, soft arrival: at t = 0.225 s, u is 0.5 and e is 0.875, so the centre is
        // (342.5, 585) in the frame, the scale 1.25 and the label opacity 0.3.
        const float u = k / 0.5f;
        const float e = 1.0f - (1.0f - u) * (1.0f - u) * (1.0f - u);
        _center = o + RISE + (TURN - RISE) * e;
        _scale = 1.0f + 0.25f * std::sin(std::numbers::pi_v<float> * u);
        _opacity = std::min(1.0f, 3.0f * u);
        _label_opacity = std::max(0.0f, 1.0f - 1.4f * u);
    } else {
        // Picks up at TURN with scale 1 and opacity 1, where the first half ends, so nothing
        // jumps. Squaring u makes the climb start slowly: at t = 0.675 s the blob is at y = 450.
        const float u = (k - 0.5f) / 0.5f;
        _center = o + TURN + (LAND - TURN) * (u * u);
        _scale = 1.0f - 0.7f * u;
        _opacity = 1.0f - u;
        _label_opacity = 0.0f;
    }
    _label->set_rect(engine::Rect{label_position(), LABEL_SIZE});
    _label->modulate.a = _label_opacity;
}

void UnlockFlourish::update(double dt) {
    if (!_playing) return;
    _t += dt;
    // Leaving before pose() keeps k below 1, so the scale never drops under 0.3.
    if (_t / DURATION >= 1.0) {
        _playing = false;
        _shown = false;
        _label->visible = false;
        return;
    }
    pose(_t);
}

} // namespace game
