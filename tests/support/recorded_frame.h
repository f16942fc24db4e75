#pragma once
// Reading what a tree draws, without GL: the frame recorder's command lists, by item and in order.
#include "engine/core/scene_tree.h"
#include "engine/render/frame_recorder.h"

#include <string>
#include <vector>

namespace test_support {

/// Records `tree` as the renderer would (1 px per view unit) into `recorder` and returns it.
const engine::FrameRecorder& record(engine::SceneTree& tree, engine::FrameRecorder& recorder);
/// Names of the items that drew, in drawing order over all passes, each once at its first command.
std::vector<std::string> draw_sequence(const engine::FrameRecorder& recorder);
/// Every command drawn by the item named `name`.
std::vector<const engine::DrawCommand*> commands_of(const engine::FrameRecorder& recorder, const std::string& name);

} // namespace test_support
