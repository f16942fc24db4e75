#pragma once
// A texture (or a region of it) drawn in the widget's rect: stretched, fitted whole with its
// aspect kept and centred, or covering the rect with the overflow cut away; optionally mirrored.
#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/ui/widget.h"

#include <memory>
#include <optional>

namespace engine {

enum class PictureFit { KEEP_ASPECT_CENTERED, COVER, STRETCH };

class Picture : public Widget {
public:
    explicit Picture(std::shared_ptr<Texture> texture = nullptr, std::string name = "Picture");

    std::shared_ptr<Texture> texture;
    std::optional<Rect> region; ///< texels of the texture to show (nullopt: all of it)
    PictureFit fit = PictureFit::KEEP_ASPECT_CENTERED;
    bool flip_x = false;
    bool flip_y = false;
    TextureFilter filter = TextureFilter::LINEAR;

    /// Where the picture lands in local space and which texels it shows (before flipping); false when nothing
    /// shows.
    bool placement(Rect* dst, Rect* src) const;
    void draw(Canvas& canvas) override;
};

} // namespace engine
