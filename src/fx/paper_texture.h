#pragma once
// The two procedural paper pictures every room shares: a tile of paper grain and the vignette
// that darkens the screen's corners. Each is made on its first use and kept for the process.
#include <cstdint>
#include <memory>

#include "engine/render/image.h"

namespace engine {
class Texture;
}

namespace game {

class PaperTexture {
public:
    PaperTexture() = delete;

    static constexpr int PAPER_TILE = 128;
    static constexpr int VIGNETTE_W = 320;
    static constexpr int VIGNETTE_H = 180;

    /// The 128 × 128 paper-grain tile, made on first use and shared for the whole process.
    static std::shared_ptr<engine::Texture> paper();
    /// The 320 × 180 vignette, made on first use and shared for the whole process.
    static std::shared_ptr<engine::Texture> vignette();

    /// The grain tile's pixels: white at an alpha drawn from the hash of each pixel and its fibre.
    static engine::Image paper_image();
    /// The vignette's pixels: clear in the middle, a dark ink colour toward the corners.
    static engine::Image vignette_image();
    /// A repeatable number in [0, 1) for two integers; the arithmetic wraps on 64 bits.
    static float hash(std::int64_t x, std::int64_t y);

private:
    static inline std::shared_ptr<engine::Texture> _paper;
    static inline std::shared_ptr<engine::Texture> _vignette;
};

} // namespace game
