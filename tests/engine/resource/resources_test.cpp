/*
 * Checks loading against real files on disk: what a load returns, whether a second load gives the
 * same object, and what gets logged. The fixture builds a data tree, points a fresh Resources at
 * it and diverts the engine log into a vector, then puts the former sink back after the test.
 * Tests count log lines by path to tell a first failure from a remembered one.
 */
#include "engine/resource/resources.h"

#include "engine/audio/audio_sample.h"
#include "engine/audio/music_stream.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Missing folders are made first, so callers may name a nested path. The stream is a temporary,
// closed when its statement ends, so the file can be read right after.
void write_bytes(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// A small data root per case: a picture, a broken picture, a sound, a shader and some text.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        root = fs::path(test_env::output_path("resources")) /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        // Leftovers of an earlier run would upset tests that need a file to be absent, such as the
        // one that starts without late.png.
        fs::remove_all(root);
        fs::create_directories(root / "assets/ui");
        engine::Image img(64, 32);
        img.fill(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
        ASSERT_TRUE(img.save_png((root / "assets/ui/card.png").string()));
        std::ifstream png(root / "assets/ui/card.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
        // The real signature and header, then the image data cut short and scrambled.
        write_bytes(root / "assets/ui/broken.png", bytes.substr(0, 40) + std::string(60, '\x7f'));
        write_bytes(root / "assets/audio/sfx/.hidden", "x");
        write_bytes(root / "assets/audio/sfx/not_a_sound.ogg", "plain text, not Vorbis");
        write_bytes(root / "shaders/tint.glsl", "vec4 fragment() { return COLOR; }\n");
        write_bytes(root / "assets/fonts/broken.ttf", "not a font");
        write_bytes(root / "scenes/title.json", "{\"root\":\"Title\"}");
        res = std::make_unique<engine::Resources>(root.string());
        // Installed after Resources is built, so the log holds only lines written from here on.
        // The text arrives as a view and is copied into a string. The lambda holds this, so
        // TearDown must put the old sink back before the fixture is destroyed.
        _old = engine::set_log_sink([this](std::string_view text, bool) { log.emplace_back(text); });
    }
    void TearDown() override { engine::set_log_sink(_old); }

    // True when `line` names `path` as a whole (not as the folder of another path).
    static bool names(const std::string& line, const std::string& path) {
        // A match counts only if the path ends the line or is followed by a colon or space. For
        // "assets/ui", a line about "assets/ui/missing.png" has a slash there, so the search
        // resumes one character further on.
        for (size_t at = line.find(path); at != std::string::npos; at = line.find(path, at + 1)) {
            size_t end = at + path.size();
            if (end == line.size() || line[end] == ':' || line[end] == ' ') return true;
        }
        return false;
    }
    size_t log_lines_naming(const std::string& path) const {
        size_t n = 0;
        for (const auto& line : log)
            n += names(line, path);
        return n;
    }

    fs::path root;
    std::unique_ptr<engine::Resources> res;
    std::vector<std::string> log;

private:
    engine::LogSink _old;
};

TEST_F(ResourcesTest, PictureLoadsScaledToFitAndCached) {
    auto full = res->load_texture("assets/ui/card.png");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->width(), 64);
    EXPECT_EQ(full->height(), 32);
    EXPECT_EQ(res->load_texture("assets/ui/card.png"), full);

    // The size limit is part of what identifies a cached picture, so this is a second texture.
    // 64x32 limited to 16 is scaled by 1/4 to 16x8.
    auto small = res->load_texture("assets/ui/card.png", 16);
    ASSERT_TRUE(small);
    EXPECT_NE(small, full);
    EXPECT_EQ(small->width(), 16);
    EXPECT_EQ(small->height(), 8);
    EXPECT_TRUE(log.empty());
}

// The limit holds without an upload too: 40 / 64 = 0.625, and 32 * 0.625 = 20.
TEST_F(ResourcesTest, HeadlessPictureKnowsItsSizeAndUploadsNothing) {
    res->set_headless(true);
    auto tex = res->load_texture("assets/ui/card.png", 40);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 40);
    EXPECT_EQ(tex->height(), 20);
    EXPECT_FALSE(tex->is_uploaded());
}

TEST_F(ResourcesTest, MissingOrBrokenFilesGiveNullAndOneLineEach) {
    struct Case {
        // The path expected in the log, which can differ from the load's argument:
        // load_shader("nothing") must report "shaders/nothing.glsl".
        const char* path;
        std::function<bool()> load;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"assets/ui/missing.png", [&] { return bool(res->load_texture("assets/ui/missing.png")); },
         "no such file"},
        {"assets/ui/broken.png", [&] { return bool(res->load_texture("assets/ui/broken.png")); },
         "not a picture"},
        {"assets/ui", [&] { return bool(res->load_texture("assets/ui")); }, "folder"},
        {"assets/audio/sfx/not_a_sound.ogg",
         [&] { return bool(res->load_audio("assets/audio/sfx/not_a_sound.ogg")); }, ""},
        {"assets/audio/bgm/ch1.ogg", [&] { return bool(res->load_music("assets/audio/bgm/ch1.ogg")); }, ""},
        {"shaders/nothing.glsl", [&] { return bool(res->load_shader("nothing")); }, "no such file"},
        {"assets/fonts/missing.ttf", [&] { return bool(res->load_font("assets/fonts/missing.ttf")); },
         "no such file"},
        {"assets/fonts/broken.ttf", [&] { return bool(res->load_font("assets/fonts/broken.ttf")); }, ""},
        {"scenes/nothing.json", [&] { return res->read_text("scenes/nothing.json").has_value(); },
         "no such file"},
    };
    // Each load must fail twice yet leave one line. The log keeps growing from case to case, hence
    // the filter by path before the reason is checked.
    for (const Case& c : cases) {
        EXPECT_FALSE(c.load()) << c.path;
        EXPECT_FALSE(c.load()) << c.path;
        ASSERT_EQ(log_lines_naming(c.path), 1u) << c.path;
        for (const auto& line : log) {
            if (names(line, c.path)) {
                EXPECT_NE(line.find(c.reason), std::string::npos) << line;
            }
        }
    }
}

TEST_F(ResourcesTest, SoundsShadersAndTextLoadAndAreCached) {
    std::vector<int16_t> pcm(100, 1000);
    // A WAV written by hand is the simplest sound file there is.
    auto le = [](uint32_t v, int n) {
        // Lowest byte first, as RIFF needs: le(22050, 4) gives 0x22 0x56 0x00 0x00.
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    // 100 mono samples of 2 bytes make 200 data bytes, so the RIFF size is 36 + 200 = 236 and the
    // byte rate 22050 * 2 = 44100.
    std::string data(reinterpret_cast<const char*>(pcm.data()), pcm.size() * 2);
    write_bytes(root / "assets/audio/sfx/tick.wav",
                "RIFF" + le(36 + static_cast<uint32_t>(data.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) +
                    le(1, 2) + le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2) + "data" +
                    le(static_cast<uint32_t>(data.size()), 4) + data);
    auto sample = res->load_audio("assets/audio/sfx/tick.wav");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->frames(), 100);
    EXPECT_EQ(res->load_audio("assets/audio/sfx/tick.wav"), sample);
    // The path already cached as a sample must still load as music.
    auto music = res->load_music("assets/audio/sfx/tick.wav");
    ASSERT_TRUE(music);
    EXPECT_EQ(res->load_music("assets/audio/sfx/tick.wav"), music);

    auto shader = res->load_shader("tint");
    ASSERT_TRUE(shader);
    EXPECT_EQ(shader->name(), "tint");
    EXPECT_EQ(res->load_shader("tint"), shader);

    EXPECT_EQ(res->read_text("scenes/title.json"), "{\"root\":\"Title\"}");
    EXPECT_TRUE(log.empty());
}

TEST_F(ResourcesTest, ExistsAndListDirSeeThePackagedFolders) {
    EXPECT_TRUE(res->exists("assets/ui/card.png"));
    EXPECT_TRUE(res->exists("assets/ui"));
    EXPECT_FALSE(res->exists("assets/ui/nothing.png"));
    EXPECT_FALSE(res->exists(""));
    // Whole vectors are compared, so names must come sorted, without their folder, and with dot
    // files included.
    EXPECT_EQ(res->list_dir("assets/audio/sfx"), (std::vector<std::string>{".hidden", "not_a_sound.ogg"}));
    EXPECT_EQ(res->list_dir("assets/ui"), (std::vector<std::string>{"broken.png", "card.png"}));
    EXPECT_TRUE(res->list_dir("assets/nothing").empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(ResourcesTest, ClearForgetsFailuresSoAFixedFileLoads) {
    EXPECT_FALSE(res->load_texture("assets/ui/late.png"));
    fs::copy_file(root / "assets/ui/card.png", root / "assets/ui/late.png");
    EXPECT_FALSE(res->load_texture("assets/ui/late.png")); // a remembered failure stays quiet
    res->clear();
    EXPECT_TRUE(res->load_texture("assets/ui/late.png"));
    // The one line is from the first attempt; neither the second failure nor the load after
    // clear() adds another.
    EXPECT_EQ(log_lines_naming("assets/ui/late.png"), 1u);
}

} // namespace
