// The game scene's hand-offs to its scripted scenes: the prologue's story, fall and page door,
// the chapter numeral and opening with the arrival pan, the boss room's closing page, boss scene
// and reveal, and a chapter's win with its farewell and tearing page. Each scene is made here,
// given its fields and its callback, and forgotten when it calls back; a scene that calls back is
// freed at the frame's end, never inside its own callback.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/math/easing.h"
#include "engine/render/camera.h"
#include "engine/render/screen_layer.h"
#include "src/audio/music.h"
#include "src/audio/sfx.h"
#include "src/enemies/enemy_base.h"
#include "src/fx/screen_fade.h"
#include "src/game/boss_cutscene.h"
#include "src/game/drop_intro.h"
#include "src/game/page_plan.h"
#include "src/game/page_story.h"
#include "src/game/run_state.h"
#include "src/game/save.h"
#include "src/main/boss_entrance.h"
#include "src/main/game_trace.h"
#include "src/main/main.h"
#include "src/player/player.h"
#include "src/ui/hud_glyph.h"
#include "src/ui/room_counter.h"
#include "src/visual/chapter_intro.h"
#include "src/visual/page_tear.h"

namespace game {

using engine::Vec2;

namespace {

std::string num(int v) { return std::to_string(v); }

} // namespace

// --- shared pieces ----------------------------------------------------------------------------

engine::ScreenLayer* Main::_add_page_layer(int mode, std::function<void()> done) {
    // The page is the new layer's first child, and _enter_boss_room() relies on that when it asks
    // for child(0). An empty callback is not assigned, which leaves on_done for the caller to fill
    // in later. The mode is a PageTear::Mode passed as an int.
    auto layer = std::make_unique<engine::ScreenLayer>(PAGE_LAYER, "PageLayer");
    engine::ScreenLayer* l = add_child(std::move(layer));
    auto tear = std::make_unique<PageTear>();
    tear->mode = static_cast<PageTear::Mode>(mode);
    if (done) tear->on_done = std::move(done);
    l->add_child(std::move(tear));
    return l;
}

// Works with or without a scene running. The handle is cleared at once although the node is freed
// later, so both routers stop treating a cutscene as active straight away.
void Main::_drop_cutscene() {
    if (engine::Node* n = _cutscene.get()) n->free_later();
    _cutscene = {};
    _intro_story = false;
}

void Main::_load_game_scene() {
    GameTrace::event("reload", {{"chapter", num(PagePlan::chapter)}, {"escape", num(PagePlan::escape)}});
    // A set hook replaces the scene switch entirely; the trace event is sent either way.
    if (reload_hook) {
        reload_hook();
        return;
    }
    if (tree()) tree()->switch_scene(GAME_SCENE);
}

void Main::_set_hud_shown(bool on) {
    if (HudGlyph* s = _status.get()) s->visible = on;
    if (RoomCounter* c = _counter.get()) c->visible = on;
}

// Only the prologue's story counts towards the pause. Boss and victory scenes also use _cutscene
// but leave _intro_story false, so they run with the game unpaused.
bool Main::_story_pauses() const { return _intro_story && _cutscene.get(); }

bool Main::_forward_to_cutscene(const engine::InputEvent& e) {
    auto* cs = dynamic_cast<BossCutscene*>(_cutscene.get());
    // A scene already waiting to be freed takes no more input, so a press in the same frame cannot
    // reach it after its end.
    if (!cs || cs->is_freeing()) return false;
    cs->input(e);
    return true;
}

// --- the prologue -----------------------------------------------------------------------------

void Main::_start_opening_scene() {
    if (!_prologue) {
        _start_chapter_opening();
        return;
    }
    // A prologue story already marked as seen skips both the story and the fall. The rose check
    // then starts after the same wait that follows a fall.
    if (!BossCutscene::has(0)) _start_intro();
    else _pg_wait = PG_WAIT_AFTER_FALL;
}

void Main::_start_intro() {
    if (!tree()) return;
    _freeze_player(true);
    auto made = std::make_unique<BossCutscene>();
    made->chapter = 0;
    made->panels_only = true;
    made->click_advance = true;
    made->set_pause_rule(engine::PauseRule::OnlyWhenPaused); // the story is read with the game held
    made->player = _player;
    // The order counts: the scene is marked and dropped, then the tree is released, and only then
    // does the fall begin, so it does not start in a paused tree.
    made->on_done = [this](std::optional<Vec2>) {
        BossCutscene::mark(0);
        _drop_cutscene();
        if (tree()) tree()->set_paused(false);
        GameTrace::event("story", {{"id", "intro"}, {"done", "1"}});
        _start_drop_intro();
    };
    BossCutscene* cs = add_child(std::move(made));
    // Handle and flag are set before start() and before the pause. _story_pauses() needs both, or
    // the next _sync_paused() would release the game in mid-story.
    _cutscene = cs;
    _intro_story = true;
    cs->start();
    // The story is read with the game held; the music plays on at its own level.
    tree()->set_paused(true);
    GameTrace::event("story", {{"id", "intro"}});
}

void Main::_start_drop_intro() {
    _freeze_player(true);
    _set_hud_shown(false);
    auto made = std::make_unique<DropIntro>();
    made->set_name("DropIntro");
    made->player = _player;
    made->cam = _cam;
    // Without rooms the fall ends in the middle of one room's size, taken from the origin.
    made->land = _rooms ? _rooms->center(0) : ROOM * 0.5f;
    made->on_done = [this] {
        // The handle is cleared first, because _tick_prologue_check() stands still while it is
        // set.
        _drop_intro = {};
        if (!_heroine_held()) _freeze_player(false);
        _set_hud_shown(true);
        _open_control_card();
        _pg_wait = PG_WAIT_AFTER_FALL;
    };
    DropIntro* d = add_child(std::move(made));
    _drop_intro = d;
    d->start();
}

// Watches the last room's roses and ends the prologue as soon as one is missing. The wait and the
// scan clock stand still during the story, the fall, a reset or a reload.
void Main::_tick_prologue_check(double dt) {
    if (!_prologue || _pg_done || _reset_pending || _reloading) return;
    if (_cutscene.get() || _drop_intro.get() || !tree() || _plans.empty()) return;
    if (_pg_wait > 0.0) {
        _pg_wait -= dt;
        return;
    }
    // The group is searched once per PG_SCAN instead of every frame. The clock restarts from zero,
    // so any excess time is dropped.
    _pg_scan_t += dt;
    if (_pg_scan_t < PG_SCAN) return;
    _pg_scan_t = 0.0;
    // The plans are known to be filled here, so last is at least 0. A rose without a room reads as
    // -1 and cannot match it.
    const int last = static_cast<int>(_plans.size()) - 1;
    int standing = 0;
    for (engine::Node* n : tree()->group_members("rose"))
        if (!n->is_freeing() && n->meta_get("room").as_int(-1) == last) ++standing;
    // If the plan has 3 roses, 3 standing changes nothing and 2 finish the prologue. A last room
    // planned without roses can never satisfy this.
    if (standing < static_cast<int>(_plans.back().roses.size())) _finish_prologue();
}

void Main::_finish_prologue() {
    if (_pg_done) return;
    _pg_done = true;
    BossCutscene::mark(0);
    Sfx::play("paper_open", 0.7f, -8.0f);
    GameTrace::event("prologue_done", {});
}

void Main::_cross_page_door() {
    if (_transitioning || !tree()) return;
    // Blocks a second crossing while the timer runs. It is not cleared here, because the crossing
    // ends in a new scene.
    _transitioning = true;
    Sfx::play("paper_open", 1.0f, -5.0f);
    _show_banner("这一页醒了，绘本自己翻了过去——", STORY_PURPLE, 26.0f);
    _freeze_player(true);
    if (ScreenFade* f = _fade.get()) f->fade_to(true, PAGE_DOOR_FADE);
    // The plan is changed only once the delay is over, so this scene keeps its prologue values
    // while the screen fades. Plan and save must both be written before the load.
    tree()->timer(PAGE_DOOR_DELAY, this).timeout.connect(this, [this] {
        PagePlan::page = 1;
        PagePlan::prologue = false;
        PagePlan::chapter = 1;
        PagePlan::door_arrival = true;
        Save::store(0);
        _load_game_scene();
    });
}

// --- a chapter's start ------------------------------------------------------------------------

void Main::_play_chapter_intro() {
    if (_prologue || !tree()) return;
    auto layer = std::make_unique<engine::ScreenLayer>(CHAPTER_INTRO_LAYER, "ChapterIntroLayer");
    engine::ScreenLayer* l = add_child(std::move(layer));
    auto intro = std::make_unique<ChapterIntro>();
    intro->chapter = _chapter;
    intro->tint = ChapterIntro::tint_for(_chapter);
    l->add_child(std::move(intro));
    _freeze_player(true);
    // Taken here and given back in the timer's callback. The two calls have to stay paired.
    RunState::hold_intro_lock();
    _chapter_intro_playing = true;
    // The timer holds a handle, not the pointer, as the layer may be gone by the time it fires.
    engine::Handle<engine::Node> lh(l);
    tree()->timer(ChapterIntro::INTRO_TIME, this).timeout.connect(this, [this, lh] {
        _chapter_intro_playing = false;
        RunState::release_intro_lock();
        if (!_heroine_held()) _freeze_player(false);
        if (engine::Node* n = lh.get()) n->free_later();
    });
}

// --- the boss room ----------------------------------------------------------------------------

void Main::_enter_boss_room() {
    _boss_ready = false;
    _boss_intro = true;
    // Each entry gets its own number, and its callbacks carry a copy. If this entry is 1 and a
    // death raises the count to 2, a late callback still holding 1 returns without doing anything.
    const std::uint64_t token = ++_entry_token;
    _seal_room(_room);
    _freeze_player(true);
    GameTrace::event("boss", {{"step", "entry"}, {"room", num(_room)}});
    // No callback is passed, because the one needed must hold handles to the layer and the page,
    // which exist only after this call. It is set on the page below.
    engine::ScreenLayer* layer = _add_page_layer(static_cast<int>(PageTear::Mode::CLOSE), nullptr);
    _page_layer = layer;
    engine::Node* page = layer->child(0);
    engine::Handle<engine::Node> lh(layer), ph(page);
    if (auto* tear = dynamic_cast<PageTear*>(page))
        tear->on_done = [this, token, lh, ph] {
            if (token != _entry_token) return;
            _start_cutscene(lh.get(), ph.get());
        };
}

void Main::_start_cutscene(engine::Node* layer, engine::Node* backdrop) {
    // Reads the number without raising it, since this is still the same entry.
    const std::uint64_t token = _entry_token;
    engine::Handle<engine::Node> lh(layer);
    // A scene already seen is skipped: the page goes and the boss is revealed at once. nullopt
    // says that no scene has chosen a spot for it.
    if (BossCutscene::has(_chapter) || !tree()) {
        if (backdrop) backdrop->free_later();
        _boss_reveal(layer, std::nullopt);
        return;
    }
    auto made = std::make_unique<BossCutscene>();
    made->chapter = _chapter;
    made->room_origin = _rooms->origin(_room);
    made->room_size = ROOM;
    made->backdrop = backdrop;
    made->player = _player;
    made->on_done = [this, token, lh](std::optional<Vec2> at) {
        if (token != _entry_token) return;
        BossCutscene::mark(_chapter);
        _boss_reveal(lh.get(), at);
    };
    BossCutscene* cs = add_child(std::move(made));
    _cutscene = cs;
    GameTrace::event("story", {{"id", std::string(BossCutscene::id_of(_chapter))}});
    cs->start();
}

void Main::_boss_reveal(engine::Node* layer, std::optional<Vec2> at) {
    // Also reached when no scene was played, in which case there is no cutscene to free.
    _drop_cutscene();
    const std::uint64_t token = _entry_token;
    EnemyBase* boss = _spawn_boss(at);
    // Without a boss only the trace is left out. The timer below still runs, so the player is
    // released and the page layer removed.
    if (boss) {
        GameTrace::event("boss", {{"step", "reveal"},
                                  {"x", num(static_cast<int>(boss->global_position().x))},
                                  {"y", num(static_cast<int>(boss->global_position().y))},
                                  {"hp", num(static_cast<int>(boss->hp))}});
    }
    engine::Handle<engine::Node> lh(layer);
    if (!tree()) return;
    tree()->timer(BOSS_INTRO_TIME, this).timeout.connect(this, [this, token, lh] {
        if (token != _entry_token) return;
        _boss_intro = false;
        if (!_heroine_held()) _freeze_player(false);
        if (engine::Node* n = lh.get()) n->free_later();
        _page_layer = {};
    });
}

EnemyBase* Main::_spawn_boss(std::optional<Vec2> at) {
    if (!_rooms) return nullptr;
    const Vec2 o = _rooms->origin(_room);
    // Without a player the middle of the room stands in for her position.
    const Vec2 her = _player.get() ? _player->global_position() : o + ROOM * 0.5f;
    const size_t r = static_cast<size_t>(std::clamp(_room, 0, static_cast<int>(_plans.size()) - 1));
    const float mult = _plans.empty() ? 1.0f : _plans[r].boss_hp_mult;
    std::unique_ptr<EnemyBase> made = make_chapter_boss(_chapter);
    // A chapter that yields no boss ends here, before _boss is changed.
    if (!made) return nullptr;
    const engine::Rect room{o, ROOM};
    EnemyBase* boss = enter_boss(*this, std::move(made), boss_spawn_point(room, at, her), _room, room, mult);
    _boss = boss;
    return boss;
}

void Main::_abort_boss_entry() {
    // A death during the entry: the closing page and the scene go, unmarked, and every callback
    // of this entry finds itself outdated.
    ++_entry_token;
    if (engine::Node* l = _page_layer.get()) l->free_later();
    _page_layer = {};
    // The prologue's story uses the same _cutscene handle and is left running.
    if (!_intro_story) _drop_cutscene();
    if (EnemyBase* b = _boss.get()) {
        b->free_later();
        _sync_music();
    }
    _boss = {};
}

// --- a chapter's win --------------------------------------------------------------------------

void Main::_win_chapter() {
    _flow(FlowEvent::BOSS_GONE, _room);
    // Set at the start of the win; _tick_prologue_check() and the arrival banner both stand back
    // while it is on.
    _reloading = true;
    Sfx::play("win");
    // The page is moved to the boss room's before the save and the trace, which follow it. Saving
    // comes before the victory scene, so leaving during that scene does not lose the win.
    PagePlan::page = PagePlan::page_of_room(_chapter, BOSS_ROOM);
    Save::store(_max_chain);
    GameTrace::event("won", {{"chapter", num(_chapter)}, {"page", num(PagePlan::page)}, {"chain", num(_max_chain)}});
    // Without a victory scene the win is finished at once. Otherwise the scene's callback does it,
    // so _finish_win() runs by one path or the other.
    if (!_start_victory_cutscene()) _finish_win(false);
}

bool Main::_start_victory_cutscene() {
    // Refuses before anything has changed, so the caller can go straight on to _finish_win().
    if (_cutscene.get() || !BossCutscene::has_victory(_chapter) || !tree()) return false;
    auto made = std::make_unique<BossCutscene>();
    made->chapter = _chapter;
    made->victory = true;
    made->room_origin = _rooms->origin(_room);
    made->room_size = ROOM;
    made->player = _player;
    made->input_grace = VICTORY_GRACE;
    made->on_done = [this](std::optional<Vec2>) { _finish_win(true); };
    _freeze_player(true);
    BossCutscene* cs = add_child(std::move(made));
    _cutscene = cs;
    GameTrace::event("story", {{"id", "victory"}, {"chapter", num(_chapter)}});
    cs->start();
    return true;
}

void Main::_finish_win(bool from_cutscene) {
    if (from_cutscene) {
        _drop_cutscene();
        _freeze_player(false);
    }
    // Worked out before the chapter is raised. With three chapters in the run, winning chapter 2
    // leads on to 3, while winning 3 turns on the escape and leaves the number alone.
    const bool last = _chapter >= PagePlan::chapters_in_run();
    // The text is chosen while _chapter still names the chapter just won.
    _show_banner(std::string(PageStory::clear(PagePlan::page_of_room(_chapter, BOSS_ROOM))), WIN_GOLD, 26.0f);
    if (last) {
        PagePlan::escape = true;
    } else {
        if (_chapter == 1 && !Save::first_clear()) Save::mark_first_clear();
        PagePlan::chapter += 1;
        _chapter += 1;
    }
    if (!tree()) return;
    tree()->timer(WIN_HOLD, this).timeout.connect(this, [this] { _reload_room(); });
}

void Main::_reload_room() {
    // The win's timer and the pause menu's restart can both arrive here; the first one tears the
    // page and the other is ignored.
    if (_tearing) return;
    _tearing = true;
    Sfx::play("page", 1.0f, -3.0f);
    _freeze_player(true);
    // The new scene is loaded when the page has finished tearing, not before.
    _add_page_layer(static_cast<int>(PageTear::Mode::TEAR), [this] { _load_game_scene(); });
}

// --- developer events of replayed routes -------------------------------------------------------


bool Main::_debug_input(const engine::InputEvent& e) {
    // Returning false leaves an event unused. That covers releases, other actions, and the debug
    // actions themselves while debug_events is off.
    if (e.kind != engine::InputEventKind::ACTION || !e.pressed || !tree()) return false;
    if (e.action != "debug_kill_room" && e.action != "debug_drop_boss" && e.action != "debug_hurt") return false;
    if (!debug_events) return false;
    GameTrace::event("debug", {{"action", e.action}});
    // Frees this room's enemies without dealing damage. Those in other rooms, or already being
    // freed, are left alone.
    if (e.action == "debug_kill_room") {
        for (engine::Node* n : tree()->group_members("enemy"))
            if (auto* en = dynamic_cast<EnemyBase*>(n); en && en->room_index == _room && !en->is_freeing())
                en->free_later();
    } else if (e.action == "debug_drop_boss") {
        if (EnemyBase* b = _boss.get()) b->free_later();
    } else if (Player* p = _player.get()) {
        // The strength is a share of full health: 0.25 with a max_hp of 100 deals 25. A negative
        // strength deals 0 instead of healing.
        p->take_damage(std::max(0.0f, e.strength) * p->max_hp);
    }
    // The event is used up even if there was no boss or player for it to act on.
    return true;
}

} // namespace game
