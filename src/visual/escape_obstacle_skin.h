#pragma once
// The drawing of an escape wall of paper: a page with ruled rows and ink dots that warms with
// red and frosts with blue, roses and thorns on a rose hedge, folds on a curtain, and strips
// that slide apart and fade when it breaks. Holds no game state.
#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/render/placed_node.h"

namespace game {

class EscapeObstacle;

class EscapeObstacleSkin : public engine::PlacedNode {
public:
    static constexpr engine::Color INK{0.17f, 0.15f, 0.16f, 1.0f};
    static constexpr engine::Color PAPER{0.86f, 0.84f, 0.79f, 1.0f};
    static constexpr engine::Color ROSE_PAGE{0.88f, 0.88f, 0.82f, 1.0f};
    static constexpr engine::Color CURTAIN_PAGE{0.9f, 0.89f, 0.86f, 0.62f};
    static constexpr engine::Color HEAT{1.0f, 0.52f, 0.2f, 1.0f};
    static constexpr engine::Color FROST{0.62f, 0.84f, 0.94f, 1.0f};
    static constexpr engine::Color PETAL{0.97f, 0.96f, 0.93f, 1.0f};
    static constexpr engine::Color LEAF{0.42f, 0.52f, 0.34f, 1.0f};

    EscapeObstacleSkin();

    engine::Handle<EscapeObstacle> target;

    /// Ruled rows on a wall `w` px long.
    static int row_count(float w);
    /// Height of row i of n on a wall `w` px long, from its centre.
    static float row_y(float w, int i, int n);
    /// Roses on a hedge `w` px long.
    static int rose_count(float w);

    void draw(engine::Canvas& canvas) override;

private:
    void _draw_intact(engine::Canvas& canvas, const EscapeObstacle& o);
    void _draw_broken(engine::Canvas& canvas, const EscapeObstacle& o);
};

} // namespace game
