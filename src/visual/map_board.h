#pragma once
// The chapter map's board: the page frame, the marching dotted paths between the regions, the
// rings (the hovered one filled and inked, the others dashed) and the escape corridor's void
// band, drawn under the region pictures. It reads the map's draw state each frame and asks for
// a new picture only when the hover changed or the dots marched half a pixel.
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"

#include <cstdint>

namespace game {

class ChapterMap;

class MapBoard : public engine::PlacedNode {
public:
    static constexpr engine::Color FRAME{0.35f, 0.27f, 0.18f, 1.0f};
    static constexpr float FRAME_ALPHA[3] = {0.10f, 0.07f, 0.04f};
    static constexpr engine::Vec2 FRAME_INSET[3] = {{18.0f, 14.0f}, {25.0f, 21.0f}, {32.0f, 28.0f}};
    static constexpr float FRAME_W = 4.0f;
    static constexpr engine::Color DOT{0.3f, 0.25f, 0.2f, 1.0f};
    static constexpr float PATH_INSET = 104.0f;
    static constexpr engine::Color HOVER_FILL{0.98f, 0.94f, 0.82f, 0.35f};
    static constexpr engine::Color HOVER_LINE{0.24f, 0.19f, 0.15f, 0.9f};
    static constexpr engine::Color DASH{0.3f, 0.25f, 0.2f, 0.55f};
    static constexpr int DASH_SECTORS = 26;
    static constexpr engine::Color VOID_FILL{0.15f, 0.11f, 0.21f, 0.94f};
    static constexpr engine::Color VOID_CREST{0.74f, 0.62f, 0.94f, 0.95f};
    static constexpr int CREST_POINTS = 25;

    explicit MapBoard(ChapterMap* map = nullptr);

    ChapterMap* map = nullptr;

    /// Asks for a new picture at the next update.
    void request_redraw() { _dirty = true; }
    /// Pictures made since the board was built (a test and benchmark probe).
    std::uint64_t redraws() const { return _redraws; }

    /// The dot positions along the path from region i to i + 1 at a marching phase (map pixels).
    static int path_dots(int i, float phase, engine::Vec2* out, int max_out);

    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    bool _dirty = true;
    int _last_hover = -2;
    float _last_ant = -1.0f;
    std::uint64_t _redraws = 0;
};

} // namespace game
