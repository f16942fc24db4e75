#pragma once
// A tea fog's drawing: one shader sprite over the fog's disc, violet steam that curls as the fog
// turns, warms as it gets hotter and thins as it fades. Without the shader the sprite draws
// nothing and the fog's own smoke still shows where it is.
#include "src/visual/entity_skin.h"

namespace engine {
class Sprite;
} // namespace engine

namespace game {

class TeaFogSkin : public EntitySkin {
public:
    static constexpr const char* SHADER = "tea_fog";
    static constexpr float INITIAL_SIZE = 4.0f;

    TeaFogSkin();

    /// Seconds since it entered the scene, summed from frame times.
    double time_s() const { return _time_s; }
    /// The shader sprite (nullptr before entering the scene).
    engine::Sprite* sprite() const { return _sprite; }

    void on_enter() override;
    /// Replaces the base's work: places the sprite over the fog and feeds the shader.
    void update(double dt) override;

private:
    engine::Sprite* _sprite = nullptr;
    double _time_s = 0.0;
};

} // namespace game
