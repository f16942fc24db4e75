#pragma once
// A bottle of paint standing on the floor: when the heroine walks into it, it hands her its
// colour and dissolves. The prologue gives her the three colours this way, one by one.
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/physics/area.h"

namespace engine {
class PhysicsBody;
}

namespace game {

class PaintBottlePickupSkin;

class PaintBottlePickup : public engine::Area {
public:
    static constexpr float RADIUS = 20.0f;
    /// Only the heroine's layer is watched.
    static constexpr std::uint32_t MASK = 2;
    static constexpr double FADE_DUR = 0.22;
    static constexpr float FADE_RISE = 42.0f;

    PaintBottlePickup();

    /// Colour index of the bottle: 0 red, 1 yellow, 2 blue.
    int color_index = 0;
    double _t = 0.0;
    bool _taken = false;

    /// Emitted once, with `color_index`, when the heroine takes it.
    engine::Signal<int> picked;

    /// Its age in seconds, grown every frame.
    double age() const { return _t; }
    /// Its drawing (null once gone).
    PaintBottlePickupSkin* skin() const;

    void on_enter() override;
    void update(double dt) override;

private:
    void _on_body_in(engine::PhysicsBody* body);
    engine::Handle<PaintBottlePickupSkin> _skin;
};

} // namespace game
