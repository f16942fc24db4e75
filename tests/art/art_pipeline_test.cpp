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

// Maps a path relative to assets/ to its built picture: "room/bg_pond.svg" becomes
// assets/room/bg_pond.jpg under the build directory, and anything outside room/, story/ and title/
// becomes a PNG. The last four characters are cut unseen, so the path must end in ".svg".
std::string raster_of(const std::string& rel_svg) {
  const std::string base = rel_svg.substr(0, rel_svg.size() - 4);
  const bool jpg = base.rfind("room/", 0) == 0 || base.rfind("story/", 0) == 0 || base.rfind("title/", 0) == 0;
  return test_env::build_dir() + "/assets/" + base + (jpg ? ".jpg" : ".png");
}

// Collects the paths named in the art list. An entry counts only when paintbook_art( opens the
// line and a space follows the path on that same line, since getline drops the line break. A list
// that cannot be opened gives an empty set.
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

// Checks both directions: a picture on disk must be in the list, and a listed one must have a
// raster. The list is asserted non-empty first, because the second loop would pass without
// checking anything.
TEST(ArtPipeline, EverySvgUnderAssetsIsListedAndRasterised) {
  const std::set<std::string> listed = manifest_entries();
  ASSERT_FALSE(listed.empty()) << "assets/art_list.cmake lists no pictures";
  const fs::path root = fs::path(test_env::source_dir()) / "assets";
  for (const auto& f : fs::recursive_directory_iterator(root)) {
    if (f.path().extension() != ".svg") continue;
    // The generic form uses forward slashes on every platform, as the list does; native separators
    // would make the lookup miss on Windows.
    const std::string rel = fs::relative(f.path(), root).generic_string();
    EXPECT_TRUE(listed.count(rel)) << rel << " is missing from assets/art_list.cmake (run tools/art/gen_art.py)";
  }
  for (const std::string& rel : listed) {
    int w = 0, h = 0, n = 0;
    // stbi_info reads the size from the header without decoding pixels, which keeps a pass over
    // all the art cheap.
    EXPECT_TRUE(stbi_info(raster_of(rel).c_str(), &w, &h, &n)) << "no raster for " << rel << " at " << raster_of(rel);
  }
}

// One picture and the pixel size its raster must have; the path is relative to assets/, as
// raster_of expects.
struct FixedSize {
  const char* svg;
  int w;
  int h;
};

class ArtSize : public testing::TestWithParam<FixedSize> {};

TEST_P(ArtSize, RasterHasTheSizeTheGameExpects) {
  const FixedSize& p = GetParam();
  int w = 0, h = 0, n = 0;
  // An assertion, so that a missing raster gives one clear failure instead of two more about a
  // size of 0.
  ASSERT_TRUE(stbi_info(raster_of(p.svg).c_str(), &w, &h, &n)) << raster_of(p.svg);
  EXPECT_EQ(w, p.w) << p.svg;
  EXPECT_EQ(h, p.h) << p.svg;
}

// These sizes are repeated in game code and must change together with it: 614 x 495 is
// WhiteRoseSkin::SRC, 1272 x 717 is WaterServantSkin::SRC, and the 2048 of the void hole is the
// divisor in VoidHoleSkin::HOLE_FRAC. The rooms' 2730 is also the width the backdrop test scales
// down from.
INSTANTIATE_TEST_SUITE_P(Pictures, ArtSize, testing::Values(
  FixedSize{"enemies/caramel_bomb.svg", 492, 638},
  FixedSize{"enemies/card_painter.svg", 453, 473},
  FixedSize{"enemies/candle_man.svg", 1256, 710},
  FixedSize{"enemies/water_servant.svg", 1272, 717},
  FixedSize{"enemies/tinker_twins.svg", 672, 329},
  FixedSize{"enemies/nursery_baby.svg", 521, 868},
  FixedSize{"enemies/paper_bird.svg", 790, 648},
  FixedSize{"enemies/chess_pawn.svg", 834, 1108},
  FixedSize{"enemies/straw_piglet.svg", 749, 694},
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
  FixedSize{"room/bg_wax.svg", 2730, 1536},
  FixedSize{"story/intro2_p1_tree_reading.svg", 1600, 1000},
  FixedSize{"story/intro2_p2_faded.svg", 1600, 1000},
  FixedSize{"story/intro2_p3_voice.svg", 1600, 1000},
  FixedSize{"story/intro2_p4_bottle.svg", 1600, 1000},
  FixedSize{"story/intro2_finale_treehole.svg", 1600, 1000},
  FixedSize{"story/c1_p1_footprints.svg", 1600, 1000},
  FixedSize{"story/c1_p2_turn.svg", 1600, 1000},
  FixedSize{"story/ch1_cheshire_intro.svg", 1600, 1000},
  FixedSize{"story/c2_p3_charge.svg", 1600, 1000},
  FixedSize{"story/c2_finale_bottle.svg", 1600, 1000},
  FixedSize{"story/c3_p1_cook.svg", 1600, 1000},
  FixedSize{"story/c3_p2_pepper.svg", 1600, 1000},
  FixedSize{"story/c3_p3_ladles.svg", 1600, 1000},
  FixedSize{"story/c3_finale_cook.svg", 1600, 1000},
  FixedSize{"story/c4_p1_wall.svg", 1600, 1000},
  FixedSize{"story/c4_p2_tears.svg", 1600, 1000},
  FixedSize{"story/c4_p3_tide.svg", 1600, 1000},
  FixedSize{"story/c4_finale_hug.svg", 1600, 1000},
  FixedSize{"story/c5_p1_lights.svg", 1600, 1000},
  FixedSize{"story/v2_p1_rage.svg", 1600, 1000},
  FixedSize{"story/v2_p2_splash.svg", 1600, 1000},
  FixedSize{"story/v2_p3_steam.svg", 1600, 1000},
  FixedSize{"story/v2_p4_yawn.svg", 1600, 1000},
  FixedSize{"story/v3_p1_apron.svg", 1600, 1000},
  FixedSize{"story/v3_p2_pot.svg", 1600, 1000},
  FixedSize{"story/v3_finale_soup.svg", 1600, 1000},
  FixedSize{"story/v4_p1_color.svg", 1600, 1000},
  FixedSize{"story/v4_p2_book.svg", 1600, 1000},
  FixedSize{"story/v4_finale_kneel.svg", 1600, 1000},
  FixedSize{"story/v5_p1_dark.svg", 1600, 1000},
  FixedSize{"story/v5_finale_pick.svg", 1600, 1000},
  FixedSize{"story/intro_finale_blank.svg", 1600, 1000},
  FixedSize{"story/intro_p2_touch.svg", 1600, 1000},
  FixedSize{"environment/rose_bush.svg", 1600, 1000},
  FixedSize{"enemies/cook_boss.svg", 671, 958},
  FixedSize{"enemies/flood_boss.svg", 1190, 852},
  FixedSize{"title/bg_menu.svg", 1920, 1080},
  FixedSize{"environment/chapter_map_kitchen.svg", 240, 192},
  FixedSize{"environment/chapter_map_tear.svg", 220, 192},
  FixedSize{"environment/chapter_map_rabbit.svg", 288, 192}));

// Cut-outs laid over a page or the map keep a transparent ground.
class CutOut : public testing::TestWithParam<const char*> {};

TEST_P(CutOut, CornersAreTransparent) {
  const std::string path = raster_of(GetParam());
  int w = 0, h = 0, n = 0;
  // Four channels are forced, so alpha is at offset 3 whatever the file holds. A picture stored
  // without alpha is filled in as opaque and fails the check.
  unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr) << path;
  // The first element names std::pair so that the rest can be plain braces. For a 240 x 192
  // picture the last corner is pixel 46079, whose alpha is byte 184319, the final one in the
  // buffer.
  for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
    EXPECT_EQ(px[(y * w + x) * 4 + 3], 0) << GetParam() << " corner " << x << "," << y;
  stbi_image_free(px);
}

// Only pictures that raster_of maps to PNG belong here: a JPEG has no alpha, so one from room/,
// story/ or title/ could never pass.
INSTANTIATE_TEST_SUITE_P(Pictures, CutOut, testing::Values(
  "environment/rose_bush.svg", "enemies/cook_boss.svg", "enemies/flood_boss.svg",
  "environment/chapter_map_kitchen.svg", "environment/chapter_map_tear.svg", "environment/chapter_map_rabbit.svg"));

// Story pages cut rectangles out of pictures drawn for play: each cut must lie inside
// its picture, or the page shows a sliver. Pictures not drawn yet are skipped.
struct Crop {
  // A cut in pixels of the raster, not in SVG units: its left and top edge, then its width and
  // height.
  const char* svg;
  int x, y, w, h;
};

class StoryCrop : public testing::TestWithParam<Crop> {};

TEST_P(StoryCrop, LiesInsideItsPicture) {
  const Crop& c = GetParam();
  int w = 0, h = 0, n = 0;
  // The skip leaves the test at once, so the bounds below are not compared with a size of 0.
  if (!stbi_info(raster_of(c.svg).c_str(), &w, &h, &n)) GTEST_SKIP() << c.svg << " is not drawn yet";
  EXPECT_GE(c.x, 0) << c.svg;
  EXPECT_GE(c.y, 0) << c.svg;
  // The sum is the first column past the cut, so it may equal the width. The cut from roduv_idle
  // ends at 118 + 296 = 414 of 480 across and 52 + 202 = 254 of 420 down.
  EXPECT_LE(c.x + c.w, w) << c.svg;
  EXPECT_LE(c.y + c.h, h) << c.svg;
}

INSTANTIATE_TEST_SUITE_P(Pages, StoryCrop, testing::Values(
  Crop{"enemies/cheshire_phantom.svg", 250, 500, 560, 350},
  Crop{"room/bg_teagarden.svg", 150, 640, 900, 560},
  Crop{"player/roduv_idle.svg", 118, 52, 296, 202},
  Crop{"enemies/queen_of_hearts.svg", 30, 60, 386, 200},
  Crop{"enemies/red_queen.svg", 28, 4, 226, 168},
  Crop{"enemies/red_queen.svg", 20, 415, 242, 152}));

// The red bottle sets the size the other two must match. No fixed size is asked for, so all three
// may be redrawn larger together.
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
  // Gives a pointer to the pixel's red, green and blue bytes; the factor 3 matches the three
  // channels asked of stbi_load.
  auto at = [&](int x, int y) { return px + (y * w + x) * 3; };
  const int paper[3] = {237, 232, 222};
  // JPEG is lossy, so each channel may be off by up to 6: red passes from 231 to 243.
  for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(at(x, y)[c], paper[c], 6) << "corner " << x << "," << y;
  // The card itself stays red, and one-pixel red and blue lines stay apart: the encoder
  // keeps full chroma.
  EXPECT_GT(at(12, 32)[0], 220);
  EXPECT_LT(at(12, 32)[2], 40);
  // Columns 30 and 31 would share one colour sample if chroma were stored at half width. Both
  // lines would then blend towards the same purple, and the gaps between red and blue would shrink
  // or change sign.
  const unsigned char* blue = at(30, 32);
  const unsigned char* red = at(31, 32);
  EXPECT_GT(blue[2] - blue[0], 80) << "blue line " << int(blue[0]) << "," << int(blue[2]);
  EXPECT_GT(red[0] - red[2], 80) << "red line " << int(red[0]) << "," << int(red[2]);
  stbi_image_free(px);
}

} // namespace
