#pragma once
// The developer trace of the game scene: with `--trace` on the command line, one line per
// event, "[GAME] event key=value ...", to standard output. Everything the scene reports goes
// through here so the lines keep one shape.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class GameTrace {
public:
    GameTrace() = delete;
    using Field = std::pair<std::string_view, std::string>;

    /// True when the process runs with `--trace` (or a test switched it on).
    static bool enabled();
    /// Forces the trace on or off (tests); `reset_forced` returns to the command line.
    static void force(bool on);
    static void reset_forced();
    /// The line an event makes: "[GAME] name k=v k=v".
    static std::string line(std::string_view name, std::initializer_list<Field> fields);
    /// Writes the event's line when the trace is on.
    static void event(std::string_view name, std::initializer_list<Field> fields = {});
    /// Writes "[GAME] pending NAME" for a step not built yet, once per name for the process.
    static void pending(std::string_view name);
    /// Forgets which pending names were reported (tests).
    static void reset_pending();

private:
    static inline int _forced = -1;
};

} // namespace game
