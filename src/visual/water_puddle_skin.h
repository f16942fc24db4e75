#pragma once
// A water puddle's drawing: one shader sprite over a flattened ellipse, clear shallow water that
// dries to a damp ring as the puddle evaporates. A program that fails to load hides the sprite.
#include "src/visual/entity_skin.h"

namespace engine {
class Sprite;
} // namespace engine

namespace game {

class WaterPuddleSkin : public EntitySkin {
public:
    static constexpr const char* SHADER = "water_puddle";
    /// The ellipse's height over its width.
    static constexpr float FLATTEN = 0.55f;

    WaterPuddleSkin();

    /// Its fixed seed in [0, 17), from the drawing's own object number.
    float seed() const { return _seed; }
    double time_s() const { return _time_s; }
    engine::Sprite* sprite() const { return _sprite; }

    void on_enter() override;
    /// Replaces the base's work: sizes the sprite to the puddle and feeds the shader.
    void update(double dt) override;

private:
    engine::Sprite* _sprite = nullptr;
    float _seed = 0.0f;
    double _time_s = 0.0;
};

} // namespace game
