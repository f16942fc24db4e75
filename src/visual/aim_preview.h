#pragma once
// Shows on the floor where the heroine's next attack will land and what it will do. It holds no
// game logic: the heroine writes its fields in every physics step and it draws them, in
// coordinates whose origin is her position. She adds it to her parent below the bodies.
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"

namespace engine {
class Canvas;
}

namespace game {

class AimPreview : public engine::PlacedNode {
public:
    /// Draw order among the floor layers: above the wall lines (-30), below the bodies.
    static constexpr int DRAW_ORDER = -18;
    /// Height of the arc's middle above its chord, px, and the steps along it.
    static constexpr float ARC_LIFT = 60.0f;
    static constexpr int DASH_SEGMENTS = 26;

    AimPreview();

    /// Draws the current mode and its centre mark in the preview's own coordinates (her position).
    void draw(engine::Canvas& canvas) override;

    /// The arc's point at t (0..1): the quadratic from `origin_offset` to dir × `aim_range`, lifted
    /// 2 × ARC_LIFT at its control point so its middle stands ARC_LIFT above the chord.
    engine::Vec2 arc_point(engine::Vec2 dir, float t) const;
    /// The reaction icon (`reaction` above 0) or else a cross at `at` in `line`.
    void draw_centre_mark(engine::Canvas& canvas, engine::Vec2 at, engine::Color line) const;

    engine::Vec2 aim_dir{1.0f, 0.0f}; ///< unit direction to the aim point
    float aim_range = 0.0f;           ///< reach of the current weapon, px
    engine::Vec2 origin_offset{};     ///< the muzzle, where bottles leave her
    float splash_radius = 64.0f;      ///< splash radius of the current weapon, px
    engine::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    bool active = false;       ///< false while she is dead or no colour is unlocked
    float spread_deg = 0.0f;   ///< cone width of the spray weapons, degrees
    bool melee = false;        ///< the roller is the weapon
    float reload_ratio = 0.0f; ///< aerosol: share of the reload still to run
    bool uncertain = false;    ///< the jug throws a sliding slime blob
    int reaction = -1;         ///< predicted reaction id at the landing cell, -1 for none

private:
    void _draw_arc(engine::Canvas& canvas, engine::Vec2 dir) const;
    void _draw_cone(engine::Canvas& canvas, engine::Vec2 dir) const;
    void _draw_melee(engine::Canvas& canvas, engine::Vec2 dir) const;
    void _draw_uncertain(engine::Canvas& canvas, engine::Vec2 dir) const;
};

} // namespace game
