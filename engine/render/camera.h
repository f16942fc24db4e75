#pragma once
// The world's camera: the view is centred on its global position plus `offset`, magnified by `zoom`
// (the view's half-size is the viewport size / (2 × zoom)).
#include "engine/render/placed_node.h"

namespace engine {

class Camera : public PlacedNode {
public:
    explicit Camera(std::string name = "Camera");

    Vec2 offset;              ///< px added to the position (shakes and nudges)
    Vec2 zoom{1.0f, 1.0f};    ///< magnification: 2 shows half as much

    /// Makes this the camera the world is drawn through (in its tree).
    void activate();
    /// True when this is the current camera of its tree.
    bool is_current() const;
    /// World point at the middle of the view.
    Vec2 view_center() const { return global_position() + offset; }

    void on_enter() override;
    void on_exit() override;
};

} // namespace engine
