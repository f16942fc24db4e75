#pragma once
// The heroine's drawing, from four painted frames (idle, walk, throw, hurt). Every frame it reads
// her state and poses the picture: hurt, spraying, the three beats of a throw, dashing, walking or
// idling; when her facing changes it turns the picture like a paper card. Behind the picture lies
// an offset copy in ink, beneath it her contact shadow, a dot in the selected colour over her head,
// a short aim line toward the pointer, a health bar and the storybook scenes' emote glyph. Her
// acting reaches it through her and is timed by its StageAction.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "src/visual/actor.h"
#include "src/visual/entity_skin.h"
#include "src/visual/stage_action.h"

namespace engine {
class Sprite;
class Texture;
} // namespace engine

namespace game {

class Player;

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
    /// Top of her head from the image centre.
    static constexpr float HEAD_TOP = -206.0f * SCALE;
    static constexpr engine::Vec2 SHADOW{56.0f, 16.0f};
    static constexpr float SHADOW_DROP = 16.0f;
    static constexpr float DOT_R = 6.5f;
    static constexpr float BAR_W = 58.0f;
    static constexpr float BAR_H = 4.0f;
    static constexpr float AIM_LEN = 38.0f;
    /// The aim line shows once the pointer lies farther than this from her, px.
    static constexpr float AIM_LINE_MIN = 24.0f;
    static constexpr float WALK_SPEED = 30.0f;
    static constexpr float DASH_SPEED = 300.0f;
    static constexpr engine::Vec2 THICK_OFFSET{2.0f, 3.0f};
    static constexpr engine::Color THICK_INK{0.3f, 0.28f, 0.32f, 1.0f};
    static constexpr engine::Color DOT_LOCKED{0.55f, 0.53f, 0.56f, 1.0f};
    static constexpr engine::Color AIM_INK{0.2f, 0.2f, 0.2f, 0.5f};
    static constexpr engine::Color BAR_BACK{0.1f, 0.1f, 0.1f, 0.55f};
    static constexpr engine::Color BAR_FILL{0.82f, 0.22f, 0.24f, 1.0f};
    static constexpr float FLIP_DUR = 0.16f;
    static constexpr float FLIP_FLEX = 0.06f;
    static constexpr float FLIP_AIRLIFT = 1.4f;
    static constexpr float BOB_IDLE_AMP = 1.2f;
    static constexpr float BOB_WALK_AMP = 2.6f;
    static constexpr float BOB_DASH_AMP = 3.2f;
    static constexpr float TILT_WALK = 3.5f;
    static constexpr float TILT_DASH = 12.0f;
    static constexpr float THROW_BACK = 6.0f;
    static constexpr float THROW_POP = 7.0f;
    static constexpr float THROW_LIFT = 4.5f;
    static constexpr float THROW_TILT_BACK = 6.0f;
    static constexpr float THROW_SCALE_BACK = 0.93f;
    static constexpr float THROW_SCALE_POP = 1.07f;
    static constexpr float HURT_FLASH = 0.15f;

    RoduvArtSkin();
    ~RoduvArtSkin() override;

    void on_enter() override;
    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;
    /// She mirrors her own pictures, so the base never mirrors this drawing.
    float _final_flip() const override { return 1.0f; }

    void act(std::string_view kind, float dur = ACT_DUR, float dir = ACT_DIR) override;
    void emote(std::string_view kind, float dur = EMOTE_DUR) override;
    void clear_action() override;
    void clear_emote() override;

    /// The figure's picture node and its ink copy (nullptr before entering the scene).
    engine::Sprite* figure() const { return _figure; }
    engine::Sprite* ink() const { return _ink; }
    /// The frame shown (one of IDLE, WALK, THROW, HURT), compared by its text.
    std::string_view frame() const { return _frame; }
    /// Progress of the card turn, 1 when none runs.
    float turn_progress() const { return _turn; }
    /// The facing the card shows.
    int visible_facing() const { return _visible_face; }
    /// This frame's bob, px.
    float bob() const { return _bob; }
    const StageAction& stage() const { return _stage; }

private:
    struct Pose {
        const char* frame = IDLE;
        float lean_deg = 0.0f;
        engine::Vec2 offset{};
        float size = 1.0f;
        float bob = 0.0f;
    };
    Player* _owner() const;
    Pose _pose(const Player& p, engine::Vec2 aim, double now) const;
    void _turn_card(int facing, bool left_family, float dt);
    std::shared_ptr<engine::Texture> _texture(const char* frame) const;

    engine::Sprite* _ink = nullptr;
    engine::Sprite* _figure = nullptr;
    std::shared_ptr<engine::Texture> _tex[4];
    const char* _frame = IDLE;
    // The card turn.
    float _turn = 1.0f;
    int _turn_from = 1;
    int _turn_to = 1;
    int _visible_face = 1;
    bool _turn_left_family = false;
    float _fx = 1.0f;
    float _lift = 0.0f;
    float _flex = 0.0f;
    float _bob = 0.0f;
    StageAction _stage;
};

} // namespace game
