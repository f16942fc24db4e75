#pragma once
// The escape run's advancing void: a dark wall filling everything upstream of a wavy front line,
// a lighter band behind the front, a glowing crest and bubbles along it, all of which quicken and
// swell with the pulse. Only a drawing: where the front is belongs to the run.
#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/canvas.h"
#include "engine/render/placed_node.h"

namespace game {

class VoidFront : public engine::PlacedNode {
public:
    static constexpr float SPAN = 1400.0f;
    static constexpr float DEPTH = 2000.0f;
    static constexpr float AMP_A = 30.0f;
    static constexpr float LEN_A = 210.0f;
    static constexpr float SPD_A = 1.15f;
    static constexpr float AMP_B = 20.0f;
    static constexpr float LEN_B = 121.0f;
    static constexpr float SPD_B = -0.72f;
    static constexpr float PHASE_B = 2.1f;
    static constexpr int ROWS = 64;
    static constexpr int BUBBLE_EVERY = 3;
    static constexpr float CREST_W = 3.2f;
    static constexpr engine::Color COL_WALL{0.085f, 0.055f, 0.115f, 1.0f};
    static constexpr engine::Color COL_WALL_A{0.115f, 0.075f, 0.15f, 1.0f};
    static constexpr engine::Color COL_EDGE{0.3f, 0.2f, 0.38f, 1.0f};
    static constexpr engine::Color COL_CREST{0.62f, 0.44f, 0.78f, 1.0f};
    static constexpr engine::Color COL_BUBBLE{0.74f, 0.6f, 0.88f, 0.4f};
    static constexpr engine::Color COL_BUBBLE_CORE{0.9f, 0.84f, 0.96f, 0.42f};

    VoidFront();

    /// The side the void lies on: -1 toward smaller x.
    float upstream = -1.0f;
    /// Surge intensity 0..1.
    float pulse = 0.0f;

    /// Moves the front line to world x.
    void set_front(float x) { _front_x = x; }
    float front() const { return _front_x; }
    /// Seconds since it entered the scene.
    double clock() const { return _t; }
    void set_clock(double t) { _t = t; }

    /// The crest wave's offset at height y, clock t and pulse p, px.
    static float crest_wave(float y, double t, float p);
    /// The shadow wave's offset, running the other way.
    static float shadow_wave(float y, double t, float p);
    /// A bubble's radius on crest point i at clock t.
    static float bubble_radius(double t, int i);

    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    using Line = std::array<engine::Vec2, ROWS + 1>;
    void _band(const Line& a, const Line& b, engine::Color c);

    float _front_x = 0.0f;
    double _t = 0.0;
    std::vector<engine::CanvasVertex> _tris; // rebuilt every frame, kept for its capacity
    engine::Canvas* _canvas = nullptr;
};

} // namespace game
