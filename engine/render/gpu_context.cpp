/*
 * Numbers GL contexts from a counter that end() doesn't reset, so a later context never matches an
 * earlier one's objects.
 */
#include "engine/render/gpu_context.h"

namespace engine {
namespace {
std::uint64_t g_counter = 0;
std::uint64_t g_current = 0;
} // namespace

bool GpuContext::is_ready() { return g_current != 0; }
std::uint64_t GpuContext::generation() { return g_current; }
void GpuContext::begin() { g_current = ++g_counter; }
void GpuContext::end() { g_current = 0; }

} // namespace engine
