/*
 * Logs the failed expression with its message and place through log_error, so an installed sink
 * sees it, then aborts.
 */
#include "engine/core/assert.h"

#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace engine::detail {

void assert_failed(const char* expr, std::string_view msg, const char* file, int line) {
    log_error(std::string("assertion failed: ") + expr + " (" + std::string(msg) + ") at " + file + ":" +
              std::to_string(line));
    std::abort();
}

} // namespace engine::detail
