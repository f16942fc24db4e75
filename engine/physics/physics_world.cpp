/*
 * Keeps an entry for each registered object, with its shapes placed in world space and its box in
 * a grid, and answers moves, casts, point queries and area reports from these copies. Moves and
 * queries first flush edited shapes, then take candidates from the grid into a shared scratch list
 * and test them exactly. Other objects' movement is picked up by sync_all, at the start of a
 * frame's step and again in step, which then pushes characters out, updates areas and sends the
 * signals last. Serials rise in joining order; they settle ties and tell apart objects that used
 * the same slot.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/physics/area.h"
#include "engine/physics/character_body.h"
#include "engine/physics/static_body.h"

namespace engine {
namespace {

// A move into a touching shape must point into it by more than this share of its length; below
// it the move runs along the face (the leftover of a slide is never exactly parallel).
constexpr float INTO_SHARE = 1e-4f;

using Kind = CollisionObject::Kind;

// Distance from the centre to the shape's farthest reach along the unit vector `n`; first_hit uses
// it to set a contact point on the mover's side.
float extent_along(const geom::Placed& s, Vec2 n) {
    if (s.form == geom::Form::CIRCLE) return s.radius;
    return s.half.x * std::fabs(s.axis_x.dot(n)) + s.half.y * std::fabs(s.axis_y.dot(n));
}

geom::Placed place(const Shape& shape, const Affine2& t) {
    const Vec2 center = t.xform(shape.offset);
    if (shape.kind == ShapeKind::CIRCLE) {
        // A circle stays a circle under uneven scale: its area is kept. Scales 2 and 8 give a
        // factor of 4, so radius 3 becomes 12. The absolute value admits mirrored transforms.
        const float k = std::sqrt(std::fabs(t.determinant()));
        return geom::circle(center, shape.radius * k);
    }
    Vec2 ax{1.0f, 0.0f};
    if (shape.angle != 0.0f) ax = Vec2::from_angle(shape.angle);
    const Vec2 wx = t.basis_xform(ax);
    const Vec2 wy = t.basis_xform(ax.orthogonal());
    // The lengths of the transformed unit axes are the scales along the shape's sides: a width of
    // 20 under scale 2 gives a half size of 20.
    const float lx = wx.length();
    const float ly = wy.length();
    const Vec2 half{shape.size.x * 0.5f * lx, shape.size.y * 0.5f * ly};
    // Just the x direction is passed on and the y axis is rebuilt at a right angle, so a skewed
    // transform still gives a true rectangle. An x axis scaled to zero falls back to the world's
    // instead of dividing by zero.
    return geom::rect(center, half, lx > 0.0f ? wx / lx : Vec2{1.0f, 0.0f});
}

bool overlapping(const std::vector<geom::Placed>& a, const std::vector<geom::Placed>& b) {
    for (const geom::Placed& sa : a)
        for (const geom::Placed& sb : b) {
            if (!geom::boxes_touch(sa.bounds, sb.bounds)) continue;
            Vec2 n{};
            // Strictly below zero: shapes that share just an edge do not overlap, so an area does
            // not report a body resting against it.
            if (geom::separation(sa, sb, n) < 0.0f) return true;
        }
    return false;
}

} // namespace

PhysicsWorld::PhysicsWorld(SceneTree& tree) : _tree(&tree) {
    // Before the nodes' fixed_update, every object is read where the last frame left it; the
    // world step proper follows fixed_update.
    _hook_ids[0] = tree.add_step_begin_hook([this] { sync_all(); });
    _hook_ids[1] = tree.add_physics_hook([this](double) { step(); });
}

PhysicsWorld::~PhysicsWorld() {
    // Objects may outlive the world. Clearing their back pointers keeps their destructor and
    // on_exit from calling into it.
    for (Entry& e : _entries)
        if (e.object) {
            e.object->_world = nullptr;
            e.object->_slot = -1;
        }
}

PhysicsWorld& PhysicsWorld::of(SceneTree& tree) {
    return tree.service<PhysicsWorld>();
}

void PhysicsWorld::move_by(CollisionObject& object, Vec2 delta) {
    if (auto* parent = dynamic_cast<Drawable*>(object.get_parent())) {
        // `delta` is in world px but position is in the parent's space. Under a parent scaled by
        // 2, a move of 10 px adds 5. Only the basis is used, since a direction must not pick up
        // the parent's offset. The entry is left as it was, so callers refresh afterwards.
        const Affine2 inv = parent->global_transform().inverse();
        object.position += inv.basis_xform(delta);
    } else {
        object.position += delta;
    }
}

void PhysicsWorld::add(CollisionObject* object) {
    // An object that is already in a world is left there, so repeated joins from on_enter and
    // shapes_changed do no harm.
    if (!object || object->_world) return;
    int slot;
    // Freed slots are used again, so the other objects' slot numbers stay put and the grid can
    // keep using them as keys.
    if (!_free_slots.empty()) {
        slot = _free_slots.back();
        _free_slots.pop_back();
    } else {
        slot = static_cast<int>(_entries.size());
        _entries.emplace_back();
    }
    Entry& e = _entries[static_cast<size_t>(slot)];
    e = Entry{};
    e.object = object;
    // Slots come back but serials do not, so a stored Ref can be told from a later object in the
    // same slot.
    e.serial = _next_serial++;
    object->_world = this;
    object->_slot = slot;
    // Appending here and erasing in place in remove keeps _order sorted by serial.
    _order.push_back(slot);
    refresh(slot, true);
}

void PhysicsWorld::remove(CollisionObject* object) {
    if (!object || object->_world != this) return;
    const int slot = object->_slot;
    Entry& e = _entries[static_cast<size_t>(slot)];
    // The serial is what identifies the object in the areas' lists, so it is read before the entry
    // is reset.
    const std::uint64_t serial = e.serial;
    _grid.remove(slot);
    _order.erase(std::find(_order.begin(), _order.end(), slot));
    // A slot left waiting here could be handed to another object before the next flush.
    std::erase(_changed, slot);
    // A body that leaves the world leaves every area quietly: it is being freed or taken away.
    for (int s : _order) {
        Entry& a = _entries[static_cast<size_t>(s)];
        if (a.object->kind() != Kind::AREA) continue;
        std::erase_if(a.bodies_inside, [&](const Ref& r) { return r.serial == serial; });
        std::erase_if(a.areas_inside, [&](const Ref& r) { return r.serial == serial; });
    }
    // With a null object, loops over a copied order, as in step, can tell that the slot is empty.
    e = Entry{};
    _free_slots.push_back(slot);
    object->_world = nullptr;
    object->_slot = -1;
}

void PhysicsWorld::mark_changed(CollisionObject* object) {
    if (!object || object->_world != this) return;
    Entry& e = _entries[static_cast<size_t>(object->_slot)];
    // An entry that is not fresh is already queued, so ten edits between two queries add one item.
    if (!e.fresh) return;
    e.fresh = false;
    _changed.push_back(object->_slot);
}

void PhysicsWorld::refresh(int slot, bool force) {
    Entry& e = _entries[static_cast<size_t>(slot)];
    const Affine2 t = e.object->global_transform();
    // Unforced calls cost little for objects at rest: the shapes are placed again only after an
    // edit or a changed transform.
    if (!force && e.fresh && t == e.transform) return;
    e.transform = t;
    e.fresh = true;
    e.placed.clear();
    e.shape_index.clear();
    const int count = e.object->shape_count();
    for (int i = 0; i < count; ++i) {
        const Shape& s = e.object->shape(i);
        if (s.disabled) continue;
        e.placed.push_back(place(s, t));
        // Disabled shapes are skipped, so positions in `placed` differ from the object's own
        // indices. With shape 1 of three disabled this holds 0 and 2, and a contact can still name
        // the right shape.
        e.shape_index.push_back(i);
    }
    // Without active shapes the object leaves the grid but stays registered; e.bounds is stale
    // then, and usable turns the entry down.
    if (e.placed.empty()) {
        _grid.remove(slot);
        return;
    }
    // Starts from a real box, not an empty one at the origin, which would stretch the union to the
    // origin.
    e.bounds = e.placed.front().bounds;
    for (const geom::Placed& p : e.placed) {
        e.bounds.lo = Vec2{std::min(e.bounds.lo.x, p.bounds.lo.x), std::min(e.bounds.lo.y, p.bounds.lo.y)};
        e.bounds.hi = Vec2{std::max(e.bounds.hi.x, p.bounds.hi.x), std::max(e.bounds.hi.y, p.bounds.hi.y)};
    }
    _grid.place(slot, e.bounds);
}

void PhysicsWorld::sync_all() {
    // The queue can be dropped because the refresh below places every entry that is not fresh
    // anyway.
    _changed.clear();
    // An object that left the tree without our on_exit (a subclass that skipped the base) leaves here.
    std::vector<CollisionObject*> gone;
    for (int slot : _order) {
        CollisionObject* o = _entries[static_cast<size_t>(slot)].object;
        if (o->is_inside_tree())
            refresh(slot, false);
        else
            gone.push_back(o);
    }
    // Done after the loop because remove erases from _order, which the loop was walking.
    for (CollisionObject* o : gone)
        remove(o);
}

void PhysicsWorld::flush_changed() {
    if (_changed.empty()) return;
    std::vector<int> changed;
    changed.swap(_changed);
    for (int slot : changed)
        if (_entries[static_cast<size_t>(slot)].object) refresh(slot, true);
}

PhysicsWorld::Entry* PhysicsWorld::entry_of(const CollisionObject* object) {
    if (!object || object->_world != this) return nullptr;
    return &_entries[static_cast<size_t>(object->_slot)];
}

const PhysicsWorld::Entry* PhysicsWorld::entry_of(const CollisionObject* object) const {
    if (!object || object->_world != this) return nullptr;
    return &_entries[static_cast<size_t>(object->_slot)];
}

bool PhysicsWorld::usable(const Entry& e) const {
    // Turns down empty slots, objects about to be freed and objects without active shapes. The
    // null test must come first.
    return e.object && !e.object->is_freeing() && !e.placed.empty();
}

// Finds the earliest contact over all pairs of shapes and leaves it in `best`, whose slot stays
// negative when there is none. `self` is a slot to pass over; a cast gives -1 because it has no
// entry.
void PhysicsWorld::first_hit(const std::vector<geom::Placed>& shapes, const geom::Box& bounds, Vec2 motion,
                             std::uint32_t mask, int self, const std::vector<const PhysicsBody*>* exclude,
                             bool overlap_hits, Found& best) {
    // One box round the whole path picks the candidates, so a fast mover cannot skip a thin shape
    // between start and end.
    const geom::Box reach = geom::swept(bounds, motion, TOUCH_PX);
    const float motion_len = motion.length();
    _scratch.clear();
    _grid.query(reach, _scratch);
    for (int slot : _scratch) {
        if (slot == self) continue;
        const Entry& c = _entries[static_cast<size_t>(slot)];
        // Just the candidate's layer is compared with the mover's mask. Its own mask plays no
        // part, so a body can stop at another that would not stop at it.
        if (!usable(c) || c.object->kind() == Kind::AREA || (c.object->collision_layer & mask) == 0) continue;
        if (exclude && std::find(exclude->begin(), exclude->end(),
                                 static_cast<const PhysicsBody*>(c.object)) != exclude->end())
            continue;
        const std::uint64_t serial = c.serial;
        for (size_t ci = 0; ci < c.placed.size(); ++ci) {
            const geom::Placed& other = c.placed[ci];
            if (!geom::boxes_touch(reach, other.bounds)) continue;
            for (const geom::Placed& mover : shapes) {
                Found f;
                Vec2 n{};
                const float gap = geom::separation(mover, other, n);
                if (gap <= 0.0f) {
                    // Touching or inside: a move into the face stops at once; a shape it starts
                    // inside stops a cast, but a body's own move only when barely in (the slack
                    // of an earlier stop), never when deep in. Shapes apart, even by a hair, get
                    // the exact first touch below, so a body glides past a corner it clears.
                    const bool into = motion.dot(n) < -INTO_SHARE * motion_len;
                    // For a motion of 100 px, `into` needs more than 0.01 px against the normal. A
                    // body's move passes over shapes it is deeper in than TOUCH_PX, so an embedded
                    // body can get out. A cast keeps any real overlap, even at zero length, and
                    // needs `into` only for an exact touch.
                    if (overlap_hits ? !(into || gap < 0.0f) : (gap < -TOUCH_PX || !into)) continue;
                    f.t = 0.0f;
                    // Kept so that sweep can back off by this depth as well as by its usual skin.
                    f.gap = gap;
                    f.normal = n;
                    f.point = mover.center - n * extent_along(mover, n);
                } else {
                    const auto hit = geom::time_of_impact(mover, motion, other);
                    if (!hit) continue;
                    f.t = hit->t;
                    f.normal = hit->normal;
                    f.point = hit->point;
                }
                f.slot = slot;
                f.serial = serial;
                f.shape = c.shape_index[ci];
                // Earliest first; on a tie the object that joined first, then its lower shape.
                bool better = f.t <= 1.0f;
                // The order in which the grid lists slots must not show in the result, hence the
                // full tie-break. If serial and shape are equal too, the mover's earlier shape
                // stays.
                if (better && best.slot >= 0) {
                    if (f.t != best.t)
                        better = f.t < best.t;
                    else if (f.serial != best.serial)
                        better = f.serial < best.serial;
                    else
                        better = f.shape < best.shape;
                }
                if (better) best = f;
            }
        }
    }
}

std::optional<Collision> PhysicsWorld::sweep(PhysicsBody& body, Vec2 motion) {
    Entry* e = entry_of(&body);
    if (!e) {
        move_by(body, motion);
        return std::nullopt;
    }
    flush_changed();
    const int slot = body._slot;
    // The body or its parent may have moved since the last sync, and a stale entry would start the
    // sweep from the old place.
    refresh(slot, false);
    if (motion == Vec2{}) return std::nullopt;
    Found best;
    {
        const Entry& me = _entries[static_cast<size_t>(slot)];
        if (!me.placed.empty())
            first_hit(me.placed, me.bounds, motion, body.collision_mask, slot, nullptr, false, best);
    }
    // The whole motion is clear. The entry is refreshed after the move so that the next sweep or
    // query sees the new place.
    if (best.slot < 0) {
        move_by(body, motion);
        refresh(slot, false);
        return std::nullopt;
    }
    Collision c;
    c.normal = best.normal;
    c.position = best.point;
    // The downcast relies on first_hit having passed over areas.
    c.collider =
        Handle<PhysicsBody>(static_cast<PhysicsBody*>(_entries[static_cast<size_t>(best.slot)].object));
    c.collider_shape = best.shape;
    c.fraction = best.t;
    // A motion of 10 px met at 0.3 gives 3 px of travel and 7 px left over, which a caller can
    // turn along the face.
    c.travel = motion * best.t;
    c.remainder = motion - c.travel;
    // Stop a hair short, off the face, so the next move starts touching rather than inside.
    const float back = std::max(0.0f, SKIN_PX - best.gap);
    // The small step back is not part of the reported travel. A body that started 0.01 px inside
    // gets SKIN_PX + 0.01 along the normal.
    move_by(body, c.travel + best.normal * back);
    refresh(slot, false);
    return c;
}

bool PhysicsWorld::push_out(CharacterBody& body) {
    Entry* e = entry_of(&body);
    if (!e) return false;
    flush_changed();
    const int slot = body._slot;
    refresh(slot, false);
    bool moved = false;
    // Leaving one wall can push the body into another, so the search is repeated from the new
    // place. The limit ends it for a body wedged between walls, so a true result means that it
    // moved, not that it is free.
    for (int iter = 0; iter < PUSH_ITERATIONS; ++iter) {
        const Entry& me = _entries[static_cast<size_t>(slot)];
        if (me.placed.empty()) break;
        float deepest = 0.0f;
        Vec2 way{};
        std::uint64_t deepest_serial = 0;
        _scratch.clear();
        _grid.query(me.bounds, _scratch);
        for (int s : _scratch) {
            if (s == slot) continue;
            const Entry& c = _entries[static_cast<size_t>(s)];
            // Static bodies alone push; characters and moving bodies may overlap this one without
            // shifting it.
            if (!usable(c) || c.object->kind() != Kind::STATIC ||
                (c.object->collision_layer & body.collision_mask) == 0)
                continue;
            for (const geom::Placed& other : c.placed) {
                if (!geom::boxes_touch(me.bounds, other.bounds)) continue;
                for (const geom::Placed& mine : me.placed) {
                    Vec2 n{};
                    const float gap = geom::separation(mine, other, n);
                    if (gap >= 0.0f) continue;
                    // Gaps are negative here, so the smaller one is deeper. Equal depths go to the
                    // object that joined first, whatever order the grid gives.
                    if (gap < deepest || (gap == deepest && c.serial < deepest_serial)) {
                        deepest = gap;
                        way = n;
                        deepest_serial = c.serial;
                    }
                }
            }
        }
        // Zero stands for "nothing found", so no entry may have serial 0.
        if (deepest_serial == 0) break;
        // `deepest` is negative: an overlap of 3 px moves the body by SKIN_PX + 3 and leaves it
        // just clear of the face.
        move_by(body, way * (SKIN_PX - deepest));
        refresh(slot, false);
        moved = true;
    }
    return moved;
}

void PhysicsWorld::step() {
    // Reads the places that fixed_update left behind before anything is measured.
    sync_all();
    // While the tree is paused, bodies and areas that do not run stand still: no push-out and
    // no reports, so nothing happens behind a pause menu. They still block others.
    const bool paused = _tree && _tree->is_paused();
    const auto runs = [paused](const CollisionObject* o) {
        return !o->is_freeing() && (!paused || o->can_run());
    };
    // Push-outs in the order bodies joined, so a crowd settles the same way every run.
    const std::vector<int> order = _order;
    for (int slot : order) {
        const Entry& e = _entries[static_cast<size_t>(slot)];
        // The null test covers a slot emptied since the order was copied.
        if (!e.object || e.object->kind() != Kind::CHARACTER || !runs(e.object)) continue;
        push_out(*static_cast<CharacterBody*>(e.object));
    }
    // Areas are checked after all push-outs, so they report settled places. Events are gathered
    // first and sent last because signal handlers may add, move or free objects, which must not
    // happen in the middle of these loops.
    std::vector<Event> events;
    for (int slot : order) {
        const Entry& e = _entries[static_cast<size_t>(slot)];
        if (e.object && e.object->kind() == Kind::AREA && runs(e.object)) update_area(slot, events);
    }
    dispatch(events);
}

void PhysicsWorld::update_area(int slot, std::vector<Event>& events) {
    Entry& a = _entries[static_cast<size_t>(slot)];
    auto* area = static_cast<Area*>(a.object);
    std::vector<Ref> bodies;
    std::vector<Ref> areas;
    // An area without active shapes skips the search, so both lists stay empty and everything it
    // held is reported as gone.
    if (usable(a)) {
        _scratch.clear();
        _grid.query(a.bounds, _scratch);
        for (int s : _scratch) {
            if (s == slot) continue;
            const Entry& o = _entries[static_cast<size_t>(s)];
            // The area's mask decides what it watches; its own layer matters only to other areas
            // looking for it.
            if (!usable(o) || (o.object->collision_layer & area->collision_mask) == 0) continue;
            if (!geom::boxes_touch(a.bounds, o.bounds) || !overlapping(a.placed, o.placed)) continue;
            (o.object->kind() == Kind::AREA ? areas : bodies).push_back(Ref{s, o.serial});
        }
    }
    const auto by_serial = [](const Ref& x, const Ref& y) { return x.serial < y.serial; };
    // The comparison below walks both lists side by side and needs them in serial order.
    std::sort(bodies.begin(), bodies.end(), by_serial);
    std::sort(areas.begin(), areas.end(), by_serial);
    const auto diff = [&](const std::vector<Ref>& before, const std::vector<Ref>& now, Event::Type in,
                          Event::Type out) {
        size_t i = 0, j = 0;
        // Merges the old and new lists. Before {3, 5} and now {5, 8}: 3 is reported out, 5 is in
        // both and stays silent, 8 is reported in.
        while (i < before.size() || j < now.size()) {
            if (j == now.size() || (i < before.size() && before[i].serial < now[j].serial)) {
                // The old slot still belongs to the same object, since remove strikes leaving
                // objects from these lists.
                events.push_back(
                    Event{out, Handle<Area>(area),
                          Handle<CollisionObject>(_entries[static_cast<size_t>(before[i].slot)].object)});
                ++i;
            } else if (i == before.size() || now[j].serial < before[i].serial) {
                events.push_back(
                    Event{in, Handle<Area>(area),
                          Handle<CollisionObject>(_entries[static_cast<size_t>(now[j].slot)].object)});
                ++j;
            } else {
                ++i;
                ++j;
            }
        }
    };
    diff(a.bodies_inside, bodies, Event::Type::BODY_IN, Event::Type::BODY_OUT);
    diff(a.areas_inside, areas, Event::Type::AREA_IN, Event::Type::AREA_OUT);
    // Replaced after the comparison but before any signal goes out, so a handler that asks
    // bodies_inside gets the new state.
    a.bodies_inside = std::move(bodies);
    a.areas_inside = std::move(areas);
}

void PhysicsWorld::dispatch(std::vector<Event>& events) {
    for (const Event& ev : events) {
        Area* area = ev.area.get();
        CollisionObject* other = ev.other.get();
        // Checked again for each event because an earlier handler may have freed either side.
        if (!area || !other || area->is_freeing() || other->is_freeing()) continue;
        switch (ev.type) {
        case Event::Type::BODY_IN:
            area->body_in.emit(static_cast<PhysicsBody*>(other));
            // The cast fits because body events come from the list that holds no areas.
            break;
        case Event::Type::BODY_OUT:
            area->body_out.emit(static_cast<PhysicsBody*>(other));
            break;
        case Event::Type::AREA_IN:
            area->area_in.emit(static_cast<Area*>(other));
            break;
        case Event::Type::AREA_OUT:
            area->area_out.emit(static_cast<Area*>(other));
            break;
        }
    }
}

template <class T>
std::vector<T*> PhysicsWorld::live_objects(const std::vector<Ref>& refs) const {
    std::vector<T*> out;
    for (const Ref& r : refs) {
        const Entry& o = _entries[static_cast<size_t>(r.slot)];
        // The serial guards against a slot with a new owner. Objects marked for freeing can still
        // be listed, so they are left out here.
        if (o.object && o.serial == r.serial && !o.object->is_freeing()) out.push_back(static_cast<T*>(o.object));
    }
    return out;
}

std::vector<PhysicsBody*> PhysicsWorld::bodies_inside(const Area& area) const {
    // Gives the result of the area's last update without measuring again; an area outside this
    // world yields an empty list.
    const Entry* a = entry_of(&area);
    return a ? live_objects<PhysicsBody>(a->bodies_inside) : std::vector<PhysicsBody*>{};
}

std::vector<Area*> PhysicsWorld::areas_inside(const Area& area) const {
    const Entry* a = entry_of(&area);
    return a ? live_objects<Area>(a->areas_inside) : std::vector<Area*>{};
}

std::vector<StaticBody*> PhysicsWorld::query_point(Vec2 point, std::uint32_t mask) {
    flush_changed();
    std::vector<std::pair<std::uint64_t, StaticBody*>> found;
    _scratch.clear();
    // A box of zero size is enough, since box edges count as touching.
    _grid.query(geom::Box{point, point}, _scratch);
    for (int s : _scratch) {
        const Entry& e = _entries[static_cast<size_t>(s)];
        if (!usable(e) || e.object->kind() != Kind::STATIC || (e.object->collision_layer & mask) == 0)
            continue;
        for (const geom::Placed& p : e.placed)
            if (geom::contains(p, point)) {
                found.emplace_back(e.serial, static_cast<StaticBody*>(e.object));
                // One matching shape is enough; going on would list the body once for each shape
                // over the point.
                break;
            }
    }
    // Joining order makes the result independent of how the grid lists its slots.
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<StaticBody*> out;
    out.reserve(found.size());
    for (const auto& f : found)
        out.push_back(f.second);
    return out;
}

std::optional<Collision> PhysicsWorld::cast_circle(Vec2 from, Vec2 to, float radius, std::uint32_t mask,
                                                   const std::vector<const PhysicsBody*>& exclude) {
    flush_changed();
    // The circle exists just for this call and is not registered, so there is nothing to move or
    // refresh afterwards.
    const std::vector<geom::Placed> shapes{geom::circle(from, radius)};
    const Vec2 motion = to - from;
    Found best;
    // With overlaps counted, a cast that starts inside a body reports it at fraction 0, which a
    // body's own sweep may pass over.
    first_hit(shapes, shapes.front().bounds, motion, mask, -1, &exclude, true, best);
    if (best.slot < 0) return std::nullopt;
    Collision c;
    c.normal = best.normal;
    c.position = best.point;
    c.collider =
        Handle<PhysicsBody>(static_cast<PhysicsBody*>(_entries[static_cast<size_t>(best.slot)].object));
    c.collider_shape = best.shape;
    c.fraction = best.t;
    // The circle's centre at the contact is `from` plus this travel; unlike sweep, no skin is
    // taken off.
    c.travel = motion * best.t;
    c.remainder = motion - c.travel;
    return c;
}

} // namespace engine
