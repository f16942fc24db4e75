#pragma once
// The paper puppet of the staged scenes: one picture on a paper card standing with its feet at its
// own origin. Its owner places it frame by frame, turns it, makes it tremble, flash, glow with an
// ink ring or leave footprints, and gives it stage directions through the acting protocol; the
// puppet works out a walking gait, a lean, an idle sway and bob from the way its world position
// changes and draws all of it every frame. A puppet is only a drawing: no group, no collision, no
// game state. The White Rabbit guide builds on it and replaces the step and the drawing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/affine2.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"
#include "src/visual/actor.h"
#include "src/visual/stage_action.h"

namespace engine {
class Canvas;
class Texture;
} // namespace engine

namespace game {

/// One footprint: where it fell in the world, its colour and radius.
struct Footprint {
    engine::Vec2 at;
    engine::Color col;
    float r = 7.0f;
};

class StageActor : public engine::PlacedNode, public Actor {
public:
    static constexpr engine::Color INK{0.16f, 0.14f, 0.16f, 1.0f};
    static constexpr float FLIP_DUR = 0.18f;
    static constexpr float STEP_LEN = 14.0f;
    static constexpr float GAIT_LIFT = 5.0f;
    static constexpr float SWAY_AMP = 0.02f;
    static constexpr float SWAY_BOB = 1.5f;
    static constexpr float LEAN_K = 0.0009f;
    static constexpr float LEAN_MAX = 0.08f;
    static constexpr float SETTLE_WOBBLE = 0.05f;
    /// At this speed and above the puppet neither sways nor bobs, and hops a full step, px/s.
    static constexpr float FULL_SPEED = 60.0f;
    /// Below this speed it stands: the step in progress ends at once, px/s.
    static constexpr float WALK_MIN = 20.0f;
    static constexpr float PRINT_RADIUS = 7.0f;
    /// The pivot of every turn of the body, as a share of the drawn height above the feet.
    static constexpr float PIVOT_UP = 0.65f;
    /// Where the arm's strip is pinned on, as a share of the drawn width from the middle.
    static constexpr float ARM_ROOT = 0.22f;
    static constexpr engine::Color SHADOW{0.1f, 0.09f, 0.11f, 1.0f};
    static constexpr engine::Color ARM_PAPER{0.97f, 0.96f, 0.94f, 1.0f};
    static constexpr engine::Color HAND{0.93f, 0.9f, 0.87f, 1.0f};
    static constexpr engine::Color GLYPH_RED{0.86f, 0.28f, 0.22f, 1.0f};

    explicit StageActor(std::string name = "StageActor");
    ~StageActor() override;

    // --- set by the owner ---
    std::shared_ptr<engine::Texture> tex; ///< the picture (set_art); none draws no shadow, body or arm
    float target_h = 60.0f;               ///< drawn height, px; the width follows the picture
    float face = 1.0f;                    ///< +1 or -1: the way the puppet looks (see art_faces_left)
    float alpha = 1.0f;                   ///< opacity of the body and its shadow
    float lift = 0.0f;                    ///< px the figure is raised; negative sinks it
    float shiver = 0.0f;                  ///< amplitude of a fast tremble, px
    float flash = 0.0f;                   ///< 0..1, a second copy of the picture over the first
    float ink_ring = 0.0f;                ///< strength of a pulsing ink ring round the body
    std::vector<Footprint> prints;        ///< footprints, in world space
    float print_gap = 0.0f;               ///< px between automatic footprints; 0: none
    engine::Color print_color = INK;
    float print_radius = PRINT_RADIUS;
    /// Set for pictures whose figure looks left in the file: then `face` +1 mirrors the file, so
    /// `face` is always the way the puppet looks on screen.
    bool art_faces_left = false;

    /// Loads the picture at `path` and sets the drawn height. A picture that does not load leaves
    /// the puppet without one (its prints and glyph still draw).
    void set_art(const std::string& path, float h);
    /// Turns toward sign(dir) over FLIP_DUR; nothing when the sign is 0, equals `face`, or a running
    /// turn already heads there.
    void face_to(float dir);
    /// Footprint distance is measured afresh from the current position.
    void begin_path();
    /// Adds a footprint at world point `at`.
    void drop_print(engine::Vec2 at, engine::Color col, float r = PRINT_RADIUS);

    // --- acting protocol ---
    void act(std::string_view kind, float dur = ACT_DUR, float dir = ACT_DIR) override;
    void emote(std::string_view kind, float dur = EMOTE_DUR) override;
    void clear_action() override;
    void clear_emote() override;

    void on_enter() override;
    /// Clock, turn, puppet step, acting, footprints (see the .cpp).
    void update(double dt) override;
    /// Shadow, body (picture, flash copy, arm), ink ring, footprints, glyph.
    void draw(engine::Canvas& canvas) override;

    // --- read by tests and subclasses ---
    const StageAction& stage() const { return _stage; }
    /// Drawn width of the picture, px (0 without one).
    float art_width() const;
    /// True while a turn runs.
    bool turning() const { return _flip_t < 1.0f; }
    float flip_progress() const { return _flip_t; }
    engine::Vec2 velocity() const { return _vel; }
    float gait() const { return _gait; }
    float gait_lift() const { return _gait_lift; }
    float lean() const { return _lean; }
    float sway() const { return _sway; }
    float bob() const { return _bob; }
    float settle() const { return _settle; }
    float phase() const { return _phase; }
    /// The body's transform this frame: picture space (feet at the origin) to the puppet's space.
    engine::Affine2 body_transform() const;
    /// The body's rotation this frame, rad.
    float body_rotation() const;
    /// The arm's angle for an arm value (-1..1), rad; positive raises the hand.
    static float arm_angle(float arm);

protected:
    /// The puppet's own motion from the change of its world position; a subclass runs this first
    /// and then adds its own.
    virtual void puppet_step(float delta);

    // Pieces of the drawing, for subclasses that draw in the same manner.
    void draw_shadow(engine::Canvas& canvas) const;
    void draw_body(engine::Canvas& canvas) const;
    void draw_ring(engine::Canvas& canvas) const;
    void draw_prints(engine::Canvas& canvas) const;
    void draw_glyph(engine::Canvas& canvas) const;

    // Derived motion state.
    float _t = 0.0f;
    float _phase = 0.0f;
    engine::Vec2 _last_pos;
    bool _has_last = false;
    engine::Vec2 _vel;
    float _gait = 0.0f;
    float _squash = 0.0f;
    float _gait_lift = 0.0f;
    float _lean = 0.0f;
    float _sway = 0.0f;
    float _bob = 0.0f;
    float _settle = 0.0f;
    // Turn state.
    float _flip_t = 1.0f;
    float _flip_from = 1.0f;
    float _flip_to = 1.0f;
    // Footprints.
    engine::Vec2 _last_print;
    // Acting and a copy of its body outputs after the last step.
    StageAction _stage;
    float _act_lift = 0.0f, _act_tilt = 0.0f, _act_rot = 0.0f, _act_slide = 0.0f, _act_squash = 0.0f,
          _act_arm = 0.0f, _act_alpha = 1.0f;

private:
    void _copy_pose();
    void _draw_arm(engine::Canvas& canvas, float w, float a) const;
};

} // namespace game
