#pragma once
// The tea fog: what red and blue become together. A drifting violet cloud that confuses every
// enemy inside it, floats the light ones up out of the fight, scalds enemies and the heroine
// alike when it leans red, and hides the heroine's view while she stands in it. Vents and pepper
// gusts blow it about inside its room; over open flame it flashes over.
#include <cstdint>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"
#include "src/environment/reaction_product.h"

namespace engine {
class Particles;
} // namespace engine

namespace game {

class TeaFog : public engine::PlacedNode, public ReactionProduct, public FogProduct {
public:
    static constexpr float RADIUS = 96.0f;
    /// Life of a balanced fog, s, and the fade after it.
    static constexpr double LIFETIME = 12.0;
    static constexpr double FADE = 1.6;
    /// Enemies up to this mass float.
    static constexpr float LIFT_MASS = 1.5f;
    static constexpr float LIFT_SPEED = 95.0f;
    static constexpr double LIFT_HANG = 1.2;
    static constexpr double CONFUSE_REFRESH = 0.8;
    /// How much it hides the view at its very centre.
    static constexpr float MAX_BLIND = 0.62f;
    static constexpr std::int64_t WIND_TTL_MS = 120;
    static constexpr float SPIN_RATE = 0.7f;
    static constexpr const char* SIGNATURE = "aerosol";
    static constexpr const char* TAG_FLASHOVER = "flashover";
    // Its smoke.
    static constexpr int SMOKE_AMOUNT = 34;
    static constexpr engine::Color SMOKE_COLOR{0.68f, 0.42f, 0.94f, 0.5f};
    static constexpr float SMOKE_LIFE = 2.6f;
    static constexpr float SMOKE_RADIUS_K = 0.7f;
    static constexpr float SMOKE_UP = 16.0f;
    static constexpr float SMOKE_SPEED_MIN = 8.0f;
    static constexpr float SMOKE_SPEED_MAX = 26.0f;
    static constexpr float SMOKE_SIZE_MIN = 0.55f;
    static constexpr float SMOKE_SIZE_MAX = 1.5f;
    static constexpr float SMOKE_SPREAD = 62.0f;

    TeaFog();

    /// Reach of all its effects, px (set by `tune`).
    float radius = RADIUS;
    /// Scalding damage per second at full strength (set by `tune`); 0 for a fog leaning blue.
    float heat = 0.0f;
    /// The room it drifts in (written before `tune`).
    engine::Rect bounds{{0.0f, 0.0f}, {1152.0f, 648.0f}};

    /// Red-leaning fogs are hot and small, blue-leaning ones wide and long-lived; a stronger mix lasts longer.
    void tune(float bias, float saturation) override;
    std::string_view chem_signature() const override { return SIGNATURE; }
    /// "flashover": once a life, when it is old enough and sits on open flame.
    bool on_second_order(std::string_view tag) override;
    void set_bounds(const engine::Rect& r) override { bounds = r; }
    float fog_radius() const override { return radius; }

    /// Its full-strength life, s.
    double lifetime() const { return LIFETIME * static_cast<double>(_life_scale); }
    /// 1 until its lifetime, then falling to 0 over FADE.
    float fade() const;
    /// How much it hides the view of someone standing at world point `p`, 0..MAX_BLIND.
    float blind_at(engine::Vec2 p) const;
    /// A wind of `v` px/s that moves it until WIND_TTL_MS after the last call.
    void apply_wind(engine::Vec2 v);
    float spin() const { return _spin; }
    double age() const { return _age; }
    /// Its smoke emitter (nullptr before entering the scene).
    engine::Particles* smoke() const;

    void on_enter() override;
    void update(double dt) override;

private:
    void _drift(double dt);
    void _act(double dt);

    float _life_scale = 1.0f;
    double _age = 0.0;
    float _spin = 0.0f;
    engine::Vec2 _wind{};
    std::int64_t _wind_stamp = 0;
    engine::Handle<engine::Particles> _smoke;
    bool _second_order_done = false;
    bool _gone = false;
};

} // namespace game
