/*
 * Runs the title screen, from building its buttons to handing over to the main scene. A press,
 * from the pointer, the keyboard or a pad, ends in one of the start handlers, which first sets up
 * the static run state (RunState, PagePlan and others) and then calls begin to record the way,
 * trace it and switch scenes. The run state must be complete before begin, because the trace reads
 * it. The save on disk decides which buttons exist and whether the prologue plays. The chapter map
 * is a child made late, which replaces the buttons while it is open.
 */
#include "src/ui/title.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "engine/ui/box_painter.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "src/audio/music.h"
#include "src/audio/sfx.h"
#include "src/environment/rabbit_foreshadow.h"
#include "src/fx/camera_fx.h"
#include "src/game/boss_cutscene.h"
#include "src/game/codex.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "src/game/save.h"
#include "src/main/game_trace.h"
#include "src/mobile/mobile_env.h"
#include "src/ui/chapter_map.h"
#include "src/visual/ink_bloom.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

// A key of the saved object as a whole number, or `fallback` when it is absent or not one.
int saved_int(const nlohmann::json& save, const char* key, int fallback) {
    // On a JSON value that is not an object, find returns end, so an empty save also gives the
    // fallback. A fraction such as 2.0 is not an integer to the library and falls back too.
    const auto it = save.find(key);
    if (it == save.end() || !it->is_number_integer()) return fallback;
    return it->get<int>();
}

// A missing or malformed list counts as not seen. The is_string test comes first because
// get<std::string> throws on another type.
bool save_lists_intro(const nlohmann::json& save) {
    const auto it = save.find("cutscenes");
    if (it == save.end() || !it->is_array()) return false;
    for (const nlohmann::json& id : *it)
        if (id.is_string() && id.get<std::string>() == BossCutscene::id_of(0)) return true;
    return false;
}

// These words go into the "start" trace event, so a change here changes what readers of the trace
// find.
const char* way_name(Title::Way way) {
    switch (way) {
    case Title::Way::NEW_GAME: return "new";
    case Title::Way::CHAPTER: return "chapter";
    case Title::Way::ESCAPE: return "escape";
    case Title::Way::CONTINUE: return "continue";
    case Title::Way::NONE: break;
    }
    return "none";
}

engine::BoxStyle box(Color bg, Color border) {
    engine::BoxStyle s;
    s.background = bg;
    s.set_border_width(Title::BUTTON_BORDER);
    s.border_color = border;
    s.corner_radius = Title::BUTTON_RADIUS;
    return s;
}

} // namespace

// The title covers the whole view, so it leaves the mouse to its children.
Title::Title() : engine::Widget("Title") { mouse_mode = engine::MouseMode::IGNORE; }

Title::~Title() = default;

bool Title::touch_mode() { return MobileEnv::is_touch(); }

void Title::set_touch_for_test(std::optional<bool> on) { MobileEnv::set_touch_override(on); }

// ---- run starts ----

void Title::start_new_run(int pages, int start_page) {
    // Shared by new games, chapter picks and a failed resume. The order matters: the save is read
    // before Save::clear at the end, and the resets come before the values they would otherwise
    // wipe.
    RunState::reset();
    // The save on disk decides whether the prologue was seen, not the seen-list in memory.
    const bool intro_seen = save_lists_intro(Save::read());
    PagePlan::reset();
    PagePlan::set_total(pages);
    // The prologue needs both a start on page 1 and an unseen intro: a chapter pick of page 5
    // skips it even for a new player.
    PagePlan::prologue = start_page == 1 && !intro_seen;
    // The chapter is derived from the clamped page, so the two agree even when start_page is out
    // of range: 0 becomes page 1.
    PagePlan::page = std::clamp(start_page, 1, PagePlan::FULL_PAGES);
    PagePlan::chapter = PagePlan::chapter_of(PagePlan::page);
    CameraFx::reset();
    Codex::reset();
    BossCutscene::reset();
    // Kept seen, or the next store would drop it and every second new game replay the prologue.
    if (intro_seen) BossCutscene::mark(0);
    Save::clear();
}

// An escape run begins on the last page of a full-length plan, with the prologue off and the
// escape flag on. The flags and the page are set after PagePlan::reset, which would otherwise undo
// them.
void Title::start_escape_run() {
    RunState::reset();
    PagePlan::reset();
    PagePlan::set_total(PagePlan::FULL_PAGES);
    PagePlan::prologue = false;
    PagePlan::escape = true;
    PagePlan::chapter = PagePlan::chapters_in_run();
    PagePlan::page = PagePlan::FULL_PAGES;
    CameraFx::reset();
    Codex::reset();
    RabbitForeshadow::reset_all();
    BossCutscene::reset();
    Save::clear();
}

// Returns true only when the saved run was restored. On failure a fresh run is already set up by
// the time it returns false, so the caller can begin either way.
bool Title::resume_run() {
    if (!Save::restore()) {
        // The unusable save goes first, so that start_new_run, which reads the disk for the
        // prologue, no longer finds it.
        Save::clear();
        start_new_run(PagePlan::FULL_PAGES, 1);
        return false;
    }
    // The chapter is worked out again from the restored page, and a continued run is set to
    // neither prologue nor escape.
    PagePlan::chapter = PagePlan::chapter_of(PagePlan::page);
    PagePlan::prologue = false;
    PagePlan::escape = false;
    CameraFx::reset();
    return true;
}

// ---- building ----

void Title::on_enter() {
    engine::Widget::on_enter();
    // Entering the tree a second time must not add a second set of buttons and rings.
    if (_built) return;
    _built = true;
    // Comes before place, since touch mode can change the size of the view that the layout is
    // based on.
    configure_touch();
    engine::Resources& res = engine::Resources::global();
    if (res.exists(BACKGROUND)) _background = res.load_texture(BACKGROUND);
    // A missing picture is only logged: draw tests for null and leaves the paper bare.
    if (!_background) engine::log_error(std::string("title: no picture ") + BACKGROUND + "; showing plain paper");
    build_buttons();
    auto rings = std::make_unique<InkBloom>();
    rings->centers.assign(std::begin(RING_CENTERS), std::end(RING_CENTERS));
    rings->colors = {RED, BLUE, YELLOW};
    _rings = add_child(std::move(rings));
    // Places everything at once, so the layout does not wait for the first update.
    place();
}

void Title::on_ready() {
    Sfx::boot(this);
    Music::boot(this);
    Music::play_track("title");
    // Building the map is put off until after the title has started. A player who opens it before
    // the timer fires loses nothing, as open_chapter_select builds it on demand.
    tree()->timer(MAP_BUILD_DELAY, this).timeout.connect(this, [this] { ensure_chapter_map(); });
    // With a button focused from the start, keyboard and pad can accept without first moving.
    if (engine::Button* first = first_button()) first->take_focus();
    const nlohmann::json save = Save::read();
    GameTrace::event("title", {{"save", save.empty() ? "0" : "1"},
                               {"page", std::to_string(saved_int(save, "page", 1))},
                               {"total", std::to_string(saved_int(save, "total", PagePlan::FULL_PAGES))}});
}

void Title::configure_touch() {
    // Touch mode lets the view grow to the screen's aspect on paper; the desktop letterboxes.
    if (tree()) MobileEnv::configure(*tree());
}

void Title::build_buttons() {
    const nlohmann::json save = Save::read();
    const bool has_save = !save.empty();
    auto make = [this](std::string text) {
        auto b = std::make_unique<engine::Button>(std::move(text));
        b->focusable = true;
        return add_child(std::move(b));
    };
    if (has_save) {
        // A damaged save may hold zero or negative numbers, so both are raised to at least 1 for
        // display. The text is cut if it would not fit the buffer.
        char buf[96];
        std::snprintf(buf, sizeof buf, CONTINUE_TEXT, std::max(1, saved_int(save, "page", 1)),
                      std::max(1, saved_int(save, "total", PagePlan::FULL_PAGES)));
        _continue = make(buf);
        style_button(*_continue, true);
        _continue->pressed.connect(this, [this] { on_continue(); });
    }
    _new_game = make(NEW_GAME_TEXT);
    // Just one button is primary: Continue if there is a save, otherwise New Game.
    style_button(*_new_game, !has_save);
    _new_game->pressed.connect(this, [this] { on_new_game(); });
    _chapters = make(CHAPTERS_TEXT);
    style_button(*_chapters, false);
    _chapters->pressed.connect(this, [this] {
        // The sound and the action are both skipped once a run has started, so a late click cannot
        // disturb the scene switch.
        if (started()) return;
        Sfx::play("paper_ui", 1.0f, PRESS_DB);
        open_chapter_select();
    });
    _quit = make(QUIT_TEXT);
    style_button(*_quit, false);
    _quit->pressed.connect(this, [this] {
        if (started()) return;
        Sfx::play("paper_ui", 1.0f, PRESS_DB);
        quit();
    });
}

void Title::style_button(engine::Button& b, bool primary) {
    b.font_size = BUTTON_FONT;
    // place reads this height to stack the column, so a button has to be styled before it is
    // placed.
    b.custom_min_size = {COLUMN_RIGHT - COLUMN_LEFT, primary ? PRIMARY_H : PLAIN_H};
    if (primary) {
        b.style_normal = box(INK, DEEP_INK);
        b.style_hover = box(INK.lerp(PAPER, 0.16f), DEEP_INK);
        b.style_pressed = box(DEEP_INK, DEEP_INK);
        b.font_color = b.font_hover_color = b.font_pressed_color = b.font_focus_color = PAPER_TEXT;
    } else {
        // A plain button is dark ink on light paper and inverts under the pointer. The hover and
        // pressed text colours therefore turn light with the fill, while the focused text stays
        // ink.
        b.style_normal = box(LIGHT_PAPER, INK.with_alpha(0.55f));
        b.style_hover = box(INK, DEEP_INK);
        b.style_pressed = box(DEEP_INK, DEEP_INK);
        b.font_color = b.font_focus_color = INK;
        b.font_hover_color = b.font_pressed_color = PAPER_TEXT;
    }
    // The ring's radius grows by its gap to the button, which keeps both corners concentric.
    b.style_focus = engine::UiTheme::focus_ring(BUTTON_RADIUS + engine::UiTheme::FOCUS_GAP);
}

void Title::place() {
    engine::Rect view = engine::Rect::from_xywh(0.0f, 0.0f, engine::Viewport::DESIGN_WIDTH, engine::Viewport::DESIGN_HEIGHT);
    if (tree()) view = tree()->service<engine::Viewport>().view_rect();
    set_rect(view);
    const Vec2 design{engine::Viewport::DESIGN_WIDTH, engine::Viewport::DESIGN_HEIGHT};
    // Centres the design area in the view. If the view is 320 px wider than the design, the frame
    // starts 160 px in from its left edge, and buttons and rings shift by that much.
    _origin = view.position + (view.size - design) * 0.5f;
    // Children are placed in the title's own space, which starts at the view's corner.
    const Vec2 frame = _origin - view.position;
    float y = COLUMN_TOP;
    for (engine::Button* b : buttons()) {
        const float h = b->custom_min_size.y;
        b->set_rect(engine::Rect::from_xywh(frame.x + COLUMN_LEFT, frame.y + y, COLUMN_RIGHT - COLUMN_LEFT, h));
        // The step uses each button's own height, because the primary one differs from the rest.
        y += h + BUTTON_GAP;
    }
    if (_rings) _rings->position = frame;
}

// Lists the buttons from top to bottom and leaves out those not built, so without a save the
// column closes up where Continue would stand.
std::vector<engine::Button*> Title::buttons() const {
    std::vector<engine::Button*> out;
    for (engine::Button* b : {_continue, _new_game, _chapters, _quit})
        if (b) out.push_back(b);
    return out;
}

// Null until build_buttons has run, which is why callers test the result.
engine::Button* Title::first_button() const { return _continue ? _continue : _new_game; }

// ---- the chapter map ----

void Title::ensure_chapter_map() {
    // Both the timer and open_chapter_select call this; whichever comes second finds the map and
    // does nothing.
    if (_map) return;
    auto map = std::make_unique<ChapterMap>(touch_mode());
    _map = add_child(std::move(map));
    _map->picked.connect(this, [this](int page) { on_chapter(page); });
    _map->picked_escape.connect(this, [this] { on_escape(); });
    _map->closed.connect(this, [this] { on_chapter_closed(); });
}

void Title::open_chapter_select() {
    ensure_chapter_map();
    for (engine::Button* b : buttons()) b->visible = false;
    // A hidden button must not keep the focus, or an accept meant for the map could still go to
    // it.
    if (tree()) tree()->service<engine::Gui>().set_focus(nullptr);
    _rings->visible = false;
    // The rings are hidden behind the map, so their updating is paused as well; on_chapter_closed
    // turns both back on.
    _rings->set_updating(false);
    _map->open();
}

// Undoes open_chapter_select when the map emits closed. The buttons are shown before the first one
// takes the focus.
void Title::on_chapter_closed() {
    _rings->visible = true;
    _rings->set_updating(true);
    for (engine::Button* b : buttons()) b->visible = true;
    if (engine::Button* first = first_button()) first->take_focus();
}

// ---- presses and starts ----

void Title::on_new_game() {
    if (started()) return;
    Sfx::play("paper_ui", 1.0f, PRESS_DB);
    start_new_run(PagePlan::FULL_PAGES, 1);
    begin(Way::NEW_GAME);
}

void Title::on_continue() {
    if (started()) return;
    Sfx::play("paper_ui", 1.0f, PRESS_DB);
    // A failed resume is traced as a new game, because that is the run the player gets.
    begin(resume_run() ? Way::CONTINUE : Way::NEW_GAME);
}

void Title::on_chapter(int start_page) {
    if (started()) return;
    // A chapter pick goes through the same setup as a new game, and so clears the save as well.
    start_new_run(PagePlan::FULL_PAGES, start_page);
    begin(Way::CHAPTER);
}

void Title::on_escape() {
    if (started()) return;
    start_escape_run();
    begin(Way::ESCAPE);
}

void Title::begin(Way way) {
    _way = way;
    // The map is null if the start came before the timer or a press built it.
    if (_map) _map->set_input_enabled(false);
    GameTrace::event("start", {{"way", way_name(way)},
                               {"page", std::to_string(PagePlan::page)},
                               {"chapter", std::to_string(PagePlan::chapter)},
                               {"prologue", PagePlan::prologue ? "1" : "0"},
                               {"escape", PagePlan::escape ? "1" : "0"}});
    go();
}

void Title::go() {
    // When switch_to is set it takes the place of the tree's own scene switch, so a start can be
    // followed without a tree.
    if (switch_to) {
        switch_to(MAIN_SCENE);
        return;
    }
    if (tree()) tree()->switch_scene(MAIN_SCENE);
}

void Title::quit() {
    if (tree()) tree()->quit(0);
}

void Title::press_accept() {
    // find_service is used here with a null test, so a tree without a Gui falls through to the
    // first button.
    engine::Gui* gui = tree() ? tree()->find_service<engine::Gui>() : nullptr;
    engine::Widget* focus = gui ? gui->focused() : nullptr;
    // Focus on something other than a visible button does not count, and the first button is
    // pressed instead.
    if (auto* b = dynamic_cast<engine::Button*>(focus); b && b->visible) {
        b->press();
        return;
    }
    // No focus: the first button, never a new run that would clear a save.
    if (engine::Button* first = first_button()) first->press();
}

// ---- input ----

void Title::step_focus(bool down) {
    // Needs a tree; on_unhandled_input checks for one before it gets here.
    engine::Gui& gui = tree()->service<engine::Gui>();
    // With nothing focused, the step only brings back the focus and does not also move it: the
    // first Down lands on the top button, the next on the one below.
    if (!gui.focused()) {
        if (engine::Button* first = first_button()) first->take_focus();
        return;
    }
    gui.move_focus(down ? engine::FocusDirection::DOWN : engine::FocusDirection::UP);
}

void Title::on_input(const engine::InputEvent&) {
    // After a start nothing more: a second press could wipe a save just restored.
    if (started() && tree()) tree()->consume_input();
}

void Title::on_unhandled_input(const engine::InputEvent& event) {
    // The tree test also covers the unchecked tree() calls below.
    if (started() || !tree()) return;
    using engine::InputEventKind;
    const bool map_open = _map && _map->is_open();
    if (event.kind == InputEventKind::GAMEPAD_BUTTON) {
        // A pad never quits the title: B closes the map, Start is accept.
        if (!event.pressed) return;
        if (event.gamepad_button == engine::GamepadButton::B && map_open) {
            _map->close();
            tree()->consume_input();
        } else if (event.gamepad_button == engine::GamepadButton::START && !map_open) {
            press_accept();
            tree()->consume_input();
        } else if (event.gamepad_button == engine::GamepadButton::A && !map_open) {
            press_accept();
            tree()->consume_input();
        }
        // Pad buttons end here whether used or not. Otherwise B with the map closed could reach
        // the ui_cancel branch below and quit the game.
        return;
    }
    if (event.kind == InputEventKind::GAMEPAD_AXIS) {
        // The stick moves the focus a step per lean, as the d-pad does.
        if (event.axis != engine::GamepadAxis::LEFT_Y || map_open) return;
        const float v = event.axis_value;
        // Steps only as the stick crosses the threshold. If STICK_PUSH were 0.5, going from 0 to
        // 0.7 would step down once, 0.7 to 0.9 would do nothing, and a return to 0.2 would arm it
        // again.
        if (std::fabs(v) >= STICK_PUSH && std::fabs(_stick_y) < STICK_PUSH) step_focus(v > 0.0f);
        _stick_y = v;
        return;
    }
    if (!map_open && event.kind == InputEventKind::KEY && event.pressed &&
        (event.key == engine::Key::UP || event.key == engine::Key::DOWN)) {
        // Arrows with nothing focused (after a click elsewhere) bring the focus back.
        step_focus(event.key == engine::Key::DOWN);
        tree()->consume_input();
        return;
    }
    // Cancel backs out one level at a time: it closes an open map, and quits only from the bare
    // title.
    if (event.kind == InputEventKind::BACK_REQUEST || event.is_action_pressed("ui_cancel")) {
        if (map_open) _map->close();
        else quit();
        tree()->consume_input();
        return;
    }
    // While the map is open an accept is left unconsumed here, so no button behind it is pressed.
    if (event.is_action_pressed("ui_accept") && !map_open) {
        press_accept();
        tree()->consume_input();
    }
}

void Title::update(double dt) {
    Music::tick(dt);
    // Laid out on each update, so the buttons follow a resized or rotated view without a resize
    // event.
    place();
}

void Title::draw(engine::Canvas& canvas) {
    canvas.rect(local_rect(), PAPER);
    // Besides a missing picture this rejects an empty one, whose zero size would be a divisor in
    // the scale below.
    if (!_background || _background->width() <= 0 || _background->height() <= 0) return;
    // The smaller ratio fits the whole picture in without cropping. A 1280x720 picture in a
    // 1600x720 view gives min(1.25, 1) = 1, so 160 px of paper remain on either side.
    const float k = std::min(size.x / static_cast<float>(_background->width()),
                             size.y / static_cast<float>(_background->height()));
    const Vec2 shown{static_cast<float>(_background->width()) * k, static_cast<float>(_background->height()) * k};
    const engine::Rect pic{(size - shown) * 0.5f, shown};
    canvas.image_rect(_background, pic);
    // A view wider (or taller) than the picture: its edges fade into the paper around it.
    const Color clear = PAPER.with_alpha(0.0f);
    // One axis is filled exactly by the scale, so at most one of the two fades runs. The
    // half-pixel limit ignores rounding on the filled axis.
    if (pic.position.x > 0.5f) {
        const float w = EDGE_FADE;
        const float x0 = pic.position.x, x1 = pic.end().x, y0 = pic.position.y, y1 = pic.end().y;
        const Vec2 left[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y1}, {x0, y1}};
        // Colours pair with corners by index: opaque paper on the picture's outer edge, clear on
        // the inner one. Clear is paper at alpha 0 and not transparent black, so the blend keeps
        // the paper's hue.
        const Color left_c[4] = {PAPER, clear, clear, PAPER};
        canvas.polygon(left, left_c);
        const Vec2 right[4] = {{x1 - w, y0}, {x1, y0}, {x1, y1}, {x1 - w, y1}};
        const Color right_c[4] = {clear, PAPER, PAPER, clear};
        canvas.polygon(right, right_c);
    }
    if (pic.position.y > 0.5f) {
        const float h = EDGE_FADE;
        const float x0 = pic.position.x, x1 = pic.end().x, y0 = pic.position.y, y1 = pic.end().y;
        // The same fade turned by 90 degrees: here the first two corners are the outer edge of the
        // top strip, and for the bottom strip the last two are.
        const Vec2 top[4] = {{x0, y0}, {x1, y0}, {x1, y0 + h}, {x0, y0 + h}};
        const Color top_c[4] = {PAPER, PAPER, clear, clear};
        canvas.polygon(top, top_c);
        const Vec2 bottom[4] = {{x0, y1 - h}, {x1, y1 - h}, {x1, y1}, {x0, y1}};
        const Color bottom_c[4] = {clear, clear, PAPER, PAPER};
        canvas.polygon(bottom, bottom_c);
    }
}

} // namespace game
