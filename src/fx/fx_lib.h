#pragma once
// Shared pieces of the game's small effects: one soft round dot for shadows, smoke and embers,
// and a factory for continuous, world-space particle emitters made of it. Static only.
#include "engine/math/color.h"

#include <memory>

namespace engine {
class Particles;
class Texture;
} // namespace engine

namespace game {

class FxLib {
public:
    FxLib() = delete;

    static constexpr int DOT_SIZE = 32;
    static constexpr float DAMPING_MIN = 18.0f;
    static constexpr float DAMPING_MAX = 46.0f;

    /// The shared 32 × 32 soft dot: white, opacity falling as (1 - d)² from the centre to the rim.
    static std::shared_ptr<engine::Texture> soft_dot();

    /// A new emitter of `amount` soft dots in `color`, each living `lifetime` s, emitting from the
    /// start: they appear within `radius` px, head up within `spread` degrees at speed_min..speed_max
    /// px/s, accelerate upward by `up` px/s², and are size_min..size_max times the 32-px dot. Not yet
    /// in the scene: the caller adds it.
    static std::unique_ptr<engine::Particles> make_particles(int amount, engine::Color color, float lifetime,
                                                             float radius, float up, float speed_min,
                                                             float speed_max, float size_min, float size_max,
                                                             float spread = 42.0f);
};

} // namespace game
