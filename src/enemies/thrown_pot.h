#pragma once
// A pot of soup lobbed in a high arc at where the target stood. It has no body: every frame it
// moves along its arc and, while flying out, asks the floor under its raised point whether it is
// yellow enough to bounce it; if so it turns and flies back at its thrower. Wherever it lands it
// splashes caramel-coloured paint and hurts the heroine close by, and on the way back its
// thrower too. The soup ladle and the cook both throw it through `lob`.
#include "engine/core/handle.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"
#include "src/core/paint_color.h"

namespace game {

class PaintRenderer;

class ThrownPot : public engine::PlacedNode {
public:
    static constexpr double FLIGHT = 0.85;
    static constexpr float ARC = 112.0f;
    static constexpr float RETURN_ARC = 86.0f;
    static constexpr float SPLASH_R = 48.0f;
    static constexpr float SPLASH_AMOUNT = 0.32f;
    static constexpr PaintValue SPLASH_COLOR{0.62f, 0.38f, 0.0f};
    static constexpr float RETURN_DMG = 16.0f;
    static constexpr float HIT_PLAYER = 11.0f;
    static constexpr float HIT_R = 42.0f;
    static constexpr float SPIN_RATE = 8.0f;
    static constexpr int DRAW_ORDER = 12;

    ThrownPot();

    /// Makes a pot at world point `from`, thrown by `thrower` (a body that answers take_damage;
    /// may be null), adds it under `parent` and lobs it at world point `target`.
    static ThrownPot* lob(engine::Node& parent, engine::Vec2 from, engine::Handle<engine::PlacedNode> thrower,
                          engine::Vec2 target);

    /// Who threw it; a pot whose thrower is gone can no longer turn back.
    engine::Handle<engine::PlacedNode> thrower;

    /// Starts a flight from where the pot is now to world point `target`.
    void lob_at(engine::Vec2 target);

    float spin_phase() const { return _spin; }
    bool is_returning() const { return _returning; }
    /// Start and end of the current flight, world px.
    engine::Vec2 flight_from() const { return _from; }
    engine::Vec2 flight_to() const { return _to; }
    /// Seconds into the current flight.
    double flight_time() const { return _t; }
    /// It has landed (and is queued for freeing).
    bool has_landed() const { return _landed; }

    void on_ready() override;
    void update(double dt) override;

private:
    void _land();
    /// The paint renderer of the room holding world point p (see PaintUtil::renderer_at).
    PaintRenderer* _floor_at(engine::Vec2 p);

    engine::Handle<PaintRenderer> _floor;
    engine::Vec2 _from{};
    engine::Vec2 _to{};
    double _t = 0.0;
    bool _returning = false;
    float _spin = 0.0f;
    bool _landed = false;
};

} // namespace game
