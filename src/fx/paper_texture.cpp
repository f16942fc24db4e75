/*
 * Computes two pictures pixel by pixel from fixed formulas and turns them into textures on demand.
 * paper() and vignette() test their kept texture with missing(), rebuild it from the matching
 * image function when the test fails, and hand out a shared pointer. A rebuild replaces only the
 * kept pointer, so a holder of the earlier one still has the old texture and must ask again.
 */
#include "src/fx/paper_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gpu_context.h"
#include "engine/render/texture.h"

namespace game {

namespace {

// Signed 64-bit arithmetic that wraps: done on unsigned words, read back as signed.
std::int64_t wrap_mul(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

std::int64_t wrap_add(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

// A picture made under a GL context that has since gone is made again for the new one.
bool missing(const std::shared_ptr<engine::Texture>& t) {
    if (!t || t->width() <= 0) return true;
    // Without a ready context an existing texture counts as present, which avoids a rebuild on
    // each call.
    return engine::GpuContext::is_ready() && !t->is_uploaded();
}

} // namespace

float PaperTexture::hash(std::int64_t x, std::int64_t y) {
    std::int64_t n = wrap_add(wrap_mul(x, 374761393), wrap_mul(y, 668265263));
    n = wrap_mul(n ^ (n >> 13), 1274126177); // >> on a signed value is arithmetic in C++20
    n = n ^ (n >> 16);
    // The mask keeps 16 bits and drops the sign, so the largest result is 65535/65536, still below
    // 1.
    return static_cast<float>(n & 65535) / 65536.0f;
}

engine::Image PaperTexture::paper_image() {
    engine::Image img(PAPER_TILE, PAPER_TILE);
    for (int y = 0; y < PAPER_TILE; ++y) {
        for (int x = 0; x < PAPER_TILE; ++x) {
            const float grain = hash(x, y);
            // Integer division gives x 0 to 5 the same hash, so fibres are runs six pixels long.
            const float fibre = hash(x / 6, y);
            const float v = 0.65f * grain + 0.35f * fibre;
            // Values up to 0.52 are fully clear; 0.76 gives 0.24 / 0.48 = 0.5.
            const float a = std::clamp((v - 0.52f) / 0.48f, 0.0f, 1.0f);
            img.set_pixel(x, y, {1.0f, 1.0f, 1.0f, a});
        }
    }
    return img;
}

engine::Image PaperTexture::vignette_image() {
    engine::Image img(VIGNETTE_W, VIGNETTE_H);
    for (int y = 0; y < VIGNETTE_H; ++y) {
        for (int x = 0; x < VIGNETTE_W; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(VIGNETTE_W - 1) * 2.0f - 1.0f;
            const float v = static_cast<float>(y) / static_cast<float>(VIGNETTE_H - 1) * 2.0f - 1.0f;
            const float d = std::sqrt(u * u + 1.25f * v * v);
            // A corner has d = 1.5 and clamps to 1; halfway up a side d is about 1, giving 0.44,
            // squared to about 0.2.
            const float a = std::clamp((d - 0.68f) / 0.72f, 0.0f, 1.0f);
            img.set_pixel(x, y, {0.07f, 0.05f, 0.06f, a * a});
        }
    }
    return img;
}

std::shared_ptr<engine::Texture> PaperTexture::paper() {
    if (missing(_paper)) {
        engine::TextureOptions opts;
        opts.repeat = true;
        _paper = engine::Texture::create(paper_image(), opts);
    }
    return _paper;
}

std::shared_ptr<engine::Texture> PaperTexture::vignette() {
    if (missing(_vignette)) _vignette = engine::Texture::create(vignette_image());
    return _vignette;
}

} // namespace game
