#pragma once
// The base of every entity drawing. A drawing is a child of the entity it draws and holds no
// game state: each frame it reads its owner (the parent) and draws it. The base gives every
// drawing the same fake perspective (bigger lower on the screen, pivoting about the foot),
// the mirror to the owner's facing, an optional idle sway with a wobble when the owner turns,
// a few shared drawing helpers and a snapshot of its picture for the dissolve left behind.
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"

#include <memory>
#include <string>

namespace engine {
class Canvas;
class Sprite;
class Texture;
} // namespace engine

namespace game {

/// An owner that faces a side: +1 right, -1 left. A drawing whose owner lacks it faces right.
class Facing {
public:
    virtual ~Facing() = default;
    virtual int face_dir() const = 0;
};

/// An owner whose speed damps the idle sway. Character bodies are read through their velocity
/// without it; other owners that move on their own answer this.
class Moving {
public:
    virtual ~Moving() = default;
    /// Current velocity, px/s.
    virtual engine::Vec2 skin_velocity() const = 0;
};

/// Where a snapshot's picture is pinned to the drawing's origin.
/// MIDDLE: scaled uniformly to the height and centred on the origin.
enum class SkinAnchor { FOOT, CENTER, MIDDLE };

/// What a drawing shows, for the dissolve copy: the picture, its drawn height, its source size in
/// px and the facing sign. Empty (no `tex`) for drawings without a declared picture.
struct SkinSnapshot {
    std::shared_ptr<engine::Texture> tex;
    float h = 0.0f;
    float src_x = 0.0f;
    float src_y = 0.0f;
    float flip = 1.0f;
    SkinAnchor anchor = SkinAnchor::FOOT;

    bool empty() const { return tex == nullptr; }
};

/// The picture constants a drawing class declares. Zero means "not declared".
/// `TEX` is a path under the data root (or absolute); `TARGET_H` wins over `TARGET_D`.
struct SkinSource {
    const char* TEX = nullptr;
    engine::Vec2 SRC{};
    float TARGET_H = 0.0f;
    float TARGET_D = 0.0f;
};

class EntitySkin : public engine::PlacedNode {
public:
    static constexpr engine::Vec2 SHADOW_SIZE{30.0f, 11.0f};
    static constexpr float SHADOW_ALPHA = 0.22f;
    static constexpr engine::Color SHADOW_INK{0.1f, 0.08f, 0.12f, 1.0f};
    static constexpr float GROUND_SQUASH = 0.55f;
    static constexpr float PERSPECTIVE_K = 0.00096f;
    static constexpr float PERSPECTIVE_REF_Y = 324.0f;
    static constexpr float PERSPECTIVE_FOOT = 12.0f;
    static constexpr float PERSPECTIVE_MIN = 0.76f;
    static constexpr float PERSPECTIVE_MAX = 1.2f;

    /// Speed (px/s) at which the idle sway has died out.
    static constexpr float SWAY_STILL_SPEED = 60.0f;
    static constexpr double SWAY_PERIOD = 2.3;
    static constexpr float SWAY_ANGLE = 0.02f;
    static constexpr double BOB_PERIOD = 1.15;
    static constexpr float BOB_PX = 1.5f;
    static constexpr double FLUTTER_TIME = 0.1;
    static constexpr float FLUTTER_TURNS = 1.5f;
    static constexpr float FLUTTER_ANGLE = 0.05f;

    /// A drawing with no declared picture (its entity vanishes without a dissolve).
    explicit EntitySkin(std::string name = "EntitySkin");
    /// A drawing whose picture constants are `source` (see `source_of`).
    EntitySkin(std::string name, const SkinSource& source);

    /// Collects the picture constants `TEX`, `SRC`, `TARGET_H` and `TARGET_D` that class `Skin`
    /// declares as static members; the ones it lacks stay undeclared.
    template <class Skin> static constexpr SkinSource source_of() {
        SkinSource s;
        if constexpr (requires { Skin::TEX; }) s.TEX = Skin::TEX;
        if constexpr (requires { Skin::SRC; }) s.SRC = Skin::SRC;
        if constexpr (requires { Skin::TARGET_H; }) s.TARGET_H = Skin::TARGET_H;
        if constexpr (requires { Skin::TARGET_D; }) s.TARGET_D = Skin::TARGET_D;
        return s;
    }

    bool perspective_scale = true; ///< perspective scale and facing mirror; off for flat, room-wide things
    float sway_amp = 0.0f;         ///< strength of the idle sway; 0: none
    bool art_faces_left = false;   ///< the picture faces left, so the mirror is inverted

    /// The base's per-frame work: perspective, then sway. A drawing with work of its own calls
    /// this first; one that replaces it gets neither (it is redrawn every frame all the same).
    void update(double dt) override;

    /// The x sign the perspective applies: the owner's facing, negated for `art_faces_left`.
    virtual float _final_flip() const;
    /// A world direction inside the mirrored frame: x times `_final_flip()` with perspective on, else `d`.
    engine::Vec2 draw_dir(engine::Vec2 d) const;
    /// The picture for the dissolve copy, from the declared constants; empty when not declared or the
    /// picture does not load. Drawings that choose their picture at run time give their own.
    virtual SkinSnapshot snapshot() const;

    /// The soft dot stretched over `size`, centred `drop` px below the origin, in SHADOW_INK at `alpha`.
    void draw_contact_shadow(engine::Canvas& canvas, engine::Vec2 size = SHADOW_SIZE, float drop = 8.0f,
                             float alpha = SHADOW_ALPHA) const;
    /// Later calls on `canvas` this frame are squashed to GROUND_SQUASH in y about the origin (this
    /// replaces any transform set on the canvas before).
    void apply_ground_squash(engine::Canvas& canvas) const;
    /// Back to the drawing's plain transform.
    void clear_ground_squash(engine::Canvas& canvas) const;

    /// The 1 × 1 white texture all drawings share (made on first use).
    static std::shared_ptr<engine::Texture> flat_texture();
    /// A new child sprite of the flat texture, top-left anchored and scaled to `size`, with a new
    /// material on program `shader`; the caller places it and sets its parameters.
    engine::Sprite* make_shader_sprite(const std::string& shader, engine::Vec2 size);

    /// The owner's facing (+1 when it has none). Not inverted by `art_faces_left`.
    int owner_facing() const;
    /// The owner's speed for the sway (0 for owners that do not move on their own).
    float owner_speed() const;
    /// The perspective scale for a foot at world y `foot_y`.
    static float perspective_at(float foot_y);
    /// Remaining share of the turn wobble (0..1).
    float flutter() const { return _flutter; }

protected:
    /// Applies the perspective scale and mirror, pivoting about the foot.
    void apply_perspective();
    /// Applies the idle sway, the turn flutter and the bob.
    void apply_sway(double dt);

private:
    SkinSource _source;
    float _flutter = 0.0f;
    int _last_facing = 1;
    float _bob = 0.0f; // the bob added to position.y last frame
};

} // namespace game
