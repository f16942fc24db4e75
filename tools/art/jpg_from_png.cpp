// jpg_from_png <in.png> <out.jpg>: flattens a picture onto the book's paper and writes it
// as a JPEG of quality 95. The JPEG writer would drop alpha and leave transparent pixels
// black, and at 90 or below it halves the chroma, which smears paint colours.
#include <stb_image.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr float PAPER[3] = {0.93f, 0.91f, 0.87f};
constexpr int QUALITY = 95;

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: jpg_from_png <in.png> <out.jpg>\n");
    return 2;
  }
  const std::string in = argv[1];
  const std::string out = argv[2];
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(in.c_str(), &w, &h, &n, 4);
  if (px == nullptr) {
    std::fprintf(stderr, "jpg_from_png: cannot read %s: %s\n", in.c_str(), stbi_failure_reason());
    return 1;
  }
  std::vector<unsigned char> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3u);
  for (size_t i = 0; i < static_cast<size_t>(w) * static_cast<size_t>(h); ++i) {
    const float a = px[i * 4 + 3] / 255.0f;
    for (int c = 0; c < 3; ++c) {
      const float v = px[i * 4 + static_cast<size_t>(c)] / 255.0f * a + PAPER[c] * (1.0f - a);
      rgb[i * 3 + static_cast<size_t>(c)] = static_cast<unsigned char>(std::lround(v * 255.0f));
    }
  }
  stbi_image_free(px);
  // Written beside the target and renamed, so a failed write never leaves half a picture.
  const std::string tmp = out + ".tmp";
  if (stbi_write_jpg(tmp.c_str(), w, h, 3, rgb.data(), QUALITY) == 0) {
    std::fprintf(stderr, "jpg_from_png: cannot write %s\n", tmp.c_str());
    std::remove(tmp.c_str());
    return 1;
  }
  if (std::rename(tmp.c_str(), out.c_str()) != 0) {
    std::fprintf(stderr, "jpg_from_png: cannot rename %s to %s\n", tmp.c_str(), out.c_str());
    std::remove(tmp.c_str());
    return 1;
  }
  return 0;
}
