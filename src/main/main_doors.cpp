// The game scene's walls and doors: outer strips split round each door, a trigger, a drawing
// and a lock bar per door, the locks and the bump against a shut door, and the walk through an
// open one into the next room with its freeze and fade.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/math/easing.h"
#include "engine/physics/area.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/static_body.h"
#include "engine/render/camera.h"
#include "src/audio/sfx.h"
#include "src/fx/camera_fx.h"
#include "src/fx/screen_fade.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "src/main/game_trace.h"
#include "src/main/main.h"
#include "src/enemies/enemy_base.h"
#include "src/main/room_walls.h"
#include "src/player/player.h"
#include "src/visual/door_arrow.h"
#include "src/visual/door_line.h"

namespace game {

using engine::Rect;
using engine::Vec2;

namespace {

constexpr engine::Color POST_INK{0.18f, 0.16f, 0.16f, 1.0f};
constexpr engine::Color SHUT_INK{0.15f, 0.13f, 0.15f, 1.0f};
constexpr engine::Color OPEN_INK{0.3f, 0.27f, 0.28f, 1.0f};
constexpr float POST_W = 2.5f;
constexpr float SHUT_W = 5.0f;
constexpr float OPEN_W = 2.0f;
// Pitch and level are shared by the bump on a shut door and by an entry refused in
// `_on_door_entered`, so both sound alike.
constexpr float CRACK_PITCH = 0.55f;
constexpr float CRACK_DB = -6.0f;
constexpr float BUMP_SHAKE = 2.0f;
constexpr float PAPER_OPEN_DB = -5.0f;
constexpr double BUMP_OUT_TIME = 0.05;
constexpr double BUMP_BACK_TIME = 0.12;
constexpr const char* SIDES[] = {"up", "down", "left", "right"};

// A shut bar gets layer and mask 1; an open one gets 0 for both and so meets nothing. The body
// itself stays in the scene, which lets a door open and shut again without being rebuilt.
void set_solid(engine::StaticBody* bar, bool solid) {
    bar->collision_layer = solid ? 1u : 0u;
    bar->collision_mask = solid ? 1u : 0u;
}

} // namespace

// --- set-up -----------------------------------------------------------------------------------

void Main::_add_set_up_doors() {
    // The `to` here is a marker and not a room index, so code that reads `to` must test for
    // PAGE_DOOR and ARRIVAL_DOOR before treating it as a room.
    if (_prologue) _rooms->add_door(_rooms->count() - 1, {"right", RoomMap::PAGE_DOOR, 0.5f, std::nullopt});
    if (_door_arrival && !_escape_mode) {
        _rooms->add_door(0, {"left", RoomMap::ARRIVAL_DOOR, 0.5f, std::nullopt});
        _apply_door_geometry();
    }
}

void Main::_apply_door_geometry() {
    // A door arrival joins the rooms through whole edges; the arrival door keeps its 120 px.
    if (_prologue || _escape_mode) return;
    // The records are changed in place, so this has to run before the walls and doors are built
    // from them. With `w` equal to the edge length, `_build_doors` later marks the door as full.
    for (auto& [room, list] : _rooms->doors) {
        for (DoorRecord& d : list) {
            if (d.to < 0) continue;
            d.t = 0.5f;
            d.w = _rooms->edge_length(d.dir);
        }
    }
}

// Splits one edge into the strips left solid, measured along the edge from its start. `opening` is
// a centre and a width, not a start and an end. Say WALL_T were 20: length 1000 with an opening of
// {500, 120} gives -20..440 and 560..1020. An opening of {500, 1000} still leaves -20..0 and
// 1000..1020, the two corner pieces.
std::vector<Main::Segment> Main::_wall_segments(float length, std::optional<Segment> opening) {
    const float t = WALL_T;
    // With no door the strip runs one wall thickness past both ends, so that neighbouring sides
    // meet at the corners without a gap.
    if (!opening) return {{-t, length + t}};
    const float c = opening->first;
    const float w = opening->second;
    std::vector<Segment> out;
    // A piece is kept only if it has some length; an opening that reaches beyond the corner drops
    // the piece on that side.
    if (c - w * 0.5f > -t) out.push_back({-t, c - w * 0.5f});
    const float start = std::max(-t, c + w * 0.5f);
    if (start < length + t) out.push_back({start, length + t});
    return out;
}

std::optional<Main::Segment> Main::_edge_opening(int room_i, std::string_view dir) const {
    const std::optional<DoorRecord> d = _rooms->find_door(room_i, dir);
    if (!d) return std::nullopt;
    const float length = _rooms->edge_length(dir);
    // The record's `t` is a fraction of the edge: 0.5 on an edge of 1000 puts the centre at 500.
    return Segment{length * d->t, _prologue ? DOOR_W : RoomMap::width_of(*d)};
}

void Main::_build_walls(int i) {
    const Vec2 o = _rooms->origin(i);
    const float t = WALL_T;
    for (const char* side : SIDES) {
        const std::string_view dir = side;
        for (const auto& [a, b] : _wall_segments(_rooms->edge_length(dir), _edge_opening(i, dir))) {
            Rect r;
            // Each strip lies wholly outside the room, with its inner face on the room's edge, so
            // the outer walls take no floor space. `a` and `b` run along x for up and down, and
            // along y for left and right.
            if (dir == "up")
                r = Rect::from_xywh(o.x + a, o.y - t, b - a, t);
            else if (dir == "down")
                r = Rect::from_xywh(o.x + a, o.y + ROOM.y, b - a, t);
            else if (dir == "left")
                r = Rect::from_xywh(o.x - t, o.y + a, t, b - a);
            else
                r = Rect::from_xywh(o.x + ROOM.x, o.y + a, t, b - a);
            RoomWalls::build(this, r, _prologue);
        }
    }
    const RoomPlan& plan = _plans[static_cast<size_t>(i)];
    for (const Rect& w : plan.walls) {
        // Hidden walls are matched by comparing whole rectangles, so an entry in `hidden_walls`
        // has to equal its twin in `walls` exactly; a near match counts as not hidden.
        const bool hidden =
            std::find(plan.hidden_walls.begin(), plan.hidden_walls.end(), w) != plan.hidden_walls.end();
        // The plan's rectangles are relative to the room, hence the added origin.
        RoomWalls::build(this, Rect{o + w.position, w.size}, !hidden);
    }
}

void Main::_build_doors(int i) {
    for (const DoorRecord& d : _rooms->doors_of(i)) {
        DoorLock lock;
        lock.room = i;
        lock.to = d.to;
        lock.rec = d;
        lock.out = RoomMap::outward(d.dir);
        lock.along = lock.out.orthogonal();
        lock.center = _rooms->door_world_pos(i, d);
        lock.w = RoomMap::width_of(d);
        // The slack of 1 absorbs rounding: on an edge of 1000, a door of 999 or wider counts as
        // full.
        lock.full = lock.w >= _rooms->edge_length(d.dir) - 1.0f;
        const bool across_x = d.dir == "left" || d.dir == "right";
        // The trigger and the bar share this box. Its depth lies along the way out and its width
        // along the edge, so the two sizes swap for left and right doors.
        const Vec2 box = across_x ? Vec2{DOOR_DEPTH, lock.w} : Vec2{lock.w, DOOR_DEPTH};

        auto area = std::make_unique<engine::Area>("DoorTrigger");
        // On layer 0 the trigger is invisible to other bodies' masks; it only looks for the
        // player's layer.
        area->collision_layer = 0;
        area->collision_mask = Player::LAYER;
        area->add_rect(box);
        area->position = lock.center;
        area->join_group("door");
        engine::Area* trigger = add_child(std::move(area));
        // The handler outlives this loop and the record may be changed or removed by then, so the
        // lambda keeps its own copy instead of a reference into the room map.
        const DoorRecord rec = d;
        trigger->body_in.connect(
            this, [this, i, rec](engine::PhysicsBody* body) { _on_door_entered(body, i, rec); });
        lock.trigger = trigger;

        auto vis = std::make_unique<engine::PlacedNode>("Door");
        vis->position = lock.center;
        vis->draw_order = Z_WALL_LINE;
        vis->join_group("door");
        engine::PlacedNode* v = add_child(std::move(vis));
        // Runs from the door's middle to one end: a width of 120 gives ends at -60 and +60 along
        // the edge. The drawing's children use places relative to `vis`, which sits at the centre.
        const Vec2 half = lock.along * (lock.w * 0.5f);
        // A full door has no wall ends beside it inside the edge, so it gets no posts.
        if (!lock.full) {
            for (const Vec2 end : {half * -1.0f, half})
                v->add_child(std::make_unique<DoorLine>(end + lock.out * DOOR_POST_OUT,
                                                        end - lock.out * DOOR_POST_IN, POST_W, POST_INK));
        }
        lock.node = v->add_child(std::make_unique<DoorLine>(half * -1.0f, half, SHUT_W, SHUT_INK));
        auto arrow = std::make_unique<DoorArrow>();
        arrow->dir = lock.out;
        // The minus sign puts the arrow on the room's side of the door while it points outward.
        arrow->position = lock.out * -DOOR_ARROW_IN;
        arrow->visible = false;
        lock.arrow = v->add_child(std::move(arrow));
        lock.vis = v;

        auto bar = std::make_unique<engine::StaticBody>("DoorBar");
        bar->add_rect(box);
        bar->position = lock.center;
        bar->join_group("door");
        lock.bar = add_child(std::move(bar));
        _door_locks.push_back(lock);
        // Built as the door stands now, so nothing slips through before the first frame.
        DoorLock& made = _door_locks.back();
        const bool locked = _door_is_locked(made);
        // Starting from the true state keeps `_tick_door_locks` from taking a door built open for
        // one that has just opened, which could report an entry nobody made.
        made.shown_locked = locked;
        set_solid(made.bar.get(), locked);
    }
}

// --- every frame ------------------------------------------------------------------------------

bool Main::_door_is_locked(const DoorLock& lock) const {
    // The two markers are settled before the enemy count: the arrival door never opens, and the
    // page door waits for `_pg_done` whether or not enemies are left.
    if (lock.to == RoomMap::ARRIVAL_DOOR) return true;
    if (lock.to == RoomMap::PAGE_DOOR) return !_pg_done;
    // A cleared boss room keeps her in from its clear until the boss entry seals it.
    if (!_prologue && lock.room == BOSS_ROOM && lock.room < static_cast<int>(_room_cleared.size()) &&
        _room_cleared[static_cast<size_t>(lock.room)])
        return true;
    return _room_alive(lock.room) > 0;
}

// Brings line, arrow and bar into step with the lock on each tick, so other code need only change
// what `_door_is_locked` reads.
void Main::_tick_door_locks() {
    for (size_t k = 0; k < _door_locks.size(); ++k) {
        DoorLock& lock = _door_locks[k];
        DoorLine* line = lock.node.get();
        if (!line) continue;
        const bool locked = _door_is_locked(lock);
        line->width = locked ? SHUT_W : OPEN_W;
        line->color = locked ? SHUT_INK : OPEN_INK;
        // An open full door would otherwise draw a line across the room's whole edge.
        line->visible = !lock.full || locked;
        if (DoorArrow* a = lock.arrow.get()) a->visible = !locked;
        if (engine::StaticBody* bar = lock.bar.get()) set_solid(bar, locked);
        // True just on the tick when the door goes from shut to open. `shown_locked` is updated
        // before the early exits below, so one opening isn't handled twice.
        const bool opened = lock.shown_locked && !locked;
        lock.shown_locked = locked;
        // She may already stand in the doorway as it opens (pressed on the bar): that is her
        // walking in, or she would drift out into the gutter with no entry ever reported.
        if (!opened) continue;
        engine::Area* trigger = lock.trigger.get();
        Player* p = _player.get();
        if (!trigger || !p) continue;
        const Vec2 rel = p->global_position() - lock.center;
        // The offset is split into a part along the edge and a part across it, so one test serves
        // all four sides. Each limit is half the box plus her radius: with a width of 120 and a
        // radius of, say, 10, she counts up to 70 from the middle.
        const bool inside = std::fabs(rel.dot(lock.along)) <= lock.w * 0.5f + Player::BODY_RADIUS &&
                            std::fabs(rel.dot(lock.out)) <= DOOR_DEPTH * 0.5f + Player::BODY_RADIUS;
        const auto bodies = trigger->bodies_inside();
        const bool listed =
            std::find(bodies.begin(), bodies.end(), static_cast<engine::PhysicsBody*>(p)) != bodies.end();
        // Either the measured place or the trigger's own list is enough.
        if (inside || listed) {
            // Copied out before the call because `_on_door_entered` takes the record by reference,
            // and clearing `_door_locks` during it would leave that reference dangling.
            const DoorRecord rec = lock.rec;
            const int room = lock.room;
            _on_door_entered(p, room, rec);
            return; // the entry may change the doors: `lock` is not touched again
        }
    }
}

void Main::_tick_door_bump(double dt) {
    // The cooldown runs down even when she stands still, and one bump restarts it, so pressing on
    // a door repeats the crack at intervals and not on each tick.
    _bump_cd -= dt;
    if (_bump_cd > 0.0) return;
    Player* p = _player.get();
    if (!p || p->velocity.length() < BUMP_MIN_SPEED) return;
    const Vec2 at = p->global_position();
    for (const DoorLock& lock : _door_locks) {
        if (!lock.node.get() || !_door_is_locked(lock)) continue;
        const Vec2 rel = at - lock.center;
        if (std::fabs(rel.dot(lock.along)) > lock.w * 0.5f) continue;
        const float across = rel.dot(lock.out);
        // `across` is negative on the room's side. At a right-hand door, standing 30 left of its
        // centre gives -30, and the bump needs a distance between BUMP_NEAR and BUMP_FAR.
        if (across < -BUMP_FAR || across > -BUMP_NEAR) continue;
        // Counts just the speed toward the door, so running along the wall past it makes no bump.
        if (p->velocity.dot(lock.out) < BUMP_OUT_SPEED) continue;
        _bump_door(lock);
        _bump_cd = BUMP_COOLDOWN;
        return;
    }
}

void Main::_bump_door(const DoorLock& lock) {
    Sfx::play("crack", CRACK_PITCH, CRACK_DB);
    CameraFx::shake(BUMP_SHAKE);
    engine::PlacedNode* v = lock.vis.get();
    if (!v) return;
    engine::PlacedNode* target = v;
    // Both ends of the swing come from the lock's centre and not from where the drawing is now, so
    // a bump begun during another can't make the door creep away. The bar and the trigger don't
    // move.
    const Vec2 rest = lock.center;
    const Vec2 pushed = lock.center + lock.out * BUMP_SHIFT;
    auto set = [target](Vec2 p) { target->position = p; };
    v->tween()
        .set_curve(engine::Curve::Linear)
        .animate(set, rest, pushed, BUMP_OUT_TIME)
        .animate(set, pushed, rest, BUMP_BACK_TIME);
}

// --- entry and transition ---------------------------------------------------------------------

void Main::_on_door_entered(engine::Node* body, int room_i, const DoorRecord& d) {
    Player* p = _player.get();
    // Entries during a walk are dropped, since she is set down beside the next room's door while
    // `_transitioning` still holds.
    if (!p || body != static_cast<engine::Node*>(p) || _transitioning) return;
    if (_room_alive(room_i) > 0) {
        Sfx::play("crack", CRACK_PITCH, CRACK_DB);
        CameraFx::shake(BUMP_SHAKE);
        return;
    }
    if (d.to == RoomMap::PAGE_DOOR) {
        _cross_page_door();
        return;
    }
    if (d.to == RoomMap::ARRIVAL_DOOR) return;
    _start_room_transition(d.to, d.dir);
}

void Main::_start_room_transition(int to_room, std::string_view via_dir) {
    // Leaving through "right" means arriving by the "left" door of the next room.
    const std::string_view back_side = RoomMap::opposite(via_dir);
    const std::optional<DoorRecord> back = _rooms->find_door(to_room, back_side);
    // Checked before any state changes, so a missing door leaves her in the old room, still able
    // to move.
    if (!back) {
        char text[160];
        std::snprintf(text, sizeof text, "门表不一致：房间 %d 没有 %.*s 侧的门", to_room,
                      static_cast<int>(back_side.size()), back_side.data());
        engine::log_error(text);
        return;
    }
    // From here until the camera arrives she neither moves nor reads input: she could otherwise
    // walk back past the doorway, which ignores her now, into the gutter.
    _freeze_player(true);
    _transitioning = true;
    Sfx::play("paper_open", 1.0f, PAPER_OPEN_DB);
    const int from_room = _room;
    // Set before `_apply_room_activity` and `_rebuild_room_tints`, which both read `_room` to tell
    // which enemies to wake and list.
    _room = to_room;
    _page = _prologue ? _page : PagePlan::page_of_room(_chapter, to_room);
    PagePlan::page = _page;
    GameTrace::event("room_entered", {{"room", std::to_string(to_room)},
                                      {"from", std::to_string(from_room)},
                                      {"via", std::string(via_dir)}});
    _begin_intro_lock(INTRO_FADE);
    _apply_room_activity();
    _rebuild_room_tints();
    if (Player* p = _player.get()) {
        // She is moved at once, under the black that `_begin_intro_lock` has just set, while the
        // camera takes TRANSITION_TIME to follow.
        p->set_global_position(_rooms->spawn_pos(to_room, *back, DOOR_SPAWN_IN));
        p->velocity = Vec2{};
    }
    engine::Camera* cam = _cam.get();
    // No tween will run to end the walk, so it ends here; otherwise the flag and the freeze would
    // stay on.
    if (!cam) {
        _transitioning = false;
        _freeze_player(false);
        return;
    }
    const Vec2 from = cam->position;
    const Vec2 to = _rooms->center(to_room);
    // The tween belongs to the scene and not to the camera, so the camera is looked up through a
    // handle on each step in case it has gone.
    engine::Handle<engine::Camera> ch(cam);
    tween()
        .set_curve(engine::Curve::Cubic)
        .set_easing(engine::Easing::InOut)
        .animate(
            [ch](Vec2 v) {
                if (engine::Camera* c = ch.get()) c->position = v;
            },
            from, to, TRANSITION_TIME)
        .then_call([this] {
            _transitioning = false;
            // Something else may have taken hold of her during the walk, such as a boss intro or a
            // cutscene, and she then stays frozen for it.
            if (!_heroine_held()) _freeze_player(false);
        });
}

void Main::_freeze_player(bool frozen) {
    // A plain switch and not a count: one unfreeze undoes any number of freezes, which is why a
    // caller should ask `_heroine_held` first when holds may overlap.
    if (Player* p = _player.get()) p->set_fixed_updating(!frozen);
}

bool Main::_heroine_held() const {
    return _reset_pending || _reloading || _boss_intro || _cutscene.get() || _opening.get() ||
           _drop_intro.get();
}

void Main::_begin_intro_lock(double fade_dur) {
    RunState::hold_intro_lock();
    if (!tree()) return;
    tree()->timer(fade_dur, this, true).timeout.connect(this, [] { RunState::release_intro_lock(); });
    if (ScreenFade* f = _fade.get()) {
        // Jumps to black in no time, then clears over the same span as the input lock.
        f->fade_to(true, 0.0);
        f->fade_to(false, fade_dur);
    }
}

bool Main::_seal_room(int i) {
    // The door table changes first, because both rebuilds below read it: the doors directly, the
    // walls through `_edge_opening`.
    if (!_rooms->seal(i)) return false;
    if (!tree()) return true;
    // The old nodes are marked before new ones are built, since the new doors join the same group
    // and would be swept up too. The group spans the whole scene, so doors are rebuilt for every
    // room and not just room `i`.
    for (engine::Node* n : tree()->group_members("door"))
        n->free_later();
    _door_locks.clear();
    for (int k = 0; k < _rooms->count(); ++k)
        _build_doors(k);
    for (engine::Node* n : tree()->group_members("wall"))
        n->free_later();
    for (int k = 0; k < _rooms->count(); ++k)
        _build_walls(k);
    return true;
}

void Main::_rebuild_room_tints() {
    // The dot row of the room she walked into: its enemies in group order, each in its kind's tint.
    _room_tints.clear();
    if (!tree()) return;
    for (engine::Node* n : tree()->group_members("enemy")) {
        auto* e = dynamic_cast<EnemyBase*>(n);
        if (!e || e->room_index != _room) continue;
        const engine::Value tint = n->meta_get("counter_tint");
        _room_tints.push_back({engine::Handle<EnemyBase>(e), tint.as_color(DOT_INK)});
    }
}

} // namespace game
