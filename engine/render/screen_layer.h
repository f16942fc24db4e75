#pragma once
// A screen-space layer: its subtree draws in viewport coordinates, unmoved by the camera, above
// the world. Layers draw in order of `layer`, then of when they entered the tree.
#include "engine/core/node.h"
#include "engine/math/vec2.h"

namespace engine {

class ScreenLayer : public Node {
public:
    explicit ScreenLayer(int layer_number = 1, std::string name = "ScreenLayer");

    int layer = 1;        ///< stacking number; higher draws later
    Vec2 offset;          ///< moves the whole layer, px
    bool visible = true;  ///< a hidden layer draws nothing

    void on_enter() override;
    /// Orders layers of the same number: when the layer entered the tree.
    std::uint64_t insertion() const { return _insertion; }

private:
    std::uint64_t _insertion = 0;
};

} // namespace engine
