#pragma once
// Walks the tree once a frame and records what every visible item draws: the world (through the
// camera) into one canvas, each screen layer into its own, in drawing order. GL-free, so tests
// read the very lists the renderer draws.
#include "engine/math/affine2.h"
#include "engine/render/canvas.h"

#include <memory>
#include <vector>

namespace engine {

class Node;
class SceneTree;
class ScreenLayer;
class Viewport;

/// One pass of a frame: the world (layer 0, is_world) or one screen layer.
struct RecordedPass {
    int layer = 0;
    bool is_world = false;
    const ScreenLayer* screen_layer = nullptr;
    Canvas canvas;
};

class FrameRecorder {
public:
    /// Records the whole tree; `to_pixels` maps view units to target pixels (the viewport's scale). Passes are
    /// in drawing order: the world first, then the screen layers by (layer, insertion).
    void record(SceneTree& tree, const Viewport& viewport, float to_pixels = 1.0f);
    const std::vector<std::unique_ptr<RecordedPass>>& passes() const { return _passes; }
    /// The world pass (always present after record()).
    const RecordedPass& world() const { return *_passes.front(); }
    /// Items that drew last frame (commands counted).
    std::size_t command_count() const;

private:
    struct Entry {
        class Drawable* item;
        Affine2 transform;
        Color modulate;
        int order;
        std::uint32_t sequence;
    };
    void collect(Node* node, const Affine2& xf, Color mod, int z, std::vector<Entry>& out,
                 std::vector<ScreenLayer*>* layers);
    void draw_entries(std::vector<Entry>& entries, const Affine2& base, RecordedPass& pass);

    std::vector<std::unique_ptr<RecordedPass>> _passes;
    std::vector<Entry> _entries;
    std::uint32_t _sequence = 0;
};

} // namespace engine
