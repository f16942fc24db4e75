#pragma once
// A picture on the GPU. Made from an Image; may be re-filled every frame without reallocating.
#include "engine/render/image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class TextureFilter { LINEAR, NEAREST };

struct TextureOptions {
    TextureFilter filter = TextureFilter::LINEAR;
    bool mipmaps = true; ///< built at upload (and after every update: turn off for pictures re-filled each frame)
    bool repeat = false; ///< wrap UVs outside 0..1 instead of clamping
};

class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Uploads `image` (RGBA8); without a GL context the size is kept and nothing is uploaded. nullptr for an empty image.
    static std::shared_ptr<Texture> create(const Image& image, TextureOptions options = {});
    /// A texture whose size is known but which holds no pixels (headless runs and tools).
    static std::shared_ptr<Texture> create_headless(int w, int h);
    /// A single-channel texture drawn as white with alpha = coverage (glyph atlases); starts clear.
    static std::shared_ptr<Texture> create_coverage(int w, int h);

    /// Replaces the pixels; the same size re-uses the GPU storage, another size reallocates. False for an empty image.
    bool update(const Image& image);
    /// Writes a w × h block of coverage bytes at (x, y) of a coverage texture; uploaded before the next draw.
    void write_coverage(int x, int y, int w, int h, const std::uint8_t* bytes);
    /// Sends pending coverage writes to the GPU (the renderer calls it before drawing).
    void sync();

    int width() const { return _width; }
    int height() const { return _height; }
    const TextureOptions& options() const { return _options; }
    /// True when the pixels live on the GPU of the current context (false headless, or once that context is gone).
    bool is_uploaded() const;
    /// The GL texture name (0 when not uploaded). For the renderer.
    unsigned int gl_id() const { return _id; }
    /// Identifies the texture's contents; changes with every update (for caches).
    std::uint64_t version() const { return _version; }

    /// Internal: an empty RGBA texture of the given size for render targets. For the renderer.
    static std::shared_ptr<Texture> create_target(int w, int h);
    /// Internal: re-sizes a render-target texture in place (the object and its users stay valid).
    void resize_target(int w, int h);

private:
    Texture() = default;
    void upload_rgba(const std::uint8_t* px, bool realloc, const Image* image);
    void release();

    unsigned int _id = 0;
    std::uint64_t _gen = 0;
    int _width = 0;
    int _height = 0;
    bool _coverage = false;
    TextureOptions _options;
    std::uint64_t _version = 0;
    std::vector<std::uint8_t> _coverage_pixels;
    int _dirty_y0 = 0, _dirty_y1 = 0; // rows pending upload
};

} // namespace engine
