#pragma once
// The phantom's drawing. Its body is a sprite beneath everything else it draws, through the
// "dissolve" program: faint smoke while hidden, whole once revealed, eaten away as it loses hit
// points, tinted by its body paint, blinking when it is nearly gone. Over it lie the status marks,
// the footprints it left (shown whether it is seen or not), the hit flash and, while it shows,
// its health bar. Without the program the body's alpha goes to the sprite's modulate.
#include <memory>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "src/visual/enemy_skin.h"

namespace engine {
class Sprite;
} // namespace engine

namespace game {

class CheshirePhantom;

class CheshirePhantomSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/cheshire_phantom.png";
    static constexpr engine::Vec2 SRC{1404.0f, 1271.0f};
    static constexpr float TARGET_H = 66.0f;
    static constexpr const char* SHADER = "dissolve";
    static constexpr engine::Color EDGE{1.0f, 0.88f, 0.52f, 1.0f};
    static constexpr float CUT_MAX = 0.85f;
    static constexpr float ALPHA_GAIN = 2.2f;
    static constexpr float ALPHA_MIN = 0.06f;
    static constexpr float BLINK_ALPHA = 0.45f;
    /// Blink halves per second: the alpha drops in every other eighth of a second.
    static constexpr double BLINK_RATE = 8.0;
    // Footprints, in the drawing's space relative to the print's offset.
    static constexpr engine::Color PRINT_OUTER{0.1f, 0.09f, 0.09f, 0.32f};
    static constexpr engine::Color PRINT_INNER{0.16f, 0.14f, 0.13f, 0.22f};
    static constexpr engine::Vec2 PRINT_OUTER_AXES{11.0f, 6.0f};
    static constexpr engine::Vec2 PRINT_INNER_AXES{7.0f, 4.0f};
    static constexpr float PRINT_OUTER_DROP = 4.0f;
    static constexpr float PRINT_INNER_DROP = 3.0f;
    // Health bar.
    static constexpr engine::Vec2 BAR_CORNER{-26.0f, -42.0f};
    static constexpr engine::Vec2 BAR_SIZE{52.0f, 5.0f};
    static constexpr engine::Color BAR_BACK{0.1f, 0.09f, 0.11f, 0.55f};
    static constexpr engine::Color BAR_FILL{0.85f, 0.25f, 0.3f, 0.95f};

    CheshirePhantomSkin();

    /// The body's alpha for a reveal, hit points share and age (with the low-health blink).
    static float body_alpha(float reveal, float hp_share, float flash_threshold, double age);
    /// The share of the picture eaten away at a hit points share.
    static float cut_of(float hp_share);

    /// The body sprite (made when the drawing is ready; nullptr before).
    engine::Sprite* body() const { return _body; }
    /// The body uses the "dissolve" program (false once it failed to build).
    bool uses_shader() const { return _shader_ok; }

    void on_ready() override;
    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

protected:
    bool accepts(const EnemyBase& enemy) const override;

private:
    const CheshirePhantom* phantom() const;

    engine::Sprite* _body = nullptr; // own child
    bool _shader_ok = true;
};

} // namespace game
