#pragma once
// The developer's way into the game scene without the title: `--chapter N`, `--page P`,
// `--room I`, `--prologue` and `--escape` set the run position as the title's choices would
// (the save file untouched), `--seed N` seeds every generator that would seed at random.
// A value that does not read gets one line and is ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct DevOptions {
    std::optional<int> chapter;
    std::optional<int> page;
    std::optional<int> room;
    bool prologue = false;
    bool escape = false;
    std::optional<std::uint64_t> seed;
    /// `--stage`: the sandbox plays its paper stage (puppets, pages, numerals) beside the heroine.
    bool stage = false;
    /// `--story ID|all`: the sandbox plays that storybook scene, or every one, as the game would.
    std::optional<std::string> story;
    /// `--story-skip T`: the sandbox presses Esc T s into each scene it plays.
    std::optional<double> story_skip;
    /// `--story-quit`: the program ends once the sandbox has played its scenes (scripted checks).
    bool story_quit = false;

    /// True when any option asks for the game scene rather than the title.
    bool starts_game() const { return chapter || page || room || prologue || escape; }

    /// True when the arguments hold `--stage`.
    static bool stage_requested(const std::vector<std::string>& args);
    /// Reads the options from the user arguments; other arguments are left alone.
    static DevOptions parse(const std::vector<std::string>& args);
    /// Sets the run position (relics, camera effects, codex and seen-list cleared) for the chosen
    /// start and the game scene's start room; without a start option it changes nothing.
    void apply() const;
};

} // namespace game
