// The room flow of the game scene: the phase machine, a room's clear with its hold, repaint and
// relic card, the enemy waves, the chain sound, and the heroine's death with the room reset.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/render/camera.h"
#include "src/audio/sfx.h"
#include "src/enemies/enemy_base.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "src/main/game_trace.h"
#include "src/main/main.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/ui/relic_choice.h"

namespace game {

using engine::Vec2;

namespace {

using Phase = Main::Phase;
using Ev = Main::FlowEvent;

// Which rooms or loads a transition holds for.
enum class When { ANY, BOSS_ROOM, OTHER_ROOM, PROLOGUE, CHAPTER };

// One row: in phase `from`, `event` leads to `to` if `when` holds. A row may lead back to its own
// phase, which marks the event as accepted there without a change.
struct Transition {
    Phase from;
    Ev event;
    When when;
    Phase to;
};

// Every move of the phase machine; an event with no row here means nothing in that phase.
constexpr Transition TRANSITIONS[] = {
    {Phase::CLEAR, Ev::ROOM_EMPTY, When::ANY, Phase::CLEAR},
    {Phase::CLEAR, Ev::HOLD_OVER, When::OTHER_ROOM, Phase::CLEAR},
    {Phase::CLEAR, Ev::HOLD_OVER, When::BOSS_ROOM, Phase::BOSS},
    {Phase::CLEAR, Ev::CHOICE_DONE, When::ANY, Phase::CLEAR},
    {Phase::BOSS, Ev::CHOICE_DONE, When::ANY, Phase::BOSS},
    {Phase::BOSS, Ev::BOSS_GONE, When::ANY, Phase::VICTORY},
    {Phase::PROLOGUE, Ev::ROOM_RESET, When::PROLOGUE, Phase::PROLOGUE},
    {Phase::CLEAR, Ev::ROOM_RESET, When::PROLOGUE, Phase::PROLOGUE},
    {Phase::BOSS, Ev::ROOM_RESET, When::PROLOGUE, Phase::PROLOGUE},
    {Phase::PROLOGUE, Ev::ROOM_RESET, When::CHAPTER, Phase::CLEAR},
    {Phase::CLEAR, Ev::ROOM_RESET, When::CHAPTER, Phase::CLEAR},
    {Phase::BOSS, Ev::ROOM_RESET, When::CHAPTER, Phase::CLEAR},
};

// BOSS_ROOM and OTHER_ROOM look at the room the event is about, PROLOGUE and CHAPTER at the kind
// of load, so a row can test one or the other but not both.
bool holds(When w, bool boss_room, bool prologue) {
    switch (w) {
    case When::ANY: return true;
    case When::BOSS_ROOM: return boss_room;
    case When::OTHER_ROOM: return !boss_room;
    case When::PROLOGUE: return prologue;
    case When::CHAPTER: return !prologue;
    }
    return false;
}

const char* phase_name(Phase p) {
    switch (p) {
    case Phase::PROLOGUE: return "prologue";
    case Phase::CLEAR: return "clear";
    case Phase::BOSS: return "boss";
    case Phase::VICTORY: return "victory";
    }
    return "?";
}

std::string num(int v) { return std::to_string(v); }

} // namespace

// The first matching row wins, and no member state is read. CLEAR with HOLD_OVER gives BOSS in the
// boss room and CLEAR elsewhere. No row starts from VICTORY, so nothing leaves it through this
// table.
std::optional<Main::Phase> Main::flow_next(Phase from, FlowEvent event, bool boss_room, bool prologue) {
    for (const Transition& t : TRANSITIONS)
        if (t.from == from && t.event == event && holds(t.when, boss_room, prologue)) return t.to;
    return std::nullopt;
}

// Returns whether the event was accepted, not whether the phase moved: `_tick_phase` relies on
// true for ROOM_EMPTY, which goes from CLEAR to CLEAR. The trace is written on a real change
// alone.
bool Main::_flow(FlowEvent event, int room) {
    const std::optional<Phase> next = flow_next(_phase, event, room == BOSS_ROOM, _prologue);
    if (!next) return false;
    if (*next != _phase) {
        _phase = *next;
        GameTrace::event("phase", {{"phase", phase_name(_phase)}, {"room", num(room)}});
    }
    return true;
}

// Each 12 in size raises the pitch by a semitone, up to 24 semitones or two octaves. A size of 60
// gives step 5, pitch about 1.33 and -0.8 dB; a size of 300 is capped at step 24, pitch 4 and +1
// dB. The volume stops rising at 150, the pitch at 288.
Main::ChainSound Main::chain_sound(int size) {
    const int step = std::clamp(size / 12, 0, 24);
    const float pitch = std::pow(2.0f, static_cast<float>(step) / 12.0f);
    const float vol = -2.0f + std::min(static_cast<float>(size) * 0.02f, 3.0f);
    return {pitch, vol};
}

void Main::_on_chain_finished(int size, PaintRenderer*) {
    _max_chain = std::max(_max_chain, size);
    const ChainSound s = chain_sound(size);
    Sfx::play("chain", s.pitch, s.vol_db);
}

// --- the phase machine ------------------------------------------------------------------------

void Main::_tick_phase(double dt) {
    // The hold after a clear doesn't run down during a room walk or while a reset is pending.
    if (_reloading || _transitioning) return;
    if (_room < 0 || _room >= static_cast<int>(_plans.size())) return;
    if (_clear_pending >= 0) {
        _clear_hold -= dt;
        if (_clear_hold > 0.0) return;
        const int i = _clear_pending;
        // Emptied before the event runs, so the clear is handled once even though this check comes
        // round on each tick.
        _clear_pending = -1;
        _clear_hold = 0.0;
        _room_cleared_event(i);
        return;
    }
    switch (_phase) {
    case Phase::PROLOGUE:
    case Phase::VICTORY: return;
    case Phase::CLEAR: {
        const size_t r = static_cast<size_t>(_room);
        // The cleared flag keeps a room that stays empty from being cleared again on the next
        // tick.
        if (_room_cleared[r] || _room_alive(_room) > 0) return;
        if (!_flow(FlowEvent::ROOM_EMPTY, _room)) return;
        // Set at the start of the hold and not at its end. In the boss room of a chapter this is
        // what keeps `_door_is_locked` true once the last enemy is gone.
        _room_cleared[r] = true;
        _clear_hold = CLEAR_HOLD;
        _clear_pending = _room;
        GameTrace::event("cleared", {{"room", num(_room)}});
        return;
    }
    case Phase::BOSS:
        // With either flag set the boss is still to come or making its entrance, so a missing boss
        // must not be read as a win.
        if (_boss_ready || _boss_intro) return;
        // Whatever removed the boss, it is beaten once it no longer stands in the scene.
        if (const EnemyBase* b = _boss.get(); b && !b->is_freeing()) return;
        _win_chapter();
        return;
    }
}

void Main::_room_cleared_event(int i) {
    Sfx::play("win");
    // Goes before the test below, which reads the phase this event may have just changed.
    // `_boss_ready` then waits until the repaint and the relic card are over.
    _flow(FlowEvent::HOLD_OVER, i);
    if (i == BOSS_ROOM && _phase == Phase::BOSS) _boss_ready = true;
    _start_repaint(i);
}

void Main::_start_repaint(int i) {
    _repaint_room = i;
    _repaint_t = 0.0;
    // The renderer stays frozen from here until `_tick_repaint` has raised the stain boost from 0
    // to 1 and releases it.
    if (PaintRenderer* r = renderer_of(i)) {
        r->set_frozen(true);
        r->set_stain_boost(0.0f);
    }
}

void Main::_tick_repaint(double dt) {
    // A pending reset holds the repaint where it is; the reset drops it.
    if (_repaint_room < 0 || _reloading) return;
    _repaint_t += dt;
    // Halfway through REPAINT_TIME this is 0.5; the clamp makes the last step land on exactly 1
    // however long the frame was.
    const float k = static_cast<float>(std::clamp(_repaint_t / REPAINT_TIME, 0.0, 1.0));
    PaintRenderer* r = renderer_of(_repaint_room);
    if (r) r->set_stain_boost(k);
    if (k < 1.0f) return;
    const int i = _repaint_room;
    // Cleared before the card opens, so the end of the repaint is handled once.
    _repaint_room = -1;
    if (r) r->set_frozen(false);
    RelicChoice* choice = _choice.get();
    const int tier = _current_max_tier();
    // With a card open the flow pauses until `_on_relic_picked`; with none to offer it goes
    // straight on. Both ways end in `_after_room_choice`.
    if (choice && choice->open(tier)) {
        GameTrace::event("card", {{"room", num(i)}, {"tier", num(tier)}});
        _hide_banner();
        return;
    }
    GameTrace::event("card", {{"room", num(i)}, {"offered", "0"}});
    _after_room_choice(i);
}

int Main::_current_max_tier() const {
    return RunState::max_tier_for_chapter(PagePlan::chapter_of(PagePlan::page));
}

void Main::_after_room_choice(int i) {
    _flow(FlowEvent::CHOICE_DONE, i);
    // The phase is BOSS here after the boss room's clear, and this is the point where the boss's
    // entry begins.
    if (_phase == Phase::BOSS) _maybe_boss_room();
}

void Main::_on_relic_picked(const std::string& kind) {
    Sfx::play("pick");
    if (tree())
        for (engine::Node* n : tree()->group_members("player"))
            if (auto* p = dynamic_cast<Player*>(n)) {
                p->activate_relic(kind);
                break;
            }
    GameTrace::event("card", {{"picked", kind}});
    _after_room_choice(_room);
}

void Main::_maybe_boss_room() {
    // An existing boss blocks the call, so a second one can't be started over it.
    if (!_boss_ready || _boss.get()) return;
    _enter_boss_room();
}

// --- waves ------------------------------------------------------------------------------------

void Main::_plan_waves(int i, const std::vector<EnemyBase*>& made) {
    if (i < 0) return;
    const size_t r = static_cast<size_t>(i);
    // Grown only when needed, so the waves already planned for other rooms are kept.
    if (_waves.size() <= r) {
        _waves.resize(r + 1);
        _wave_idx.resize(r + 1, 0);
    }
    std::vector<std::vector<engine::Handle<EnemyBase>>> waves(made.size() > 2 ? 2 : 1);
    // Three or more enemies make two waves, the first taking the larger half: 5 split into 3 and
    // 2, 3 into 2 and 1. One or two enemies stay in a single wave.
    const size_t first = made.size() > 2 ? (made.size() + 1) / 2 : made.size();
    for (size_t k = 0; k < made.size(); ++k) {
        waves[k < first ? 0 : 1].emplace_back(made[k]);
        if (k >= first) made[k]->dormant = true;
    }
    _waves[r] = std::move(waves);
    _wave_idx[r] = 0;
}

// Wakes the first wave of the current room and puts the rest to sleep, in other rooms too. The
// wave index also starts over, so on a return to a room whose first wave is gone, `_tick_waves`
// wakes the second again.
void Main::_apply_room_activity() {
    for (size_t r = 0; r < _waves.size(); ++r) {
        for (size_t w = 0; w < _waves[r].size(); ++w)
            for (const auto& h : _waves[r][w])
                if (EnemyBase* e = h.get()) e->dormant = !(static_cast<int>(r) == _room && w == 0);
        _wave_idx[r] = 0;
    }
}

void Main::_tick_waves() {
    for (size_t r = 0; r < _waves.size(); ++r) {
        // Index 1 marks a second wave already woken. A handle that has gone empty counts as a
        // beaten enemy below.
        if (_waves[r].size() < 2 || _wave_idx[r] != 0) continue;
        int left = 0;
        for (const auto& h : _waves[r][0])
            if (h.get()) ++left;
        if (left > WAKE_REMAIN) continue;
        _wave_idx[r] = 1;
        for (const auto& h : _waves[r][1])
            if (EnemyBase* e = h.get()) e->dormant = false;
    }
}

// --- death and the room reset -----------------------------------------------------------------

void Main::_on_player_died() {
    if (_escape_mode) return _on_escape_died();
    if (_reloading || !tree()) return;
    // Holds the phase machine and the repaint and swallows further deaths until
    // `_reset_current_room` clears it, which it does on both of its ways out.
    _reloading = true;
    GameTrace::event("died", {{"room", num(_room)}});
    _show_death_banner();
    tree()->timer(RESET_DELAY, this).timeout.connect(this, [this] { _reset_current_room(); });
}

void Main::_clear_room_content(int i) {
    if (!tree()) return;
    // Gathered first and removed after, because removal changes the groups being walked and can
    // take children along with a parent. Handles show which of them have already gone.
    std::vector<engine::Handle<engine::Node>> doomed;
    for (engine::Node* n : tree()->group_members("room_content"))
        if (n->meta_get("room").as_int(-1) == i) doomed.emplace_back(n);
    const engine::Rect area{_rooms->origin(i), ROOM};
    for (engine::Node* n : tree()->group_members("product")) {
        const auto* placed = dynamic_cast<const engine::PlacedNode*>(n);
        // Products are matched by where they lie and not by a room tag; those that are also room
        // media are left alone.
        if (placed && !n->in_group("room_media") && area.has_point(placed->global_position())) doomed.emplace_back(n);
    }
    for (const auto& h : doomed) {
        engine::Node* n = h.get();
        if (!n) continue; // went with a parent freed before it
        // Taken out at once and not with `free_later`, so the old content is gone before the reset
        // spawns the new.
        if (engine::Node* parent = n->get_parent()) parent->remove_child(n);
    }
    std::erase_if(_puddles, [](const engine::Handle<engine::Node>& h) { return !h.get(); });
}

void Main::_reset_current_room() {
    const int i = _room;
    if (i < 0 || i >= static_cast<int>(_plans.size())) {
        _reloading = false;
        return;
    }
    const size_t r = static_cast<size_t>(i);
    if (PaintRenderer* pr = renderer_of(i)) {
        pr->reset();
        pr->set_frozen(false);
    }
    _clear_room_content(i);
    _room_total[r] = 0;
    _spawn_room_content(i, _plans[r]);
    _spawn_room_media(i);
    // Lets `_tick_phase` clear the room afresh once it is empty again.
    _room_cleared[r] = false;
    _begin_intro_lock();
    _apply_room_activity();
    // A hold or repaint of this room is dropped; another room's goes on.
    if (_repaint_room == i) _repaint_room = -1;
    if (_clear_pending == i) {
        _clear_pending = -1;
        _clear_hold = 0.0;
    }
    // Leads back to PROLOGUE or CLEAR, so dying in the boss phase means emptying the room again
    // before the boss returns. The boss flags below are dropped for the same reason.
    _flow(FlowEvent::ROOM_RESET, i);
    _abort_boss_entry();
    _boss_ready = false;
    _boss_intro = false;
    if (_prologue) {
        // The page door locks again, and the roses are looked at afresh a little later.
        _pg_done = false;
        _pg_wait = PG_WAIT_AFTER_RESET;
        _pg_scan_t = 0.0;
    }
    const Vec2 c = _rooms->center(i);
    if (Player* p = _player.get()) {
        // The spawn point is moved before `respawn`, and the camera jumps to the same centre
        // without a tween.
        p->_spawn = c;
        p->respawn();
    }
    if (engine::Camera* cam = _cam.get()) cam->position = c;
    _reloading = false;
    GameTrace::event("reset", {{"room", num(i)}});
}

} // namespace game
