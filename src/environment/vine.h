#pragma once
// The vine: what yellow and blue become together. A short chain of points grows out of the
// reacting paint within a second and stands as a solid wall until it withers. Red paint on a
// grown point sets it alight: the fire runs along it one point every 0.2 s both ways, and every
// burning point splashes red, so vines work as fuses. Near a tea fog a vine turns drunk and grows
// twice as fast along a wildly turning path.
#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec2.h"
#include "engine/physics/static_body.h"
#include "src/environment/reaction_product.h"

namespace game {

class PaintRenderer;

class Vine : public engine::StaticBody, public ReactionProduct {
public:
    /// Distance between two points, px.
    static constexpr float SEG_LEN = 30.0f;
    /// Width of a solid segment at thickness 1, px, and how far it overlaps the next one.
    static constexpr float THICK = 18.0f;
    static constexpr float SEG_OVERLAP = 6.0f;
    /// Growth interval per point at grow scale 1, s.
    static constexpr double GROW_STEP = 0.08;
    static constexpr double CHECK_INTERVAL = 0.2;
    static constexpr double BURN_STEP = 0.2;
    /// Life at life scale 1, s.
    static constexpr double LIFETIME = 25.0;
    /// Radius of a burning point's red splash, px.
    static constexpr float BURN_SPLASH = 46.0f;
    static constexpr int MIN_POINTS = 4;
    static constexpr int MAX_POINTS = 7;
    /// Largest random turn between two points of a plain vine, radians.
    static constexpr float TURN = 0.55f;
    static constexpr double BURNT_FADE = 0.35;
    static constexpr double WITHER_FADE = 0.8;
    static constexpr const char* SIGNATURE = "wood";
    static constexpr const char* TAG_DRUNK = "drunk";

    Vine();

    /// Yellow-leaning vines grow fast, thin and short-lived; blue-leaning ones slow, thick and long.
    void tune(float bias, float saturation) override;
    std::string_view chem_signature() const override { return SIGNATURE; }
    /// "drunk": once a life, while it stands and a tea fog is near.
    bool on_second_order(std::string_view tag) override;

    /// Points grown so far (each with its solid segment).
    int grown() const { return _grown; }
    /// Number of points of its path.
    int point_count() const { return static_cast<int>(_points.size()); }
    /// Point `i` relative to the vine's position (zero when out of range).
    engine::Vec2 segment_at(int i) const;
    bool is_burnt(int i) const;
    bool is_drunk() const { return _drunk; }
    bool is_igniting() const { return _igniting; }
    /// Burnt out or withered: fading away.
    bool is_dead() const { return _dead; }
    /// Seconds between two grown points.
    double grow_interval() const { return GROW_STEP * static_cast<double>(_grow_scale); }
    /// Width of its solid segments, px.
    float thickness() const { return THICK * _thick_scale; }
    /// How long it stands unless it burns, s.
    double life_span() const { return LIFETIME * static_cast<double>(_life_scale); }
    /// The points still to burn, in order.
    std::vector<int> burn_order() const { return {_burn_order.begin(), _burn_order.end()}; }
    /// Test hook: the path to grow instead of a random one; only before it enters the scene.
    void set_path(std::vector<engine::Vec2> points);
    /// Sets it alight at point `i` (no effect once igniting or dead, or out of range).
    void ignite_at(int i);

    void on_enter() override;
    void update(double dt) override;

private:
    void _build_path();
    void _grow_segment(int i);
    void _ignition_test();
    void _burn_next();
    void _die(double fade);
    void _reroute();

    std::vector<engine::Vec2> _points;
    std::vector<bool> _burnt;
    std::deque<int> _burn_order;
    int _grown = 0;
    double _grow_timer = 0.0;
    double _check_timer = 0.0;
    double _burn_timer = 0.0;
    double _life = 0.0;
    bool _igniting = false;
    bool _dead = false;
    bool _drunk = false;
    bool _path_given = false;
    float _grow_scale = 1.0f;
    float _thick_scale = 1.0f;
    float _life_scale = 1.0f;
    engine::Handle<PaintRenderer> _renderer;
};

} // namespace game
