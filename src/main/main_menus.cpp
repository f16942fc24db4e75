// The game scene's menus and overlays, the two input routers and the status HUD's feed: the
// pause menu with its settings, the codex window, the rules panel and the controls card, the
// pause and music lowering derived from everything open, and the discovery drain that ends
// each frame.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/platform/app.h"
#include "engine/render/screen_layer.h"
#include "engine/render/viewport.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "src/audio/music.h"
#include "src/audio/sfx.h"
#include "src/enemies/boss_base.h"
#include "src/enemies/enemy_base.h"
#include "src/game/codex.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "src/game/save.h"
#include "src/game/video.h"
#include "src/main/game_trace.h"
#include "src/main/main.h"
#include "src/mobile/touch_controls.h"
#include "src/player/player.h"
#include "src/ui/codex_window.h"
#include "src/ui/control_card.h"
#include "src/ui/hud_glyph.h"
#include "src/ui/menu_button.h"
#include "src/ui/pause_keys.h"
#include "src/ui/pause_menu.h"
#include "src/ui/relic_choice.h"
#include "src/ui/room_counter.h"
#include "src/ui/rules_panel.h"
#include "src/ui/settings_menu.h"
#include "src/ui/unlock_flourish.h"

namespace game {

using engine::InputEvent;
using engine::InputEventKind;
using engine::Key;
using engine::Vec2;

namespace {

// A relic choice that does not exist counts as closed, so both routers and the pause sum can ask
// at any time.
bool choice_open(const Main& m) {
    const RelicChoice* c = m._choice.get();
    return c && c->is_open();
}

// The card has no flag in Main, unlike the pause menu, settings, rules and codex. It is asked
// directly, so a card that closes itself cannot leave a stale flag behind.
bool card_open(const Main& m) {
    const ControlCard* c = m._card.get();
    return c && c->is_open();
}

// Hides the layer without touching what it holds. The codex and the rules panel each call this
// with false on opening and true on closing, so the calls have to stay paired.
void set_banner_shown(Main& m, bool on) {
    if (engine::ScreenLayer* l = m._banner_layer.get()) l->visible = on;
}

// A menu that an overlay covers gives up focus; the pause menu is the one that can lie beneath.
void sync_covers(Main& m) {
    // The settings are not in this list because _open_settings() hides the pause menu outright
    // instead of covering it.
    if (PauseMenu* p = m._pause.get()) p->set_covered(card_open(m) || m._rules_open || m._codex_open);
    if (SettingsMenu* s = m._settings.get()) s->set_covered(card_open(m));
}

// Releases are turned away along with every other button, so one push of the pad gives one answer.
bool is_dpad(const InputEvent& e) {
    if (e.kind != InputEventKind::GAMEPAD_BUTTON || !e.pressed) return false;
    using engine::GamepadButton;
    return e.gamepad_button == GamepadButton::DPAD_UP || e.gamepad_button == GamepadButton::DPAD_DOWN ||
           e.gamepad_button == GamepadButton::DPAD_LEFT || e.gamepad_button == GamepadButton::DPAD_RIGHT;
}

} // namespace

// --- set-up -----------------------------------------------------------------------------------

void Main::_build_hud() {
    auto status = std::make_unique<HudGlyph>();
    _status = add_child(std::move(status));
    auto counter = std::make_unique<RoomCounter>();
    _counter = add_child(std::move(counter));
    _fit_hud();
    // Connected after the view metrics' own handler, so the paper origin is fresh here.
    if (tree())
        tree()->service<engine::Viewport>().view_resized.connect(this,
                                                                 [this](const engine::Rect&) { _fit_hud(); });
}

// Runs once at set-up and again on each change of the view. The counter's position is zero and its
// right edge is absolute, COUNTER_RIGHT_IN inwards from the paper's right side, so both values
// have to be set together.
void Main::_fit_hud() {
    if (HudGlyph* s = _status.get()) s->set_hud_position(PAPER_ORIGIN + Vec2{12.0f, HUD_STATUS_DY});
    if (RoomCounter* c = _counter.get()) {
        c->set_hud_position({0.0f, 0.0f});
        c->set_hud_right_edge(PAPER_ORIGIN.x + ROOM.x - COUNTER_RIGHT_IN, PAPER_ORIGIN.y + COUNTER_DY);
    }
}

void Main::_build_menus() {
    _build_pause();
    _build_codex();
    _build_control_card();
    _build_unlock_fx();
    _build_paused_keys();
}

void Main::_build_pause() {
    PauseMenu* menu = add_child(std::make_unique<PauseMenu>());
    // The tree owns the menu; _pause is a handle that is looked up and tested before each later
    // use.
    _pause = menu;
    // The buttons run the same methods as the keys, so both ways in keep the open flags and the
    // pause in step.
    menu->button(PauseMenu::RESUME)->pressed.connect(this, [this] { _toggle_pause(); });
    menu->button(PauseMenu::SETTINGS)->pressed.connect(this, [this] { _open_settings(); });
    menu->button(PauseMenu::CONTROLS)->pressed.connect(this, [this] { _open_control_card(); });
    menu->button(PauseMenu::RESTART)->pressed.connect(this, [this] { _menu_restart(); });
    menu->button(PauseMenu::QUIT)->pressed.connect(this, [this] { _menu_quit(); });
    menu->button(PauseMenu::TITLE)->pressed.connect(this, [this] { _menu_title(); });

    SettingsMenu* s = add_child(std::make_unique<SettingsMenu>());
    _settings = s;
    // The sliders are set before value_changed is connected. In the other order a level outside
    // VOL_MIN_DB to VOL_MAX_DB would come back clamped through the handler and overwrite the
    // service's own level.
    s->slider(SettingsMenu::SOUND)->set_value(std::clamp(Sfx::get_bus_db(), VOL_MIN_DB, VOL_MAX_DB));
    s->slider(SettingsMenu::MUSIC)->set_value(std::clamp(Music::music_db(), VOL_MIN_DB, VOL_MAX_DB));
    s->slider(SettingsMenu::SOUND)->value_changed.connect(this, [this](float db) {
        // _refresh_vol() moves the sliders itself. Without this check that movement would be taken
        // for the player's and written back to the bus.
        if (_refreshing_vol) return;
        Sfx::set_bus_db(db);
        _refresh_vol();
    });
    s->slider(SettingsMenu::MUSIC)->value_changed.connect(this, [this](float db) {
        if (_refreshing_vol) return;
        Music::set_music_db(db);
        _refresh_vol();
    });
    s->fps_down()->pressed.connect(this, [this] { _cycle_fps(-1); });
    s->fps_up()->pressed.connect(this, [this] { _cycle_fps(1); });
    s->back()->pressed.connect(this, [this] { _close_settings(); });
    // Until the player picks a cap in this process, each load takes the one nearest the screen's rate.
    if (!_fps_chosen) Video::apply(Video::CHOICES[static_cast<size_t>(Video::default_index())]);
    // Brings the texts into line with the services before the menu is first shown.
    _refresh_vol();
    _refresh_fps();
}

void Main::_build_codex() {
    CodexWindow* w = add_child(std::make_unique<CodexWindow>());
    _codex = w;
    w->close_button()->pressed.connect(this, [this] { _close_codex(); });
}

void Main::_build_control_card() {
    ControlCard* card = add_child(std::make_unique<ControlCard>());
    _card = card;
    card->closed.connect(this, [this] { _on_control_card_closed(); });
}

void Main::_build_unlock_fx() {
    // Does nothing while a flourish is alive, so _drain_codex() can call it again when the handle
    // has run empty.
    if (_flourish.get()) return;
    _flourish = add_child(std::make_unique<UnlockFlourish>());
}

void Main::_build_paused_keys() {
    auto keys = std::make_unique<PauseKeys>();
    // This is how events reach _route_paused_input(). The returned bool says whether the event was
    // used up.
    keys->handler = [this](const InputEvent& e) { return _route_paused_input(e); };
    _paused_keys = add_child(std::move(keys));
}

void Main::_build_touch_controls() {
    auto controls = std::make_unique<TouchControls>();
    controls->set_name("TouchControls");
    add_child(std::move(controls));
    // On a desktop forced into touch mode the mouse plays the finger.
    if (!engine::App::is_mobile()) tree()->service<engine::Input>().set_mouse_as_touch(true);
}

// --- the pause ----------------------------------------------------------------------------------

void Main::_sync_paused() {
    // The pause is worked out afresh from everything open, not counted up and down, so closing one
    // thing cannot release the game under another. With the pause menu and the card both open,
    // closing the card leaves _pause_open true and the tree stays paused. A new overlay that
    // should hold the game has to be added to this sum.
    const bool any = _pause_open || _settings_open || _rules_open || _codex_open || card_open(*this) ||
                     choice_open(*this) || _story_pauses();
    if (tree()) tree()->set_paused(any);
    Music::set_ducked(any);
    sync_covers(*this);
}

// Both opens and closes. After _escape_done it refuses to open, but a menu that is already open
// can still be closed.
void Main::_toggle_pause() {
    if (!_pause_open && _escape_done) return;
    _pause_open = !_pause_open;
    // The flag and the visibility are separate: _pause_open stays true while the settings stand in
    // for the menu.
    if (PauseMenu* p = _pause.get()) p->set_shown(_pause_open && !_settings_open);
    _sync_paused();
}

// Reached from the pause menu's button, when _pause_open already holds the game, so the pause is
// not recomputed. _pause_open is left true, and _close_settings() uses it to bring the menu back.
void Main::_open_settings() {
    _settings_open = true;
    if (SettingsMenu* s = _settings.get()) s->set_shown(true);
    if (PauseMenu* p = _pause.get()) p->set_shown(false);
    _refresh_vol();
    _refresh_fps();
}

void Main::_close_settings() {
    _settings_open = false;
    if (SettingsMenu* s = _settings.get()) s->set_shown(false);
    if (PauseMenu* p = _pause.get()) p->set_shown(_pause_open);
    _sync_paused();
}

void Main::_open_codex() {
    // The second test keeps a repeated call from refreshing and showing the window again.
    if (_escape_done || _codex_open) return;
    _codex_open = true;
    // The entries are refreshed while the window is still hidden, so it opens with current
    // content.
    _refresh_codex();
    if (CodexWindow* w = _codex.get()) w->set_shown(true);
    if (PauseMenu* p = _pause.get()) p->set_shown(false);
    set_banner_shown(*this, false);
    _sync_paused();
}

void Main::_close_codex() {
    _codex_open = false;
    if (CodexWindow* w = _codex.get()) w->set_shown(false);
    set_banner_shown(*this, true);
    // The flag is already down, so this also lifts the pause menu's cover before the next line may
    // show that menu again.
    _sync_paused();
    if (PauseMenu* p = _pause.get()) p->set_shown(_pause_open && !_settings_open);
}

void Main::_refresh_codex() {
    if (CodexWindow* w = _codex.get()) w->refresh();
}

void Main::_toggle_rules() {
    // Closing is handled ahead of the _escape_done test, so a panel that was open when the escape
    // ended can still be put away.
    if (_rules_open) {
        _rules_open = false;
        set_banner_shown(*this, true);
        if (RulesPanel* r = _rules.get()) r->close();
        _sync_paused();
        if (PauseMenu* p = _pause.get()) p->set_shown(_pause_open && !_settings_open);
        return;
    }
    if (_escape_done) return;
    // The panel is made on first use and kept afterwards; closing does not free it. If the handle
    // has run empty, a new one is made.
    if (!_rules.get()) _rules = add_child(std::make_unique<RulesPanel>());
    _rules_open = true;
    set_banner_shown(*this, false);
    if (PauseMenu* p = _pause.get()) p->set_shown(false);
    if (RulesPanel* r = _rules.get()) r->open();
    _sync_paused();
}

void Main::_open_control_card() {
    if (_escape_done) return;
    // The rules panel and the card do not stay up together. Closing the panel may release the
    // pause for a moment, and card->open() then takes it again.
    if (_rules_open) _toggle_rules();
    ControlCard* card = _card.get();
    if (!card) return;
    card->open(); // pauses by itself; the music waits for the next recomputation
    sync_covers(*this);
}

void Main::_toggle_control_card() {
    ControlCard* card = _card.get();
    if (card && card->is_open())
        card->close();
    else
        _open_control_card();
}

// Runs from the card's closed signal, whichever path closed it. The card must already answer false
// to is_open() here, or _sync_paused() would count it and keep the game held.
void Main::_on_control_card_closed() {
    _sync_paused();
    if (PauseMenu* p = _pause.get())
        p->set_shown(_pause_open && !_settings_open && !_codex_open && !_rules_open);
}

// --- settings -----------------------------------------------------------------------------------

void Main::_cycle_fps(int dir) {
    // Marks the cap as the player's choice, which stops _build_pause() from putting the default
    // back on the next load.
    _fps_chosen = true;
    Video::cycle(dir);
    _refresh_fps();
}

void Main::_refresh_fps() {
    if (SettingsMenu* s = _settings.get()) s->fps_label()->text = Video::label_of(Video::current());
}

void Main::_refresh_vol() {
    SettingsMenu* s = _settings.get();
    // The flag also stops re-entry: a slider that reports its change while being set here cannot
    // start a second refresh.
    if (!s || _refreshing_vol) return;
    _refreshing_vol = true;
    // Indexed by SettingsMenu::Row, so the order must follow that enum and each row needs an
    // entry. A new row without one would read past the end of the array.
    const float levels[] = {Sfx::get_bus_db(), Music::music_db()};
    for (int i = 0; i < SettingsMenu::ROW_COUNT; ++i) {
        const auto row = static_cast<SettingsMenu::Row>(i);
        const float level = levels[i];
        // The text shows the service's true level, while the slider below shows it clamped to its
        // own range. The two can differ at the ends.
        s->value_label(row)->text = SettingsMenu::db_text(level);
        // A gap of up to 0.01 dB counts as equal. A slider at -12.0 with a level of -12.005 is
        // left alone, while a level of -12.5 moves it.
        engine::Slider* slider = s->slider(row);
        // The services keep their own range, so a slider pulled past it springs back.
        if (std::fabs(slider->value() - level) > 0.01f)
            slider->set_value(std::clamp(level, VOL_MIN_DB, VOL_MAX_DB));
    }
    _refreshing_vol = false;
}

// --- the pause menu's ways out ------------------------------------------------------------------

void Main::_menu_restart() {
    // Pause, menu and ducking are undone directly instead of through _sync_paused(), so the game
    // is released whatever else that sum would count. This comes before _reload_room() starts the
    // tearing page.
    if (tree()) tree()->set_paused(false);
    if (PauseMenu* p = _pause.get()) p->set_shown(false);
    _pause_open = false;
    Music::set_ducked(false);
    sync_covers(*this);
    _reload_room();
}

void Main::_menu_quit() {
    // A run whose save cannot be written does not quit as if saved: the next press quits anyway.
    if (!_prologue && !_quit_unsaved && !Save::store(_max_chain)) {
        // Reached on the first failed save. The flag makes the condition above skip Save::store()
        // on the next press, and until then the menu stays up with the game held. In the prologue
        // nothing is stored on quitting.
        _quit_unsaved = true;
        if (PauseMenu* p = _pause.get()) p->button(PauseMenu::QUIT)->text = PauseMenu::QUIT_FAILED;
        GameTrace::event("quit", {{"saved", "0"}});
        return;
    }
    if (!tree()) return;
    tree()->set_paused(false);
    tree()->quit();
}

void Main::_menu_title() {
    // The pause belongs to the tree and the ducking to Music, and both outlast this scene, so they
    // are undone before the switch or the title would inherit them.
    if (tree()) tree()->set_paused(false);
    Music::set_ducked(false);
    RunState::reset();
    if (tree()) tree()->switch_scene(TITLE_SCENE);
}

// --- input --------------------------------------------------------------------------------------

bool Main::_is_fresh_press(const InputEvent& e) {
    // A tap counts; a touch the mouse made stands for a mouse press already counted.
    if (e.kind == InputEventKind::TOUCH) return e.pressed && !e.emulated;
    return e.is_fresh_press();
}

bool Main::_is_key_press(const InputEvent& e, Key key) {
    return e.is_key_press(key);
}

bool Main::_route_running_input(const InputEvent& e) {
    // The tests run from the strongest claim to the weakest. Returning true uses the event up;
    // false leaves it for others.
    if (!_set_up || !tree()) return false;
    if (_cutscene.get()) {
        // Only fresh presses are passed on, but every event is used up, so a release or a held key
        // cannot act on the game behind the scene.
        if (_is_fresh_press(e)) _forward_to_cutscene(e);
        return true;
    }
    // While the tree is paused the event belongs to _route_paused_input(). Handling it here as
    // well could toggle the same panel twice.
    if (tree()->is_paused()) return false;
    // Comes before the choice and escape tests because _on_back_request() makes its own, and it
    // still allows an open pause menu to close after the escape.
    if (e.kind == InputEventKind::BACK_REQUEST) return _on_back_request();
    if (choice_open(*this) || _escape_done) return false;
    if (_is_key_press(e, Key::H)) {
        _toggle_rules();
        return true;
    }
    if (_is_key_press(e, Key::C)) {
        _open_codex();
        return true;
    }
    // In play the pad opens the menu with Start; B is cancel only inside the menus.
    const bool pad_b =
        e.kind == InputEventKind::GAMEPAD_BUTTON && e.gamepad_button == engine::GamepadButton::B;
    if (!pad_b && e.is_action_pressed("ui_cancel")) {
        _toggle_pause();
        return true;
    }
    return false;
}

// Shared by both routers. False means the request was not used here.
bool Main::_on_back_request() {
    if (_cutscene.get() || choice_open(*this)) return false;
    // Paused by something else (the card, a panel, the codex) it is not the back key's to undo.
    if (tree() && tree()->is_paused() && !_pause_open) return false;
    if (!_pause_open && _escape_done) return false;
    _toggle_pause();
    return true;
}

// The order matters because the flags overlap: _pause_open stays true beneath the settings, so the
// settings are asked first. The card and the rules panel are absent, as _route_paused_input()
// deals with them before it asks for focus.
engine::Node* Main::_top_menu() const {
    if (_codex_open) return _codex.get();
    if (_settings_open) return _settings.get();
    if (_pause_open) return _pause.get();
    return nullptr;
}

// Turns the left stick into single steps and gives a menu without focus its first one. Returns
// true when the event was used.
bool Main::_pad_focus(const InputEvent& e) {
    auto* menu = dynamic_cast<MenuLayer*>(_top_menu());
    if (!menu || !tree()) return false;
    bool stick = false;
    engine::FocusDirection dir = engine::FocusDirection::DOWN;
    if (e.kind == InputEventKind::GAMEPAD_AXIS &&
        (e.axis == engine::GamepadAxis::LEFT_X || e.axis == engine::GamepadAxis::LEFT_Y)) {
        // Each axis has its own bit in _stick_out, 1 for X and 2 for Y, so holding the stick
        // sideways does not block a push up or down.
        const unsigned bit = e.axis == engine::GamepadAxis::LEFT_X ? 1u : 2u;
        const bool out = std::fabs(e.axis_value) >= STICK_PUSH;
        // Counts only the crossing of STICK_PUSH, not each reading beyond it. With _stick_out at
        // 0, a push on X gives stick = true and sets bit 1; the next reading still beyond the
        // limit finds the bit and gives false. Coming back under the limit clears it for the next
        // push.
        stick = out && !(_stick_out & bit);
        _stick_out = out ? (_stick_out | bit) : (_stick_out & ~bit);
        if (e.axis == engine::GamepadAxis::LEFT_X)
            dir = e.axis_value < 0.0f ? engine::FocusDirection::LEFT : engine::FocusDirection::RIGHT;
        else
            dir = e.axis_value < 0.0f ? engine::FocusDirection::UP : engine::FocusDirection::DOWN;
    }
    if (!stick && !is_dpad(e)) return false;
    engine::Gui& gui = tree()->service<engine::Gui>();
    // With nothing focused, the first push lands on the first entry and moves no further.
    if (!menu->holds_focus()) return menu->focus_first();
    if (stick) gui.move_focus(dir);
    // A stick step was carried out here and is used up. A d-pad press in a menu that already has
    // focus returns false and is left for others.
    return stick;
}

bool Main::_route_paused_input(const InputEvent& e) {
    // 1. A cutscene takes every fresh press and lets nothing past it.
    if (_cutscene.get()) {
        if (_is_fresh_press(e)) _forward_to_cutscene(e);
        return true;
    }
    if (e.kind == InputEventKind::BACK_REQUEST) return _on_back_request();
    const bool cancel = e.is_action_pressed("ui_cancel");
    // 2. The card goes at any fresh press.
    if (ControlCard* card = _card.get(); card && card->is_open()) {
        // Releases and repeats neither close the card nor reach the menus beneath it.
        if (!_is_fresh_press(e)) return false;
        card->swallow(e); // Space closes the card without a dash once the game runs
        card->close();
        return true;
    }
    // 3. to 6. The panel, the codex, the settings and the pause menu, whichever lies on top.
    if (_rules_open) {
        // Other keys stop here unused, so they cannot work the pause menu that may lie beneath the
        // panel.
        if (!_is_key_press(e, Key::H) && !cancel) return false;
        _toggle_rules();
        return true;
    }
    if (_codex_open) {
        if (cancel || _is_key_press(e, Key::C)) {
            _close_codex();
            return true;
        }
        return _pad_focus(e);
    }
    // Has to stand before the pause menu's branch. Both flags are true here, and the other order
    // would make cancel close the pause menu instead of going back one step.
    if (_settings_open) {
        if (cancel) {
            _close_settings();
            return true;
        }
        // On the keyboard Left and Right change the frame cap wherever the focus lies, Left down
        // and Right up.
        if (_is_key_press(e, Key::LEFT) || _is_key_press(e, Key::RIGHT)) {
            _cycle_fps(_is_key_press(e, Key::LEFT) ? -1 : 1);
            return true;
        }
        return _pad_focus(e);
    }
    if (_pause_open) {
        if (cancel) {
            _toggle_pause();
            return true;
        }
        return _pad_focus(e);
    }
    // 7. Only the relic choice may be open: its own keys reach it.
    return false;
}

// --- the frame ----------------------------------------------------------------------------------

void Main::_tick_hud_feed() {
    const int alive = _room_alive(_room);
    // A room index outside the table gives a total of 0 instead of an invalid read.
    const int total = _room >= 0 && _room < static_cast<int>(_room_total.size())
                          ? _room_total[static_cast<size_t>(_room)]
                          : 0;
    if (RoomCounter* c = _counter.get()) {
        if (_phase == Phase::CLEAR && !_prologue && !_escape_mode) {
            // A row whose enemy is gone stays: the counter shows it spent in its place.
            static thread_local std::vector<RoomCounter::Row> rows;
            // The buffer lives on between frames and clear() keeps its capacity, so a steady
            // number of rows causes no new allocation.
            rows.clear();
            for (const TintRow& t : _room_tints)
                rows.push_back({engine::Handle<engine::Node>(t.node), t.col});
            c->report(alive, total, rows);
        } else {
            // Outside normal clearing the counter is told 0 of 0, so it does not go on holding the
            // last room's numbers.
            c->report(0, 0);
        }
    }
    HudGlyph* s = _status.get();
    if (!s) return;
    if (_escape_mode) {
        // The escape sends neutral values instead of skipping the report, so the status does not
        // keep what it was last told in play.
        s->report(0, 0, "", 1, 1.0f, 0, 0.0f, 0, 0);
        return;
    }
    std::string_view weapon;
    // With no player the report falls back to a count of one and a full fuel ratio of 1.0.
    int count = 1;
    float fuel = 1.0f;
    if (const Player* p = _player.get()) {
        weapon = p->weapon();
        count = p->weapon_count();
        fuel = p->aerosol_fuel_ratio();
    }
    // Stays 0 outside the boss phase, and also when the boss is gone or is not a RevealSource,
    // since the cast then gives null.
    float reveal = 0.0f;
    if (_phase == Phase::BOSS)
        if (const auto* src = dynamic_cast<const RevealSource*>(_boss.get())) reveal = src->reveal_amount();
    const int page = _prologue ? 0 : PagePlan::page_of_room(_chapter, _room);
    const int pages = _prologue ? 0 : PagePlan::total_pages;
    const int rooms = _rooms ? _rooms->count() : 0;
    s->report(page, pages, weapon, count, fuel, static_cast<int>(_phase), reveal, _room, rooms);
}

void Main::_drain_codex() {
    // Discoveries of the last frame fly to the top of the screen, one flourish for the batch.
    std::vector<std::string> ids = Codex::take_fresh();
    if (ids.empty()) {
        Codex::take_facet_pending();
        return;
    }
    // The flourish is rebuilt if its handle has run empty, so a batch already taken from Codex
    // still has something to play it.
    if (!_flourish.get()) _build_unlock_fx();
    if (UnlockFlourish* f = _flourish.get()) f->play(ids);
    Sfx::play("pick", 1.18f, -1.0f);
}

} // namespace game
