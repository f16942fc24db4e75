#pragma once
// The caramel bomb: what red and yellow become together. It lies where the caramel formed,
// settles, then fuses and explodes, pushing and hurting every enemy in reach, blowing open
// paper barriers and washing the floor clean. A bomb whose caramel is washed away before its
// blast simply goes, without a sound. Chilled by blue floor it turns to brittle sugar glass,
// which bursts into shards when it explodes.
#include <array>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"
#include "src/environment/reaction_product.h"

namespace game {

class PaintRenderer;

class CaramelBomb : public engine::PlacedNode, public ReactionProduct {
public:
    /// Share of the whole fuse spent settling.
    static constexpr float SETTLE_SHARE = 0.6f;
    /// Time between two looks at the caramel under the bomb, s.
    static constexpr double CHECK_INTERVAL = 0.2;
    /// Where besides its centre the bomb looks for caramel, px.
    static constexpr std::array<engine::Vec2, 4> PROBES{engine::Vec2{24.0f, 0.0f}, engine::Vec2{-24.0f, 0.0f},
                                                        engine::Vec2{0.0f, 24.0f},
                                                        engine::Vec2{0.0f, -24.0f}};
    static constexpr const char* SIGNATURE = "sugar";
    static constexpr const char* TAG_SUGAR_GLASS = "sugar_glass";
    static constexpr const char* SOUND_BLAST = "explode";
    static constexpr const char* SOUND_GLASS = "crack";
    static constexpr float BLAST_SHAKE = 4.0f;
    /// The blast's wash of the floor.
    static constexpr float WASH_RADIUS = 120.0f;
    static constexpr float WASH_STRENGTH = 1.0f;
    /// After the blast the bomb fades to this opacity over FADE_TIME, then goes.
    static constexpr float FADE_ALPHA = 0.3f;
    static constexpr double FADE_TIME = 0.25;

    CaramelBomb();

    // Written before the bomb enters the scene: by `tune`, then by the renderer.
    /// From forming until the fuse starts, s.
    double settle_time = 1.8;
    /// From the fuse's start to the blast, s.
    double fuse_time = 1.2;
    /// Reach of the blast, px.
    float blast_radius = 150.0f;
    /// Push given to each enemy hit, px/s.
    float blast_force = 480.0f;
    /// Damage dealt to each enemy hit.
    float blast_damage = 12.0f;

    /// Timing and blast from the mix: red-heavy bombs are quick and hard, yellow-heavy ones slow,
    /// soft and small; a stronger mix reaches further.
    void tune(float bias, float saturation) override;
    std::string_view chem_signature() const override { return SIGNATURE; }
    /// "sugar_glass" turns the bomb brittle when the floor under it is chilled and it has not
    /// exploded; once a life.
    bool on_second_order(std::string_view tag) override;

    /// Sugar glass: it throws shards when it explodes.
    bool is_brittle() const { return _brittle; }
    /// The fuse is burning (or has burnt down).
    bool is_fusing() const { return _time >= settle_time; }
    /// How far the fuse has burnt, 0..1; 1 when there is no fuse time.
    float fuse_ratio() const;
    /// It has exploded.
    bool has_fired() const { return _fired; }
    /// Time since it entered the scene, s.
    double age() const { return _time; }

    void on_enter() override;
    void update(double dt) override;

private:
    bool _caramel_under() const;
    void _explode();

    engine::Handle<PaintRenderer> _renderer;
    double _time = 0.0;
    double _check = 0.0;
    bool _fired = false;
    bool _brittle = false;
    bool _second_order_done = false;
};

} // namespace game
