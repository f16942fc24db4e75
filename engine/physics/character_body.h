#pragma once
// A body steered by the game that slides along what it meets: the heroine, the enemies.
#include <string>
#include <vector>

#include "engine/physics/physics_body.h"

namespace engine {

class CharacterBody : public PhysicsBody {
public:
    /// Velocity in px/s; `slide` moves by it and writes back what is left after the contacts.
    Vec2 velocity{};

    explicit CharacterBody(std::string name = "CharacterBody")
        : PhysicsBody(Kind::CHARACTER, std::move(name)) {}

    /// Moves by velocity × `dt` seconds, sliding along the shapes it meets (a few times), and keeps
    /// every contact of the move; first it leaves any static shape it stands in by the shortest way.
    /// The part of `velocity` that pointed into a contact is removed. True when it met something.
    bool slide(double dt = STEP_SEC);

    /// Contacts of the last `slide`, in the order they were met.
    int contact_count() const { return static_cast<int>(_contacts.size()); }
    /// Contact `index` of the last slide (which must be in range).
    const Collision& contact(int index) const;
    /// Every contact of the last slide, in the order they were met.
    const std::vector<Collision>& contacts() const { return _contacts; }
    /// True when a contact of the last slide faces sideways (see `is_wall_normal`).
    bool touches_wall() const;
    /// True for a normal more than 45° from straight up and from straight down (y grows downward).
    static bool is_wall_normal(Vec2 normal);

    /// The fixed physics step, s.
    static constexpr double STEP_SEC = 1.0 / 60.0;

private:
    std::vector<Collision> _contacts;
};

} // namespace engine
