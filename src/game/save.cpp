/*
 * Moves progress between the save file and the static state of the page plan, run state, codex and
 * boss cutscenes. Reading parses the file, checks its version and copies the usable keys into a
 * fresh object, so callers see either a checked save or an empty object, which stands for missing,
 * cleared and rejected alike. The writing methods build a whole text and end in write. When saving
 * is inert, reads come back empty and writes report success without touching the disk.
 */
#include "src/game/save.h"

#include "engine/core/log.h"
#include "engine/platform/app.h"
#include "engine/platform/user_files.h"
#include "src/game/boss_cutscene.h"
#include "src/game/codex.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace game {
namespace {

using nlohmann::json;

// An empty string means no override, so path falls back to the user file.
std::string g_path_override;
std::optional<bool> g_inert_override;
// Filled by the first is_inert call that has no override, then kept, so the arguments are scanned
// once.
std::optional<bool> g_inert_from_args;
// Hashes of (path, content) pairs whose problems were already logged: a damaged file is
// reported once, not every time the title screen looks at it.
std::set<std::size_t> g_reported;

// A JSON number as an int: truncated toward zero and held inside the int range. Anything but
// a number is no int.
std::optional<int> to_int(const json& v) {
    // Must come before the signed test, which also accepts unsigned values: a number beyond the
    // signed 64-bit range would otherwise be converted wrongly. 3000000000 becomes INT_MAX.
    if (v.is_number_unsigned())
        return static_cast<int>(std::min<std::uint64_t>(v.get<std::uint64_t>(), INT_MAX));
    if (v.is_number_integer())
        return static_cast<int>(std::clamp<std::int64_t>(v.get<std::int64_t>(), INT_MIN, INT_MAX));
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isnan(d)) return std::nullopt;
        // Clamping happens while the value is still a double, because casting one outside the int
        // range is undefined. 2.9 gives 2 and -2.9 gives -2.
        return static_cast<int>(
            std::clamp(std::trunc(d), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    }
    return std::nullopt;
}

std::string brief(const json& v) {
    // The replace handler substitutes invalid UTF-8, where the default one would throw while a
    // damaged file is being described.
    std::string s = v.dump(-1, ' ', false, json::error_handler_t::replace);
    constexpr std::size_t LIMIT = 40;
    if (s.size() > LIMIT) {
        s.resize(LIMIT);
        // Do not cut a UTF-8 sequence in half.
        while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80)
            s.pop_back();
        // Removes the lead byte left by the loop. If bytes 39 and 40 begin a three-byte character,
        // both go and 38 bytes remain; a complete multibyte character at the cut is dropped too.
        if (!s.empty() && (static_cast<unsigned char>(s.back()) & 0x80)) s.pop_back();
        s += "…";
    }
    return s;
}

// Keeps the entries of a list of ids that pass `known`, each once; what it drops goes to `problems`.
json clean_ids(const json& raw, std::string_view key, const std::function<bool(const std::string&)>& known,
               std::vector<std::string>& problems) {
    json out = json::array();
    std::string dropped;
    int dropped_count = 0;
    for (const json& entry : raw) {
        // The string test comes first because get would throw on another type. Of repeated ids the
        // first stays, which preserves the list order.
        const bool ok = entry.is_string() && known(entry.get<std::string>()) &&
                        std::find(out.begin(), out.end(), entry) == out.end();
        if (ok) {
            out.push_back(entry);
            continue;
        }
        // Only the first six dropped entries are quoted, which bounds the log line; the count
        // covers them all.
        if (dropped_count < 6) dropped += (dropped.empty() ? "" : ", ") + brief(entry);
        ++dropped_count;
    }
    if (dropped_count > 0) {
        std::string line = std::string(key) + " 丢弃 " + std::to_string(dropped_count) + " 项：" + dropped;
        if (dropped_count > 6) line += ", …";
        problems.push_back(std::move(line));
    }
    return out;
}

// The checked copy of a parsed object whose version is 1. A key of the wrong type is left out,
// as if absent; numbers become ints in their allowed ranges.
json clean(const json& raw, std::vector<std::string>& problems) {
    json out = json::object();
    // Set before anything is checked, so an accepted save is never empty even if all its other
    // keys are rejected. has_save and restore rely on that to tell it from no save.
    out["version"] = Save::VERSION;
    auto wrong_type = [&](std::string_view key) {
        problems.push_back(std::string(key) + " 类型不对，按缺省处理");
    };

    // Read before the page, whose upper bound it is: total 10 with page 40 gives page 10. Without
    // a usable total the bound is FULL_PAGES.
    std::optional<int> total;
    if (raw.contains("total")) {
        if ((total = to_int(raw["total"])))
            total = std::clamp(*total, 1, Save::MAX_TOTAL);
        else
            wrong_type("total");
    }
    if (total) out["total"] = *total;
    if (raw.contains("page")) {
        if (std::optional<int> page = to_int(raw["page"]))
            out["page"] = std::clamp(*page, 1, total.value_or(PagePlan::FULL_PAGES));
        else
            wrong_type("page");
    }
    if (raw.contains("chain")) {
        if (std::optional<int> chain = to_int(raw["chain"]))
            out["chain"] = *chain;
        else
            wrong_type("chain");
    }

    struct IdList {
        std::string_view key;
        std::function<bool(const std::string&)> known;
    };
    // Each list is checked against the class that later receives it, so restore passes on only ids
    // those classes recognise.
    const IdList lists[] = {
        {"owned", [](const std::string& id) { return RunState::is_kind(id); }},
        {"codex", [](const std::string& id) { return Codex::find(id) != nullptr; }},
        {"cutscenes", [](const std::string& id) { return BossCutscene::is_id(id); }},
    };
    for (const IdList& list : lists) {
        const std::string key(list.key);
        // Indexing a const object with an absent key is undefined in this JSON library, so
        // presence is tested before each access.
        if (!raw.contains(key)) continue;
        if (raw[key].is_array())
            out[key] = clean_ids(raw[key], list.key, list.known, problems);
        else
            wrong_type(list.key);
    }

    for (const char* key : {"facet", "first_clear"}) {
        if (!raw.contains(key)) continue;
        // Only a real JSON boolean counts; 1 or "true" is treated as the wrong type.
        if (raw[key].is_boolean())
            out[key] = raw[key].get<bool>();
        else
            wrong_type(key);
    }
    return out;
}

void report(const std::string& path, const std::string& content, const std::vector<std::string>& problems) {
    if (problems.empty()) return;
    // The zero byte separates the two parts, so path "ab" with content "c" does not hash the same
    // text as "a" with "bc". Changed content gives a new key and is reported again.
    const std::size_t key = std::hash<std::string>{}(path + '\0' + content);
    if (!g_reported.insert(key).second) return;
    for (const std::string& problem : problems)
        engine::log_error("存档有误：" + path + "：" + problem);
}

// Expects an object that went through clean: the key is absent or holds an array of strings, and
// get would throw on anything else. An absent key gives an empty list.
std::vector<std::string> strings_of(const json& o, const char* key) {
    std::vector<std::string> out;
    if (o.contains(key))
        for (const json& v : o[key])
            out.push_back(v.get<std::string>());
    return out;
}

} // namespace

std::string Save::path() {
    if (!g_path_override.empty()) return g_path_override;
    return engine::user_file_path(FILE_NAME);
}

bool Save::is_inert() {
    // A test override wins over the command line and leaves the cached answer untouched.
    if (g_inert_override) return *g_inert_override;
    if (!g_inert_from_args) {
        const std::vector<std::string>& args = engine::App::args();
        g_inert_from_args = std::find(args.begin(), args.end(), "--script") != args.end();
    }
    return *g_inert_from_args;
}

void Save::set_path_for_test(std::string p) {
    g_path_override = std::move(p);
}

void Save::set_inert_for_test(std::optional<bool> inert) {
    g_inert_override = inert;
}

void Save::forget_reports_for_test() {
    g_reported.clear();
}

json Save::read() {
    if (is_inert()) return json::object();
    const std::string file = path();
    if (file.empty()) return json::object();
    const std::optional<std::string> text = engine::read_file(file);
    if (!text) return json::object(); // missing is silent; an unreadable file was logged by the reader

    std::vector<std::string> problems;
    json out = json::object();
    // Size is checked before parsing, so an oversized file costs no parse.
    if (text->size() > MAX_BYTES) {
        problems.push_back("文件超过 64 KiB，不当作存档");
    } else {
        // The false argument makes a syntax error yield a discarded value instead of an exception.
        // The version is then compared as a double, so 1 and 1.0 pass while 1.5 and "1" do not.
        const json raw = json::parse(*text, nullptr, false);
        if (raw.is_discarded())
            problems.push_back("不是完整的 JSON，不当作存档");
        else if (!raw.is_object())
            problems.push_back("不是 JSON 对象，不当作存档");
        else if (raw.empty())
            ; // a cleared save
        else if (!raw.contains("version") || !raw["version"].is_number() ||
                 raw["version"].get<double>() != VERSION)
            problems.push_back("version 不是 1，不当作存档");
        else
            out = clean(raw, problems);
    }
    report(file, *text, problems);
    return out;
}

bool Save::has_save() {
    return !read().empty();
}

// When there is no usable save it returns before changing any state. Otherwise absent keys take
// defaults, so lists left from an earlier run are replaced even when the file lacks them.
bool Save::restore() {
    const json saved = read();
    if (saved.empty()) return false;

    // The total goes in first because the next line limits the page by total_pages.
    PagePlan::set_total(saved.value("total", PagePlan::FULL_PAGES));
    PagePlan::page = std::clamp(saved.value("page", 1), 1, PagePlan::total_pages);
    // The chapter is not stored but derived, so it has to follow the page assignment.
    PagePlan::chapter = PagePlan::chapter_of(PagePlan::page);
    PagePlan::prologue = false;
    PagePlan::escape = false;

    RunState::restore_owned(strings_of(saved, "owned"));
    Codex::restore(strings_of(saved, "codex"), saved.value("facet", false));
    BossCutscene::restore(strings_of(saved, "cutscenes"));
    return true;
}

bool Save::store(int max_chain) {
    if (is_inert()) return true;
    // The ordered type writes keys in the order they are set here; plain json would sort them by
    // name.
    nlohmann::ordered_json o;
    o["version"] = VERSION;
    o["page"] = PagePlan::page;
    o["total"] = PagePlan::total_pages;
    o["owned"] = RunState::owned();
    o["codex"] = Codex::seen();
    o["chain"] = max_chain;
    o["cutscenes"] = BossCutscene::seen();
    o["facet"] = Codex::facet_seen();
    return write(o.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

bool Save::clear() {
    if (is_inert()) return true;
    // An empty object is what read accepts silently as a cleared save; empty text would be
    // reported as broken JSON.
    return write("{}");
}

bool Save::first_clear() {
    return read().value("first_clear", false);
}

bool Save::mark_first_clear() {
    if (is_inert()) return true;
    // Starts from the checked copy, so keys that clean left out disappear from the file with this
    // write.
    json o = read();
    // With nothing to build on, a minimal save is made; it needs the version, or the next read
    // would reject it and lose the flag.
    if (o.empty()) o = {{"version", VERSION}, {"page", 1}, {"total", PagePlan::total_pages}};
    o["first_clear"] = true;
    return write(o.dump(-1, ' ', false, json::error_handler_t::replace));
}

bool Save::write(const std::string& text) {
    const std::string file = path();
    // An empty path counts as a failed write; the log then names the bare file name instead.
    if (!file.empty() && engine::write_file_atomic(file, text)) return true;
    engine::log_error(std::string(WRITE_ERROR) + (file.empty() ? std::string(FILE_NAME) : file));
    return false;
}

} // namespace game
