/*
 * Checks how a run is written to a JSON file and read back into PagePlan, RunState, Codex and
 * BossCutscene. Each test works on a real file in a folder of its own, mostly by putting a text
 * there, calling Save and then looking at the four holders, the log and the bytes on disk. Reading
 * has to cope with damaged content without altering the file, and a failed write has to leave the
 * previous save as it was. Save itself remembers a path, an inert switch and the problems already
 * reported, which the fixture sets anew for every test.
 */
#include "src/game/save.h"

#include "engine/platform/user_files.h"
#include "src/game/boss_cutscene.h"
#include "src/game/codex.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;

const std::string GOOD = R"({"version":1,"page":6,"total":15,"owned":["drip","spray"],"codex":["vine"],)"
                         R"("chain":9,"cutscenes":["intro","c1","c2"],"facet":true})";

class SaveTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test programs running side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("paintbook-save-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "save.json").string();
        Save::set_path_for_test(file);
        Save::set_inert_for_test(false);
        // A problem is logged once per file content, so what an earlier test had reported could
        // silence a line this one counts.
        Save::forget_reports_for_test();
        reset_run();
    }
    void TearDown() override {
        // Comes first because an assertion that ends a test early could leave a fault armed for
        // whatever writes next.
        engine::set_file_fault_for_test(engine::FileStep::NONE);
        Save::set_path_for_test("");
        Save::set_inert_for_test(std::nullopt);
        reset_run();
        fs::remove_all(dir);
    }
    // Clears the four holders a save is restored into. One left out could keep a value from
    // before, and that would pass for a restored one.
    static void reset_run() {
        PagePlan::reset();
        RunState::reset();
        Codex::reset();
        Codex::restore({}, false);
        BossCutscene::reset();
    }
    // Binary mode keeps the bytes exactly as given. The stream is a temporary, so the file is
    // flushed and closed by the end of the statement, before Save reads it.
    void put(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
    std::string contents() const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Lists every name in the folder, so a leftover temporary file shows up. The order of a
    // directory listing is unspecified; compare only single entries without sorting.
    std::vector<std::string> folder() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir;
    std::string file;
};

TEST_F(SaveTest, BrokenFilesCountAsNoSaveOrLoadWhatIsSound) {
    struct Case {
        const char* what;
        std::string text;
        bool loads;
        int page, total;
        std::vector<std::string> owned;
        bool logged;
    };
    // Well-formed JSON with the right version, so it is its size alone that gets it refused.
    const std::string one_mb = R"({"version":1,"page":2,"owned":[")" + std::string(1 << 20, 'x') + R"("]})";
    // A number out of range is clamped in silence, while a value of the wrong type falls back to
    // its default and is logged. The total is settled first, within 1 to 30, and then limits the
    // page: page 17 of 16.7 becomes 16 of 16, and page 2 of -4 becomes 1 of 1. The largest
    // unsigned page must end at the total; read as a signed number it would be -1 and end at page
    // 1.
    const std::vector<Case> cases = {
        {"truncated", GOOD.substr(0, GOOD.size() / 2), false, 0, 0, {}, true},
        {"empty file", "", false, 0, 0, {}, true},
        {"not json", "page=3, total=15", false, 0, 0, {}, true},
        {"array", "[1, 2, 3]", false, 0, 0, {}, true},
        {"bare number", "1", false, 0, 0, {}, true},
        {"version 2", R"({"version":2,"page":3})", false, 0, 0, {}, true},
        {"no version", R"({"page":3})", false, 0, 0, {}, true},
        {"version as text", R"({"version":"1","page":3})", false, 0, 0, {}, true},
        {"cleared", "{}", false, 0, 0, {}, false},
        {"1 MB", one_mb, false, 0, 0, {}, true},
        {"sound", GOOD, true, 6, 15, {"drip", "spray"}, false},
        {"version 1.0", R"({"version":1.0,"page":4})", true, 4, 15, {}, false},
        {"nothing but a version", R"({"version":1})", true, 1, 15, {}, false},
        {"page as text", R"({"version":1,"page":"9","total":15})", true, 1, 15, {}, true},
        {"total as text", R"({"version":1,"page":9,"total":"15"})", true, 9, 15, {}, true},
        {"page null, total true", R"({"version":1,"page":null,"total":true})", true, 1, 15, {}, true},
        {"negative page", R"({"version":1,"page":-7})", true, 1, 15, {}, false},
        {"page 0", R"({"version":1,"page":0})", true, 1, 15, {}, false},
        {"fractional page", R"({"version":1,"page":5.9})", true, 5, 15, {}, false},
        {"page 20 of 15", R"({"version":1,"page":20,"total":15})", true, 15, 15, {}, false},
        {"huge page", R"({"version":1,"page":1e300})", true, 15, 15, {}, false},
        {"huge unsigned page",
         R"({"version":1,"page":18446744073709551615,"total":17})",
         true,
         17,
         17,
         {},
         false},
        {"total 30", R"({"version":1,"page":30,"total":30})", true, 30, 30, {}, false},
        {"total 31", R"({"version":1,"page":31,"total":31})", true, 30, 30, {}, false},
        {"huge total", R"({"version":1,"page":2,"total":9e18})", true, 2, 30, {}, false},
        {"negative total", R"({"version":1,"page":2,"total":-4})", true, 1, 1, {}, false},
        {"fractional total", R"({"version":1,"page":17,"total":16.7})", true, 16, 16, {}, false},
        {"owned as object", R"({"version":1,"page":2,"owned":{"drip":true}})", true, 2, 15, {}, true},
        {"unknown and repeated ids",
         R"({"version":1,"owned":["drip","drip","apron",7,null,"funnel","DRIP"],"codex":["void","nope",3,"void"]})",
         true,
         1,
         15,
         {"drip", "funnel"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.text);
        Save::forget_reports_for_test();
        reset_run();
        // The run starts from values of its own, so a refused file that still changed something is
        // noticed, and so is a sound file that left something unset.
        PagePlan::page = 11;
        PagePlan::chapter = 4;
        PagePlan::prologue = true;
        RunState::grant("ember");
        // The capture covers has_save() and restore() only; read() further down may add no new
        // complaint that goes unnamed, as the loop over the errors shows.
        test_support::LogCapture log;
        EXPECT_EQ(Save::has_save(), c.loads);
        EXPECT_EQ(Save::restore(), c.loads);
        EXPECT_EQ(!log.errors().empty(), c.logged);
        if (c.loads) {
            EXPECT_EQ(PagePlan::page, c.page);
            EXPECT_EQ(PagePlan::total_pages, c.total);
            // The chapter is not in the file but worked out from the page: page 6 gives chapter 2.
            EXPECT_EQ(PagePlan::chapter, PagePlan::chapter_of(c.page));
            EXPECT_FALSE(PagePlan::prologue);
            EXPECT_EQ(RunState::owned(), c.owned);
        } else {
            // Nothing of the run changes.
            EXPECT_EQ(PagePlan::page, 11);
            EXPECT_EQ(PagePlan::chapter, 4);
            EXPECT_TRUE(PagePlan::prologue);
            EXPECT_EQ(RunState::owned(), std::vector<std::string>{"ember"});
            EXPECT_TRUE(Save::read().empty());
        }
        // Whatever the problem, the message must name the file.
        for (const std::string& line : log.errors())
            EXPECT_NE(line.find(file), std::string::npos) << line;
        EXPECT_EQ(contents(), c.text); // reading never rewrites the file
    }
    // Looks at what the last case in the table left behind, where "nope", 3 and the second "void"
    // were dropped. That case has to stay last.
    EXPECT_EQ(Codex::seen(), std::vector<std::string>{"void"});
}

TEST_F(SaveTest, AProblemIsLoggedOncePerFileContent) {
    const std::string bad = R"({"version":1,"page":"x","owned":["nope"]})";
    put(bad);
    test_support::LogCapture log;
    for (int i = 0; i < 3; ++i)
        Save::read();
    // A fourth look at the same bytes, through another call, still adds no line.
    Save::restore();
    EXPECT_EQ(log.errors().size(), 2u); // one line for the page, one for the owned list
    // One extra space makes it new content, though the JSON means the same, so both problems are
    // logged again: 2 + 2 = 4.
    put(bad + " ");
    Save::read();
    EXPECT_EQ(log.errors().size(), 4u);
    log.clear();
    // A missing file and a cleared one are ordinary states and log nothing.
    fs::remove(file);
    EXPECT_FALSE(Save::has_save());
    put("{}");
    EXPECT_FALSE(Save::has_save());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveTest, AFileInTheGamesFormatLoads) {
    fs::copy_file(test_env::fixture_path("save/chapter1_won.json"), file);
    EXPECT_TRUE(Save::has_save());
    EXPECT_TRUE(Save::first_clear());
    // Set so that the restore has something to clear.
    PagePlan::escape = true;
    ASSERT_TRUE(Save::restore());
    // Continuing after a chapter-1 win plays chapter 1 again, from its first room.
    EXPECT_EQ(PagePlan::page, 3);
    EXPECT_EQ(PagePlan::chapter, 1);
    EXPECT_EQ(PagePlan::total_pages, 15);
    EXPECT_FALSE(PagePlan::escape);
    EXPECT_EQ(RunState::owned(), (std::vector<std::string>{"drip", "recoil", "funnel"}));
    EXPECT_EQ(Codex::seen(), (std::vector<std::string>{"caramel", "truck", "tea"}));
    EXPECT_TRUE(Codex::facet_seen());
    EXPECT_EQ(BossCutscene::seen(), (std::vector<std::string>{"intro", "c1"}));
    // Cutscene 0 is stored as "intro" and the others as "c" with their number, so the file's
    // "intro" and "c1" answer for 0 and 1 but not for 2.
    EXPECT_TRUE(BossCutscene::has(0));
    EXPECT_FALSE(BossCutscene::has(2));
}

TEST_F(SaveTest, StoreRestoreRoundTripAndFirstClear) {
    PagePlan::page = 12;
    PagePlan::total_pages = 15;
    for (const char* kind : {"roller", "ember", "trail"})
        RunState::grant(kind);
    Codex::mark("jam");
    Codex::mark("caramel");
    Codex::mark_facet();
    // Marked out of numeric order, to show that the file keeps the order in which they were
    // marked.
    BossCutscene::mark(0);
    BossCutscene::mark(5);
    BossCutscene::mark(3);
    ASSERT_TRUE(Save::store(23));

    // Compared as parsed JSON, so spacing and the order of keys do not matter.
    const nlohmann::json written = nlohmann::json::parse(contents());
    EXPECT_EQ(written,
              nlohmann::json::parse(R"({"version":1,"page":12,"total":15,"owned":["roller","ember","trail"],
        "codex":["jam","caramel"],"chain":23,"cutscenes":["intro","c5","c3"],"facet":true})"));

    const auto owned = RunState::owned();
    const auto codex = Codex::seen();
    const auto cutscenes = BossCutscene::seen();
    // Wiped first, so what is found after the restore can only have come from the file.
    reset_run();
    ASSERT_TRUE(Save::restore());
    EXPECT_EQ(PagePlan::page, 12);
    EXPECT_EQ(PagePlan::chapter, 4);
    EXPECT_EQ(RunState::owned(), owned);
    EXPECT_EQ(Codex::seen(), codex);
    EXPECT_TRUE(Codex::facet_seen());
    EXPECT_EQ(BossCutscene::seen(), cutscenes);
    EXPECT_TRUE(Codex::take_fresh().empty()); // loading discovers nothing anew

    EXPECT_FALSE(Save::first_clear());
    ASSERT_TRUE(Save::mark_first_clear());
    EXPECT_TRUE(Save::first_clear());
    // The mark is added to the save already there; its chain of 23 is still in place.
    EXPECT_EQ(Save::read()["chain"], 23);
    // store() writes the whole save anew, which drops the mark.
    ASSERT_TRUE(Save::store(0));
    EXPECT_FALSE(Save::first_clear());

    ASSERT_TRUE(Save::clear());
    // Clearing replaces the content with an empty object and leaves the file where it is.
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(contents(), "{}");
    EXPECT_FALSE(Save::has_save());
    // With no save, the mark still writes a minimal save.
    PagePlan::total_pages = 15;
    ASSERT_TRUE(Save::mark_first_clear());
    // The page is 1 although PagePlan still stands at 12: the minimal save does not take over the
    // current page.
    EXPECT_EQ(Save::read(), nlohmann::json::parse(R"({"version":1,"page":1,"total":15,"first_clear":true})"));
}

TEST_F(SaveTest, InertModeTouchesNoFile) {
    put(GOOD);
    Save::set_inert_for_test(true);
    EXPECT_TRUE(Save::read().empty());
    EXPECT_FALSE(Save::has_save());
    EXPECT_FALSE(Save::restore());
    // Writes report success in inert mode, so callers do not announce a failure; the bytes
    // compared below show that nothing was written.
    EXPECT_TRUE(Save::store(5));
    EXPECT_TRUE(Save::clear());
    EXPECT_TRUE(Save::mark_first_clear());
    EXPECT_EQ(contents(), GOOD);
    fs::remove(file);
    EXPECT_TRUE(Save::store(5));
    EXPECT_FALSE(fs::exists(file));
}

// Runs each of the three writing calls with a fault at each step of writing. Whichever step fails,
// the caller gets false, the old save stays whole and loadable, no temporary file remains, and the
// log has one line.
TEST_F(SaveTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    using engine::FileStep;
    struct Op {
        const char* name;
        // Plain function pointers are enough, since the lambdas capture nothing.
        bool (*run)();
    };
    const Op ops[] = {{"store", [] { return Save::store(4); }},
                      {"clear", [] { return Save::clear(); }},
                      {"mark_first_clear", [] { return Save::mark_first_clear(); }}};
    PagePlan::page = 9;
    for (FileStep step :
         {FileStep::OPEN, FileStep::WRITE, FileStep::FSYNC, FileStep::CLOSE, FileStep::RENAME}) {
        for (const Op& op : ops) {
            SCOPED_TRACE(std::string(op.name) + " failing at step " + std::to_string(static_cast<int>(step)));
            put(GOOD);
            test_support::LogCapture log;
            engine::set_file_fault_for_test(step);
            EXPECT_FALSE(op.run());
            // Disarmed before the checks, so that the fault covers the one call under test.
            engine::set_file_fault_for_test(FileStep::NONE);
            EXPECT_EQ(contents(), GOOD);
            EXPECT_EQ(folder(), std::vector<std::string>{"save.json"});
            EXPECT_EQ(log.count_containing("存档失败：无法写入 " + file), 1u);
            EXPECT_TRUE(Save::has_save());
        }
    }
    // A folder that does not exist fails the same way.
    Save::set_path_for_test((dir / "gone" / "save.json").string());
    test_support::LogCapture log;
    EXPECT_FALSE(Save::store(1));
    EXPECT_EQ(log.count_containing("存档失败：无法写入 "), 1u);
}

} // namespace
} // namespace game
