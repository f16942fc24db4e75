/*
 * Runs the user file functions against real files in a temporary folder, covering where the data
 * folder lies, atomic writes, reads, and a failure forced at each step of a write. The fixture
 * redirects XDG_DATA_HOME and the log sink before a test and restores both after it. These
 * settings belong to the whole process, as does the injected fault, so tests that share a process
 * must run one after another.
 */
#include "engine/platform/user_files.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Points XDG_DATA_HOME at a fresh folder for each case and captures the error log.
class UserFilesTest : public testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_DATA_HOME");
        if (old) _old_xdg = old;
        // Kept apart from the value, because a variable set to an empty string is not the same as
        // an unset one.
        _had_xdg = old != nullptr;
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised tests have a name with a slash before the parameter, as in "/open", which
        // would add a folder level.
        for (char& c : name)
            if (c == '/') c = '_';
        _root =
            fs::temp_directory_path() / ("paintbook-user-files-" + std::to_string(::getpid()) + "-" + name);
        // The folder is removed but not made again, so the tests see the code under test create
        // it.
        fs::remove_all(_root);
        setenv("XDG_DATA_HOME", _root.c_str(), 1);
        // The sink captures this, so TearDown must put the old one back before the fixture is
        // destroyed. The text is copied because a string_view doesn't own it.
        _old_sink = engine::set_log_sink([this](std::string_view text, bool is_error) {
            if (is_error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::set_file_fault_for_test(engine::FileStep::NONE);
        engine::set_log_sink(_old_sink);
        if (_had_xdg)
            setenv("XDG_DATA_HOME", _old_xdg.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        fs::remove_all(_root);
    }
    fs::path game_dir() const { return _root / "paintbook"; }
    // Lists whatever lies beside save.json, such as a stray temporary. The iterator throws when
    // the folder doesn't exist, so call this after a successful write.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(game_dir()))
            if (e.path().filename() != "save.json") out.push_back(e.path().filename().string());
        return out;
    }

    std::vector<std::string> errors;

private:
    fs::path _root;
    std::string _old_xdg;
    bool _had_xdg = false;
    engine::LogSink _old_sink;
};

TEST_F(UserFilesTest, DataDirFollowsXdgAndIsCreated) {
    std::string dir = engine::user_data_dir();
    EXPECT_EQ(dir, game_dir().string() + "/");
    EXPECT_TRUE(fs::is_directory(game_dir()));
}

TEST_F(UserFilesTest, DataDirIgnoresRelativeXdgAndFallsBackToHome) {
    std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "relative/dir", 1);
    // The parent of game_dir() is _root, which is private to the fixture and out of reach here.
    setenv("HOME", (game_dir().parent_path() / "home").c_str(), 1);
    std::string dir = engine::user_data_dir();
    // TearDown restores XDG_DATA_HOME but not HOME, so the test does that itself.
    setenv("HOME", old_home.c_str(), 1);
    EXPECT_EQ(dir, (game_dir().parent_path() / "home/.local/share/paintbook/").string());
}

TEST_F(UserFilesTest, WriteThenReadRoundTripsAndReplaces) {
    std::string big(200000, 'x');
    big[12345] = '\0'; // binary content survives
    ASSERT_TRUE(engine::write_file_atomic("save.json", "{\"version\":1}"));
    ASSERT_TRUE(engine::write_file_atomic("save.json", big));
    EXPECT_EQ(engine::read_file("save.json"), big);
    EXPECT_EQ(engine::read_file((game_dir() / "save.json").string()), big); // absolute path alike
    EXPECT_TRUE(leftovers().empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(UserFilesTest, MissingFileReadsAsNothingWithoutComplaint) {
    EXPECT_EQ(engine::read_file("save.json"), std::nullopt);
    EXPECT_TRUE(errors.empty());
}

std::string step_name(engine::FileStep step) {
    // Indexed by the enumerator's value, so the names must stay in the order of FileStep.
    static const char* const NAMES[] = {"none", "open", "write", "fsync", "close", "rename"};
    return NAMES[static_cast<int>(step)];
}

class UserFilesFaultTest : public UserFilesTest, public testing::WithParamInterface<engine::FileStep> {};

TEST_P(UserFilesFaultTest, FailedWriteKeepsOldFileAndLeavesNoTemporary) {
    ASSERT_TRUE(engine::write_file_atomic("save.json", "old content"));
    // Armed after the old content is written and cleared before it is read back, so the fault hits
    // just the second write.
    engine::set_file_fault_for_test(GetParam());
    EXPECT_FALSE(engine::write_file_atomic("save.json", std::string(10000, 'n')));
    engine::set_file_fault_for_test(engine::FileStep::NONE);

    EXPECT_EQ(engine::read_file("save.json"), "old content");
    EXPECT_TRUE(leftovers().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((game_dir() / "save.json").string()), std::string::npos) << errors[0];
}

// NONE is left out, since the test expects the write to fail.
INSTANTIATE_TEST_SUITE_P(EachStep, UserFilesFaultTest,
                         testing::Values(engine::FileStep::OPEN, engine::FileStep::WRITE,
                                         engine::FileStep::FSYNC, engine::FileStep::CLOSE,
                                         engine::FileStep::RENAME),
                         [](const auto& step) { return step_name(step.param); });

TEST_F(UserFilesTest, WriteIntoMissingFolderFailsCleanly) {
    // Folders within the given name are not created, so the write reports false and logs one
    // error.
    EXPECT_FALSE(engine::write_file_atomic("no/such/folder/save.json", "x"));
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
