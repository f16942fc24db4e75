#pragma once
// A silver mirror's drawing: its picture turned so that its height runs along the bar, and a
// white flash along the bar as a bottle bounces off.
#include <memory>

#include "engine/math/vec2.h"
#include "src/visual/entity_skin.h"

namespace engine {
class Texture;
} // namespace engine

namespace game {

class SilverMirrorSkin : public EntitySkin {
public:
    static constexpr const char* TEX = "assets/environment/silver_mirror.png";
    static constexpr engine::Vec2 SRC{424.0f, 559.0f};
    static constexpr float TARGET_H = 108.0f;
    static constexpr float FLASH_WIDTH = 9.0f;
    static constexpr float FLASH_ALPHA = 0.8f;

    SilverMirrorSkin();

    void on_enter() override;
    void draw(engine::Canvas& canvas) override;

private:
    std::shared_ptr<engine::Texture> _tex;
};

} // namespace game
