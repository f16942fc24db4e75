#pragma once
// A wind-up shell's drawing: the shell turning as it flies, filling a 52-px square, larger lower
// on the screen like every body and never mirrored. Without its picture it is an outlined disc.
#include <memory>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "src/visual/entity_skin.h"

namespace engine {
class Texture;
} // namespace engine

namespace game {

class WindupShellSkin : public EntitySkin {
public:
    static constexpr const char* TEX = "assets/enemies/windup_shell.png";
    static constexpr float TARGET_D = 52.0f;
    static constexpr int LOAD_SIZE = 256;
    static constexpr engine::Color STAND_IN_FILL{0.62f, 0.5f, 0.34f, 1.0f};
    static constexpr engine::Color STAND_IN_INK{0.16f, 0.14f, 0.16f, 1.0f};

    WindupShellSkin();

    void on_enter() override;
    void draw(engine::Canvas& canvas) override;

private:
    std::shared_ptr<engine::Texture> _tex;
    bool _looked = false;
};

} // namespace game
