#pragma once
// Whether a GL context is current, and which one: GL objects remember the context they were
// made in, so one freed after its context is gone does nothing.
#include <cstdint>

namespace engine {

class GpuContext {
public:
    GpuContext() = delete;
    /// True between begin() and end(): GL calls are allowed.
    static bool is_ready();
    /// Identifies the current context; 0 when none is current. A new context gets a new number.
    static std::uint64_t generation();
    /// Marks a freshly made, current GL 3.3 context as usable (loads nothing; cheap).
    static void begin();
    /// Marks the context as gone: GL objects made in it become inert.
    static void end();
    /// True when `gen` names the context that is current now.
    static bool owns(std::uint64_t gen) { return gen != 0 && gen == generation(); }
};

} // namespace engine
