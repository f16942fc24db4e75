// The built game opens a window under SDL's offscreen driver and clears it to paper.
#include "tests/support/test_env.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>

TEST(Smoke, GameWindowClearsToPaper) {
    std::string shot = test_env::output_path("smoke.png");
    std::filesystem::remove(shot);
    std::string cmd = "SDL_VIDEODRIVER=offscreen '" + test_env::game_exe() + "' --frames 3 --screenshot '" + shot + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    const unsigned char* c = px + (static_cast<size_t>(h / 2) * w + w / 2) * 4;
    EXPECT_NEAR(c[0], 0.93 * 255, 2);
    EXPECT_NEAR(c[1], 0.91 * 255, 2);
    EXPECT_NEAR(c[2], 0.87 * 255, 2);
    stbi_image_free(px);
}

TEST(Smoke, NoDisplayGivesOneClearLineAndFails) {
    std::string cmd = "SDL_VIDEODRIVER=nosuchdriver DISPLAY= WAYLAND_DISPLAY= '" + test_env::game_exe() +
                      "' --frames 1 2>&1 | grep -q 'SDL_VIDEODRIVER=offscreen'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::string rc = "SDL_VIDEODRIVER=nosuchdriver '" + test_env::game_exe() + "' --frames 1 >/dev/null 2>&1";
    EXPECT_NE(std::system(rc.c_str()), 0);
}
