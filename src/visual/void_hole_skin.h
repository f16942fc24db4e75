#pragma once
// A void hole's drawing: the hole picture sized so its painted hole matches the suction radius,
// with two violet arcs turning opposite ways round it while it sucks; they vanish at the collapse.
#include <memory>

#include "engine/math/color.h"
#include "src/visual/entity_skin.h"

namespace engine {
class Texture;
} // namespace engine

namespace game {

class VoidHoleSkin : public EntitySkin {
public:
    static constexpr const char* TEX = "assets/environment/void_hole.png";
    /// The picture is loaded scaled to this many px on its longer side: a few times its largest drawn size.
    static constexpr int LOAD_SIZE = 512;
    /// Share of the picture's side the painted hole spans.
    static constexpr float HOLE_FRAC = 1350.0f / 2048.0f;
    static constexpr engine::Color ARC{0.62f, 0.44f, 0.78f, 1.0f};
    static constexpr int ARC_SEGMENTS = 24;

    VoidHoleSkin();

    /// Side of the square the picture is drawn in for a hole of radius `r`, px.
    static float picture_side(float r) { return 2.0f * r / HOLE_FRAC; }

    void on_enter() override;
    /// Replaces the base's work (it is redrawn every frame all the same).
    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    std::shared_ptr<engine::Texture> _tex;
    bool _looked = false;
};

} // namespace game
