#pragma once
// The storybook cutscene player of the intro, the boss scenes and the victory scenes. For now
// it holds the run-wide seen-list: the ids of the cutscenes already shown, which decides
// whether a boss scene plays and whether a new run starts with the prologue. The list is
// static, lives for the whole process and survives scene reloads.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class BossCutscene {
public:
    /// Chapter 0 is the run's opening scene; 1 to 5 the chapters' boss scenes.
    static constexpr int LAST_CHAPTER = 5;

    /// The ids of the cutscenes shown so far, each once, in the order first marked.
    static const std::vector<std::string>& seen() { return _seen; }
    /// The id of a chapter's scene: "intro" for 0, "c1".."c5"; chapter 1's for any other number.
    static std::string_view id_of(int chapter);
    /// Whether text is the id of one of the scenes.
    static bool is_id(std::string_view id);
    /// Whether the chapter's scene was shown.
    static bool has(int chapter);
    /// Records the chapter's scene as shown; false when it was already.
    static bool mark(int chapter);
    /// Whether the chapter has a victory scene (1 to 5). Victory scenes are never marked.
    static bool has_victory(int chapter);
    /// Replaces the list from a save file: the known ids of `ids`, in order, each once.
    static void restore(const std::vector<std::string>& ids);
    /// Empties the list.
    static void reset();

private:
    static inline std::vector<std::string> _seen;
};

} // namespace game
