#pragma once
// The nursery baby's drawing: a blank-faced baby whose eyes and marks show its mood: blinking
// when calm, closed with drifting sleep marks, wide with an open mouth and wail arcs when it
// cries, and speed strokes trailing behind when the yellow shove sends it flying.
#include "src/visual/enemy_skin.h"

namespace game {

class NurseryBabySkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/nursery_baby.png";
    static constexpr engine::Vec2 SRC{521.0f, 868.0f};
    static constexpr float TARGET_H = 45.0f;
    static constexpr engine::Vec2 HEAD{0.0f, -36.0f};
    static constexpr engine::Color INK{0.18f, 0.16f, 0.2f, 1.0f};
    static constexpr engine::Color MOUTH{0.3f, 0.14f, 0.16f, 1.0f};
    static constexpr engine::Color SLEEP_BLUE{0.42f, 0.66f, 0.92f, 1.0f};
    static constexpr engine::Color CRY_RED{0.85f, 0.3f, 0.26f, 1.0f};
    static constexpr engine::Color FLY_YELLOW{0.92f, 0.78f, 0.22f, 1.0f};

    NurseryBabySkin();

    /// The calm eyes' radius for a blink of `blink` (0..1): never below 0.3 of their size.
    static float calm_eye_radius(float blink) { return 2.2f * (0.3f + 0.7f * blink); }

protected:
    bool accepts(const EnemyBase& enemy) const override;
    void draw_overlays(engine::Canvas& canvas, const EnemyBase& enemy) override;
};

} // namespace game
