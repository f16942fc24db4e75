#pragma once
// The flourish that opens a chapter: a paper-white veil flashes over the screen, the chapter's
// number comes up as a thick painted numeral in the chapter's tint and shrinks from almost twice
// its size onto the page, and a wide tinted ring spreads out from it and fades. Drawn in screen
// space on a layer of its own; its clock stops while the game is paused; it frees itself at
// INTRO_TIME. It reads no input and takes no calls once added.
#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/drawable.h"

namespace engine {
class Canvas;
}

namespace game {

class ChapterIntro : public engine::Drawable {
public:
    /// The flourish's whole life, s.
    static constexpr double INTRO_TIME = 1.55;
    static constexpr float NUM_H = 112.0f;
    static constexpr float STROKE = 0.14f;
    static constexpr float ASPECT = 0.62f;
    static constexpr float BLEED = 12.0f;
    static constexpr engine::Vec2 CENTER_SHARE{0.18f, 0.34f};
    static constexpr engine::Color VEIL{0.95f, 0.94f, 0.91f, 1.0f};
    /// The chapters' tints, 1 to 5: purple, red, blue, green, amber.
    static constexpr std::array<engine::Color, 5> TINTS{{
        {0.52f, 0.34f, 0.72f, 1.0f},
        {0.86f, 0.24f, 0.3f, 1.0f},
        {0.3f, 0.52f, 0.86f, 1.0f},
        {0.32f, 0.6f, 0.3f, 1.0f},
        {0.72f, 0.46f, 0.16f, 1.0f},
    }};
    static constexpr int RING_SEGMENTS = 64;

    /// The tint of `chapter`, by (chapter - 1) mod 5 taken non-negative.
    static engine::Color tint_for(int chapter);

    /// What the flourish shows at share s (clock / INTRO_TIME) of its life.
    struct Look {
        float veil_alpha = 0.0f;
        bool ring = false;
        float ring_radius = 0.0f;
        float ring_alpha = 0.0f;
        float ring_width = 0.0f;
        bool numeral = false;
        float num_scale = 0.0f; ///< the numeral's size factor (1 at rest)
        float num_alpha = 0.0f;
    };
    static Look look_at(float s);
    /// The strokes of digit 1..5 for a numeral of size factor k centred at `center` (none outside 1..5).
    struct Stroke {
        engine::Vec2 a, b;
    };
    static std::vector<Stroke> strokes(int digit, engine::Vec2 center, float k);

    ChapterIntro();

    int chapter = 1;
    engine::Color tint = TINTS[0];

    /// Seconds since the intro entered the scene.
    double clock() const { return _clock; }
    /// Where the numeral's centre lies in the current view.
    engine::Vec2 numeral_center() const;

    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    double _clock = 0.0;
};

} // namespace game
