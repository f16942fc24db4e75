#pragma once
// The void hole: what all three colours become at high strength. For 2.6 s it drinks the paint
// around it and sucks light enemies, and more weakly the heroine, toward its centre, crushing the
// enemies that reach the middle; then it collapses for good into dead floor that takes no paint
// and a solid core that blocks bodies and shards.
#include <string_view>

#include "engine/core/handle.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"
#include "src/environment/reaction_product.h"

namespace engine {
class StaticBody;
} // namespace engine

namespace game {

class PaintRenderer;

class VoidHole : public engine::PlacedNode, public ReactionProduct {
public:
    static constexpr double SUCK_TIME = 2.6;
    static constexpr float PULL_RADIUS = 190.0f;
    static constexpr float HOLE_RADIUS = 34.0f;
    /// Enemies up to this mass are pulled.
    static constexpr float SUCK_MAX_MASS = 1.6f;
    /// Suction speed at the centre, px/s.
    static constexpr float SUCK_FORCE = 150.0f;
    /// Enemies this close to the centre are crushed, whatever the tuning.
    static constexpr float CRUSH_RADIUS = 30.0f;
    static constexpr float CRUSH_DPS = 26.0f;
    static constexpr double DRAIN_INTERVAL = 0.12;
    static constexpr float DRAIN_STRENGTH = 0.55f;
    /// The heroine feels this share of the pull.
    static constexpr float PLAYER_PULL = 0.6f;
    /// The solid core's radius as a share of the hole radius.
    static constexpr float CORE_K = 0.82f;
    static constexpr float SPIN_RATE = 2.2f;
    static constexpr const char* SIGNATURE = "inert";
    static constexpr const char* CODEX_ID = "deadfall";

    VoidHole();

    /// Only the strength of the mix counts: a stronger one reaches further, digs wider and pulls harder.
    void tune(float bias, float saturation) override;
    std::string_view chem_signature() const override { return SIGNATURE; }
    bool on_second_order(std::string_view) override { return false; }

    float spin() const { return _spin; }
    /// How wide the hole shows: growing from 0.45 to 1 times the hole radius while it sucks.
    float suction_radius() const;
    bool is_collapsed() const { return _collapsed; }
    float pull_radius() const { return _pull_radius; }
    float hole_radius() const { return _hole_radius; }
    float suck_force() const { return _suck_force; }
    double age() const { return _age; }
    /// Cells its collapse killed.
    int killed_cells() const { return _killed; }
    /// The solid core left by the collapse (nullptr before).
    engine::StaticBody* core() const;

    void on_enter() override;
    void update(double dt) override;

private:
    void _drain(double dt);
    void _pull(double dt);
    void _collapse();

    float _pull_radius = PULL_RADIUS;
    float _hole_radius = HOLE_RADIUS;
    float _suck_force = SUCK_FORCE;
    double _age = 0.0;
    double _drain_timer = 0.0;
    float _spin = 0.0f;
    bool _collapsed = false;
    int _killed = 0;
    engine::Handle<PaintRenderer> _renderer;
    engine::Handle<engine::StaticBody> _core;
};

} // namespace game
