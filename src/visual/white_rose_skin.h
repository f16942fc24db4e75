#pragma once
// A white rose's drawing: its picture squeezed into a 52-px square, taking on the hue of the
// paint under it; frozen brittle it gets a pale-blue frost and five glinting rays.
#include <memory>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "src/visual/entity_skin.h"

namespace engine {
class Texture;
} // namespace engine

namespace game {

class WhiteRoseSkin : public EntitySkin {
public:
    static constexpr const char* TEX = "assets/environment/white_rose.png";
    static constexpr engine::Vec2 SRC{614.0f, 495.0f};
    static constexpr float TARGET_D = 52.0f;
    /// White is blended this far toward the rose's tint.
    static constexpr float TINT_SHARE = 0.75f;
    static constexpr engine::Color FROST{0.72f, 0.9f, 1.0f, 0.3f};
    static constexpr engine::Color RAY{0.95f, 0.99f, 1.0f, 0.85f};
    static constexpr float RAY_WIDTH = 1.8f;

    WhiteRoseSkin();

    void on_enter() override;
    void draw(engine::Canvas& canvas) override;

private:
    std::shared_ptr<engine::Texture> _tex;
};

} // namespace game
