/*
 * Sends each line to the installed sink, or to stdout or stderr when the sink is empty.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
// Function-local, so it is built on first use, even when another static's constructor logs.
LogSink& sink() {
    static LogSink s;
    return s;
}
void write(std::FILE* f, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fputc('\n', f);
    std::fflush(f);
}
} // namespace

void log_line(std::string_view text) {
    if (sink()) sink()(text, false);
    else write(stdout, text);
}

void log_error(std::string_view text) {
    if (sink()) sink()(text, true);
    else write(stderr, text);
}

LogSink set_log_sink(LogSink s) { return std::exchange(sink(), std::move(s)); }

} // namespace engine
