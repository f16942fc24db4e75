/*
 * Records a tree's drawing into command lists and reads them back by item, walking the passes and
 * their commands in order.
 */
#include "tests/support/recorded_frame.h"

#include "engine/render/drawable.h"
#include "engine/render/viewport.h"

#include <algorithm>

namespace test_support {

const engine::FrameRecorder& record(engine::SceneTree& tree, engine::FrameRecorder& recorder) {
    recorder.record(tree, tree.service<engine::Viewport>(), 1.0f);
    return recorder;
}

std::vector<std::string> draw_sequence(const engine::FrameRecorder& recorder) {
    std::vector<std::string> out;
    std::vector<const engine::Drawable*> seen;
    for (const auto& pass : recorder.passes())
        for (const engine::DrawCommand& c : pass->canvas.commands()) {
            // Items are told apart by address, so two items with the same name are both listed.
            // Commands without an item are skipped.
            if (!c.item || std::find(seen.begin(), seen.end(), c.item) != seen.end()) continue;
            seen.push_back(c.item);
            out.push_back(c.item->name());
        }
    return out;
}

// The pointers lead into the recorder's own command lists, so use them before it is recorded into
// again or destroyed.
std::vector<const engine::DrawCommand*> commands_of(const engine::FrameRecorder& recorder, const std::string& name) {
    std::vector<const engine::DrawCommand*> out;
    for (const auto& pass : recorder.passes())
        for (const engine::DrawCommand& c : pass->canvas.commands())
            if (c.item && c.item->name() == name) out.push_back(&c);
    return out;
}

} // namespace test_support
