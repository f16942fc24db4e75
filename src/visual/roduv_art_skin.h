#pragma once
// The heroine's drawing: her painted figure standing on her origin, mirrored to the way she
// faces, over her contact shadow. It answers the acting protocol that she passes on to it.
#include <string>

#include "engine/math/vec2.h"
#include "src/visual/actor.h"
#include "src/visual/entity_skin.h"

namespace engine {
class Sprite;
}

namespace game {

class RoduvArtSkin : public EntitySkin, public Actor {
public:
    static constexpr const char* IDLE = "assets/player/roduv_idle.png";
    static constexpr const char* WALK = "assets/player/roduv_walk.png";
    static constexpr const char* THROW = "assets/player/roduv_throw.png";
    static constexpr const char* HURT = "assets/player/roduv_hurt.png";
    /// 414.5 image px, head top to the point under the feet, become 96 px.
    static constexpr float SCALE = 96.0f / 414.5f;
    /// The image centre: its row 210 px below the centre lands 12 px below her origin.
    static constexpr engine::Vec2 SPRITE_POS{0.0f, 12.0f - 210.0f * SCALE};
    static constexpr engine::Vec2 SHADOW{56.0f, 16.0f};
    static constexpr float SHADOW_DROP = 16.0f;

    RoduvArtSkin();

    void on_enter() override;
    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;
    /// She mirrors her own pictures, so the base never mirrors this drawing.
    float _final_flip() const override { return 1.0f; }

    void act(std::string_view kind, float dur, float dir) override;
    void emote(std::string_view kind, float dur) override;
    void clear_action() override;
    void clear_emote() override;

    /// The figure's picture node (nullptr before entering the scene).
    engine::Sprite* figure() const { return _figure; }

private:
    engine::Sprite* _figure = nullptr;
};

} // namespace game
