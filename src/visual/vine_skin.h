#pragma once
// A vine's drawing: one segment picture per grown point, turned along the vine, a leaf on every
// other point, and flames where the fire has passed. Green while it stands, paler and olive when
// drunk, its leaves turning violet; burnt points glow orange under their flames.
#include <memory>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "src/visual/entity_skin.h"

namespace engine {
class Texture;
} // namespace engine

namespace game {

/// The vine's drawing class: flat, without perspective.
class VineSkin : public EntitySkin {
public:
    explicit VineSkin(std::string name = "VineSkin");
};

class VineArt : public VineSkin {
public:
    static constexpr const char* SEGMENT_TEX = "assets/environment/vine_segment.png";
    static constexpr const char* LEAF_TEX = "assets/environment/vine_leaf.png";
    static constexpr const char* FIRE_TEX = "assets/environment/vine_fire.png";
    /// Where each picture's top-left corner sits in its frame, px.
    static constexpr engine::Vec2 SEGMENT_AT{-1.0f, -12.0f};
    static constexpr engine::Vec2 LEAF_LIFT{0.0f, -7.0f};
    static constexpr engine::Vec2 LEAF_AT{-6.0f, -7.0f};
    static constexpr engine::Vec2 FIRE_AT{-9.0f, -10.0f};
    static constexpr engine::Color FIRE{1.0f, 0.55f, 0.15f, 1.0f};
    static constexpr engine::Color SEGMENT{0.24f, 0.62f, 0.26f, 1.0f};
    static constexpr engine::Color SEGMENT_DRUNK{0.42f, 0.6f, 0.3f, 1.0f};
    static constexpr engine::Color LEAF{0.36f, 0.72f, 0.3f, 1.0f};
    static constexpr engine::Color LEAF_DRUNK{0.62f, 0.52f, 0.78f, 1.0f};

    VineArt();

    void on_enter() override;
    void draw(engine::Canvas& canvas) override;

private:
    std::shared_ptr<engine::Texture> _segment, _leaf, _fire;
    bool _looked = false;
};

} // namespace game
