/*
 * Stamps each layer from a shared counter on every entry into the tree, starting at 1.
 */
#include "engine/render/screen_layer.h"

namespace engine {
namespace {
std::uint64_t g_insertions = 0;
}

ScreenLayer::ScreenLayer(int layer_number, std::string name) : Node(std::move(name)), layer(layer_number) {}

void ScreenLayer::on_enter() { _insertion = ++g_insertions; }

} // namespace engine
