/*
 * Builds the game scene, runs its frame and answers for its backdrops, music track and state hash.
 * on_enter either runs _setup at once or, in touch mode, leaves it to update, which waits for the
 * screen's real width. _setup takes the run position from PagePlan, then builds the rooms, camera,
 * heroine and overlays in an order later steps depend on. Until _set_up is true, update does none
 * of the scene's steps. Nodes are owned by the tree and reached through handles, which are tested
 * before use.
 */
#include "src/main/main.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/app.h"
#include "engine/platform/state_hash.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/screen_layer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/audio/music.h"
#include "src/audio/sfx.h"
#include "src/enemies/enemy_base.h"
#include "src/fx/camera_fx.h"
#include "src/fx/paper_texture.h"
#include "src/game/codex.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "src/game/second_order.h"
#include "src/game/video.h"
#include "src/main/game_trace.h"
#include "src/mobile/mobile_env.h"
#include "src/mobile/touch_controls.h"
#include "src/main/room_walls.h"
#include "src/paint/paint_grid.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "src/player/player.h"
#include "src/ui/relic_choice.h"
#include "src/ui/unlock_flourish.h"
#include "src/visual/paper_grain.h"

namespace game {

using engine::Rect;
using engine::Vec2;

namespace {

// The paper under a room's paint.
class PaperSheet : public engine::PlacedNode {
public:
    PaperSheet() : engine::PlacedNode("Paper") { draw_order = Main::Z_PAPER; }
    void draw(engine::Canvas& canvas) override { canvas.rect(Rect{{}, Main::ROOM}, Main::PAPER); }
};

// The vignette picture stretched over whatever the screen shows.
class VignetteRect : public engine::PlacedNode {
public:
    VignetteRect() : engine::PlacedNode("VignetteRect") { modulate.a = Main::VIGNETTE_ALPHA; }
    void draw(engine::Canvas& canvas) override {
        if (!tree()) return;
        const Rect view = tree()->service<engine::Viewport>().view_rect();
        canvas.image_rect(PaperTexture::vignette(), view);
    }
};

bool touch_mode() { return MobileEnv::is_touch(); }

std::string num(int v) { return std::to_string(v); }

} // namespace

Main::Main() : engine::PlacedNode("Main") { sort_by_y = true; }

Main::~Main() = default;

// --- set-up -----------------------------------------------------------------------------------

void Main::on_enter() {
    // Registered on each entry because on_exit clears it, while _started keeps the set-up itself
    // from running twice.
    _hash_id = engine::StateHash::set([this] { return state_hash(); });
    if (_started) return;
    _started = true;
    // Step 1: touch set-up; in touch mode the screen may take its real width a few frames late.
    _configure_touch();
    _waiting_touch = touch_mode();
    tree()->service<engine::Viewport>().set_stretch_expand(_waiting_touch);
    if (!_waiting_touch) _setup();
}

// The registered callback captures `this`, so it must not outlive the scene's time in the tree.
void Main::on_exit() { engine::StateHash::clear(_hash_id); }

void Main::_setup() {
    _waiting_touch = false;
    _apply_view_metrics(); // step 2
    // A touch screen may change its visible size later (a rotation, a bar going away).
    tree()->service<engine::Viewport>().view_resized.connect(this, [this](const Rect&) { _apply_view_metrics(); });

    // Step 3: sound and music on this scene's players; a load starts unducked.
    Sfx::boot(this);
    Music::boot(this);
    Music::set_ducked(false);
    tree()->set_paused(false); // and unpaused, whatever the scene before it left open

    // Step 4.
    CameraFx::reset();
    RunState::clear_intro_lock();

    // Step 5: the run position.
    _prologue = PagePlan::prologue;
    if (_prologue) _phase = Phase::PROLOGUE;
    _escape_mode = PagePlan::escape;
    _door_arrival = PagePlan::door_arrival;
    // Read once and cleared, so the next load does not start at the door again.
    PagePlan::door_arrival = false;
    _chapter = PagePlan::chapter;
    std::optional<std::vector<RoomPlan>> given = std::move(plans_override);
    // Moving from an optional leaves it engaged with a moved-from vector; the reset is what makes
    // it empty for the next load.
    plans_override.reset();
    // An empty list counts as no override, so the rooms come from the page plan.
    if (given && given->empty()) given.reset();
    int rooms = _escape_mode ? 1 : (_prologue ? PagePlan::PROLOGUE_ROOMS : PagePlan::PAGES_PER_CHAPTER);
    if (given && !_escape_mode) rooms = std::max(1, static_cast<int>(given->size()));
    // _plans, _room_total and _room_cleared grow together, one entry per room, so a room index is
    // valid in all three.
    for (int i = 0; i < rooms; ++i) {
        if (given && !_escape_mode) _plans.push_back((*given)[static_cast<size_t>(i)]);
        else _plans.push_back(_escape_mode ? RoomPlan{} : PagePlan::plan_of_room(_chapter, i));
        _room_total.push_back(0);
        _room_cleared.push_back(false);
    }
    _room = 0;
    _page = _prologue ? 0 : PagePlan::page_of_room(_chapter, 0);
    PagePlan::page = _page;
    GameTrace::event("scene", {{"chapter", num(_chapter)},
                               {"prologue", num(_prologue)},
                               {"escape", num(_escape_mode)},
                               {"arrival", num(_door_arrival)},
                               {"rooms", num(rooms)},
                               {"page", num(_page)}});

    // Step 6: the room map.
    _vertical_rooms = !_prologue && !_escape_mode && _chapter == 2;
    // The floors and the developer start ask this map where a room lies, so it has to exist before
    // step 7.
    _rooms = std::make_unique<RoomMap>(ROOM, GUTTER, rooms, _vertical_rooms);
    _add_set_up_doors();

    // Step 7: floors, paint, frames of the other rooms, screen effects.
    if (!_escape_mode) {
        // Room 0 is built in pieces: its floor here, its doors after the other rooms, its walls in
        // step 9. _build_room_frame does all three at once for the others.
        _add_room_floor(0);
        for (int i = 1; i < rooms; ++i)
            _build_room_frame(i);
        _build_doors(0);
        _build_heat_fx();
        add_child(std::make_unique<SecondOrder>())->set_name("SecondOrder");
        _build_vignette();
    }
    _build_camera(); // step 8
    if (!_escape_mode) _build_walls(0); // step 9
    // Comes before the relic choice, which puts the owned relics on her, and before
    // _place_arrival, which moves her and the camera.
    _build_player(); // step 10
    _build_relic_choice(); // step 11
    _build_fog_blind(); // step 12
    _build_screen_fade();
    if (_door_arrival && !_escape_mode) _place_arrival(); // step 13
    _build_hud(); // step 14
    _build_menus();
    if (touch_mode()) _build_touch_controls();
    Video::sync(); // step 15

    if (_escape_mode) { // step 16
        _boot_escape();
        dev_start_room = 0;
        _set_up = true;
        return;
    }
    // Room 0 counts as an ordinary start, and an index past the last room is dropped: with three
    // rooms only 1 and 2 qualify. The value is cleared only after _place_dev_start_room has read
    // it.
    const bool dev_room = dev_start_room > 0 && dev_start_room < rooms;
    if (dev_room) _place_dev_start_room();
    dev_start_room = 0;
    if (!_door_arrival && !dev_room) _play_chapter_intro(); // step 17
    _add_rabbit_foreshadow(); // step 18
    if (!dev_room) _show_opening_banner(); // step 19
    _spawn_chapter_content(); // step 20
    if (!dev_room) _start_opening_scene(); // step 21
    _sync_music(); // step 22
    // Set last, since update and the paint keys take it to mean that everything above exists.
    _set_up = true;
}

void Main::_apply_view_metrics() {
    if (tree()) VIEWPORT = tree()->service<engine::Viewport>().view_rect().size;
    // Centres the room on the screen. A 1280 x 720 view gives (64, 36), which puts HUD_X at 76 and
    // HUD_STATUS_Y at 68, the members' defaults.
    PAPER_ORIGIN = (VIEWPORT - ROOM) * 0.5f;
    HUD_X = PAPER_ORIGIN.x + 12.0f;
    HUD_STATUS_Y = PAPER_ORIGIN.y + 32.0f;
    // The first call comes before the blind and the banner are built, so this step has to cope
    // with empty handles.
    _fit_screen_overlays();
}

void Main::_add_room_floor(int i) {
    const Vec2 o = _rooms->origin(i);
    auto paper = std::make_unique<PaperSheet>();
    paper->position = o;
    add_child(std::move(paper));

    auto bg = std::make_unique<engine::Sprite>("Backdrop");
    bg->position = o + ROOM * 0.5f;
    // One factor for both axes keeps the picture's shape. Art 2730 px wide is drawn 1280 px wide,
    // 64 px past the room on each side, which is half of the horizontal gutter.
    bg->scale = Vec2{BG_COVER_W / BG_ART_W, BG_COVER_W / BG_ART_W};
    bg->draw_order = Z_BACKDROP;
    if (!_prologue) bg->texture = _room_bg_tex(i);
    add_child(std::move(bg));

    _add_paper_grain(o);

    auto made = std::make_unique<PaintRenderer>(i == 0 ? "PaintRenderer" : "PaintRenderer" + num(i));
    made->room_size = ROOM;
    made->cell_size = CELL;
    made->draw_order = Z_PAINT;
    made->position = o; // the grid takes its origin from here as it enters
    PaintRenderer* r = add_child(std::move(made));
    // Grows the list to at least i + 1 and never shrinks it, so the index stays the room number.
    _renderers.resize(static_cast<size_t>(std::max<int>(static_cast<int>(_renderers.size()), i + 1)));
    _renderers[static_cast<size_t>(i)] = r;
    if (i == 0) _paint = r;
    engine::Handle<PaintRenderer> h(r);
    // Connected after add_child, once the renderer has entered and its grid has its origin. The
    // callback holds a handle instead of the raw pointer, so it does not rely on the renderer
    // still being there.
    if (r->grid()) r->grid()->chain_finished.connect(this, [this, h](int size) { _on_chain_finished(size, h.get()); });
}

void Main::_build_room_frame(int i) {
    _add_room_floor(i);
    _build_walls(i);
    _build_doors(i);
}

void Main::_add_paper_grain(Vec2 o) {
    auto grain = std::make_unique<PaperGrain>();
    grain->tex = PaperTexture::paper();
    grain->area = ROOM;
    grain->tint = GRAIN_TINT;
    grain->position = o + ROOM * 0.5f;
    grain->draw_order = Z_GRAIN;
    add_child(std::move(grain));
}

void Main::_build_vignette() {
    auto layer = std::make_unique<engine::ScreenLayer>();
    layer->set_name("Vignette");
    layer->layer = 1;
    engine::ScreenLayer* l = add_child(std::move(layer));
    l->add_child(std::make_unique<VignetteRect>());
}

void Main::_build_camera() {
    auto cam = std::make_unique<engine::Camera>("Camera");
    cam->position = ROOM * 0.5f;
    engine::Camera* c = add_child(std::move(cam));
    c->activate();
    _cam = c;
}

void Main::_build_player() {
    auto hero = std::make_unique<Player>();
    hero->set_name("Player");
    hero->position = ROOM * 0.5f;
    Player* p = add_child(std::move(hero));
    _player = p;
    // The loadout is reset before _build_relic_choice runs; the relics she owns are activated on
    // top of it there.
    p->reset_loadout(!_prologue);
    p->player_died.connect(this, [this] { _on_player_died(); });
}

void Main::_build_relic_choice() {
    RelicChoice* c = add_child(std::make_unique<RelicChoice>());
    _choice = c;
    c->picked.connect(this, [this](const std::string& kind) { _on_relic_picked(kind); });
    // Each load makes a new Player, so the relics held in RunState have to be activated on her
    // again.
    if (Player* p = _player.get())
        for (const std::string& kind : RunState::owned())
            p->activate_relic(kind);
}

void Main::_place_dev_start_room() {
    _room = dev_start_room;
    _page = PagePlan::page_of_room(_chapter, _room);
    // Replaces the first room's page that _setup stored, so PagePlan agrees with the room she
    // starts in.
    PagePlan::page = _page;
    const Vec2 c = _rooms->center(_room);
    if (Player* p = _player.get()) {
        p->position = c;
        p->_spawn = c;
    }
    if (engine::Camera* cam = _cam.get()) cam->position = c;
}

void Main::on_unhandled_input(const engine::InputEvent& event) {
    using engine::Key;
    // A press goes first to the replay's developer events, then to menus and cutscenes, and last
    // to the paint keys. Whichever uses it consumes it, so the later ones never see it.
    if (_debug_input(event)) {
        if (tree()) tree()->consume_input();
        return;
    }
    if (_route_running_input(event)) { // the menus' keys and a cutscene's presses
        if (tree()) tree()->consume_input();
        return;
    }
    const auto& args = engine::App::args();
    if (!_set_up || !tree() || std::find(args.begin(), args.end(), "--script") == args.end()) return;
    const Vec2 at = global_mouse_position();
    PaintRenderer* r = PaintUtil::renderer_at(*tree(), at);
    // With the pointer over no room's paint the key does nothing and is left unconsumed, as is any
    // key other than F1 to F4.
    if (!r) return;
    if (event.is_key_press(Key::F1)) r->throw_paint(at, PaintColor::RED, DEV_BRUSH);
    else if (event.is_key_press(Key::F2)) r->throw_paint(at, PaintColor::YELLOW, DEV_BRUSH);
    else if (event.is_key_press(Key::F3)) r->throw_paint(at, PaintColor::BLUE, DEV_BRUSH);
    else if (event.is_key_press(Key::F4)) r->wash(at, DEV_BRUSH, 1.0f);
    else return;
    tree()->consume_input();
}

// --- the frame --------------------------------------------------------------------------------

void Main::update(double dt) {
    Music::tick(dt); // the only caller, so fades wait while the game is paused
    if (_waiting_touch) {
        ++_touch_wait;
        const float w = tree() ? tree()->service<engine::Viewport>().view_rect().size.x : 0.0f;
        // _setup clears _waiting_touch, so this happens once. A view 1280 px wide is not above
        // TOUCH_WIDE_W (1281) and waits until the tenth frame; the limit keeps a narrow screen
        // from waiting for good.
        if (w > TOUCH_WIDE_W || _touch_wait >= TOUCH_WAIT_FRAMES) _setup();
        return;
    }
    if (!_set_up) return;
    // The escape run builds no room floors, doors or waves in _setup, so only its HUD and camera
    // are ticked.
    if (_escape_mode) {
        _tick_hud_feed();
        _tick_escape_camera(dt);
        return;
    }
    _tick_fog_blind(dt);
    _tick_hud_feed();
    _tick_repaint(dt);
    _tick_phase(dt);
    _tick_waves();
    _tick_prologue_check(dt);
    _tick_door_locks();
    _tick_door_bump(dt);
    _tick_camera(dt);
    _drain_codex();
    _trace_alive();
}

void Main::_trace_alive() {
    const int n = _room_alive(_room);
    // Logs only when the count changes. _traced_alive starts at -1, so the first count is logged
    // even if it is 0; moving to a room with the same count logs nothing.
    if (n == _traced_alive) return;
    _traced_alive = n;
    GameTrace::event("alive", {{"room", num(_room)}, {"n", num(n)}});
}

int Main::_room_alive(int i) const {
    if (!tree()) return 0;
    int n = 0;
    for (engine::Node* node : tree()->group_members("enemy")) {
        const auto* e = dynamic_cast<const EnemyBase*>(node);
        // An enemy already being freed may still be in the group, so it is left out here and does
        // not hold up a count of the living.
        if (e && e->room_index == i && !e->is_freeing()) ++n;
    }
    return n;
}

PaintRenderer* Main::renderer_of(int i) const {
    // Gives nullptr both for an index outside the list and for a renderer that is gone, so callers
    // need a single test.
    if (i < 0 || i >= static_cast<int>(_renderers.size())) return nullptr;
    return _renderers[static_cast<size_t>(i)].get();
}

// Mixes the phase, room, heroine, enemies and paint cells in a fixed sequence, skipping whatever
// is absent. State left out, such as _clear_hold or the door locks, can differ without changing
// the result.
std::uint64_t Main::state_hash() const {
    using engine::StateHash;
    std::uint64_t h = StateHash::SEED;
    h = StateHash::mix(h, static_cast<std::uint64_t>(_phase));
    h = StateHash::mix(h, static_cast<std::uint64_t>(_room));
    if (const Player* p = _player.get()) {
        const Vec2 at = p->global_position();
        h = StateHash::mix_float(h, at.x);
        h = StateHash::mix_float(h, at.y);
        h = StateHash::mix_float(h, p->hp);
    }
    if (tree()) {
        for (engine::Node* node : tree()->group_members("enemy")) {
            const auto* e = dynamic_cast<const EnemyBase*>(node);
            if (!e) continue;
            const Vec2 at = e->global_position();
            h = StateHash::mix_float(h, at.x);
            h = StateHash::mix_float(h, at.y);
            h = StateHash::mix_float(h, e->hp);
        }
    }
    for (const auto& r : _renderers) {
        const PaintRenderer* pr = r.get();
        if (!pr || !pr->grid()) continue;
        // Visits every cell of every room: a 1152 x 648 room at 12 px a cell comes to 96 x 54 =
        // 5184 cells, three floats each.
        for (const PaintValue& v : pr->grid()->cells) {
            h = StateHash::mix_float(h, v.red);
            h = StateHash::mix_float(h, v.yellow);
            h = StateHash::mix_float(h, v.blue);
        }
    }
    return h;
}

// --- music and backdrops ----------------------------------------------------------------------

std::string Main::music_track(bool escape, int chapter) {
    if (escape) return "escape";
    // Chapters above 3 share the third track, so chapter 5 plays "ch3"; anything below 1 plays
    // "ch1".
    return "ch" + num(std::clamp(chapter, 1, 3));
}

void Main::_sync_music() { Music::play_track(music_track(_escape_mode, _chapter)); }

std::string Main::_room_bg_path_of(int chapter) {
    switch (chapter) {
    case 2: return "assets/room/bg_rosegarden.jpg";
    case 3: return "assets/room/bg_kitchen.jpg";
    case 4: return "assets/room/bg_pond.jpg";
    case 5: return "assets/room/bg_chessboard.jpg";
    default: return "assets/room/bg_teagarden.jpg";
    }
}

// The room index is ignored: all rooms of a load show their chapter's picture, so the cache needs
// one entry for them.
std::string Main::_room_bg_path(int) const { return _room_bg_path_of(_chapter); }

std::shared_ptr<engine::Texture> Main::_room_bg_tex(int i) {
    const std::string path = _room_bg_path(i);
    const auto it = _bg_cache.find(path);
    // Tests for the key and not for a texture, so a remembered failure returns its null here
    // without another load. The cache is static and outlives the scene.
    if (it != _bg_cache.end()) return it->second;
    ++_bg_loads;
    auto tex = engine::Resources::global().load_texture(path);
    _bg_cache[path] = tex; // a failed load is remembered too: the room keeps its plain paper
    return tex;
}

void Main::clear_bg_cache() {
    // Drops only the cache's share of each texture; a sprite still holding one keeps it alive.
    _bg_cache.clear();
    _bg_loads = 0;
}

// --- steps filled in by later work ------------------------------------------------------------

void Main::_configure_touch() { MobileEnv::configure(*tree()); }

void Main::_place_arrival() {
    // The arrival door sits in room 0's left edge; she steps out 60 px inside it.
    if (Player* p = _player.get()) p->position = {60.0f, ROOM.y * 0.5f};
    // The camera starts 80 px to her right, well short of the room's centre at x = 576.
    if (engine::Camera* c = _cam.get()) c->position = {140.0f, ROOM.y * 0.5f};
}

} // namespace game
