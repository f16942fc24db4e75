#pragma once
// The run position and the page plan. A run is fifteen storybook pages in five chapters of
// three; one load of the game scene plays a chapter (three rooms, the third the boss room),
// the four-room prologue or the escape run. The run position outlives every reload of the
// game scene; plans are built afresh on every call and belong to the caller. Static only.
#include "src/game/room_plan.h"

#include <string>

namespace game {

class PagePlan {
public:
    PagePlan() = delete;

    static constexpr int FULL_PAGES = 15;
    static constexpr int PAGES_PER_CHAPTER = 3;
    static constexpr int MAX_ENEMIES = 12;
    static constexpr float MAX_BOSS_MULT = 2.2f;
    static constexpr int PROLOGUE_ROOMS = 4;

    // The run position.
    /// The page of the room the heroine is in; 0 in the prologue.
    static inline int page = 1;
    /// The chapter the game scene plays (the next load reads it).
    static inline int chapter = 1;
    /// Pages in the run, at least 1.
    static inline int total_pages = FULL_PAGES;
    static inline bool prologue = false;
    static inline bool escape = false;
    /// The next load is chapter 1 entered through the prologue's page door.
    static inline bool door_arrival = false;

    /// Page 1, chapter 1, fifteen pages, prologue and escape off; door_arrival is left alone.
    static void reset();
    /// total_pages = max(1, n).
    static void set_total(int n);
    /// The chapter of page p (p below 1 counts as 1): pages 1-3 give 1, 16 gives 6.
    static int chapter_of(int p);
    /// Chapters in the run: max(1, ceil(total_pages / 3)).
    static int chapters_in_run();
    /// The first page of chapter c, clamped to 1..15.
    static int chapter_first_page(int c);
    /// The chapter's name for 1..5, else "第 c 章".
    static std::string chapter_name(int c);
    /// 4 in the prologue, else 3.
    static int room_count();
    /// The page room i of chapter c shows: 0 in the prologue, else clamped to 1..total_pages.
    static int page_of_room(int c, int i);
    /// The plan of room i of chapter c: a prologue room (i clamped to 0..3) or plan(page_of_room(c, i)).
    static RoomPlan plan_of_room(int c, int i);
    /// The plan of page p (p below 1 counts as 1). Pages past 15 reuse the fifteenth layout
    /// with extra guards and piglets, capped at MAX_ENEMIES.
    static RoomPlan plan(int p);
    /// The plan of prologue room i (clamped to 0..3).
    static RoomPlan prologue_plan(int i);
};

} // namespace game
