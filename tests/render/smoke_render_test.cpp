// The built game opens a window under SDL's offscreen driver and draws its first frames.
#include "tests/support/test_env.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

// The game's first frame is a light picture on paper: never black, never one flat colour.
TEST(Smoke, GameWindowShowsAPaperPicture) {
    std::string shot = test_env::output_path("smoke.png");
    std::filesystem::remove(shot);
    std::string cmd = "SDL_VIDEODRIVER=offscreen '" + test_env::game_exe() + "' --frames 3 --screenshot '" + shot + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    double sum = 0.0;
    int lo = 255, hi = 0;
    for (int i = 0; i < w * h; ++i) {
        const unsigned char* c = px + static_cast<size_t>(i) * 4;
        int luma = (c[0] * 3 + c[1] * 6 + c[2]) / 10;
        sum += luma;
        lo = std::min(lo, luma);
        hi = std::max(hi, luma);
    }
    EXPECT_GT(sum / (w * h), 150.0) << "a paper picture is light";
    EXPECT_GT(hi - lo, 40) << "something is drawn on the paper";
    stbi_image_free(px);
}

TEST(Smoke, NoDisplayGivesOneClearLineAndFails) {
    std::string cmd = "SDL_VIDEODRIVER=nosuchdriver DISPLAY= WAYLAND_DISPLAY= '" + test_env::game_exe() +
                      "' --frames 1 2>&1 | grep -q 'SDL_VIDEODRIVER=offscreen'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::string rc = "SDL_VIDEODRIVER=nosuchdriver '" + test_env::game_exe() + "' --frames 1 >/dev/null 2>&1";
    EXPECT_NE(std::system(rc.c_str()), 0);
}
