#pragma once
// What enemies do to the floor of their room: a disc of red thrown, a disc washed, and the line,
// sound and shake that announce a spill. All go through the renderer under the given point, and
// do nothing where there is none.
#include <cstdio>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"
#include "src/audio/sfx.h"
#include "src/core/paint_color.h"
#include "src/fx/camera_fx.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"

namespace game::floor_work {

/// The renderer under `at` for `node`'s tree, or nullptr outside a tree or without one.
inline PaintRenderer* renderer_for(const engine::Node& node, engine::Vec2 at) {
    engine::SceneTree* t = node.tree();
    return t ? PaintUtil::renderer_at(*t, at) : nullptr;
}

/// Pure red at `at`, disc `radius`, `amount`.
inline void spill_red(const engine::Node& node, engine::Vec2 at, float radius, float amount) {
    if (PaintRenderer* r = renderer_for(node, at)) r->throw_paint(at, PaintColor::RED, radius, amount);
}

/// Washes the disc `radius` at `at` by `strength`.
inline void wash(const engine::Node& node, engine::Vec2 at, float radius, float strength) {
    if (PaintRenderer* r = renderer_for(node, at)) r->wash(at, radius, strength);
}

/// "`text` @ (x, y)" with whole-number coordinates.
inline void log_at(std::string_view text, engine::Vec2 at) {
    char where[64];
    std::snprintf(where, sizeof where, " @ (%d, %d)", static_cast<int>(at.x), static_cast<int>(at.y));
    engine::log_line(std::string(text) + where);
}

/// A spill's sound, shake (none at 0) and line.
inline void emerge(const char* sound, float shake, std::string_view text, engine::Vec2 at) {
    Sfx::play(sound);
    if (shake > 0.0f) CameraFx::shake(shake);
    log_at(text, at);
}

} // namespace game::floor_work
