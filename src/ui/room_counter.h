#pragma once
// The room's enemy dots at the top right of the paper: a filled dot in the kind's colour for
// each enemy still there and a spent ring for each one gone; more than ten enemies show as ten
// sampled dots. It keeps no game state: the game scene reports every frame, and a total of 0
// hides it. A screen-space layer named "RoomCounterLayer" holding the drawing "RoomCounterDots".
#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"
#include "engine/render/screen_layer.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class Canvas;
class Node;
} // namespace engine

namespace game {

class RoomCounter : public engine::ScreenLayer {
public:
    static constexpr float DOT_R = 5.0f;
    static constexpr float GAP = 16.0f;
    static constexpr int MAX_DOTS = 10;
    static constexpr engine::Vec2 START_ANCHOR{76.0f, 68.0f};
    static constexpr engine::Color DEFAULT_COLOR{0.3f, 0.26f, 0.34f, 1.0f};
    static constexpr engine::Color HALO{0.93f, 0.91f, 0.87f, 0.9f};
    /// Darker than the paper it lies on, so a gone enemy still reads on every backdrop.
    static constexpr engine::Color SPENT{0.48f, 0.44f, 0.44f, 0.75f};

    /// One enemy of the room: the enemy (gone once freed or freeing) and its dot colour (none: the default).
    struct Row {
        engine::Handle<engine::Node> node;
        std::optional<engine::Color> col;
    };
    struct Dot {
        bool alive = false;
        engine::Color color = DEFAULT_COLOR;
        bool operator==(const Dot&) const = default;
    };

    class Drawing : public engine::PlacedNode {
    public:
        Drawing();
        ~Drawing() override;
        std::vector<Dot> dots;
        engine::Vec2 anchor = START_ANCHOR;
        float right_edge = -1.0f;
        /// The left end of the row of `n` dots.
        float row_left(size_t n) const;
        /// Replays the dots from a cache built when they or the anchoring change.
        void draw(engine::Canvas& canvas) override;
        /// Draws the dots as plain shapes into `canvas`.
        void paint(engine::Canvas& canvas) const;

    private:
        std::unique_ptr<engine::Canvas> _cache;
        std::vector<Dot> _cached_dots;
        engine::Vec2 _cached_anchor;
        float _cached_edge = -2.0f;
        float _cached_scale = 0.0f;
    };

    RoomCounter();

    /// Rebuilds the dots: one per row when the rows match the total (live or spent by the row's
    /// enemy), else `total` plain dots of which the first `alive_now` are live; ten sampled
    /// ones above ten. A total of 0 or less hides the counter.
    void report(int alive_now, int total, std::span<const Row> rows = {});
    /// Anchors the row on the left: the first dot's box has its top-left corner at p.
    void set_hud_position(engine::Vec2 p);
    /// Anchors the row on the right: the last dot's box ends at edge_x, every box's top at y.
    void set_hud_right_edge(float edge_x, float y);

    const std::vector<Dot>& dots() const { return _drawing->dots; }
    const Drawing* drawing() const { return _drawing; }
    /// The entry dot i of `shown` copies out of `total` entries (the first and last always).
    static int sample_index(int i, int total);

private:
    Drawing* _drawing = nullptr;
};

} // namespace game
