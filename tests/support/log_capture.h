#pragma once
// Captures engine log lines (log_line / log_error) for as long as it lives.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace test_support {

class LogCapture {
public:
    struct Line {
        std::string text;
        bool is_error;
    };

    /// Installs itself as the log sink; the previous sink comes back on destruction.
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every captured line, in order.
    const std::vector<Line>& lines() const { return _lines; }
    /// Only the lines written with log_error.
    std::vector<std::string> errors() const;
    /// Only the lines written with log_line.
    std::vector<std::string> infos() const;
    /// Number of captured lines containing `part`.
    size_t count_containing(std::string_view part) const;
    bool contains(std::string_view part) const { return count_containing(part) > 0; }
    void clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    engine::LogSink _previous;
};

} // namespace test_support
