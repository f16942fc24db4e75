#pragma once
// The physics world of one scene tree: our own small kinematic layer. It knows every body and
// area in the tree, keeps their shapes placed in a broad-phase grid, and in every physics step
// (after the nodes' fixed_update) pushes character bodies out of static shapes and raises the
// areas' reports. Moves and queries are exact along the whole path, and every answer depends only
// on the scene, never on memory addresses or container order, so a run repeats bit for bit.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/affine2.h"
#include "engine/physics/collision.h"
#include "engine/physics/geometry.h"
#include "engine/physics/spatial_grid.h"

namespace engine {

class SceneTree;
class CollisionObject;
class PhysicsBody;
class CharacterBody;
class StaticBody;
class Area;

class PhysicsWorld {
public:
    /// Gap left between a stopped mover and what it met, px.
    static constexpr float SKIN_PX = 0.02f;
    /// An overlap shallower than this still stops a sweep that moves deeper, px; a deeper one
    /// (a shape the mover starts inside) does not.
    static constexpr float TOUCH_PX = 0.05f;
    /// Contacts one slide follows at most.
    static constexpr int SLIDE_ITERATIONS = 4;
    /// Push-outs one body gets per step at most (a body wedged between shapes stops there).
    static constexpr int PUSH_ITERATIONS = 4;

    /// The world of `tree`, stepped after every physics step's fixed_update (made by `of`).
    explicit PhysicsWorld(SceneTree& tree);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of `tree`, made on first use.
    static PhysicsWorld& of(SceneTree& tree);

    /// One world step (run by the tree after fixed_update): reads where every object now is, pushes
    /// each character body out of the static shapes on its mask by the shortest way, then raises the
    /// areas' reports. Objects that cannot run in the current pause state are left as they are.
    void step();

    /// Static bodies on `mask` with a shape containing `point` (edges included), in the order they joined.
    std::vector<StaticBody*> query_point(Vec2 point, std::uint32_t mask);
    /// The first contact of a circle of `radius` px moved from `from` to `to` against bodies on
    /// `mask`, skipping those in `exclude`; a body it starts inside is met at once (fraction 0).
    std::optional<Collision> cast_circle(Vec2 from, Vec2 to, float radius, std::uint32_t mask,
                                         const std::vector<const PhysicsBody*>& exclude = {});
    /// Number of objects registered.
    int object_count() const { return static_cast<int>(_order.size()); }

    /// Moves `object` by `delta` world px, whatever its parents' transforms.
    static void move_by(CollisionObject& object, Vec2 delta);

    // Used by the objects themselves.
    /// Registers `object` (on entering the tree).
    void add(CollisionObject* object);
    /// Unregisters `object` (on leaving the tree or being destroyed).
    void remove(CollisionObject* object);
    /// Notes that the shapes of `object` changed.
    void mark_changed(CollisionObject* object);
    /// See PhysicsBody::sweep.
    std::optional<Collision> sweep(PhysicsBody& body, Vec2 motion);
    /// Pushes `body` out of the static shapes on its mask; true when it moved.
    bool push_out(CharacterBody& body);
    /// See Area::bodies_inside and Area::areas_inside.
    std::vector<PhysicsBody*> bodies_inside(const Area& area) const;
    std::vector<Area*> areas_inside(const Area& area) const;

private:
    struct Ref {
        int slot = -1;
        std::uint64_t serial = 0;
    };
    struct Entry {
        CollisionObject* object = nullptr;
        std::uint64_t serial = 0;
        std::vector<geom::Placed> placed; // enabled shapes, in the world
        std::vector<int> shape_index;     // index of each placed shape among the object's shapes
        geom::Box bounds{};
        Affine2 transform{};
        bool fresh = false;
        std::vector<Ref> bodies_inside; // areas only, by serial
        std::vector<Ref> areas_inside;
    };
    struct Found {
        float t = 2.0f;
        float gap = 0.0f; // distance at the contact (0 unless it started touching)
        Vec2 normal{};
        Vec2 point{};
        int slot = -1;
        std::uint64_t serial = 0;
        int shape = 0;
    };
    struct Event {
        enum class Type { BODY_IN, BODY_OUT, AREA_IN, AREA_OUT };
        Type type;
        Handle<Area> area;
        Handle<CollisionObject> other;
    };

    void sync_all();
    void flush_changed();
    void refresh(int slot, bool force);
    Entry* entry_of(const CollisionObject* object);
    const Entry* entry_of(const CollisionObject* object) const;
    template <class T> std::vector<T*> live_objects(const std::vector<Ref>& refs) const;
    bool usable(const Entry& e) const;
    void first_hit(const std::vector<geom::Placed>& shapes, const geom::Box& bounds, Vec2 motion,
                   std::uint32_t mask, int self, const std::vector<const PhysicsBody*>* exclude,
                   bool overlap_hits, Found& best);
    void update_area(int slot, std::vector<Event>& events);
    void dispatch(std::vector<Event>& events);

    SceneTree* _tree = nullptr;
    std::uint64_t _hook_ids[2] = {0, 0};
    std::vector<Entry> _entries; // by slot
    std::vector<int> _free_slots;
    std::vector<int> _order; // live slots by serial
    std::vector<int> _changed;
    std::uint64_t _next_serial = 1;
    SpatialGrid _grid;
    std::vector<int> _scratch;
    bool _dispatching = false;
};

} // namespace engine
