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

class WindupShell;

class WindupShellSkin : public EntitySkin {
public:
    static constexpr const char* TEX = "assets/enemies/windup_shell.png";
    static constexpr float TARGET_D = 52.0f;
    static constexpr int LOAD_SIZE = 256;
    static constexpr engine::Color STAND_IN_FILL{0.62f, 0.5f, 0.34f, 1.0f};
    static constexpr engine::Color STAND_IN_INK{0.16f, 0.14f, 0.16f, 1.0f};

    WindupShellSkin();

    void on_enter() override;
    /// The base's perspective, found through the shell's place rather than a walk from the drawing.
    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;
    /// A shell faces no side: only `art_faces_left` turns the picture.
    float _final_flip() const override;

private:
    /// The shell drawn: the parent, when it is one, found on entering the tree.
    const WindupShell* _shell() const;

    std::shared_ptr<engine::Texture> _tex;
    const engine::Node* _owner = nullptr;
    const WindupShell* _owner_shell = nullptr;
    bool _looked = false;
};

} // namespace game
