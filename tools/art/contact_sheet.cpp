// contact_sheet <list.txt> <out.png>: lays every picture of the game on one sheet of
// paper, labelled with its path, once at the size the game draws it and once at twice
// that, so the whole set can be judged together. A picture the game tints is shown a
// third time with a typical tint. Each list line: path, label, drawn w, drawn h, tint
// ("r,g,b" or "-"), separated by tabs; a drawn size of 0 follows the picture's proportions.
// Floors, storybook pages and the title picture are shown once, at half their size, in
// rows of their own, so they can be read as the pages of a book.
#include <stb_easy_font.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr unsigned char PAPER[3] = {237, 232, 222};
constexpr unsigned char INK[3] = {41, 36, 41};
constexpr unsigned char FRAME[3] = {214, 207, 196};
constexpr int SHEET_W = 1800;
constexpr int GAP = 16;
constexpr int LABEL_SCALE = 2;
constexpr int LABEL_H = 10 * LABEL_SCALE;

struct Image {
  int w = 0;
  int h = 0;
  std::vector<unsigned char> px; // RGBA
};

struct Entry {
  std::string label;
  Image src;
  int dw = 0;
  int dh = 0;
  bool tinted = false;
  float tint[3] = {1.0f, 1.0f, 1.0f};
  // Floors, pages and the title picture: one copy at half their size, in rows of their own.
  bool page = false;
  std::string group;
};

Image resized(const Image& src, int w, int h) {
  Image out;
  out.w = std::max(1, w);
  out.h = std::max(1, h);
  out.px.resize(static_cast<size_t>(out.w) * static_cast<size_t>(out.h) * 4u);
  stbir_resize_uint8_srgb(src.px.data(), src.w, src.h, 0, out.px.data(), out.w, out.h, 0, 4, 3, 0);
  return out;
}

struct Sheet {
  int w = SHEET_W;
  int h = 0;
  std::vector<unsigned char> px; // RGB

  void fill(int x0, int y0, int rw, int rh, const unsigned char* c) {
    for (int y = std::max(0, y0); y < std::min(h, y0 + rh); ++y)
      for (int x = std::max(0, x0); x < std::min(w, x0 + rw); ++x)
        for (int k = 0; k < 3; ++k) px[(static_cast<size_t>(y) * w + x) * 3 + k] = c[k];
  }
  void frame(int x0, int y0, int rw, int rh) {
    fill(x0 - 1, y0 - 1, rw + 2, 1, FRAME);
    fill(x0 - 1, y0 + rh, rw + 2, 1, FRAME);
    fill(x0 - 1, y0 - 1, 1, rh + 2, FRAME);
    fill(x0 + rw, y0 - 1, 1, rh + 2, FRAME);
  }
  void blit(const Image& img, int x0, int y0, const float* tint) {
    for (int y = 0; y < img.h; ++y) {
      for (int x = 0; x < img.w; ++x) {
        const int sx = x0 + x, sy = y0 + y;
        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
        const unsigned char* s = &img.px[(static_cast<size_t>(y) * img.w + x) * 4];
        unsigned char* d = &px[(static_cast<size_t>(sy) * w + sx) * 3];
        const float a = s[3] / 255.0f;
        for (int k = 0; k < 3; ++k) {
          const float v = s[k] * tint[k] * a + d[k] * (1.0f - a);
          d[k] = static_cast<unsigned char>(std::clamp(std::lround(v), 0l, 255l));
        }
      }
    }
  }
  void text(int x0, int y0, const std::string& s) {
    static char buf[60000];
    std::string t = s;
    const int quads = stb_easy_font_print(0.0f, 0.0f, t.data(), nullptr, buf, sizeof(buf));
    for (int q = 0; q < quads; ++q) {
      const float* v0 = reinterpret_cast<const float*>(buf + q * 64);
      const float* v2 = reinterpret_cast<const float*>(buf + q * 64 + 32);
      const int ax = static_cast<int>(v0[0]) * LABEL_SCALE, ay = static_cast<int>(v0[1]) * LABEL_SCALE;
      const int bx = static_cast<int>(v2[0]) * LABEL_SCALE, by = static_cast<int>(v2[1]) * LABEL_SCALE;
      fill(x0 + ax, y0 + ay, bx - ax, by - ay, INK);
    }
  }
};

bool load(const std::string& path, Image& img) {
  int n = 0;
  unsigned char* p = stbi_load(path.c_str(), &img.w, &img.h, &n, 4);
  if (p == nullptr) return false;
  img.px.assign(p, p + static_cast<size_t>(img.w) * static_cast<size_t>(img.h) * 4u);
  stbi_image_free(p);
  return true;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: contact_sheet <list.txt> <out.png>\n");
    return 2;
  }
  std::ifstream list(argv[1]);
  if (!list) {
    std::fprintf(stderr, "contact_sheet: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<Entry> entries;
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty()) continue;
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string part;
    while (std::getline(ss, part, '\t')) f.push_back(part);
    if (f.size() != 5) {
      std::fprintf(stderr, "contact_sheet: bad line '%s'\n", line.c_str());
      return 1;
    }
    Entry e;
    e.label = f[1];
    if (!load(f[0], e.src)) {
      std::fprintf(stderr, "contact_sheet: cannot read %s\n", f[0].c_str());
      return 1;
    }
    float dw = std::stof(f[2]), dh = std::stof(f[3]);
    if (dw <= 0.0f && dh <= 0.0f) {
      dw = e.src.w * 0.5f;
      dh = e.src.h * 0.5f;
    } else if (dw <= 0.0f) {
      dw = dh * e.src.w / e.src.h;
    } else if (dh <= 0.0f) {
      dh = dw * e.src.h / e.src.w;
    }
    e.group = e.label.substr(0, e.label.rfind('/') + 1);
    e.page = e.group == "assets/room/" || e.group == "assets/story/" || e.group == "assets/title/";
    if (e.page) {
      dw = e.src.w * 0.5f;
      dh = e.src.h * 0.5f;
    }
    e.dw = std::max(1, static_cast<int>(std::lround(dw)));
    e.dh = std::max(1, static_cast<int>(std::lround(dh)));
    if (f[4] != "-" && std::sscanf(f[4].c_str(), "%f,%f,%f", &e.tint[0], &e.tint[1], &e.tint[2]) == 3)
      e.tinted = true;
    entries.push_back(std::move(e));
  }

  // Flow layout: each cell holds the label over the 1x, 2x (and tinted 2x) copies.
  struct Cell { int x, y, w, h; };
  std::vector<Cell> cells;
  int x = GAP, y = GAP, row_h = 0;
  const Entry* prev = nullptr;
  for (const Entry& e : entries) {
    const int copies_w = e.page ? e.dw : e.dw + GAP + 2 * e.dw + (e.tinted ? GAP + 2 * e.dw : 0);
    const int label_w = stb_easy_font_width(const_cast<char*>(e.label.c_str())) * LABEL_SCALE;
    const int cw = std::max(copies_w, label_w);
    const int ch = LABEL_H + 6 + (e.page ? e.dh : 2 * e.dh);
    const bool new_group = prev != nullptr && (e.page || prev->page) && e.group != prev->group;
    prev = &e;
    if ((x + cw > SHEET_W - GAP || new_group) && x > GAP) {
      x = GAP;
      y += row_h + 2 * GAP;
      row_h = 0;
    }
    cells.push_back({x, y, cw, ch});
    x += cw + 2 * GAP;
    row_h = std::max(row_h, ch);
  }
  Sheet sheet;
  sheet.h = y + row_h + GAP;
  sheet.px.resize(static_cast<size_t>(sheet.w) * static_cast<size_t>(sheet.h) * 3u);
  sheet.fill(0, 0, sheet.w, sheet.h, PAPER);
  const float plain[3] = {1.0f, 1.0f, 1.0f};
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const Cell& c = cells[i];
    sheet.text(c.x, c.y, e.label);
    const int top = c.y + LABEL_H + 6;
    if (e.page) {
      sheet.frame(c.x, top, e.dw, e.dh);
      sheet.blit(resized(e.src, e.dw, e.dh), c.x, top, plain);
      continue;
    }
    const Image one = resized(e.src, e.dw, e.dh);
    const Image two = resized(e.src, 2 * e.dw, 2 * e.dh);
    // 1x sits on the same baseline as 2x, as a figure would stand on the floor.
    sheet.frame(c.x, top + e.dh, e.dw, e.dh);
    sheet.blit(one, c.x, top + e.dh, plain);
    const int x2 = c.x + e.dw + GAP;
    sheet.frame(x2, top, 2 * e.dw, 2 * e.dh);
    sheet.blit(two, x2, top, plain);
    if (e.tinted) {
      const int x3 = x2 + 2 * e.dw + GAP;
      sheet.frame(x3, top, 2 * e.dw, 2 * e.dh);
      sheet.blit(two, x3, top, e.tint);
    }
  }
  const std::string out = argv[2];
  const std::string tmp = out + ".tmp";
  if (stbi_write_png(tmp.c_str(), sheet.w, sheet.h, 3, sheet.px.data(), sheet.w * 3) == 0 ||
      std::rename(tmp.c_str(), out.c_str()) != 0) {
    std::fprintf(stderr, "contact_sheet: cannot write %s\n", out.c_str());
    std::remove(tmp.c_str());
    return 1;
  }
  return 0;
}
