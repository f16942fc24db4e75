/*
 * Runs a cutscene by writing its steps onto a StageTimeline once and letting the timeline play
 * them. start() makes the page and the timeline, and the steps then read two flags: _skip, which
 * stays set, and _advance, which the step that sees it clears. input() and update() steer the
 * scene only through those flags and the timeline's own skip. Whatever way the timeline ends,
 * _finish() clears up and reports. The static seen-list functions work without a scene.
 */
#include "src/game/boss_cutscene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/screen_layer.h"
#include "src/fx/camera_fx.h"
#include "src/game/boss_cutscene_tables.h"
#include "src/player/player.h"
#include "src/visual/skip_button.h"
#include "src/visual/speech_bubble.h"
#include "src/visual/stage_actor.h"
#include "src/visual/stage_timeline.h"
#include "src/visual/storybook_panel.h"

namespace game {
namespace {

// The chapter number is the index, so the order matters. These ids are also what restore() accepts
// from a save.
constexpr std::array<std::string_view, BossCutscene::LAST_CHAPTER + 1> IDS = {"intro", "c1", "c2",
                                                                              "c3",    "c4", "c5"};

} // namespace

// --- seen-list ---

std::string_view BossCutscene::id_of(int chapter) {
    // An unknown number stands for chapter 1 everywhere below: mark(9) records "c1".
    if (chapter < 0 || chapter > LAST_CHAPTER) chapter = 1;
    return IDS[static_cast<std::size_t>(chapter)];
}

bool BossCutscene::is_id(std::string_view id) {
    return std::find(IDS.begin(), IDS.end(), id) != IDS.end();
}

bool BossCutscene::has(int chapter) {
    const std::string_view id = id_of(chapter);
    return std::find(_seen.begin(), _seen.end(), id) != _seen.end();
}

bool BossCutscene::mark(int chapter) {
    if (has(chapter)) return false;
    _seen.emplace_back(id_of(chapter));
    return true;
}

bool BossCutscene::has_victory(int chapter) {
    return VICTORIES.count(chapter) > 0;
}

void BossCutscene::restore(const std::vector<std::string>& ids) {
    // The list is emptied before `ids` is read, so `ids` must not be the list that seen() returns.
    _seen.clear();
    for (const std::string& id : ids)
        if (is_id(id) && std::find(_seen.begin(), _seen.end(), id) == _seen.end()) _seen.push_back(id);
}

void BossCutscene::reset() {
    _seen.clear();
}

// --- the player ---

BossCutscene::BossCutscene() : engine::PlacedNode("BossCutscene") {
    draw_order = Z_SCENE;
}

BossCutscene::~BossCutscene() = default;

// Falls back in two stages: a victory without an entry gives the chapter's boss scene, and an
// unknown chapter gives chapter 1. SCENES must hold chapter 1, since at() throws otherwise.
const CutsceneEntry& BossCutscene::scene() const {
    if (victory) {
        auto v = VICTORIES.find(chapter);
        if (v != VICTORIES.end()) return v->second;
    }
    auto s = SCENES.find(chapter);
    if (s != SCENES.end()) return s->second;
    return SCENES.at(1);
}

engine::Vec2 BossCutscene::_pt(float x, float y) const {
    return room_origin + engine::Vec2{room_size.x * x, room_size.y * y};
}

StorybookPanel* BossCutscene::panel() const {
    return _panel.get();
}

SkipButton* BossCutscene::skip_button() const {
    return _skip_btn.get();
}

BossCutscene::Press BossCutscene::classify(const engine::InputEvent& event, bool click_advance,
                                           std::string_view phase) {
    using K = engine::InputEventKind;
    const bool key = event.kind == K::KEY && event.pressed && !event.echo;
    // A tap is a click: touch screens have no other way to turn a page. A touch the mouse made
    // stands for a click already counted.
    const bool click =
        event.pressed && (event.kind == K::MOUSE_BUTTON || (event.kind == K::TOUCH && !event.emulated));
    if (!key && !click) return Press::NOTHING; // pads, releases, repeats, motion, axes
    const bool cancel = event.is_action_pressed("ui_cancel");
    // With click_advance, Space turns the page during "panels" but skips during "demo" or
    // "finale"; a plain click does nothing in those two. The cancel action skips in each phase.
    if (click_advance && phase == "panels") return cancel ? Press::SKIP : Press::ADVANCE;
    if (cancel) return Press::SKIP;
    if (key && (event.key == engine::Key::SPACE || event.key == engine::Key::RETURN ||
                event.key == engine::Key::KP_ENTER))
        return Press::SKIP;
    return Press::NOTHING;
}

bool BossCutscene::_in_grace() const {
    // The grace is cut to whole milliseconds and measured on the clock, not on summed frame times.
    // With 0 no press is held back.
    const long long grace_ms = static_cast<long long>(input_grace * 1000.0);
    return engine::Clock::now_ms() - _start_ms < grace_ms;
}

void BossCutscene::input(const engine::InputEvent& event) {
    if (!_started || _finished) return;
    const Press p = classify(event, click_advance, _phase);
    if (p == Press::NOTHING || _in_grace()) return;
    // A press on the skip button is the button's own; it skips through its signal.
    if (SkipButton* b = _skip_btn.get(); b && event.has_position() && b->rect().has_point(event.position))
        return;
    if (p == Press::SKIP)
        _set_skip();
    else
        _advance = true;
}

// May be called repeatedly, as update() does on each frame once the keys have been held long
// enough.
void BossCutscene::_set_skip() {
    _skip = true;
    if (StageTimeline* tl = _timeline.get()) tl->skip();
}

void BossCutscene::start() {
    if (_started) return;
    _started = true;
    _start_ms = engine::Clock::now_ms();
    _phase = "panels";

    auto layer = std::make_unique<engine::ScreenLayer>(PAGE_LAYER, "CutsceneLayer");
    _layer = add_child(std::move(layer));
    auto panel = std::make_unique<StorybookPanel>();
    _panel = _layer->add_child(std::move(panel));
    // The page starts hidden because the first reveal step begins from whatever reveal it finds.
    _panel->set_reveal(0.0f);
    if (click_advance) {
        _skip_btn = _layer->add_child(std::make_unique<SkipButton>());
        _skip_btn->pressed.connect(this, [this] { _set_skip(); });
    }

    auto tl = std::make_unique<StageTimeline>();
    // The prologue's story runs only while the game is paused, and its timeline with it.
    if (pause_rule() == engine::PauseRule::OnlyWhenPaused) tl->set_pause_rule(engine::PauseRule::Inherit);
    _timeline = add_child(std::move(tl));
    // _timeline must be set by now, since the build writes to it. on_finish is set before start()
    // so that a timeline that ends during start() still reaches _finish().
    _build_timeline();
    _timeline->on_finish = [this] { _finish(); };
    _timeline->start();
}

void BossCutscene::update(double dt) {
    if (!click_advance || !_started || _finished || !is_inside_tree()) return;
    // Hold time does not build up during the grace, so keys already down at the start count only
    // from its end.
    if (!_in_grace()) {
        const engine::Input& in = tree()->service<engine::Input>();
        if (in.is_physical_key_held(engine::Key::SPACE) || in.is_physical_key_held(engine::Key::E)) {
            _hold += dt;
            // The small tolerance absorbs rounding in the summed frame times.
            if (_hold >= HOLD_SKIP - 1e-9) _set_skip();
        } else {
            // Letting go loses the whole hold; two short holds never add up to a skip.
            _hold = 0.0;
        }
    }
    if (SkipButton* b = _skip_btn.get())
        b->set_progress(static_cast<float>(std::clamp(_hold / HOLD_SKIP, 0.0, 1.0)));
}

void BossCutscene::_add_reveal(double time, float target, const char* label) {
    // Each step returns either an empty Tick, meaning it is done at once, or a function called
    // with each frame's dt until it returns true.
    _timeline->then(label, [this, time, target]() -> StageTimeline::Tick {
        StorybookPanel* p = _panel.get();
        if (!p) return {};
        // Looks at the flags before each frame: a skip or an advance request lands the page.
        auto lands = [this]() {
            if (_skip) return true;
            if (_advance) {
                // The request is used up here, so one press lands the reveal and the page hold
                // after it needs another.
                _advance = false;
                return true;
            }
            return false;
        };
        if (time <= INSTANT || lands()) {
            p->set_reveal(target);
            return {};
        }
        // Read when the step begins, not when the timeline is built, so the move continues from
        // what is on screen.
        const float from = p->reveal();
        return [this, time, target, from, lands, elapsed = 0.0](double dt) mutable {
            StorybookPanel* q = _panel.get();
            if (!q) return true;
            elapsed += dt;
            const float k = static_cast<float>(std::clamp(elapsed / time, 0.0, 1.0));
            q->set_reveal(from + (target - from) * k);
            // Tested before lands(), so a press arriving in the last frame is left for the next
            // step.
            if (elapsed >= time - 1e-9) return true;
            if (lands()) {
                q->set_reveal(target);
                return true;
            }
            return false;
        };
    });
}

void BossCutscene::_add_page(const StoryPage& page, double hold) {
    // The page is copied into the step, which runs long after this call has returned.
    _timeline->call("page", [this, page] {
        if (StorybookPanel* p = _panel.get()) p->set_page(page, "contain");
    });
    _add_reveal(PANEL_IN, 1.0f, "page in");
    _timeline->then("page hold", [this, hold]() -> StageTimeline::Tick {
        // A request still pending when the hold begins ends it without waiting a frame.
        if (_skip || _advance) {
            _advance = false;
            return {};
        }
        return [this, hold, elapsed = 0.0](double dt) mutable {
            elapsed += dt;
            if (elapsed >= hold - 1e-9 || _skip || _advance) {
                // Cleared even when the time simply ran out, so a press in that same frame does
                // not also cut the page's exit short.
                _advance = false;
                return true;
            }
            return false;
        };
    });
    _timeline->check();
}

// Writes the whole scene in advance, so the owner's fields must be final by start(). Left alone,
// each page takes 0.34 + 1.9 + 0.16 = 2.4 s and the finale 0.34 + 1.7 + 0.3 = 2.34 s.
void BossCutscene::_build_timeline() {
    const CutsceneEntry& e = scene();
    for (const StoryPage& page : e.panels) {
        _add_page(page, PANEL_HOLD);
        _add_reveal(PANEL_OUT, 0.0f, "page out");
        _timeline->check();
    }
    if (!panels_only) {
        _timeline->call("backdrop goes", [this] {
            if (engine::Node* b = backdrop.get()) b->free_later();
            backdrop.reset();
        });
        const engine::Vec2 focus = _pt(e.focus.x, e.focus.y);
        _timeline->call("camera leans", [focus] { CameraFx::focus_on(focus, FOCUS_TIME); });
        _timeline->wait(LEAD_IN);
        // A skip in the lead-in ends the scene before the play makes anything.
        _timeline->check();
        _timeline->call("play", [this] { _phase = "demo"; });
        _add_play();
        _timeline->call("play over", [this] { _phase.clear(); });
        _timeline->check();
    }
    _timeline->call("finale", [this] {
        _phase = "finale";
        // Drops a press left over from the pages, which would otherwise hurry the finale.
        _advance = false;
    });
    _add_page(e.finale, FINALE_HOLD);
    // The cast goes while the finale page is still up, before it withdraws from the room.
    _timeline->call("curtain", [this] {
        _free_cast();
        if (Player* p = player.get()) {
            p->clear_action();
            p->clear_emote();
        }
    });
    _add_reveal(FINALE_OUT, 0.0f, "finale out");
}

// Called by both the curtain and _finish(); the second call finds empty lists and does nothing.
void BossCutscene::_free_cast() {
    for (auto& h : _puppets)
        if (StageActor* a = h.get()) a->free_later();
    for (auto& h : _bubbles)
        if (SpeechBubble* b = h.get()) b->free_later();
    _puppets.clear();
    _bubbles.clear();
}

void BossCutscene::_finish() {
    if (_finished) return;
    _finished = true;
    // Repeats the curtain's clearing because a skip can end the timeline at a check, before the
    // curtain is reached.
    _free_cast();
    if (Player* p = player.get()) {
        p->clear_action();
        p->clear_emote();
    }
    if (engine::Node* b = backdrop.get()) b->free_later();
    backdrop.reset();
    if (StorybookPanel* p = _panel.get()) p->set_reveal(0.0f);
    if (SkipButton* b = _skip_btn.get()) b->set_progress(0.0f);
    _hold = 0.0;
    // Last: the owner frees us from its callback.
    if (on_done) {
        // The copy keeps the callable alive should the callback destroy this scene and on_done
        // with it.
        auto done = on_done;
        done(_end_pos);
    }
}

} // namespace game
