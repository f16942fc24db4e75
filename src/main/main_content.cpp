// Filling the rooms of a load from their plans: enemies, props, pickups, media, paint laid in
// advance. Kinds whose classes are not built yet are skipped with one line per kind and load.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "src/enemies/enemy_base.h"
#include "src/enemies/enemy_kinds.h"
#include "src/environment/room_content_maker.h"
#include "src/environment/water_puddle.h"
#include "src/items/paint_bottle_pickup.h"
#include "src/main/game_trace.h"
#include "src/main/main.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/player/player.h"

namespace game {

using engine::Rect;
using engine::Vec2;

namespace {

// An unknown key yields a shared empty list, static so that the returned reference stays valid. A
// new enemy kind needs a branch here as well as its table entry, or its planned points are never
// read.
const std::vector<Vec2>& points_of(const RoomPlan& plan, std::string_view key) {
    static const std::vector<Vec2> none;
    if (key == "guards") return plan.guards;
    if (key == "piglets") return plan.piglets;
    if (key == "nutcrackers") return plan.nutcrackers;
    if (key == "painters") return plan.painters;
    if (key == "twins") return plan.twins;
    if (key == "servants") return plan.servants;
    if (key == "candles") return plan.candles;
    if (key == "pawns") return plan.pawns;
    if (key == "ladles") return plan.ladles;
    if (key == "babies") return plan.babies;
    if (key == "birds") return plan.birds;
    return none;
}

} // namespace

// The whole string is the key, so "enemy birds" met in three rooms logs a single line while the
// set keeps it.
void Main::_skip_unbuilt(std::string_view what) {
    if (_skipped.count(what)) return;
    _skipped.emplace(what);
    engine::log_line("[GAME] pending " + std::string(what)); // once for each load
}

// Expects _room_total to hold a slot for each plan already, as it is indexed here without being
// resized.
void Main::_spawn_chapter_content() {
    _waves.clear();
    _wave_idx.clear();
    _puddles.clear();
    for (int i = 0; i < static_cast<int>(_plans.size()); ++i) {
        _room_total[static_cast<size_t>(i)] = 0;
        const RoomPlan& plan = _plans[static_cast<size_t>(i)];
        // The settle value reaches the renderer before _spawn_room_content throws the room's paint
        // laid in advance.
        if (plan.caramel_settle > 0.0f && tree())
            if (PaintRenderer* r = PaintUtil::renderer_at(*tree(), _rooms->center(i)))
                r->set_caramel_settle(plan.caramel_settle);
        _spawn_room_content(i, plan);
        _spawn_room_media(i);
    }
    _begin_intro_lock();
    _apply_room_activity();
}

// Plan positions are local to the room; adding the origin o turns them into world positions.
// Enemies come first, then props and bottles, and paint last.
void Main::_spawn_room_content(int i, const RoomPlan& data) {
    const Vec2 o = _rooms->origin(i);
    struct Made {
        EnemyBase* node;
        engine::Color col;
    };
    std::vector<Made> made;
    // Enemies are gathered in the order of the kind table, then of the plan's points, and
    // _plan_waves receives them in that order.
    for (const EnemyKind& kind : enemy_kinds()) {
        const std::vector<Vec2>& points = points_of(data, kind.key);
        if (points.empty()) continue;
        // Tested after the empty check, so an unbuilt kind is reported only when the room asks for
        // it.
        if (!kind.make) {
            _skip_unbuilt(std::string("enemy ") + std::string(kind.key));
            continue;
        }
        // Resolving works in room coordinates, so the origin is added afterwards. With an origin
        // of (2000, 0), a resolved (100, 80) lands at (2100, 80).
        for (const Vec2& p : points)
            if (EnemyBase* e = _spawn_enemy(kind.key, o + _resolve_spawn(i, p, ENEMY_RADIUS)))
                made.push_back({e, kind.tint});
    }
    // Counts the enemies really made, not the points planned, so skipped kinds don't inflate the
    // total.
    _room_total[static_cast<size_t>(i)] = static_cast<int>(made.size());
    // Tints are kept for the current room alone, through handles, since an enemy may be freed
    // before its tint is read.
    if (i == _room) {
        _room_tints.clear();
        for (const Made& m : made)
            _room_tints.push_back({engine::Handle<EnemyBase>(m.node), m.col});
    }
    std::vector<EnemyBase*> wave;
    for (const Made& m : made) {
        m.node->set_room(i, Rect{o, ROOM}, WALL_T);
        m.node->meta_set("counter_tint", m.col);
        _mark_room_content(m.node, i);
        wave.push_back(m.node);
    }
    _plan_waves(i, wave);
    GameTrace::event("room", {{"i", std::to_string(i)}, {"n", std::to_string(made.size())}});

    // Props in their fixed order; the clamped ones are resolved like enemies.
    const RoomContentMaker::Resolve resolve = [this, i](Vec2 p, float r) { return _resolve_spawn(i, p, r); };
    // Takes ownership of each prop and marks it before it joins the tree, so the room number and
    // group are in place by then. Puddles are also remembered in _puddles, which
    // _spawn_chapter_content empties at the start of a load.
    const RoomContentMaker::Take take = [this, i](std::unique_ptr<engine::PlacedNode> n) {
        _mark_room_content(n.get(), i);
        engine::PlacedNode* added = add_child(std::move(n));
        if (dynamic_cast<WaterPuddle*>(added)) _puddles.emplace_back(added);
    };
    // The prop lists are split over several calls so that bottles and the tea garden keep their
    // place in the order in which children are added.
    for (PropList list : {PropList::CUPS, PropList::PUDDLES, PropList::ROSES, PropList::BARRIERS})
        RoomContentMaker::make_props(list, data, o, resolve, take);
    for (const BottleEntry& b : data.bottles) {
        auto pickup = std::make_unique<PaintBottlePickup>();
        pickup->position = o + b.pos;
        pickup->color_index = b.color;
        _mark_room_content(pickup.get(), i);
        PaintBottlePickup* p = add_child(std::move(pickup));
        p->picked.connect(this, [this](int color) { _on_bottle_picked(color); });
    }
    for (PropList list : {PropList::BUSHES, PropList::TREES, PropList::MIRRORS})
        RoomContentMaker::make_props(list, data, o, resolve, take);
    // Rooms count from 0, so this is the second room of chapter 1, outside the prologue.
    if (i == 1 && _chapter == 1 && !_prologue) _build_tea_garden(o);
    RoomContentMaker::make_props(PropList::CORROSION, data, o, resolve, take);

    for (const PrePaintEntry& pp : data.pre_paint) {
        const Vec2 at = o + pp.pos;
        if (!tree()) break;
        // The renderer is found by world position, not by room number; an entry with no renderer
        // at its point is passed over.
        if (PaintRenderer* r = PaintUtil::renderer_at(*tree(), at))
            r->throw_paint(at, pp.color, pp.radius, pp.amount);
    }
}

void Main::_spawn_room_media(int i) {
    if (i < 0 || i >= static_cast<int>(_plans.size())) return;
    const Vec2 o = _rooms->origin(i);
    for (const MediumEntry& m : _plans[static_cast<size_t>(i)].media) {
        // Any other kind is not a medium and is passed over.
        std::unique_ptr<engine::PlacedNode> medium = RoomContentMaker::make_medium(m, o, ROOM);
        if (!medium) continue;
        _mark_room_content(medium.get(), i);
        add_child(std::move(medium));
    }
}

// Clamps the point so a body of radius r clears the outer wall, then pushes it out of each inner
// wall in list order, starting from where the previous wall left it. The radius must leave room
// between the limits, as std::clamp needs low not above high.
Vec2 Main::resolve_spawn(const std::vector<Rect>& walls, Vec2 local, float r) {
    const float lo_x = WALL_T + r, hi_x = ROOM.x - WALL_T - r;
    const float lo_y = WALL_T + r, hi_y = ROOM.y - WALL_T - r;
    Vec2 p{std::clamp(local.x, lo_x, hi_x), std::clamp(local.y, lo_y, hi_y)};
    for (const Rect& w : walls) {
        // Growing the wall by r lets the body be tested as a point. With r 20, a wall at (100,
        // 100) sized (200, 50) spans x 80 to 320 and y 80 to 170.
        const float l = w.position.x - r, t = w.position.y - r;
        const float rr = w.position.x + w.size.x + r, b = w.position.y + w.size.y + r;
        if (!(p.x >= l && p.x < rr && p.y >= t && p.y < b)) continue;
        struct Cand {
            bool on_x;
            float v;
        };
        // Each candidate lies one unit beyond a grown edge, so the moved point no longer counts as
        // inside. In the example above, (110, 120) is 31 from x 79, 41 from y 79, 51 from y 171
        // and 211 from x 321, so it moves to (79, 120) if 79 is within the limits, else to (110,
        // 79).
        const std::array<Cand, 4> cands{
            {{true, l - 1.0f}, {true, rr + 1.0f}, {false, t - 1.0f}, {false, b + 1.0f}}};
        // Nearest first, earlier on a tie; a candidate outside the clamped range is passed over
        // so nothing is pushed into the outer wall or the gutter.
        std::array<int, 4> order{0, 1, 2, 3};
        auto dist = [&](int k) {
            const Cand& c = cands[static_cast<size_t>(k)];
            return std::abs((c.on_x ? p.x : p.y) - c.v);
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int bb) { return dist(a) < dist(bb); });
        // Only one axis changes for each wall. If no candidate fits the limits, the point stays
        // where it was.
        for (int k : order) {
            const Cand& c = cands[static_cast<size_t>(k)];
            const bool inside = c.on_x ? (c.v >= lo_x && c.v <= hi_x) : (c.v >= lo_y && c.v <= hi_y);
            if (!inside) continue;
            (c.on_x ? p.x : p.y) = c.v;
            break;
        }
    }
    return p;
}

// A room number outside the plans still gets the outer clamp, but no inner walls.
Vec2 Main::_resolve_spawn(int room_i, Vec2 local, float rad) const {
    if (room_i < 0 || room_i >= static_cast<int>(_plans.size())) return resolve_spawn({}, local, rad);
    return resolve_spawn(_plans[static_cast<size_t>(room_i)].walls, local, rad);
}

// Returns null for an unknown key or a kind without a maker, and the caller leaves that out of its
// count. The position is set before add_child, so the enemy enters the tree in its place.
EnemyBase* Main::_spawn_enemy(std::string_view key, Vec2 pos) {
    const EnemyKind* kind = find_enemy_kind(key);
    if (!kind || !kind->make) return nullptr;
    std::unique_ptr<EnemyBase> e = kind->make();
    e->position = pos;
    return add_child(std::move(e));
}

// The group gathers the content of all rooms, and the "room" value, stored as a 64-bit integer,
// tells which room a node belongs to.
void Main::_mark_room_content(engine::Node* n, int i) const {
    if (!n) return;
    n->meta_set("room", static_cast<std::int64_t>(i));
    n->join_group("room_content");
}

// The player is looked up at the moment of the pick; if there is none, the colour is not unlocked.
void Main::_on_bottle_picked(int color) {
    if (Player* p = _player.get()) p->unlock_color(color);
}

} // namespace game
