#pragma once
// A trigger: it stops nothing, and reports the bodies and areas on its mask that come into and
// go out of its shapes. Reports are raised after the world step, from a snapshot, so handlers may
// move, add and free bodies and areas.
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/collision_object.h"

namespace engine {

class PhysicsBody;

class Area : public CollisionObject {
public:
    /// A body on the mask came into the shapes (raised after the world step).
    Signal<PhysicsBody*> body_in;
    /// A body that was inside went out, or left the mask (not raised for a body being freed).
    Signal<PhysicsBody*> body_out;
    /// An area on the mask came into the shapes.
    Signal<Area*> area_in;
    /// An area that was inside went out, or left the mask (not raised for an area being freed).
    Signal<Area*> area_out;

    explicit Area(std::string name = "Area") : CollisionObject(Kind::AREA, std::move(name)) {}

    /// The bodies inside as of the last world step, in the order they joined the world; freed ones left out.
    std::vector<PhysicsBody*> bodies_inside() const;
    /// The areas inside as of the last world step, in the order they joined the world; freed ones left out.
    std::vector<Area*> areas_inside() const;
};

} // namespace engine
