#pragma once
// The caramel bomb's drawing. While the bomb settles nothing shows but the caramel floor; once
// the fuse burns the bomb swells from 48 to 66 px with a fuse arc closing round it and a hot
// glow at its heart, and sugar glass wraps it in a pale hexagon.
#include <memory>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "src/visual/entity_skin.h"

namespace engine {
class Texture;
} // namespace engine

namespace game {

class CaramelBombSkin : public EntitySkin {
public:
    static constexpr const char* TEX = "assets/enemies/caramel_bomb.png";
    static constexpr engine::Vec2 SRC{492.0f, 638.0f};
    /// Drawn height at the fuse's start, and what the burnt fuse adds to it, px.
    static constexpr float BASE_D = 48.0f;
    static constexpr float GROW_D = 18.0f;
    static constexpr engine::Vec2 BOMB_SHADOW{24.0f, 9.0f};
    static constexpr float BOMB_SHADOW_DROP = 14.0f;
    static constexpr float ARC_RADIUS = 34.0f;
    static constexpr int ARC_SEGMENTS = 48;
    static constexpr engine::Color ARC_COLOR{1.0f, 0.6f, 0.2f, 0.9f};
    static constexpr float ARC_WIDTH = 2.0f;
    static constexpr engine::Vec2 GLOW_AT{0.0f, -18.0f};
    static constexpr float GLOW_RADIUS = 9.0f;
    static constexpr engine::Color GLOW_COLOR{0.85f, 0.25f, 0.1f, 0.35f};
    static constexpr float GLASS_RADIUS = 30.0f;
    static constexpr int GLASS_SIDES = 6;
    static constexpr engine::Color GLASS_COLOR{0.72f, 0.9f, 1.0f, 0.85f};
    static constexpr float GLASS_WIDTH = 2.2f;
    static constexpr engine::Color GLASS_GLOW_COLOR{0.78f, 0.92f, 1.0f, 0.45f};

    CaramelBombSkin();

    void on_enter() override;
    void draw(engine::Canvas& canvas) override;

private:
    std::shared_ptr<engine::Texture> _tex;
};

} // namespace game
