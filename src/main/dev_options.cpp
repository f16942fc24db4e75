/*
 * Turns command-line arguments into a DevOptions value and, in apply, writes the chosen start into
 * the static run state. parse walks the arguments once, and an option that takes a value moves the
 * shared index past it. apply has to run before the game scene sets itself up, because Main reads
 * PagePlan and dev_start_room there. The seed, stage and story options are only stored by parse;
 * apply does not use them.
 */
#include "src/main/dev_options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/core/log.h"
#include "src/fx/camera_fx.h"
#include "src/game/boss_cutscene.h"
#include "src/game/codex.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "src/main/main.h"

namespace game {

namespace {

// The whole string has to be the number: "12x", " 12", "+12" and an empty string all give nothing,
// as does a value too large for T.
template <class T> std::optional<T> read_number(const std::string& s) {
    T v{};
    const char* end = s.data() + s.size();
    const auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc{} || p != end) return std::nullopt;
    return v;
}

void bad(const std::string& opt, const std::string& why) {
    engine::log_error("paintbook: " + opt + " " + why + "; ignored");
}

// The value after `opt` as an integer in [lo, hi]; one line and nothing when it does not read.
std::optional<int> ranged(const std::vector<std::string>& args, size_t& i, const std::string& opt, int lo,
                          int hi) {
    if (i + 1 >= args.size()) {
        bad(opt, "needs a number");
        return std::nullopt;
    }
    // Moves the caller's index, so the value is not read again as an option. It is used up even
    // when refused: "--page --escape" logs one line and sets neither.
    const std::string& v = args[++i];
    const auto n = read_number<int>(v);
    if (!n || *n < lo || *n > hi) {
        bad(opt, "wants " + std::to_string(lo) + " to " + std::to_string(hi) + ", got \"" + v + "\"");
        return std::nullopt;
    }
    return n;
}

} // namespace

bool DevOptions::stage_requested(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--stage") != args.end();
}

DevOptions DevOptions::parse(const std::vector<std::string>& args) {
    DevOptions o;
    o.stage = stage_requested(args);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--chapter") {
            // A refused value leaves the field alone, so of several `--chapter` options the last
            // valid one counts.
            if (auto n = ranged(args, i, a, 1, PagePlan::FULL_PAGES / PagePlan::PAGES_PER_CHAPTER))
                o.chapter = n;
        } else if (a == "--page") {
            if (auto n = ranged(args, i, a, 1, PagePlan::FULL_PAGES)) o.page = n;
        } else if (a == "--room") {
            // Checked against the prologue's room count only, as `--prologue` may still follow;
            // apply checks the room against the load actually chosen.
            if (auto n = ranged(args, i, a, 0, PagePlan::PROLOGUE_ROOMS - 1)) o.room = n;
        } else if (a == "--prologue") {
            o.prologue = true;
        } else if (a == "--escape") {
            o.escape = true;
        } else if (a == "--story") {
            if (i + 1 < args.size()) o.story = args[++i];
            else bad(a, "needs a scene id or all");
        } else if (a == "--story-quit") {
            o.story_quit = true;
        } else if (a == "--story-skip") {
            if (i + 1 >= args.size()) {
                bad(a, "needs a number of seconds");
                continue;
            }
            const std::string& v = args[++i];
            char* end = nullptr;
            const double t = std::strtod(v.c_str(), &end);
            // strtod also stops at the terminator for an empty string, so that is tested apart.
            // NaN fails `t >= 0.0` and infinity fails `t < 1e6`.
            if (end && *end == '\0' && !v.empty() && t >= 0.0 && t < 1e6) o.story_skip = t;
            else bad(a, "wants seconds, got \"" + v + "\"");
        } else if (a == "--seed") {
            if (i + 1 >= args.size()) {
                bad(a, "needs a number");
                continue;
            }
            const std::string& v = args[++i];
            if (auto n = read_number<std::uint64_t>(v))
                o.seed = n;
            else
                bad(a, "wants a whole number, got \"" + v + "\"");
        }
    }
    return o;
}

void DevOptions::apply() const {
    if (!starts_game()) return;
    // As a new game from the title: a clean run, save file left alone.
    RunState::reset();
    PagePlan::reset();
    CameraFx::reset();
    Codex::reset();
    BossCutscene::reset();
    // The position is written after the resets, so it lies on top of the cleared state.
    PagePlan::set_total(PagePlan::FULL_PAGES);
    int start_room = 0;
    // When several starts are given, the order is escape, prologue, page, chapter. A page brings
    // its own chapter, so `--chapter` beside it has no effect.
    if (escape) {
        PagePlan::escape = true;
        PagePlan::chapter = PagePlan::chapters_in_run();
        PagePlan::page = PagePlan::FULL_PAGES;
    } else if (prologue) {
        PagePlan::prologue = true;
        PagePlan::chapter = 1;
        PagePlan::page = 1;
    } else if (page) {
        PagePlan::page = *page;
        PagePlan::chapter = PagePlan::chapter_of(*page);
        // The page's place within its chapter, from 0: with three pages to a chapter, page 5 gives
        // (5 - 1) % 3 = 1.
        start_room = (*page - 1) % PagePlan::PAGES_PER_CHAPTER;
    } else if (chapter) {
        PagePlan::chapter = *chapter;
        PagePlan::page = PagePlan::chapter_first_page(*chapter);
    }
    if (room) start_room = *room;
    const int rooms = prologue ? PagePlan::PROLOGUE_ROOMS : PagePlan::PAGES_PER_CHAPTER;
    if (start_room >= rooms) {
        bad("--room", "is past the load's last room");
        start_room = 0;
    }
    // Main's set-up overwrites PagePlan::page with the page of the chapter's first room, so this
    // room index is what carries a later page through. The escape run has a single room and starts
    // at 0.
    Main::dev_start_room = escape ? 0 : start_room;
}

} // namespace game
