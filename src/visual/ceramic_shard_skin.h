#pragma once
// A ceramic shard's drawing: its splinter picture, 10 px wide, turning as it flies and tinted by
// what it broke from (cup white, rose blue, sugar-glass amber).
#include <memory>

#include "engine/math/vec2.h"
#include "src/visual/entity_skin.h"

namespace engine {
class Texture;
} // namespace engine

namespace game {

class CeramicShardSkin : public EntitySkin {
public:
    static constexpr const char* TEX = "assets/environment/ceramic_shard.png";
    /// The picture is loaded scaled to this many px on its longer side: a few times its drawn size.
    static constexpr int LOAD_SIZE = 64;
    static constexpr engine::Vec2 SRC{1505.0f, 1284.0f};
    /// Drawn width, px; the height follows the picture.
    static constexpr float TARGET_W = 10.0f;

    CeramicShardSkin();

    void on_enter() override;
    void draw(engine::Canvas& canvas) override;

private:
    std::shared_ptr<engine::Texture> _tex;
    bool _looked = false;
};

} // namespace game
