/*
 * Formats the game's trace lines and logs them. event asks enabled() on each call, where a forced
 * setting outranks the command line; pending logs whether or not the trace is on.
 */
#include "src/main/game_trace.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/app.h"

namespace game {

namespace {
// Built on first use and kept for the process. The transparent comparison lets pending look up a
// string_view without making a string.
std::set<std::string, std::less<>>& pending_seen() {
    static std::set<std::string, std::less<>> seen;
    return seen;
}
} // namespace

bool GameTrace::enabled() {
    if (_forced >= 0) return _forced == 1;
    const auto& args = engine::App::args();
    return std::find(args.begin(), args.end(), "--trace") != args.end();
}

void GameTrace::force(bool on) {
    _forced = on ? 1 : 0;
}
void GameTrace::reset_forced() {
    _forced = -1;
}

std::string GameTrace::line(std::string_view name, std::initializer_list<Field> fields) {
    std::string s = "[GAME] ";
    s += name;
    for (const Field& f : fields) {
        s += ' ';
        s += f.first;
        s += '=';
        // Values go in unquoted, so a space inside one reads like a field break.
        s += f.second;
    }
    return s;
}

void GameTrace::event(std::string_view name, std::initializer_list<Field> fields) {
    if (enabled()) engine::log_line(line(name, fields));
}

void GameTrace::pending(std::string_view name) {
    auto& seen = pending_seen();
    if (seen.count(name)) return;
    seen.emplace(name);
    engine::log_line("[GAME] pending " + std::string(name));
}

void GameTrace::reset_pending() {
    pending_seen().clear();
}

} // namespace game
