#pragma once
// RGBA8 pixels in memory: decoded pictures, pictures written pixel by pixel, captured frames.
#include "engine/math/color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image {
public:
    /// An empty image (0 × 0).
    Image() = default;
    /// A w × h image of transparent black; negative sizes give an empty image.
    Image(int w, int h);

    int width() const { return _width; }
    int height() const { return _height; }
    /// True when the image holds no pixels.
    bool empty() const { return _width <= 0 || _height <= 0; }

    /// Row-major RGBA8 bytes, top row first; pixel i starts at data()[4 * i].
    std::uint8_t* data() { return _pixels.data(); }
    const std::uint8_t* data() const { return _pixels.data(); }
    /// Bytes in data(): 4 × width × height.
    std::size_t byte_size() const { return _pixels.size(); }

    /// Writes one pixel (colour channels clamped to 0..1); out-of-range positions are ignored.
    void set_pixel(int x, int y, const Color& c);
    /// Writes pixel number `index` (y × width + x) as raw bytes; out of range is ignored.
    void set_pixel_rgba8(int index, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    /// Reads one pixel; out-of-range positions read transparent black.
    Color get_pixel(int x, int y) const;
    /// Sets every pixel to `c`.
    void fill(const Color& c);

    /// A copy scaled down (box filter, aspect kept) so that neither side exceeds `max_size`; a copy when it fits or max_size <= 0.
    Image resized_to_fit(int max_size) const;
    /// A copy scaled to exactly w × h (box filter when shrinking, bilinear when growing).
    Image resized(int w, int h) const;
    /// The same pixels upside down (GL reads rows bottom first).
    void flip_vertically();

    /// Decodes a PNG file; an empty image (and one log line) on failure.
    static Image load_png(const std::string& path);
    /// Decodes any picture stb_image reads (PNG, JPEG, ...); an empty image (and one log line) on failure.
    static Image load_file(const std::string& path);
    /// Decodes a picture held in memory; an empty image on failure.
    static Image load_memory(const void* bytes, std::size_t size);
    /// Writes the image as PNG through a temporary file and a rename; false (old file untouched) on failure.
    bool save_png(const std::string& path) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

/// Writes `image` as a PNG file atomically; false on failure.
bool save_png(const Image& image, const std::string& path);

} // namespace engine
