#pragma once
// Console logging. Game log lines carry a bracketed tag ("[涌现] ...").
#include <functional>
#include <string_view>

namespace engine {

/// Writes one UTF-8 line to stdout and flushes it.
void log_line(std::string_view text);
/// Writes one UTF-8 line to stderr.
void log_error(std::string_view text);

/// Receives every log line instead of the console while installed (tests). `is_error` tells stderr lines.
using LogSink = std::function<void(std::string_view text, bool is_error)>;
/// Installs a sink (an empty function restores the console); returns the previous sink.
LogSink set_log_sink(LogSink sink);

} // namespace engine
