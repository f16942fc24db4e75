/*
 * Builds the map's nodes once, lays them out around a centred page and turns pointer, key and pad
 * input into a choice of region. Input does not hover a region directly: it moves a target, the
 * puppet cursor walks towards it, and update() hovers whatever region the feet have reached.
 * confirm() works on that hovered region and starts a countdown, which update() finishes by
 * emitting picked or picked_escape. Choosing leaves the map open; close() is what hides it and
 * emits closed. Layout, hit tests and cursor targets share _origin, so place() has to run before
 * they are used.
 */
#include "src/ui/chapter_map.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "engine/ui/fill_rect.h"
#include "engine/ui/label.h"
#include "src/audio/sfx.h"
#include "src/game/page_plan.h"
#include "src/game/save.h"
#include "src/visual/map_board.h"
#include "src/visual/puppet_cursor.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>

namespace game {
namespace {

using engine::Vec2;

// One region's picture on the board, scaled to ICON_H and centred a little above the region.
class MapIcon : public engine::PlacedNode {
public:
    explicit MapIcon(const char* path) : engine::PlacedNode("MapIcon") {
        engine::Resources& res = engine::Resources::global();
        // A missing picture leaves _tex null; draw() then skips this icon and the rest of the map
        // works as usual.
        if (res.exists(path)) _tex = res.load_texture(path);
        if (!_tex) engine::log_error(std::string("chapter map: no picture ") + path + "; leaving paper");
    }
    void draw(engine::Canvas& canvas) override {
        if (!_tex || _tex->height() <= 0) return;
        const float h = ChapterMap::ICON_H;
        // Height is fixed and width follows the picture's proportions: a 200 × 100 texture is
        // drawn 192 × 96. The height test above keeps this from dividing by zero.
        const float w = h * static_cast<float>(_tex->width()) / static_cast<float>(_tex->height());
        canvas.image_rect(_tex, engine::Rect::from_xywh(-w * 0.5f, -h * 0.5f, w, h));
    }

private:
    std::shared_ptr<engine::Texture> _tex;
};

// Takes the label out of mouse handling and hands it back, so it can wrap the add_child call.
// Clicks are worked out in on_input from positions instead.
engine::Label* quiet(engine::Label* l) {
    l->mouse_mode = engine::MouseMode::IGNORE;
    return l;
}

} // namespace

ChapterMap::ChapterMap(bool touch) : engine::ScreenLayer(LAYER, "ChapterMap"), _touch(touch) {
    build();
    visible = false;
}

ChapterMap::~ChapterMap() = default;

void ChapterMap::build() {
    _parchment = add_child(std::make_unique<engine::FillRect>(PARCHMENT));
    _parchment->mouse_mode = engine::MouseMode::IGNORE;
    _board = add_child(std::make_unique<MapBoard>(this));
    // Board and cursor stay idle while the map is hidden; open() starts them and close() stops
    // them again.
    _board->set_updating(false);
    for (const Region& r : REGIONS) {
        auto* icon = _board->add_child(std::make_unique<MapIcon>(r.icon));
        icon->position = r.pos + Vec2{0.0f, -ICON_RISE};
    }
    _banner = quiet(add_child(std::make_unique<engine::Label>()));
    _banner->font_size = 40.0f;
    _banner->color = INK;
    _banner->outline_size = 8.0f;
    _banner->outline_color = BANNER_OUTLINE;
    _banner->h_align = engine::HAlign::CENTER;
    _banner->v_align = engine::Align::CENTER;
    _banner->visible = false;

    auto centred = [this](const char* text, float size, engine::Color color) {
        auto* l = quiet(add_child(std::make_unique<engine::Label>(text)));
        l->font_size = size;
        l->color = color;
        l->h_align = engine::HAlign::CENTER;
        return l;
    };
    _heading = centred(HEADING, 30.0f, INK);
    _subtitle = centred(SUBTITLE, 15.0f, MUTED);
    for (auto& l : _labels) {
        l = quiet(add_child(std::make_unique<engine::Label>()));
        l->font_size = 15.0f;
        l->color = INK;
        l->h_align = engine::HAlign::CENTER;
        l->v_align = engine::Align::CENTER;
        // Long names wrap to two lines in their box rather than run into the next ring.
        l->autowrap = true;
        l->clip = true;
    }
    _footer = centred(_touch ? TOUCH_FOOTER : FOOTER, 14.0f, MUTED);
    _cursor = add_child(std::make_unique<PuppetCursor>());
    _cursor->set_updating(false);
}

void ChapterMap::on_enter() {
    engine::ScreenLayer::on_enter();
    // build() runs in the constructor, before there is a tree to ask for the viewport, so the real
    // layout has to wait until here.
    place();
}

void ChapterMap::on_exit() {
    // Leaving the scene, open or not, always leaves the pointer visible.
    set_pointer_visible(true);
}

// Centres the 1280 × 720 page in the view: a 1600 × 900 view at zero puts the origin at (160, 90).
// Parchment and banner span the whole view, the rest follows the page. update() calls this while
// the map is open, so a change of view size is picked up. Without a tree the page itself serves as
// the view.
void ChapterMap::place() {
    engine::Rect view = engine::Rect::from_xywh(0.0f, 0.0f, PAGE_W, PAGE_H);
    if (tree()) view = tree()->service<engine::Viewport>().view_rect();
    _origin = view.position + (view.size - Vec2{PAGE_W, PAGE_H}) * 0.5f;
    _parchment->set_rect(view);
    _board->position = _origin;
    _banner->set_rect(engine::Rect::from_xywh(view.position.x, _origin.y + 96.0f, view.size.x, 54.0f));
    _heading->set_rect(engine::Rect::from_xywh(_origin.x, _origin.y + 24.0f, PAGE_W, 40.0f));
    _subtitle->set_rect(engine::Rect::from_xywh(_origin.x, _origin.y + 62.0f, PAGE_W, 22.0f));
    // Boxes are 260 wide, centred on the region and starting 56 below its centre. The first, at
    // (175, 420), spans x 45 to 305 and y 476 to 516 on the page.
    for (int i = 0; i < REGION_COUNT; ++i)
        _labels[static_cast<std::size_t>(i)]->set_rect(
            engine::Rect{REGIONS[static_cast<std::size_t>(i)].pos + _origin + Vec2{-HALF_TEXT, 56.0f}, {2.0f * HALF_TEXT, 40.0f}});
    _footer->set_rect(footer_rect());
    // The rod rises from as far below the view as below the 720-px page.
    _cursor->rod_bottom_y = view.end().y + (PuppetCursor::ROD_BOTTOM_Y - PAGE_H);
}

// Used both to place the footer text and to test taps on it, so the two cannot drift apart.
engine::Rect ChapterMap::footer_rect() const { return engine::Rect::from_xywh(_origin.x, _origin.y + 664.0f, PAGE_W, 24.0f); }

Vec2 ChapterMap::region_center(int i) const { return REGIONS[static_cast<std::size_t>(i)].pos + _origin; }

// With the present table at most one region can match: the closest neighbours are 186 across and
// 90 down, about 207 apart, which is more than two radii (192). Moving regions closer would let
// the later one win.
int ChapterMap::region_at(Vec2 p) const {
    int found = -1;
    for (int i = 0; i < REGION_COUNT; ++i)
        if (region_center(i).distance_to(p) <= REGION_R) found = i;
    return found;
}

// An index out of range answers false, so -1 is accepted here.
bool ChapterMap::is_escape(int i) { return i >= 0 && i < REGION_COUNT && REGIONS[static_cast<std::size_t>(i)].escape; }

// Regions count from 0 and chapters from 1, hence i + 1.
std::string ChapterMap::region_name(int i) {
    if (is_escape(i)) return ESCAPE_LABEL;
    return PagePlan::chapter_name(i + 1);
}

// Chapters up to `reached` carry the mark: with 3, regions 0 to 2 do. The escape region gets it
// once the last chapter of the run is reached. snprintf cuts off text that does not fit the
// buffer.
std::string ChapterMap::region_label(int i, int reached) {
    char buf[256];
    if (is_escape(i)) {
        std::snprintf(buf, sizeof buf, ESCAPE_REGION_LABEL, ESCAPE_LABEL, reached >= PagePlan::chapters_in_run() ? REACHED : "");
    } else {
        const int c = i + 1;
        std::snprintf(buf, sizeof buf, CHAPTER_LABEL, PagePlan::chapter_name(c).c_str(), PagePlan::chapter_first_page(c),
                      c <= reached ? REACHED : "");
    }
    return buf;
}

int ChapterMap::reached_from_save() {
    const nlohmann::json save = Save::read();
    if (save.empty()) return 0;
    const auto it = save.find("page");
    // A save without a whole-number page counts as page 1, unlike an empty save, which returned 0
    // above and marks nothing.
    const int page = it != save.end() && it->is_number_integer() ? it->get<int>() : 1;
    return PagePlan::chapter_of(page);
}

void ChapterMap::refresh_labels() {
    const int reached = reached_from_save();
    for (int i = 0; i < REGION_COUNT; ++i) _labels[static_cast<std::size_t>(i)]->text = region_label(i, reached);
}

void ChapterMap::set_pointer_visible(bool on) {
    // Looked up, never made: the map may leave a tree that is being taken down.
    if (engine::Input* input = tree() ? tree()->find_service<engine::Input>() : nullptr) input->set_mouse_visible(on);
}

// Clears what an earlier visit left behind, so the map does not reopen with an old hover or a
// countdown still running. The layout comes first because the cursor's starting tip is measured
// from _origin. Labels are refreshed on each opening, so progress saved since the last one shows.
void ChapterMap::open() {
    place();
    _open = true;
    _confirming = false;
    _confirmed = -1;
    _hover = -1;
    _stepped = -1;
    _steering = false;
    _banner->visible = false;
    visible = true;
    set_pointer_visible(false);
    if (tree()) _pointer = tree()->service<engine::Input>().mouse_position();
    _cursor->target = _pointer;
    _cursor->tip = _origin + PuppetCursor::INITIAL_TIP;
    _cursor->set_updating(true);
    refresh_labels();
    _board->set_updating(true);
    _board->request_redraw();
}

void ChapterMap::close() {
    _open = false;
    _confirming = false;
    visible = false;
    set_pointer_visible(true);
    _board->set_updating(false);
    _cursor->set_updating(false);
    // Emitted last, so a listener finds the map already hidden and the pointer back.
    closed.emit();
}

void ChapterMap::set_hover(int h) {
    // update() calls this on each step, so an unchanged region must stop here or the sound would
    // repeat for as long as she stands on it.
    if (h == _hover) return;
    _hover = h;
    if (h < 0) {
        _banner->visible = false;
        return;
    }
    _banner->text = region_name(h);
    _banner->visible = true;
    Sfx::play("pick", 1.6f, -14.0f);
}

// Ignored with no region under her feet or a countdown already running. The region is stored in
// _confirmed because update() goes on changing _hover while she hops.
void ChapterMap::confirm() {
    if (_confirming || _hover < 0) return;
    _confirming = true;
    _confirmed = _hover;
    _confirm_left = CONFIRM_TIME;
    _cursor->target = region_center(_hover);
    _cursor->hop();
}

// Steps from the hovered region, else from the last one stepped to, else enters at an end: right
// starts at region 0, left at region 5. The clamp stops at both ends instead of wrapping.
void ChapterMap::step_region(int step) {
    if (_confirming) return;
    const int from = _hover >= 0 ? _hover : _stepped;
    _stepped = from < 0 ? (step > 0 ? 0 : REGION_COUNT - 1) : std::clamp(from + step, 0, REGION_COUNT - 1);
    // Keeps update() from pulling the target back to the resting pointer on the next step.
    _steering = true;
    _cursor->target = region_center(_stepped);
}

void ChapterMap::update(double dt) {
    if (!_open) return;
    place();
    if (!_confirming && !_steering) _cursor->target = _pointer;
    const float speed = _hover > 0 ? ANT_HOVER : ANT_IDLE;
    _ant += speed * static_cast<float>(dt);
    set_hover(region_at(_cursor->tip_pos()));
    if (_confirming) {
        _confirm_left -= dt;
        // The tolerance absorbs rounding from the repeated subtraction: 33 steps of 1/60 s add up
        // to 0.55, and a tiny remainder would otherwise cost one more step.
        if (_confirm_left <= 1e-9) {
            _confirming = false;
            Sfx::play("pick", 1.0f, -1.0f);
            // The state is cleared before the signal goes out, so a listener that closes or
            // reopens the map finds no choice pending. Region 2, for example, reports the first
            // page of chapter 3.
            const int chosen = _confirmed;
            _confirmed = -1;
            if (is_escape(chosen)) picked_escape.emit();
            else picked.emit(PagePlan::chapter_first_page(chosen + 1));
        }
    }
}

// Consumes what the map acts on and lets the rest travel on, such as pointer motion and keys it
// does not know.
void ChapterMap::on_input(const engine::InputEvent& event) {
    if (!_open || !tree()) return;
    using engine::InputEventKind;
    auto consume = [this] { tree()->consume_input(); };
    // Touches made from the mouse are left alone: the mouse's own events come too.
    if ((event.kind == InputEventKind::TOUCH || event.kind == InputEventKind::DRAG) && event.emulated) return;
    switch (event.kind) {
    case InputEventKind::MOUSE_MOTION:
    case InputEventKind::DRAG:
        // Moving the pointer takes the lead back from keys and pad.
        _steering = false;
        _pointer = event.position;
        return;
    case InputEventKind::MOUSE_BUTTON:
    case InputEventKind::TOUCH: {
        // Consumed before the pressed test, so releases and other mouse buttons do not reach
        // whatever lies behind the map either.
        consume();
        if (!event.pressed) return;
        _steering = false;
        _pointer = event.position;
        const bool left = event.kind == InputEventKind::TOUCH || event.button == engine::MouseButton::LEFT;
        if (event.kind == InputEventKind::MOUSE_BUTTON && event.button == engine::MouseButton::RIGHT) {
            close();
        } else if (left) {
            // Tested before confirm(), so a tap on the footer closes the map even while her feet
            // are on a region.
            if (footer_rect().has_point(event.position)) {
                close();
                return;
            }
            // A tap moves the pointer: one tap walks her there, a second (feet arrived) sends her.
            confirm();
        }
        return;
    }
    case InputEventKind::GAMEPAD_BUTTON:
        if (!event.pressed) return;
        switch (event.gamepad_button) {
        case engine::GamepadButton::DPAD_LEFT:
        case engine::GamepadButton::DPAD_UP: step_region(-1); consume(); return;
        case engine::GamepadButton::DPAD_RIGHT:
        case engine::GamepadButton::DPAD_DOWN: step_region(1); consume(); return;
        case engine::GamepadButton::A:
        case engine::GamepadButton::START: confirm(); consume(); return;
        default: return; // B goes on to the title, which closes the map
        }
    case InputEventKind::GAMEPAD_AXIS:
        if (event.axis == engine::GamepadAxis::LEFT_X) {
            const float v = event.axis_value;
            // Steps when the stick crosses the threshold, not while it is held: 0.2 to 0.7 steps
            // once, 0.7 to 0.9 does nothing, and it must drop below 0.5 to step again. _stick
            // therefore has to be updated after this comparison.
            if (std::fabs(v) >= STICK_PUSH && std::fabs(_stick) < STICK_PUSH) step_region(v > 0.0f ? 1 : -1);
            _stick = v;
            consume();
        }
        return;
    case InputEventKind::KEY:
        if (!event.pressed) return;
        if (event.key == engine::Key::LEFT || event.key == engine::Key::UP) {
            step_region(-1);
            consume();
        } else if (event.key == engine::Key::RIGHT || event.key == engine::Key::DOWN) {
            step_region(1);
            consume();
        } else if (event.is_action_pressed("ui_accept")) {
            // Repeats of a held key do not confirm, yet are still consumed.
            if (!event.echo) confirm();
            consume();
        }
        return;
    default: return;
    }
}

} // namespace game
