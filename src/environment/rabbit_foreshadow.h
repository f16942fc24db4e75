#pragma once
// The record of the chapters in which the White Rabbit has already dashed across the first
// room since the program started. This is the record only; the dash itself comes with the
// rabbit. Static only: it outlives every scene.
#include <set>

namespace game {

class RabbitForeshadow {
public:
    RabbitForeshadow() = delete;
    static constexpr int FIRST_CHAPTER = 2;
    static constexpr int LAST_CHAPTER = 5;

    /// True for chapters 2 to 5 whose dash has not been shown yet.
    static bool should_run(int chapter);
    /// Notes that the chapter's dash has been shown.
    static void mark_shown(int chapter);
    /// Whether the chapter's dash has been shown.
    static bool was_shown(int chapter) { return _shown.count(chapter) > 0; }
    /// Forgets every dash shown (the escape start).
    static void reset_all() { _shown.clear(); }

private:
    static inline std::set<int> _shown;
};

} // namespace game
