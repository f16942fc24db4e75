#pragma once
// A slime blob: a glossy drop of its paint that stretches across the screen the faster it slides,
// wobbles as it goes, and sits on a small contact shadow.
#include "src/visual/entity_skin.h"

namespace game {

class SlimeBlob;

class SlimeBlobSkin : public EntitySkin {
public:
    static constexpr const char* TEX = "assets/environment/slime_blob.png";
    static constexpr engine::Vec2 SRC{1877.0f, 1838.0f};
    static constexpr float TARGET_D = 22.0f;
    static constexpr engine::Vec2 SHADOW{26.0f, 10.0f};
    static constexpr float SHADOW_DROP = 14.0f;
    static constexpr float STRETCH = 0.35f;
    static constexpr float WOBBLE_PX = 1.2f;
    static constexpr float ART_ALPHA = 0.85f;
    static constexpr float GLINT_RADIUS = 3.0f;
    static constexpr engine::Vec2 GLINT_AT{-3.0f, -4.0f};
    static constexpr float GLINT_ALPHA = 0.35f;

    SlimeBlobSkin();

    void draw(engine::Canvas& canvas) override;

private:
    const SlimeBlob* _owner() const;
};

} // namespace game
