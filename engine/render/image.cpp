/*
 * Keeps a picture as packed RGBA bytes, four per pixel, row after row, converting to and from
 * float colours at the pixel calls. stb_image decodes files and memory blocks into that layout;
 * saving encodes a PNG in memory and then passes the bytes to the atomic file writer. A failed
 * load gives an empty Image rather than an exception, and resizing returns a new picture, leaving
 * the source as it was.
 */
#include "engine/render/image.h"

#include "engine/platform/user_files.h"

#include "engine/core/log.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

// Clamps first, so out-of-range colours saturate instead of wrapping; 0.5 becomes 127.5 and rounds
// to 128.
std::uint8_t to_byte(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

// Takes ownership of px and frees it after copying. The buffer must hold four bytes per pixel,
// which is why the loaders ask stb for 4 channels whatever the source has.
Image from_stb(unsigned char* px, int w, int h) {
    Image img(w, h);
    std::memcpy(img.data(), px, img.byte_size());
    stbi_image_free(px);
    return img;
}

// Write callback for stb_image_write: context is the byte vector, and each call adds to its end,
// so output arriving in several pieces stays in order.
void append_bytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    auto* p = static_cast<unsigned char*>(data);
    out->insert(out->end(), p, p + size);
}

} // namespace

// A size of zero or less leaves the image empty; otherwise it starts as transparent black.
Image::Image(int w, int h) {
    if (w <= 0 || h <= 0) return;
    _width = w;
    _height = h;
    _pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
}

void Image::set_pixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = to_byte(c.r);
    p[1] = to_byte(c.g);
    p[2] = to_byte(c.b);
    p[3] = to_byte(c.a);
}

// index counts pixels, not bytes: in an image 4 wide, index 5 is x 1, y 1.
void Image::set_pixel_rgba8(int index, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (index < 0 || static_cast<std::size_t>(index) * 4 >= _pixels.size()) return;
    std::uint8_t* p = &_pixels[static_cast<std::size_t>(index) * 4];
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

Color Image::get_pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color{0.0f, 0.0f, 0.0f, 0.0f};
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::fill(const Color& c) {
    const std::uint8_t px[4] = {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
    for (std::size_t i = 0; i < _pixels.size(); i += 4) std::memcpy(&_pixels[i], px, 4);
}

// Averages boxes of source pixels when neither side grows, and interpolates between four
// neighbours otherwise, including when one side shrinks while the other grows.
Image Image::resized(int w, int h) const {
    if (empty() || w <= 0 || h <= 0) return Image();
    if (w == _width && h == _height) return *this;
    Image out(w, h);
    const float sx = static_cast<float>(_width) / w;
    const float sy = static_cast<float>(_height) / h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            if (sx >= 1.0f && sy >= 1.0f) {
                // Box filter over the source pixels this target pixel covers, alpha-weighted so
                // transparent edges do not darken.
                int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
                // Neighbouring boxes meet without overlap when shrinking: 5 rows to 2 gives a step
                // of 2.5, so the first box takes rows 0 to 1 and the second rows 2 to 4. The max
                // keeps at least one row in each box; columns work the same way.
                int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
                x1 = std::min(x1, _width);
                y1 = std::min(y1, _height);
                float weight = 0.0f;
                for (int yy = y0; yy < y1; ++yy)
                    for (int xx = x0; xx < x1; ++xx) {
                        const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(yy) * _width + xx) * 4];
                        float a = p[3] / 255.0f;
                        acc[0] += p[0] * a;
                        acc[1] += p[1] * a;
                        acc[2] += p[2] * a;
                        acc[3] += p[3];
                        weight += a;
                    }
                const float n = static_cast<float>((x1 - x0) * (y1 - y0));
                std::uint8_t* q = &out._pixels[(static_cast<std::size_t>(y) * w + x) * 4];
                // Colour is divided by the summed alpha, but alpha by the pixel count. One opaque
                // red pixel and one fully transparent one give red 255 with alpha 128. A box with
                // no alpha at all has weight 0 and becomes black, avoiding a division by zero.
                for (int c = 0; c < 3; ++c) q[c] = weight > 0 ? static_cast<std::uint8_t>(std::lround(acc[c] / weight)) : 0;
                q[3] = static_cast<std::uint8_t>(std::lround(acc[3] / n));
            } else {
                // Maps pixel centre to pixel centre. Going from 2 to 4 wide, target x 1 lands at
                // 0.25, so it takes three quarters of source pixel 0 and a quarter of pixel 1; x 0
                // lands at -0.25 and is clamped to 0.
                float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(_width - 1));
                float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(_height - 1));
                int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
                // At the last column or row the second neighbour is the pixel itself, which keeps
                // reads inside the picture.
                int x1 = std::min(x0 + 1, _width - 1), y1 = std::min(y0 + 1, _height - 1);
                float tx = fx - x0, ty = fy - y0;
                auto at = [&](int xx, int yy, int c) {
                    return static_cast<float>(_pixels[(static_cast<std::size_t>(yy) * _width + xx) * 4 + c]);
                };
                std::uint8_t* q = &out._pixels[(static_cast<std::size_t>(y) * w + x) * 4];
                for (int c = 0; c < 4; ++c) {
                    float top = at(x0, y0, c) * (1 - tx) + at(x1, y0, c) * tx;
                    float bottom = at(x0, y1, c) * (1 - tx) + at(x1, y1, c) * tx;
                    q[c] = static_cast<std::uint8_t>(std::lround(top * (1 - ty) + bottom * ty));
                }
            }
        }
    }
    return out;
}

// Only ever shrinks, scaling both sides by the same factor. For 1000 by 4 and a limit of 50 the
// factor is 0.05; the height rounds to 0 and is raised to 1, giving 50 by 1.
Image Image::resized_to_fit(int max_size) const {
    if (max_size <= 0 || empty() || (_width <= max_size && _height <= max_size)) return *this;
    const float k = static_cast<float>(max_size) / static_cast<float>(std::max(_width, _height));
    int w = std::max(1, static_cast<int>(std::lround(_width * k)));
    int h = std::max(1, static_cast<int>(std::lround(_height * k)));
    return resized(std::min(w, max_size), std::min(h, max_size));
}

void Image::flip_vertically() {
    const std::size_t row = static_cast<std::size_t>(_width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from both ends inwards; with an odd height the middle row stays where it is.
    for (int y = 0; y < _height / 2; ++y) {
        std::uint8_t* a = &_pixels[y * row];
        std::uint8_t* b = &_pixels[(_height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

Image Image::load_file(const std::string& path) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!px) {
        log_error("image: cannot read " + path + " (" + (stbi_failure_reason() ? stbi_failure_reason() : "unknown") + ")");
        return Image();
    }
    return from_stb(px, w, h);
}

Image Image::load_png(const std::string& path) {
    // stb_image tells the format by its content, so a PNG goes through the same decoder.
    return load_file(path);
}

Image Image::load_memory(const void* bytes, std::size_t size) {
    // stb takes the length as an int, so larger blocks are refused before the cast below. Failures
    // here return an empty image without logging, unlike load_file().
    if (!bytes || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return Image();
    int w = 0, h = 0, n = 0;
    unsigned char* px =
        stbi_load_from_memory(static_cast<const stbi_uc*>(bytes), static_cast<int>(size), &w, &h, &n, 4);
    if (!px) return Image();
    return from_stb(px, w, h);
}

bool Image::save_png(const std::string& path) const {
    if (empty()) {
        log_error("image: nothing to save to " + path);
        return false;
    }
    std::vector<unsigned char> bytes;
    // Encoding finishes in memory before any file is touched, so a failed encode leaves an
    // existing picture as it was. The last argument is the row stride in bytes.
    if (!stbi_write_png_to_func(append_bytes, &bytes, _width, _height, 4, _pixels.data(), _width * 4)) {
        log_error("image: cannot encode " + path);
        return false;
    }
    // One atomic writer for the whole engine: a unique temporary file beside the target, so
    // two processes saving the same picture never trip over each other's half-written file.
    std::error_code ec;
    const std::string full = std::filesystem::absolute(path, ec).string();
    // If the absolute path can't be worked out, the path is used as given.
    return write_file_atomic(ec ? path : full,
                             std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool save_png(const Image& image, const std::string& path) { return image.save_png(path); }

} // namespace engine
