#pragma once
// Recording and replaying a run. A recording is JSON lines: first a header (seed, user options,
// visible size, build), then one line per frame with its delta in microseconds and its input
// events, and on every 60th frame the game's state hash (see StateHash). A replay hands the
// recorded frames to the loop in place of live input and checks each recorded hash; frames a
// file skips count as 1/60 s without input, so a hand-written sparse file is a route.
#include "engine/platform/frame_source.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct RecordingHeader {
    std::uint64_t seed = 0;
    std::vector<std::string> options; ///< the user arguments the run was started with
    int width = 1280;                 ///< visible size
    int height = 720;
    std::string build;
};

/// An input event as one JSON object (only the fields that differ from a new event).
nlohmann::json event_to_json(const InputEvent& e);
/// The event a JSON object describes; nullopt when it does not describe one. A key may be given
/// by its code or as a one-character string ("d").
std::optional<InputEvent> event_from_json(const nlohmann::json& j);

/// Passes another source's frames through and writes them to a file, which replaces `path`
/// atomically when the recorder goes (the loop's end).
class RecordingFrameSource : public FrameSource {
public:
    static constexpr int HASH_EVERY = 60;

    RecordingFrameSource(std::unique_ptr<FrameSource> inner, std::string path, RecordingHeader header);
    ~RecordingFrameSource() override;
    Frame next_frame() override;
    /// False when the file could not be opened (the run goes on unrecorded).
    bool ok() const { return _ok; }

private:
    std::unique_ptr<FrameSource> _inner;
    std::string _path;
    std::string _tmp;
    std::ofstream _out;
    bool _ok = false;
    std::int64_t _frame = 0;
};

/// Hands a recording's frames to the loop and checks its hashes.
class ReplayFrameSource : public FrameSource {
public:
    static constexpr std::int64_t STEP_US = 16667;

    /// Reads a recording; nullptr and a reason in `error` when it cannot be read.
    static std::unique_ptr<ReplayFrameSource> load(const std::string& path, std::string* error);
    /// Reads a recording from text (tests); nullptr and a reason in `error` on failure.
    static std::unique_ptr<ReplayFrameSource> parse(const std::string& text, std::string* error);

    const RecordingHeader& header() const { return _header; }
    /// Called once when the replay ends: -1 when every hash matched, else the first frame whose hash
    /// differed.
    std::function<void(std::int64_t diverged_at)> on_end;
    /// Number of frames the replay runs (one past the last frame the file names).
    std::int64_t frame_count() const { return _count; }

    Frame next_frame() override;

private:
    struct Line {
        std::int64_t dt_us = STEP_US;
        std::vector<InputEvent> events;
        std::optional<std::uint64_t> hash;
    };
    RecordingHeader _header;
    std::map<std::int64_t, Line> _lines;
    std::int64_t _count = 0;
    std::int64_t _frame = 0;
    bool _ended = false;
};

} // namespace engine
