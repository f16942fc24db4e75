#pragma once
// A picture placed in the world or on a layer: a texture (or a region of it), centred or by its
// top-left corner, offset, flipped and filtered.
#include "engine/math/rect.h"
#include "engine/render/placed_node.h"
#include "engine/render/texture.h"

#include <memory>
#include <optional>

namespace engine {

class Sprite : public PlacedNode {
public:
    explicit Sprite(std::string name = "Sprite");

    std::shared_ptr<Texture> texture;
    std::optional<Rect> region;     ///< source rectangle in texels (nullopt: the whole texture)
    bool centered = true;           ///< the picture's centre sits at the origin; else its top-left corner
    Vec2 offset;                    ///< px added to where the picture sits
    bool flip_x = false;
    bool flip_y = false;
    TextureFilter filter = TextureFilter::LINEAR;

    /// The rectangle the picture covers in local space (zero size without a texture).
    Rect local_rect() const;
    void draw(Canvas& canvas) override;
};

} // namespace engine
