/*
 * Turns frames into lines of text and back, so that a run can be repeated. The recorder pulls a
 * frame from its inner source, writes it to a temporary file and passes it on with the delta
 * rounded as written; its destructor puts the finished file in place. Replay parses the whole text
 * into a map keyed by frame number before the loop starts, then looks up one number per call. Both
 * sides use the same event conversion and the same frame count from zero, and both compute the
 * state hash inside next_frame(), before the loop advances that frame.
 */
#include "engine/platform/recording.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/state_hash.h"

namespace engine {

using nlohmann::json;

namespace {

// Indexed by the value of InputEventKind, so the order here must match the enum's. The names are
// also what recordings store: renaming one makes older files fail to read.
constexpr const char* KIND_NAMES[] = {"key",          "mouse_button", "mouse_motion", "gamepad_button",
                                      "gamepad_axis", "touch",        "drag",         "action",
                                      "back"};

// Pads to 16 digits, so 31 becomes "000000000000001f"; with the terminator that takes 17 of the 24
// bytes.
std::string hex(std::uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

std::optional<std::uint64_t> from_hex(const json& j) {
    if (!j.is_string()) return std::nullopt;
    const std::string s = j.get<std::string>();
    // Sixteen hex digits are exactly 64 bits, so the sum below cannot overflow.
    if (s.empty() || s.size() > 16) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : s) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0) return std::nullopt;
        // Shifts the digits so far up by one place: "1f" gives 1, then 1 * 16 + 15 = 31.
        v = v * 16 + static_cast<std::uint64_t>(d);
    }
    return v;
}

json vec(Vec2 v) {
    return json::array({v.x, v.y});
}

bool read_vec(const json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

std::optional<Key> read_key(const json& j) {
    if (j.is_number_integer()) return static_cast<Key>(j.get<std::int32_t>());
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // The string must be a single byte, so "d" gives code 100 and a multi-byte UTF-8 character
        // is refused. Going through unsigned char keeps bytes above 127 from turning negative.
        if (s.size() == 1) return static_cast<Key>(static_cast<unsigned char>(s[0]));
    }
    return std::nullopt;
}

} // namespace

json event_to_json(const InputEvent& e) {
    json j;
    j["k"] = KIND_NAMES[static_cast<int>(e.kind)];
    // A new event to compare against. A field equal to its default is left out, and
    // event_from_json() starts from the same defaults, so changing a default in InputEvent changes
    // what existing recordings mean.
    const InputEvent d;
    if (e.pressed) j["p"] = true;
    if (e.echo) j["echo"] = true;
    if (e.key != d.key) j["key"] = static_cast<std::int32_t>(e.key);
    if (e.physical_key != d.physical_key) j["phys"] = static_cast<std::int32_t>(e.physical_key);
    if (e.button != d.button) j["btn"] = static_cast<std::int32_t>(e.button);
    if (e.gamepad_button != d.gamepad_button) j["pad"] = static_cast<std::int32_t>(e.gamepad_button);
    if (e.axis != d.axis) j["axis"] = static_cast<std::int32_t>(e.axis);
    if (e.axis_value != 0.0f) j["val"] = e.axis_value;
    if (e.device != 0) j["dev"] = e.device;
    if (e.finger != d.finger) j["finger"] = e.finger;
    if (e.position != Vec2{}) j["pos"] = vec(e.position);
    if (e.relative != Vec2{}) j["rel"] = vec(e.relative);
    if (e.emulated) j["emu"] = true;
    if (!e.action.empty()) j["action"] = e.action;
    if (e.strength != 0.0f) j["str"] = e.strength;
    return j;
}

std::optional<InputEvent> event_from_json(const json& j) {
    if (!j.is_object() || !j.contains("k") || !j["k"].is_string()) return std::nullopt;
    InputEvent e;
    const std::string kind = j["k"].get<std::string>();
    bool known = false;
    for (int i = 0; i < static_cast<int>(std::size(KIND_NAMES)); ++i)
        if (kind == KIND_NAMES[i]) {
            e.kind = static_cast<InputEventKind>(i);
            known = true;
        }
    if (!known) return std::nullopt;
    // These three helpers leave a missing or wrongly typed field at its default instead of
    // refusing the event. The contains() test has to come first, because operator[] on a const
    // json must not be given an absent key.
    auto flag = [&j](const char* k) { return j.contains(k) && j[k].is_boolean() && j[k].get<bool>(); };
    auto integer = [&j](const char* k, auto& out) {
        using T = std::remove_reference_t<decltype(out)>;
        if (j.contains(k) && j[k].is_number_integer()) out = static_cast<T>(j[k].get<std::int32_t>());
    };
    auto number = [&j](const char* k, float& out) {
        if (j.contains(k) && j[k].is_number()) out = j[k].get<float>();
    };
    e.pressed = flag("p");
    e.echo = flag("echo");
    if (j.contains("key")) {
        const auto k = read_key(j["key"]);
        // Keys and the vectors below are stricter than the helper fields: a value that is present
        // but unreadable rejects the whole event, which makes parse() fail with the line number.
        if (!k) return std::nullopt;
        e.key = *k;
    }
    if (j.contains("phys")) {
        const auto k = read_key(j["phys"]);
        if (!k) return std::nullopt;
        e.physical_key = *k;
    } else if (e.kind == InputEventKind::KEY) {
        // A key event that names no physical key takes its key code for both, so a hand-written
        // line can give "key" alone.
        e.physical_key = e.key;
    }
    integer("btn", e.button);
    integer("pad", e.gamepad_button);
    integer("axis", e.axis);
    number("val", e.axis_value);
    integer("dev", e.device);
    integer("finger", e.finger);
    if (j.contains("pos") && !read_vec(j["pos"], e.position)) return std::nullopt;
    if (j.contains("rel") && !read_vec(j["rel"], e.relative)) return std::nullopt;
    e.emulated = flag("emu");
    if (j.contains("action") && j["action"].is_string()) e.action = j["action"].get<std::string>();
    number("str", e.strength);
    return e;
}

// --- recording --------------------------------------------------------------------------------

RecordingFrameSource::RecordingFrameSource(std::unique_ptr<FrameSource> inner, std::string path,
                                           RecordingHeader header)
    : _inner(std::move(inner)), _path(std::move(path)), _tmp(_path + ".part") {
    // Frames go to the ".part" file during the run, so an existing recording at the final path
    // stays untouched until the destructor renames over it.
    _out.open(_tmp, std::ios::binary | std::ios::trunc);
    _ok = _out.good();
    if (!_ok) {
        log_error("recording: cannot write " + _path);
        return;
    }
    // The seed is written as text because many JSON tools read numbers as doubles, which lose
    // exactness above 2^53.
    json h{{"replay", 1},
           {"seed", std::to_string(header.seed)},
           {"options", header.options},
           {"size", json::array({header.width, header.height})},
           {"build", header.build}};
    _out << h.dump() << '\n';
}

RecordingFrameSource::~RecordingFrameSource() {
    if (!_ok) return;
    // Closing flushes the last buffered lines, so the stream must be closed before its fail state
    // is tested and before the rename. A failed write leaves the old file at the final path and
    // removes the temporary one.
    _out.close();
    std::error_code ec;
    if (!_out.fail()) std::filesystem::rename(_tmp, _path, ec);
    if (_out.fail() || ec) {
        log_error("recording: cannot write " + _path);
        std::filesystem::remove(_tmp, ec);
    }
}

Frame RecordingFrameSource::next_frame() {
    Frame f = _inner->next_frame();
    if (_ok) {
        // Adding 0.5 before the cast rounds to the nearest microsecond: 1/60 s is 16666.67, which
        // is stored as 16667.
        json line{{"f", _frame}, {"dt_us", static_cast<std::int64_t>(f.delta * 1e6 + 0.5)}};
        if (!f.events.empty()) {
            json ev = json::array();
            for (const InputEvent& e : f.events)
                ev.push_back(event_to_json(e));
            line["ev"] = std::move(ev);
        }
        // The hash is of the state the frame starts from: everything up to the frame before.
        if (_frame > 0 && _frame % HASH_EVERY == 0 && StateHash::has()) line["h"] = hex(StateHash::compute());
        _out << line.dump() << '\n';
    }
    // The replay hands the loop the rounded delta, so the recorded run takes it too.
    if (_ok) f.delta = static_cast<double>(static_cast<std::int64_t>(f.delta * 1e6 + 0.5)) / 1e6;
    ++_frame;
    return f;
}

// --- replay -----------------------------------------------------------------------------------

std::unique_ptr<ReplayFrameSource> ReplayFrameSource::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto r = parse(ss.str(), error);
    // Puts the path in front of the reason parse() has already stored, as in "run.jsonl: no
    // header".
    if (!r && error) *error = path + ": " + *error;
    return r;
}

std::unique_ptr<ReplayFrameSource> ReplayFrameSource::parse(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    auto r = std::unique_ptr<ReplayFrameSource>(new ReplayFrameSource());
    std::istringstream in(text);
    std::string raw;
    int line_no = 0;
    bool have_header = false;
    std::int64_t last = -1;
    while (std::getline(in, raw)) {
        ++line_no;
        // Blank lines are skipped but still counted, so reported line numbers match an editor's.
        if (raw.find_first_not_of(" \t\r") == std::string::npos) continue;
        // With exceptions turned off, bad JSON comes back as a discarded value, which the check
        // below turns into an error.
        const json j = json::parse(raw, nullptr, false);
        const std::string at = "line " + std::to_string(line_no);
        if (j.is_discarded() || !j.is_object()) return fail(at + " is not a JSON object");
        if (!have_header) {
            if (!j.contains("replay")) return fail("the first line is not a recording header");
            RecordingHeader& h = r->_header;
            if (j.contains("seed")) {
                const json& s = j["seed"];
                if (s.is_number_unsigned())
                    h.seed = s.get<std::uint64_t>();
                else if (s.is_string()) {
                    // stoull throws when the text has no leading number or exceeds 64 bits; the
                    // catch turns both into a normal parse failure.
                    try {
                        h.seed = std::stoull(s.get<std::string>());
                    } catch (...) {
                        return fail("the header's seed does not read");
                    }
                } else
                    return fail("the header's seed does not read");
            }
            if (j.contains("options")) {
                if (!j["options"].is_array()) return fail("the header's options are not a list");
                for (const json& o : j["options"]) {
                    if (!o.is_string()) return fail("the header's options are not texts");
                    h.options.push_back(o.get<std::string>());
                }
            }
            if (j.contains("size") && j["size"].is_array() && j["size"].size() == 2 &&
                j["size"][0].is_number_integer() && j["size"][1].is_number_integer()) {
                h.width = j["size"][0].get<int>();
                h.height = j["size"][1].get<int>();
            }
            if (j.contains("build") && j["build"].is_string()) h.build = j["build"].get<std::string>();
            have_header = true;
            continue;
        }
        if (!j.contains("f") || !j["f"].is_number_integer()) return fail(at + " has no frame number");
        const std::int64_t f = j["f"].get<std::int64_t>();
        // Starting from -1 admits frame 0 and refuses negative numbers; after that a repeated or
        // lower number fails. Gaps are allowed.
        if (f <= last) return fail(at + ": frames must rise");
        last = f;
        Line l;
        if (j.contains("dt_us")) {
            if (!j["dt_us"].is_number_integer() || j["dt_us"].get<std::int64_t>() < 0 ||
                j["dt_us"].get<std::int64_t>() > 1000000)
                return fail(at + ": dt_us wants 0 to 1000000");
            l.dt_us = j["dt_us"].get<std::int64_t>();
        }
        if (j.contains("ev")) {
            if (!j["ev"].is_array()) return fail(at + ": ev is not a list");
            for (const json& e : j["ev"]) {
                auto ev = event_from_json(e);
                if (!ev) return fail(at + ": an event does not read");
                l.events.push_back(std::move(*ev));
            }
        }
        if (j.contains("h")) {
            l.hash = from_hex(j["h"]);
            if (!l.hash) return fail(at + ": the hash does not read");
        }
        r->_lines[f] = std::move(l);
    }
    if (!have_header) return fail("no header");
    // Counts skipped frames too: lines for frames 0 and 120 give 121. A file with just a header
    // gives 0, so the replay ends on its first call.
    r->_count = last + 1;
    return r;
}

Frame ReplayFrameSource::next_frame() {
    Frame f;
    // The delta for frames the file skips, and for every call after the end, when the loop goes on
    // without recorded input.
    f.delta = static_cast<double>(STEP_US) / 1e6;
    if (_ended) return f;
    if (_frame >= _count) {
        // Set before the callback runs, so on_end is not called a second time by later frames.
        _ended = true;
        if (on_end) on_end(-1);
        return f;
    }
    const auto it = _lines.find(_frame);
    if (it != _lines.end()) {
        const Line& l = it->second;
        f.delta = static_cast<double>(l.dt_us) / 1e6;
        f.events = l.events;
        // Compares the state before this frame's events are applied, the same moment the recorder
        // hashed. On a mismatch the replay stops here and drops the frame's events, though the
        // frame keeps its recorded delta.
        if (l.hash && StateHash::has() && StateHash::compute() != *l.hash) {
            _ended = true;
            if (on_end) on_end(_frame);
            f.events.clear();
            return f;
        }
    }
    ++_frame;
    return f;
}

} // namespace engine
