/*
 * Keeps GL textures in step with CPU-side changes for three kinds: RGBA pictures, uploaded at
 * once; render targets, given storage but no pixels; and one-channel coverage maps, which are
 * written in memory and reach the GPU only in sync(). Creating a texture or changing its content
 * or size takes the next value of one counter as its version. Each GL name is paired with the
 * context generation that made it; a name from another generation is dropped without deleting it,
 * and a new one is generated when next needed.
 */
#include "engine/render/texture.h"

#include "engine/render/gpu_context.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Shared by all textures, so two textures never show the same version.
std::uint64_t g_version = 0;

void apply_params(const TextureOptions& o, bool has_mips) {
    GLint mag = o.filter == TextureFilter::NEAREST ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    // A mipmap filter on a texture lacking the smaller levels makes it incomplete, so it is picked
    // only when they were built.
    if (has_mips) min = o.filter == TextureFilter::NEAREST ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    GLint wrap = o.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

bool wants_mips(const TextureOptions& o) { return o.mipmaps && o.filter == TextureFilter::LINEAR; }

// Fully transparent pixels next to visible ones take their neighbours' colour (alpha stays 0), so
// linear filtering at the edge of a cut-out picture blends towards its own colour, not towards black.
// Returns false when nothing needed it.
bool bleed_edges(const Image& in, Image& out) {
    const int w = in.width(), h = in.height();
    const std::uint8_t* p = in.data();
    bool any = false;
    for (int i = 0; i < w * h && !any; ++i) any = p[i * 4 + 3] == 0;
    if (!any) return false;
    out = in;
    // Reading from p and writing to q keeps freshly filled pixels out of later averages, so colour
    // spreads exactly one pixel and scan order does not matter.
    std::uint8_t* q = out.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
            if (p[i + 3] != 0) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::size_t j = (static_cast<std::size_t>(ny) * w + nx) * 4;
                    if (p[j + 3] == 0) continue;
                    r += p[j];
                    g += p[j + 1];
                    b += p[j + 2];
                    ++n;
                }
            if (n == 0) continue;
            // Integer average over the visible neighbours: two of them with reds of 200 and 101
            // give 301 / 2 = 150.
            q[i] = static_cast<std::uint8_t>(r / n);
            q[i + 1] = static_cast<std::uint8_t>(g / n);
            q[i + 2] = static_cast<std::uint8_t>(b / n);
        }
    return true;
}

} // namespace

Texture::~Texture() { release(); }

bool Texture::is_uploaded() const { return _id != 0 && GpuContext::owns(_gen); }

void Texture::release() {
    // A texture that outlives its context must not call into GL: the name belongs to a dead context.
    if (_id != 0 && GpuContext::owns(_gen)) glDeleteTextures(1, &_id);
    _id = 0;
}

std::shared_ptr<Texture> Texture::create(const Image& image, TextureOptions options) {
    if (image.empty()) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    t->_width = image.width();
    t->_height = image.height();
    t->_options = options;
    t->_version = ++g_version;
    if (!GpuContext::is_ready()) return t;
    // Declared outside the choice below so that src may refer to it until the upload ends.
    Image bled;
    // Only pictures (linear, mipmapped) are touched: a data texture keeps every byte it was given.
    const Image& src = wants_mips(options) && bleed_edges(image, bled) ? bled : image;
    t->upload_rgba(src.data(), true, &src);
    return t;
}

std::shared_ptr<Texture> Texture::create_headless(int w, int h) {
    std::shared_ptr<Texture> t(new Texture());
    t->_width = std::max(0, w);
    t->_height = std::max(0, h);
    t->_version = ++g_version;
    return t;
}

std::shared_ptr<Texture> Texture::create_coverage(int w, int h) {
    std::shared_ptr<Texture> t(new Texture());
    t->_width = std::max(1, w);
    t->_height = std::max(1, h);
    t->_coverage = true;
    t->_options = TextureOptions{TextureFilter::LINEAR, false, false};
    t->_coverage_pixels.assign(static_cast<std::size_t>(t->_width) * t->_height, 0);
    t->_dirty_y0 = 0;
    t->_dirty_y1 = t->_height;
    t->_version = ++g_version;
    return t;
}

std::shared_ptr<Texture> Texture::create_target(int w, int h) {
    std::shared_ptr<Texture> t(new Texture());
    t->_options = TextureOptions{TextureFilter::LINEAR, false, false};
    t->resize_target(w, h);
    return t;
}

// The GL name survives a resize within one context, so whatever holds it sees the new storage; the
// old contents are gone. Without a context only the size and version change.
void Texture::resize_target(int w, int h) {
    _width = std::max(1, w);
    _height = std::max(1, h);
    _version = ++g_version;
    if (!GpuContext::is_ready()) return;
    if (_id == 0 || !GpuContext::owns(_gen)) {
        _id = 0;
        glGenTextures(1, &_id);
        _gen = GpuContext::generation();
    }
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    apply_params(_options, false);
}

// `px` is level 0, tightly packed; `image` is the source for the smaller levels, and null means
// none are built. With `realloc` false, existing storage of the same size is overwritten.
void Texture::upload_rgba(const std::uint8_t* px, bool realloc, const Image* image) {
    if (!GpuContext::is_ready()) return;
    if (_id != 0 && !GpuContext::owns(_gen)) _id = 0;
    if (_id == 0) {
        glGenTextures(1, &_id);
        _gen = GpuContext::generation();
        // A new name has no storage yet, and glTexSubImage2D needs some to write into.
        realloc = true;
    }
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (realloc) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, px);
    }
    bool mips = wants_mips(_options) && image;
    if (mips) {
        // The chain is built here with an alpha-weighted box filter rather than glGenerateMipmap: some drivers
        // (Mesa's software one among them) build wrong levels for odd sizes, and a picture drawn far smaller
        // than it is (a 1,505-px backdrop drawn 10 px wide) shows exactly those levels.
        Image level = *image;
        int n = 0;
        // Halves each side, rounding down but never below 1, until 1 × 1 is reached: 5 × 3 goes to
        // 2 × 1, then 1 × 1, leaving n at 2.
        while (level.width() > 1 || level.height() > 1) {
            level = level.resized(std::max(1, level.width() / 2), std::max(1, level.height() / 2));
            ++n;
            glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, level.width(), level.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, n);
    }
    if (realloc) apply_params(_options, mips);
}

bool Texture::update(const Image& image) {
    if (image.empty() || _coverage) return false;
    // Compared before the size is overwritten below; storage can be reused only at the same size.
    bool same = image.width() == _width && image.height() == _height && _id != 0;
    _width = image.width();
    _height = image.height();
    _version = ++g_version;
    upload_rgba(image.data(), !same, &image);
    return true;
}

// `bytes` holds w × h values row by row without padding; parts outside the texture are skipped.
// Only memory changes here; the touched rows are noted for sync().
void Texture::write_coverage(int x, int y, int w, int h, const std::uint8_t* bytes) {
    if (!_coverage || !bytes || w <= 0 || h <= 0) return;
    for (int row = 0; row < h; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= _height) continue;
        for (int col = 0; col < w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= _width) continue;
            _coverage_pixels[static_cast<std::size_t>(ty) * _width + tx] = bytes[static_cast<std::size_t>(row) * w + col];
        }
    }
    // The dirty range is half-open: in a texture 64 high, y = -2 with h = 5 gives 0 to 3, which is
    // rows 0, 1 and 2.
    int y0 = std::clamp(y, 0, _height), y1 = std::clamp(y + h, 0, _height);
    // An empty range is replaced, not merged: sync() leaves it at 0 to 0, and taking the minimum
    // with that would stretch the next upload up to row 0.
    if (_dirty_y1 <= _dirty_y0) {
        _dirty_y0 = y0;
        _dirty_y1 = y1;
    } else {
        _dirty_y0 = std::min(_dirty_y0, y0);
        _dirty_y1 = std::max(_dirty_y1, y1);
    }
    _version = ++g_version;
}

void Texture::sync() {
    if (!_coverage || !GpuContext::is_ready()) return;
    bool fresh = false;
    if (_id == 0 || !GpuContext::owns(_gen)) {
        _id = 0;
        glGenTextures(1, &_id);
        _gen = GpuContext::generation();
        fresh = true;
    }
    if (!fresh && _dirty_y1 <= _dirty_y0) return;
    glBindTexture(GL_TEXTURE_2D, _id);
    // Rows are one byte per texel, so a width such as 5 does not fit GL's default 4-byte row
    // alignment.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _width, _height, 0, GL_RED, GL_UNSIGNED_BYTE, _coverage_pixels.data());
        apply_params(_options, false);
        // Shaders read (1, 1, 1, coverage), so multiplying by a colour keeps its RGB and scales
        // its alpha.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _dirty_y0, _width, _dirty_y1 - _dirty_y0, GL_RED, GL_UNSIGNED_BYTE,
                        _coverage_pixels.data() + static_cast<std::size_t>(_dirty_y0) * _width);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    _dirty_y0 = _dirty_y1 = 0;
}

} // namespace engine
