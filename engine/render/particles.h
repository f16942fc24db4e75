#pragma once
// A CPU particle emitter. Particles live in world space: once emitted they stay where they are
// when the emitter moves. Each is a soft dot (or the texture) tinted by colour × ramp.
#include "engine/core/rng.h"
#include "engine/math/color.h"
#include "engine/render/placed_node.h"
#include "engine/render/texture.h"

#include <memory>
#include <vector>

namespace engine {

class Particles : public PlacedNode {
public:
    explicit Particles(std::string name = "Particles");

    int amount = 8;                       ///< particles alive at once at full emission
    double lifetime = 1.0;                ///< seconds each particle lives
    bool one_shot = false;                ///< emit `amount` particles once, then stop
    float emission_radius = 0.0f;         ///< particles start at a random point of this disc (px)
    Vec2 direction{0.0f, -1.0f};          ///< starting heading
    float spread_degrees = 0.0f;          ///< up to this many degrees either side of `direction`
    float speed_min = 0.0f;               ///< px/s
    float speed_max = 0.0f;
    Vec2 acceleration;                    ///< px/s², constant (gravity, an upward pull)
    float damping_min = 0.0f;             ///< speed lost per second, px/s²
    float damping_max = 0.0f;
    float scale_min = 1.0f;               ///< size factor of the texture (or of a 32-px dot)
    float scale_max = 1.0f;
    std::vector<float> scale_curve;       ///< size factor over the life, evenly spaced (empty: constant)
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Color> color_ramp;        ///< multiplies `color` over the life, evenly spaced (empty: none)
    std::shared_ptr<Texture> texture;     ///< nullptr: a soft round dot

    /// Starts or stops emitting; particles already out finish their lives. Starting again begins afresh.
    void set_emitting(bool on);
    bool is_emitting() const { return _emitting; }
    /// Clears every particle and starts emitting from scratch.
    void restart();
    /// Particles alive now.
    std::size_t alive_count() const { return _particles.size(); }
    /// Seeds this emitter's own random sequence (tests).
    void seed(std::uint64_t s) { _rng.seed(s); }

    /// Advances the particles by `dt` seconds (called by the tree every frame).
    void update(double dt) override;
    void draw(Canvas& canvas) override;

    /// The soft dot particles use without a texture (64 px, shared).
    static std::shared_ptr<Texture> soft_dot();

private:
    struct Particle {
        Vec2 position; // world space
        Vec2 velocity;
        float damping;
        float scale;
        double age;
    };
    void emit_one();

    bool _emitting = true;
    double _clock = 0.0;
    int _emitted = 0;
    std::vector<Particle> _particles;
    Rng _rng;
};

} // namespace engine
