#pragma once
// Rain's drawing: fine slanting rain over the whole room from the "rain_room" program, and the
// rings of the last drops spreading and fading as the next drop nears.
#include "engine/math/color.h"
#include "src/visual/medium_overlay_skin.h"

namespace game {

class RainRoomSkin : public MediumOverlaySkin {
public:
    static constexpr const char* SHADER = "rain_room";
    static constexpr engine::Color DROP_COL{0.58f, 0.7f, 0.92f, 1.0f};
    /// Rings fainter than this are not drawn.
    static constexpr float MIN_ALPHA = 0.02f;
    static constexpr float RING_FLATTEN = 0.55f;
    static constexpr int RING_POINTS = 36;

    RainRoomSkin();

    /// The rings' alpha at drop phase `ph`: 0.75 × (1 - ph), and 0 once that is MIN_ALPHA or less.
    static float ring_alpha(float ph);

    void on_enter() override;
    void draw(engine::Canvas& canvas) override;
};

} // namespace game
