// The art pipeline: every SVG under assets/ becomes a raster in the build tree, pictures
// whose size the game relies on have exactly that size, and JPEGs keep paper where the
// SVG was transparent.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "tests/support/test_env.h"

namespace fs = std::filesystem;

namespace {

std::string raster_of(const std::string& rel_svg) {
  const std::string base = rel_svg.substr(0, rel_svg.size() - 4);
  const bool jpg = base.rfind("room/", 0) == 0 || base.rfind("story/", 0) == 0 || base.rfind("title/", 0) == 0;
  return test_env::build_dir() + "/assets/" + base + (jpg ? ".jpg" : ".png");
}

std::set<std::string> manifest_entries() {
  std::ifstream in(test_env::source_dir() + "/assets/art_list.cmake");
  const std::regex entry(R"(^paintbook_art\((\S+\.svg)\s)");
  std::set<std::string> out;
  std::string line;
  std::smatch m;
  while (std::getline(in, line))
    if (std::regex_search(line, m, entry)) out.insert(m[1]);
  return out;
}

TEST(ArtPipeline, EverySvgUnderAssetsIsListedAndRasterised) {
  const std::set<std::string> listed = manifest_entries();
  ASSERT_FALSE(listed.empty()) << "assets/art_list.cmake lists no pictures";
  const fs::path root = fs::path(test_env::source_dir()) / "assets";
  for (const auto& f : fs::recursive_directory_iterator(root)) {
    if (f.path().extension() != ".svg") continue;
    const std::string rel = fs::relative(f.path(), root).generic_string();
    EXPECT_TRUE(listed.count(rel)) << rel << " is missing from assets/art_list.cmake (run tools/art/gen_art.py)";
  }
  for (const std::string& rel : listed) {
    int w = 0, h = 0, n = 0;
    EXPECT_TRUE(stbi_info(raster_of(rel).c_str(), &w, &h, &n)) << "no raster for " << rel << " at " << raster_of(rel);
  }
}

struct FixedSize {
  const char* svg;
  int w;
  int h;
};

class ArtSize : public testing::TestWithParam<FixedSize> {};

TEST_P(ArtSize, RasterHasTheSizeTheGameExpects) {
  const FixedSize& p = GetParam();
  int w = 0, h = 0, n = 0;
  ASSERT_TRUE(stbi_info(raster_of(p.svg).c_str(), &w, &h, &n)) << raster_of(p.svg);
  EXPECT_EQ(w, p.w) << p.svg;
  EXPECT_EQ(h, p.h) << p.svg;
}

INSTANTIATE_TEST_SUITE_P(Pictures, ArtSize, testing::Values(
  FixedSize{"enemies/caramel_bomb.svg", 492, 638},
  FixedSize{"environment/ceramic_shard.svg", 1505, 1284},
  FixedSize{"environment/void_hole.svg", 2048, 2048},
  FixedSize{"environment/teacup.svg", 2017, 2002},
  FixedSize{"environment/white_rose.svg", 614, 495},
  FixedSize{"environment/silver_mirror.svg", 424, 559},
  FixedSize{"environment/slime_blob.svg", 1877, 1838},
  FixedSize{"environment/vine_segment.svg", 32, 24},
  FixedSize{"environment/vine_leaf.svg", 12, 14},
  FixedSize{"environment/vine_fire.svg", 18, 20},
  FixedSize{"items/relic_drop.svg", 1276, 670},
  FixedSize{"player/roduv_idle.svg", 480, 420},
  FixedSize{"player/roduv_walk.svg", 480, 420},
  FixedSize{"player/roduv_throw.svg", 480, 420},
  FixedSize{"player/roduv_hurt.svg", 480, 420},
  FixedSize{"room/bg_teagarden.svg", 2730, 1536},
  FixedSize{"room/bg_rosegarden.svg", 2730, 1536},
  FixedSize{"room/bg_kitchen.svg", 2730, 1536},
  FixedSize{"room/bg_pond.svg", 2730, 1536},
  FixedSize{"room/bg_chessboard.svg", 2730, 1536},
  FixedSize{"room/bg_mirror.svg", 2730, 1536},
  FixedSize{"room/bg_rain.svg", 2730, 1536},
  FixedSize{"room/bg_wax.svg", 2730, 1536}));

TEST(ArtPipeline, PaintBottlesShareOneCanvas) {
  int w0 = 0, h0 = 0, n = 0;
  ASSERT_TRUE(stbi_info(raster_of("items/paint_bottle_red.svg").c_str(), &w0, &h0, &n));
  for (const char* other : {"items/paint_bottle_yellow.svg", "items/paint_bottle_blue.svg"}) {
    int w = 0, h = 0;
    ASSERT_TRUE(stbi_info(raster_of(other).c_str(), &w, &h, &n)) << other;
    EXPECT_EQ(w, w0) << other;
    EXPECT_EQ(h, h0) << other;
  }
}

TEST(ArtPipeline, JpegShowsPaperWhereTheSvgWasTransparent) {
  const std::string path = test_env::build_dir() + "/test-output/art/paper_card.jpg";
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 3);
  ASSERT_NE(px, nullptr) << path;
  ASSERT_EQ(w, 64);
  auto at = [&](int x, int y) { return px + (y * w + x) * 3; };
  const int paper[3] = {237, 232, 222};
  for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(at(x, y)[c], paper[c], 6) << "corner " << x << "," << y;
  // The card itself stays red, and one-pixel red and blue lines stay apart: the encoder
  // keeps full chroma.
  EXPECT_GT(at(12, 32)[0], 220);
  EXPECT_LT(at(12, 32)[2], 40);
  const unsigned char* blue = at(30, 32);
  const unsigned char* red = at(31, 32);
  EXPECT_GT(blue[2] - blue[0], 80) << "blue line " << int(blue[0]) << "," << int(blue[2]);
  EXPECT_GT(red[0] - red[2], 80) << "red line " << int(red[0]) << "," << int(red[2]);
  stbi_image_free(px);
}

} // namespace
