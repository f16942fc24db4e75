#pragma once
// A flood's drawing: the water over the submerged strip, a wavering foam line along the water's
// edge, and the dry and ice patches that keep the tide off.
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/canvas.h"
#include "src/visual/entity_skin.h"

namespace engine {
class Texture;
} // namespace engine

namespace game {

class FloodRoomSkin : public EntitySkin {
public:
    static constexpr engine::Color WATER{0.32f, 0.48f, 0.66f, 0.3f};
    static constexpr engine::Color FOAM{0.78f, 0.88f, 0.95f, 0.55f};
    static constexpr engine::Color ICE{0.8f, 0.92f, 1.0f, 1.0f};
    static constexpr engine::Color DRY{0.34f, 0.24f, 0.18f, 1.0f};
    static constexpr float FOAM_STEP = 24.0f;
    static constexpr float RIPPLE_GAP = 54.0f;
    static constexpr float RIPPLE_STEP = 48.0f;
    static constexpr float RIPPLE_ALPHA = 0.28f;

    /// Side of the pictures a patch is drawn from, texels.
    static constexpr int PATCH_TEX = 128;
    static constexpr float ICE_DISC_ALPHA = 0.2f;
    static constexpr float ICE_RIM_ALPHA = 0.62f;
    static constexpr float ICE_STROKE_ALPHA = 0.5f;
    static constexpr float DRY_DISC_ALPHA = 0.18f;
    static constexpr float DRY_RIM_ALPHA = 0.55f;
    static constexpr float DRY_INNER_ALPHA = 0.35f;
    static constexpr float DRY_INNER_K = 0.62f;
    /// The rims' width on a patch of this radius matches the drawn 2 px (1.5 px inner ring).
    static constexpr float RIM_REF_RADIUS = 78.0f;

    FloodRoomSkin();

    /// The picture of a patch of kind "ice" (disc, rim and three strokes) or "dry" (disc, rim and
    /// inner ring) as alpha over white, the disc filling the picture. Made once per GL context.
    static std::shared_ptr<engine::Texture> patch_texture(bool ice);

    double time_s() const { return _time_s; }

    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    // A patch list can hold hundreds of patches: each kind's patches go out in one call from its
    // picture.
    void _draw_patches(engine::Canvas& canvas, engine::Vec2 origin);

    double _time_s = 0.0;
    std::vector<engine::CanvasVertex> _ice_quads;
    std::vector<engine::CanvasVertex> _dry_quads;
};

} // namespace game
