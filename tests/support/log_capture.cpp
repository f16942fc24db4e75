/*
 * Swaps the engine's log sink for one that stores each line with its error flag, and filters that
 * store on request.
 */
#include "tests/support/log_capture.h"

namespace test_support {

LogCapture::LogCapture() {
    _previous = engine::set_log_sink(
        [this](std::string_view text, bool is_error) { _lines.push_back({std::string(text), is_error}); });
}

// The sink holds this, so it is replaced here while _lines still exists. Nested captures must end
// in reverse order to restore the right sink.
LogCapture::~LogCapture() { engine::set_log_sink(std::move(_previous)); }

std::vector<std::string> LogCapture::errors() const {
    std::vector<std::string> out;
    for (const auto& l : _lines)
        if (l.is_error) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogCapture::infos() const {
    std::vector<std::string> out;
    for (const auto& l : _lines)
        if (!l.is_error) out.push_back(l.text);
    return out;
}

size_t LogCapture::count_containing(std::string_view part) const {
    size_t n = 0;
    for (const auto& l : _lines)
        if (l.text.find(part) != std::string::npos) ++n;
    return n;
}

} // namespace test_support
