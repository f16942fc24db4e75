#pragma once
// What the game camera reads from the escape run every frame: where to look, how close to
// zoom and how far the void trails the heroine.
#include "engine/math/vec2.h"

namespace game {

class EscapeCamera {
public:
    virtual ~EscapeCamera() = default;
    /// Where the camera should look.
    virtual engine::Vec2 cam_target() const = 0;
    /// 1, plus a little with her speed and as the void nears.
    virtual float cam_zoom() const = 0;
    /// Her x minus the void's x (9999 without a heroine).
    virtual float gap() const = 0;
};

} // namespace game
