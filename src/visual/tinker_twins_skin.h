#pragma once
// The tinker twins' drawing: the pair on its tether, centred on the body and turned with the
// tether's swing, with strokes streaming behind a counter-dash. The dissolve copy keeps the
// pair's width and stands centred where it was.
#include "src/visual/enemy_skin.h"

namespace game {

class TinkerTwinsSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/tinker_twins.png";
    static constexpr engine::Vec2 SRC{672.0f, 329.0f};
    static constexpr float TARGET_W = 90.0f;
    /// The drawn height that follows from the width (about 44.1 px).
    static constexpr float ART_H = TARGET_W * 329.0f / 672.0f;
    static constexpr engine::Color DASH{0.95f, 0.62f, 0.3f, 1.0f};

    TinkerTwinsSkin();

    /// The turn the art takes in the drawing's space: the swing, mirrored with the drawing, so the
    /// pair lies on the bodies' true circles whichever way it faces.
    float art_turn() const;

    SkinSnapshot snapshot() const override;
    void draw(engine::Canvas& canvas) override;

protected:
    bool accepts(const EnemyBase& enemy) const override;
};

} // namespace game
