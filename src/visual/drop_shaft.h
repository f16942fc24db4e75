#pragma once
// The paper well of the prologue's fall, drawn in world space under the bodies: a strip of paper
// 420 px wide from the well's top down to the rooms' top edge, with seams, torn side edges and a
// few doodled props, the hole it was entered through, speed lines rising past the falling
// heroine, and the fade in from black. Everything but the dark fill fades out over the last
// 360 px of the fall; the speed lines stop where the well ends. Only the part the camera sees
// is drawn. Draws nothing unless its parent is
// a `DropIntro`, whose queries it reads.
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/placed_node.h"

namespace game {

class DropIntro;

class DropShaft : public engine::PlacedNode {
public:
    static constexpr int Z = -20;
    static constexpr engine::Color PAPER{0.95f, 0.94f, 0.91f, 1.0f};
    static constexpr engine::Color DARK{0.055f, 0.05f, 0.055f, 1.0f};
    static constexpr engine::Color SEAM_COL{0.8f, 0.78f, 0.74f, 0.32f};
    static constexpr engine::Color TEAR_COL{0.8f, 0.78f, 0.74f, 1.0f};
    static constexpr engine::Color PROP_COL{0.42f, 0.39f, 0.38f, 0.55f};
    static constexpr engine::Color HOLE_RING{0.3f, 0.26f, 0.22f, 0.9f};
    static constexpr engine::Color HOLE_MOUTH{0.1f, 0.09f, 0.09f, 0.92f};
    static constexpr engine::Color LINE_COL{0.55f, 0.53f, 0.5f, 1.0f};

    static constexpr float WELL_W = 420.0f;
    static constexpr float PAGE_TOP = 0.0f;
    static constexpr float SEAM = 320.0f;
    static constexpr float HOLE_R = 62.0f;
    static constexpr float HOLE_UP = 30.0f;
    static constexpr float HOLE_RING_W = 6.0f;
    static constexpr float VIEW_GROW = 80.0f;
    static constexpr float WELL_PAD = 40.0f;
    static constexpr float SEAM_INSET = 8.0f;
    static constexpr float SEAM_W = 1.5f;
    static constexpr float TEAR_STEP = 20.0f;
    static constexpr float TEAR_W = 2.0f;
    static constexpr float PROP_W = 2.4f;
    static constexpr float LINE_W = 2.0f;
    static constexpr int LINE_COUNT = 7;
    static constexpr float LINE_X0 = 44.0f;
    static constexpr float LINE_DX = 55.0f;
    static constexpr float LINE_PHASE = 137.0f;
    static constexpr float LINE_FULL_SPEED = 900.0f;

    enum class PropKind { CUP, CARD, CLOCK, ROSE };
    struct Prop {
        float depth; ///< px below the well's top
        float dx;    ///< px from the well's middle
        PropKind kind;
    };
    static constexpr Prop PROPS[] = {
        {470.0f, -128.0f, PropKind::CUP},
        {900.0f, 116.0f, PropKind::CARD},
        {1340.0f, -96.0f, PropKind::CLOCK},
        {1820.0f, 132.0f, PropKind::ROSE},
    };

    DropShaft();

    /// The torn edge's outward offset at world y, px.
    static float tear_wave(float y);
    /// The world rectangle the camera shows, grown by 80 px on every side.
    engine::Rect view_world() const;

    void draw(engine::Canvas& canvas) override;

private:
    void _draw_prop(engine::Canvas& canvas, const Prop& prop, engine::Vec2 at, engine::Color col) const;
};

} // namespace game
