#pragma once
// Programmer errors: ENGINE_ASSERT(cond, msg) logs the place and aborts; on in debug and
// RelWithDebInfo builds, compiled out in Release (NDEBUG without ENGINE_FORCE_ASSERTS).
#include <string_view>

namespace engine::detail {
/// Reports a failed assertion on stderr and aborts.
[[noreturn]] void assert_failed(const char* expr, std::string_view msg, const char* file, int line);
} // namespace engine::detail

#if !defined(NDEBUG) || defined(ENGINE_FORCE_ASSERTS)
#define ENGINE_ASSERT(cond, msg)                                                        \
    do {                                                                                \
        if (!(cond)) ::engine::detail::assert_failed(#cond, (msg), __FILE__, __LINE__); \
    } while (false)
#else
#define ENGINE_ASSERT(cond, msg) \
    do {                         \
        (void)sizeof(cond);      \
    } while (false)
#endif
