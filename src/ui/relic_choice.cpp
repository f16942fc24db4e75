/*
 * Draws an offer of relic kinds, builds a card for each and turns a key, click or gamepad press
 * into one picked kind. open() fills `_offered`, build_cards() makes `_cards` in the same order,
 * and a single 0-based index then addresses both lists. Every way of picking ends in choose(),
 * after swallow() has taken the press away from the game. choose() closes and unpauses before it
 * emits `picked`, so a listener meets a closed overlay and may open the next one straight away.
 * The cards only draw themselves and report presses; the highlight and the stick state belong to
 * the overlay.
 */
#include "src/ui/relic_choice.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "engine/ui/box_painter.h"
#include "engine/ui/centered.h"
#include "engine/ui/column.h"
#include "engine/ui/fill_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/row.h"
#include "src/audio/sfx.h"
#include "src/game/run_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace game {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr Color RED{0.88f, 0.22f, 0.22f, 1.0f};
constexpr Color BLUE{0.18f, 0.44f, 0.9f, 1.0f};
constexpr Color YELLOW{0.94f, 0.76f, 0.14f, 1.0f};
constexpr Color PLATE{0.975f, 0.968f, 0.955f, 1.0f};
constexpr Color PLATE_BORDER{0.6f, 0.56f, 0.54f, 1.0f};
constexpr float PLATE_SIZE = 88.0f;
constexpr float PLATE_RADIUS = 15.0f;
constexpr float GLYPH_DISC = 13.0f;

template <class T> T* quiet(T* w) {
    w->mouse_mode = engine::MouseMode::IGNORE; // clicks go to the card beneath
    return w;
}

// The icon slot: the kind's icon fitted whole in a 120-px square, or a plate with the track's
// glyph when the kind has no icon.
class IconSlot : public engine::Widget {
public:
    // `_track` is a view and not a copy, so the text behind it must outlive the slot.
    IconSlot(std::string_view track, std::shared_ptr<engine::Texture> icon)
        : engine::Widget("IconSlot"), _track(track), _icon(std::move(icon)) {
        custom_min_size = {RelicChoice::ICON_SLOT, RelicChoice::ICON_SLOT};
        mouse_mode = engine::MouseMode::IGNORE;
    }

    void draw(engine::Canvas& canvas) override {
        const Vec2 c = size * 0.5f;
        const float slot = RelicChoice::ICON_SLOT;
        if (_icon && _icon->width() > 0 && _icon->height() > 0) {
            // The smaller of the two ratios lets the whole icon fit with its proportions kept:
            // 240x160 gives min(0.5, 0.75) = 0.5 and is shown at 120x80. Icons smaller than the
            // slot are enlarged the same way, so 60x60 is drawn at 120x120.
            const float k = std::min(slot / static_cast<float>(_icon->width()),
                                     slot / static_cast<float>(_icon->height()));
            const Vec2 shown{static_cast<float>(_icon->width()) * k, static_cast<float>(_icon->height()) * k};
            canvas.image_rect(_icon, Rect{c - shown * 0.5f, shown});
            return;
        }
        engine::BoxStyle plate;
        plate.background = PLATE;
        plate.set_border_width(2.0f);
        plate.border_color = PLATE_BORDER;
        plate.corner_radius = PLATE_RADIUS;
        engine::draw_box(canvas, Rect{c - Vec2{PLATE_SIZE, PLATE_SIZE} * 0.5f, {PLATE_SIZE, PLATE_SIZE}},
                         plate);
        glyph(canvas, c);
    }

private:
    // Points are offsets from the centre `c`, with y growing downward; the polygon gets one colour
    // per point, so both lists must have the same length.
    void shape(engine::Canvas& canvas, Vec2 c, std::initializer_list<Vec2> pts, Color color) {
        std::vector<Vec2> points;
        for (Vec2 p : pts)
            points.push_back(c + p);
        const std::vector<Color> colors(points.size(), color);
        canvas.polygon(points, colors);
    }

    void glyph(engine::Canvas& canvas, Vec2 c) {
        const Color color = _track.empty() ? RelicCard::NO_TRACK : track_colour(_track);
        // This glyph shows three fixed colours and ignores `color`; the other shapes are filled
        // with the track's own.
        if (_track == RunState::TRACK_COLOR) {
            canvas.circle(c + Vec2{0, -11}, GLYPH_DISC, RED);
            canvas.circle(c + Vec2{-12, 11}, GLYPH_DISC, BLUE);
            canvas.circle(c + Vec2{12, 11}, GLYPH_DISC, YELLOW);
        } else if (_track == RunState::TRACK_REACT) {
            shape(canvas, c, {{0, -27}, {25, 23}, {-25, 23}}, color);
        } else if (_track == RunState::TRACK_MOVE) {
            shape(canvas, c, {{0, -27}, {23, 3}, {8, 3}, {8, 27}, {-8, 27}, {-8, 3}, {-23, 3}}, color);
        } else {
            // TRACK_FORM, an unknown track and an empty one share this diamond, so only the colour
            // tells them apart.
            shape(canvas, c, {{0, -27}, {25, 0}, {0, 27}, {-25, 0}}, color);
        }
    }

    static Color track_colour(std::string_view track);

    std::string_view _track;
    std::shared_ptr<engine::Texture> _icon;
};

struct TrackLook {
    std::string_view track;
    Color color;
};
// Both the glyph and the card border take their colour from this table, which keeps them matched.
// A track without an entry falls back to NO_TRACK in either lookup.
constexpr std::array<TrackLook, 4> TRACKS = {{
    {RunState::TRACK_FORM, {0.76f, 0.5f, 0.16f, 1.0f}},
    {RunState::TRACK_REACT, {0.6f, 0.3f, 0.82f, 1.0f}},
    {RunState::TRACK_MOVE, {0.3f, 0.6f, 0.26f, 1.0f}},
    {RunState::TRACK_COLOR, {0.18f, 0.44f, 0.9f, 1.0f}},
}};

Color IconSlot::track_colour(std::string_view track) {
    for (const TrackLook& t : TRACKS)
        if (t.track == track) return t.color;
    return RelicCard::NO_TRACK;
}

// Maps a number key to a 0-based card index, so NUM_1 gives 0; -1 means the key picks nothing.
// Raising MAX_OFFER needs more cases here, or the added cards have no key.
int key_index(engine::Key key) {
    switch (key) {
    case engine::Key::NUM_1:
        return 0;
    case engine::Key::NUM_2:
        return 1;
    case engine::Key::NUM_3:
        return 2;
    default:
        return -1;
    }
}

} // namespace

// ---- RelicCard ----

RelicCard::RelicCard(std::string kind, int number, std::shared_ptr<engine::Texture> background,
                     std::shared_ptr<engine::Texture> icon)
    : engine::Button({}, "RelicCard"), _kind(std::move(kind)), _has_background(background != nullptr),
      _has_icon(icon != nullptr) {
    focusable = false; // the cards are picked by number, pointer or pad highlight, never by focus
    custom_min_size = {RelicChoice::CARD_W, RelicChoice::CARD_H};
    // `_has_background` and `_has_icon` were set in the initializer list, before the moves below
    // empty the two pointers.
    if (background) {
        auto* bg = quiet(add_child(std::make_unique<engine::Picture>(std::move(background))));
        bg->fit = engine::PictureFit::KEEP_ASPECT_CENTERED;
        _background = bg;
    }
    auto* column = quiet(add_child(std::make_unique<engine::Column>()));
    column->separation = GAP;
    column->add_child(std::make_unique<IconSlot>(RunState::track_of(_kind), std::move(icon)));

    const std::string_view name = RunState::name_of(_kind);
    // A kind without a display name shows its raw identifier, so the label is blank only if both
    // are empty.
    _name =
        quiet(column->add_child(std::make_unique<engine::Label>(name.empty() ? _kind : std::string(name))));
    _name->font_size = NAME_SIZE;
    _name->color = INK;
    _name->h_align = engine::HAlign::CENTER;

    _desc = quiet(column->add_child(std::make_unique<engine::Label>(std::string(RunState::desc_of(_kind)))));
    _desc->font_size = DESC_SIZE;
    _desc->color = GREY;
    _desc->h_align = engine::HAlign::CENTER;
    _desc->autowrap = true;
    // The wrapped text asks for a width of 256, which fits in the 264 that arrange() leaves the
    // column on a 300-wide card (300 - 2 * 18).
    _desc->custom_min_size = {DESC_MIN_W, 0.0f};
    _content = column;

    char buf[16];
    // The longest 32-bit value, "[-2147483648]", takes 13 characters plus the terminator, so 16
    // bytes hold any number.
    std::snprintf(buf, sizeof buf, "[%d]", number);
    // The number is a child of the card and not of the column, so arrange() can pin it to the
    // corner without pushing the icon down.
    _number = quiet(add_child(std::make_unique<engine::Label>(buf)));
    _number->font_size = NUMBER_SIZE;
    _number->color = GREY.with_alpha(0.85f);
}

engine::Color RelicCard::track_color(std::string_view kind) {
    const std::string_view track = RunState::track_of(kind);
    for (const TrackLook& t : TRACKS)
        if (t.track == track) return t.color;
    return NO_TRACK;
}

// The highlight lifts only the NORMAL state, so a highlighted card that is being pressed still
// shows PRESSED.
engine::ButtonState RelicCard::look() const {
    const engine::ButtonState s = state();
    if (s == engine::ButtonState::NORMAL && highlighted) return engine::ButtonState::HOVER;
    return s;
}

std::string RelicCard::number_text() const {
    return _number->text;
}
std::string RelicCard::name_text() const {
    return _name->text;
}
std::string RelicCard::desc_text() const {
    return _desc->text;
}

engine::Vec2 RelicCard::content_min_size() const {
    return {RelicChoice::CARD_W, RelicChoice::CARD_H};
}

void RelicCard::arrange() {
    if (_background) fit_child(*_background, local_rect().grow(-BG_INSET));
    // On a 300x322 card the column starts at (18, 18) and is 264 wide and 322 - 18 - 16 = 288
    // high.
    fit_child(*_content, Rect::from_xywh(INSET, INSET, size.x - 2.0f * INSET, size.y - INSET - INSET_BOTTOM));
    fit_child(*_number, Rect{NUMBER_AT, _number->min_size()});
}

void RelicCard::draw(engine::Canvas& canvas) {
    const engine::ButtonState s = look();
    // Hovered and pressed cards share the thicker, opaque border; only the background fill tells
    // the two apart.
    const bool hot = s == engine::ButtonState::HOVER || s == engine::ButtonState::PRESSED;
    engine::BoxStyle box;
    box.corner_radius = RADIUS;
    box.set_border_width(hot ? BORDER_HOT : BORDER);
    box.border_color = track_color(_kind).with_alpha(hot ? 1.0f : BORDER_ALPHA);
    if (_has_background) {
        // The picture carries the paper; the box only brightens or greys it.
        box.background = s == engine::ButtonState::HOVER     ? Color{1.0f, 1.0f, 1.0f, 0.06f}
                         : s == engine::ButtonState::PRESSED ? Color{0.5f, 0.5f, 0.5f, 0.1f}
                                                             : Color{0.0f, 0.0f, 0.0f, 0.0f};
    } else {
        box.background = s == engine::ButtonState::HOVER     ? PAPER_HOVER
                         : s == engine::ButtonState::PRESSED ? PAPER_PRESSED
                                                             : PAPER;
    }
    engine::draw_box(canvas, local_rect(), box);
}

// ---- RelicChoice ----

RelicChoice::RelicChoice() : engine::ScreenLayer(LAYER, "RelicChoice") {
    // The overlay pauses the game itself, so it must keep receiving updates and input during that
    // pause, or no card could be picked.
    set_pause_rule(engine::PauseRule::Always);
    build();
    set_shown(false);
}

RelicChoice::~RelicChoice() = default;

void RelicChoice::build() {
    _dim = add_child(std::make_unique<engine::FillRect>(DIM));
    _dim->mouse_mode = engine::MouseMode::BLOCK; // nothing under the overlay takes a click
    _center = quiet(add_child(std::make_unique<engine::Centered>()));
    _column = quiet(_center->add_child(std::make_unique<engine::Column>()));
    _column->separation = COLUMN_GAP;
    _title = quiet(_column->add_child(std::make_unique<engine::Label>()));
    _title->font_size = TITLE_SIZE;
    _title->color = TITLE_COLOR;
    _title->h_align = engine::HAlign::CENTER;
    _row = quiet(_column->add_child(std::make_unique<engine::Row>()));
    _row->separation = CARD_GAP;
    _row->alignment = engine::Align::CENTER;
}

void RelicChoice::on_enter() {
    engine::ScreenLayer::on_enter();
    // The constructor runs before the layer has a tree, so this is the first fit that can use the
    // real viewport.
    fit_to_view();
}

void RelicChoice::fit_to_view() {
    // The visible area may be wider or taller than the design size (touch mode expands it).
    Rect view = Rect::from_xywh(0.0f, 0.0f, engine::Viewport::DESIGN_WIDTH, engine::Viewport::DESIGN_HEIGHT);
    // Without a tree there is no viewport to ask, and the design size stands in for it.
    if (tree()) view = tree()->service<engine::Viewport>().view_rect();
    _dim->set_rect(view);
    _center->set_rect(view);
}

void RelicChoice::set_shown(bool shown) {
    visible = shown;
    // The dim blocks the mouse, so it is switched together with the layer and a closed overlay
    // takes no clicks.
    _dim->visible = shown;
    _center->visible = shown;
}

std::shared_ptr<engine::Texture> RelicChoice::background() {
    if (!_background_looked_up) {
        _background_looked_up = true;
        engine::Resources& res = engine::Resources::global();
        if (res.exists(CARD_BG)) _background = res.load_texture(CARD_BG);
    }
    return _background;
}

std::shared_ptr<engine::Texture> RelicChoice::icon_of(const std::string& kind) {
    auto it = _icons.find(kind);
    if (it != _icons.end()) return it->second;
    const std::string path = std::string(ICON_DIR) + kind + ".png";
    engine::Resources& res = engine::Resources::global();
    std::shared_ptr<engine::Texture> icon = res.exists(path) ? res.load_texture(path) : nullptr;
    // A null result is stored too, so the find() above also hits for a kind without an icon and
    // the file lookup is not repeated.
    _icons.emplace(kind, icon);
    return icon;
}

std::string RelicChoice::title_text() const {
    return _title->text;
}

engine::Rect RelicChoice::dim_rect() const {
    return _dim->rect();
}

RelicCard* RelicChoice::card(int index) const {
    if (index < 0 || index >= static_cast<int>(_cards.size())) return nullptr;
    return _cards[static_cast<std::size_t>(index)];
}

bool RelicChoice::open(int max_tier) {
    if (_open) return true;
    const int tier = max_tier > 0 ? max_tier : RunState::TIER_MAX;
    // The draw comes before any member changes, so an empty result leaves the previous offer, tier
    // and cards as they were.
    std::vector<std::string> kinds = RunState::draw(MAX_OFFER, rng, tier);
    if (kinds.empty()) return false;

    _tier = tier;
    _offered = std::move(kinds);
    _highlight = -1;
    // Stick events are ignored while closed, so the last value may be stale. Starting from 0 means
    // a stick already held at 0.8 counts as a new push with its next event.
    _stick_x = 0.0f;
    // build_cards() reads `_tier` and `_offered`, so both must be set by now.
    build_cards();
    fit_to_view();
    _open = true;
    set_shown(true);
    if (tree()) tree()->set_paused(true);
    return true;
}

void RelicChoice::build_cards() {
    for (RelicCard* c : _cards) {
        c->visible = false; // out of the row's layout at once, before the free at the frame's end
        // A listener of `picked` may call open() while the clicked card is still inside its own
        // `pressed` signal; freeing later keeps that card alive until the call chain has returned.
        c->free_later();
    }
    _cards.clear();
    // The title names the tier asked for, even when the draw had to reach higher.
    _title->text =
        "爱丽丝的画笔　·　本段开放至「" + std::string(RunState::tier_name(std::clamp(_tier, 1, 3))) + "」";
    for (std::size_t i = 0; i < _offered.size(); ++i) {
        const std::string kind = _offered[i];
        auto* c = _row->add_child(
            std::make_unique<RelicCard>(kind, static_cast<int>(i) + 1, background(), icon_of(kind)));
        const int index = static_cast<int>(i);
        // The index is captured by value and stays valid because the cards are rebuilt with each
        // new offer. The number on the card is one higher: index 0 shows "[1]".
        c->pressed.connect(this, [this, index] {
            // choose() has this check as well, but here it also keeps a late press from playing
            // the sound and consuming input.
            if (!_open) return;
            Sfx::play("paper_ui", 1.0f, -5.0f);
            swallow(nullptr);
            choose(index);
        });
        _cards.push_back(c);
    }
}

void RelicChoice::choose(int index) {
    if (!_open || index < 0 || index >= static_cast<int>(_offered.size())) return;
    // The kind is copied because a listener of `picked` may call open(), which replaces `_offered`
    // while the signal is still running.
    const std::string kind = _offered[static_cast<std::size_t>(index)];
    _open = false;
    set_shown(false);
    if (tree()) tree()->set_paused(false);
    picked.emit(kind);
}

void RelicChoice::update(double) {
    // The visible area can change while the cards are up, so the dim and the centring are refitted
    // on each update.
    if (_open) fit_to_view();
}

// With three cards, steps of +1 from no highlight give 0, 1, 2 and then stay at 2; the ends do not
// wrap around. The first call lands on 0 whatever the step, which is why the A button can pass 0.
void RelicChoice::move_highlight(int step) {
    const int n = static_cast<int>(_cards.size());
    if (n == 0) return;
    // The first push only shows the highlight on card 1.
    _highlight = _highlight < 0 ? 0 : std::clamp(_highlight + step, 0, n - 1);
    for (int i = 0; i < n; ++i)
        _cards[static_cast<std::size_t>(i)]->highlighted = i == _highlight;
}

// The press that picks a card must not go on to the heroine once the game runs again: its
// actions (a colour key, the throw button, ...) read as neither pressed nor held until the
// input is let go and pressed anew.
void RelicChoice::swallow(const engine::InputEvent* event) {
    if (!tree()) return;
    engine::Input& input = tree()->service<engine::Input>();
    // Key and gamepad picks pass their event; a card's `pressed` handler has none and passes
    // nullptr.
    if (event) {
        for (const engine::ActionHit& hit : event->actions)
            if (hit.pressed) {
                input.consume(hit.action);
                input.release(hit.action);
            }
    } else {
        // A click or tap picks on the release; its press had already pressed "throw".
        input.consume("throw");
    }
    tree()->consume_input();
}

void RelicChoice::on_input(const engine::InputEvent& event) {
    // While closed, events are left unconsumed for the rest of the game.
    if (!_open) return;
    using engine::InputEventKind;
    // Echoes are skipped, so a key held down since before the overlay opened does not pick a card
    // by repeating.
    if (event.kind == InputEventKind::KEY && event.pressed && !event.echo) {
        const int index = key_index(event.key);
        // The test uses the real offer size: with two cards, NUM_3 gives index 2, which is
        // refused, and the key stays unconsumed.
        if (index >= 0 && index < static_cast<int>(_offered.size())) {
            swallow(&event);
            choose(index);
        }
        return;
    }
    if (event.kind == InputEventKind::GAMEPAD_BUTTON && event.pressed) {
        switch (event.gamepad_button) {
        case engine::GamepadButton::DPAD_LEFT:
            move_highlight(-1);
            break;
        case engine::GamepadButton::DPAD_RIGHT:
            move_highlight(1);
            break;
        case engine::GamepadButton::A:
            // With no highlight yet, A only reveals it on the first card, and a second press takes
            // that card, so nothing is picked unseen.
            if (_highlight < 0) {
                move_highlight(0);
                swallow(&event);
            } else {
                const int index = _highlight;
                // Input is swallowed before choose(), because choose() unpauses the game and runs
                // the listeners.
                swallow(&event);
                choose(index);
            }
            return;
        default:
            return;
        }
        // Only the two d-pad directions get here; A has already consumed its input through
        // swallow().
        tree()->consume_input();
        return;
    }
    if (event.kind == InputEventKind::GAMEPAD_AXIS && event.axis == engine::GamepadAxis::LEFT_X) {
        // One step per lean: the stick must come back under the mark before it moves again.
        const float v = event.axis_value;
        // For the values 0.3, 0.6, 0.8, 0.2, -0.7 the highlight steps right at 0.6, holds at 0.8
        // and steps left at -0.7.
        if (std::fabs(v) >= STICK_PUSH && std::fabs(_stick_x) < STICK_PUSH) move_highlight(v > 0.0f ? 1 : -1);
        // The value is stored even when nothing moved, since the next event needs it to detect a
        // crossing.
        _stick_x = v;
        tree()->consume_input();
    }
}

} // namespace game
