/*
 * Draws the parent shard as a turning, tinted picture, or as a flat triangle when there is no
 * texture. The texture is looked up on first entry and kept for later draws.
 */
#include "src/visual/ceramic_shard_skin.h"

#include "engine/core/log.h"
#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/environment/ceramic_shard.h"

namespace game {

CeramicShardSkin::CeramicShardSkin() : EntitySkin("CeramicShardSkin") {}

void CeramicShardSkin::on_enter() {
    if (_looked) return;
    // Set before the load, so a picture that failed to load is not asked for again at every
    // re-entry.
    _looked = true;
    _tex = engine::Resources::global().load_texture(TEX, LOAD_SIZE);
}

void CeramicShardSkin::draw(engine::Canvas& canvas) {
    const auto* shard = dynamic_cast<const CeramicShard*>(get_parent());
    if (!shard) return;
    const float w = TARGET_W;
    // Keeps the picture's proportions: 10 * 1284 / 1505 gives about 8.5 px.
    const float h = TARGET_W * SRC.y / SRC.x;
    canvas.set_transform({}, shard->spin());
    if (_tex) {
        canvas.image_rect(_tex, engine::Rect{{-w * 0.5f, -h * 0.5f}, {w, h}}, std::nullopt, shard->shard_tint);
    } else {
        // Without its picture a shard is still a bright sliver the player can dodge.
        const engine::Vec2 pts[3] = {{-w * 0.5f, h * 0.3f}, {w * 0.5f, -h * 0.1f}, {-w * 0.1f, -h * 0.5f}};
        const engine::Color c = shard->shard_tint;
        canvas.polygon(pts, std::span<const engine::Color>(&c, 1));
    }
    canvas.reset_transform();
}

} // namespace game
