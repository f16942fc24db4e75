#pragma once
// The base of every enemy drawing. On top of the entity drawing base it draws what all enemies
// show: the marks of confusion, broken armour and lift, and the white hit flash; and it composes
// a whole drawing in one fixed order from a row of settings (picture, drawn size, shadow, sway,
// art offset, where the marks go, flash box), leaving hooks for the layers a kind adds under the
// art, over it and after the flash. A picture that will not load is drawn as a plain paper card.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "src/visual/entity_skin.h"

namespace engine {
class Canvas;
class Texture;
} // namespace engine

namespace game {

class EnemyBase;

/// Where a drawing puts the status marks among its layers.
enum class MarksPlace {
    UNDER_ART,     ///< before the art: the art covers them where it is opaque
    OVER_ART,      ///< right after the art, under the kind's overlays
    OVER_OVERLAYS, ///< after the overlays, just before the hit flash
};

/// How the art is tinted.
enum class ArtTint {
    SOAK, ///< toward the body paint's display colour (`PaintColor::soak_modulate`)
    OWN,  ///< by the kind's own rule (`EnemySkin::art_tint` overridden)
};

/// One enemy drawing's settings.
struct EnemyLook {
    const char* skin = "";     ///< the drawing class's name
    const char* tex = nullptr; ///< picture path under the data root
    engine::Vec2 src{};        ///< the picture's pixel size
    float target_h = 0.0f;     ///< drawn height of art standing on its foot (0: centred art)
    float target_w = 0.0f;     ///< drawn width of art centred on the origin (when target_h is 0)
    bool art_faces_left = false;
    bool shadow = true; ///< false: no contact shadow
    engine::Vec2 shadow_size{30.0f, 11.0f};
    float shadow_drop = 25.0f;
    float shadow_alpha = 0.22f;
    float sway = 1.0f;
    float art_dx = 0.0f;
    ArtTint tint = ArtTint::SOAK;
    MarksPlace marks = MarksPlace::OVER_OVERLAYS;
    engine::Vec2 flash_extent{34.0f, 56.0f};
    float flash_drop = 6.0f;
};

class EnemySkin : public EntitySkin {
public:
    static constexpr engine::Vec2 FLASH_EXTENT{34.0f, 56.0f};
    static constexpr float FLASH_DROP = 6.0f;
    static constexpr float FLASH_ALPHA = 0.8f;
    /// A flash at or below this draws nothing.
    static constexpr float FLASH_MIN = 0.01f;

    // The marks, in the drawing's space.
    static constexpr engine::Color CONFUSE_COLOR{0.62f, 0.28f, 0.85f, 0.9f};
    static constexpr engine::Vec2 CONFUSE_CENTER{0.0f, -28.0f};
    static constexpr float CONFUSE_RADIUS = 6.0f;
    static constexpr int CONFUSE_POINTS = 12;
    static constexpr float CONFUSE_WIDTH = 2.0f;
    static constexpr float CONFUSE_DOT = 2.0f;
    static constexpr engine::Color ARMOR_COLOR{0.85f, 0.55f, 0.15f, 1.0f};
    static constexpr float ARMOR_WIDTH = 2.0f;
    static constexpr engine::Color LIFT_COLOR{0.7f, 0.42f, 0.92f, 0.55f};
    static constexpr std::array<float, 3> LIFT_XS{-8.0f, 0.0f, 8.0f};
    static constexpr float LIFT_SHAFT_WIDTH = 2.0f;
    static constexpr float LIFT_HEAD_WIDTH = 1.5f;

    // The card drawn when the picture is missing.
    static constexpr engine::Color CARD_PAPER{0.93f, 0.91f, 0.87f, 1.0f};
    static constexpr engine::Color CARD_INK{0.16f, 0.14f, 0.16f, 1.0f};
    static constexpr float CARD_OUTLINE = 1.5f;

    /// The eleven regular enemies' drawings, in the order of the room plan's keys.
    static const std::array<EnemyLook, 11>& looks();
    /// The row of the drawing class `skin`, or nullptr.
    static const EnemyLook* look_of(std::string_view skin);
    /// The picture constants of a row (empty for centred art: no copy is left at death).
    static SkinSource source_of_look(const EnemyLook& look);

    /// A drawing with the settings of `look` and the picture constants `source` for its snapshot.
    EnemySkin(std::string name, const EnemyLook& look, const SkinSource& source);
    /// A drawing whose snapshot takes its constants from `look`.
    EnemySkin(std::string name, const EnemyLook& look);

    /// The hit-flash box, width × height, and how far it reaches below the origin.
    engine::Vec2 flash_extent = FLASH_EXTENT;
    float flash_drop = FLASH_DROP;

    /// The marks of `enemy`'s state, each while its test holds: confusion, broken armour, lift.
    void draw_status(engine::Canvas& canvas, const EnemyBase& enemy) const;
    /// The soft white box over the body while `enemy`'s flash is above 0.01.
    void draw_hit_flash(engine::Canvas& canvas, const EnemyBase& enemy) const;
    /// The art (or the paper card) of drawn height `h`, tinted `tint`, its foot on y = 0 and its
    /// middle on x = `offset.x`, moved down by `offset.y`.
    void draw_art(engine::Canvas& canvas, float h, engine::Vec2 offset, engine::Color tint) const;

    /// The whole drawing in its fixed order; nothing when the parent is not the expected enemy.
    void draw(engine::Canvas& canvas) override;
    void on_enter() override;

    const EnemyLook& look() const { return _look; }
    /// The enemy drawn: the parent, when it is an enemy this drawing accepts; else nullptr.
    const EnemyBase* enemy() const;
    /// The loaded picture (nullptr before entering or when it is missing).
    const std::shared_ptr<engine::Texture>& art_texture() const { return _tex; }
    /// The art's rectangle for drawn height `h` and `offset` (see draw_art).
    engine::Rect art_rect(float h, engine::Vec2 offset = {}) const;

protected:
    /// Whether `enemy` is of the kind this drawing was made for (any enemy by default).
    virtual bool accepts(const EnemyBase& enemy) const;
    /// Layers under the art (and under marks placed under it).
    virtual void draw_under_art(engine::Canvas&, const EnemyBase&) {}
    /// Layers over the body's art.
    virtual void draw_overlays(engine::Canvas&, const EnemyBase&) {}
    /// Layers after the hit flash.
    virtual void draw_after_flash(engine::Canvas&, const EnemyBase&) {}
    /// The art's tint: the soak tint of the body paint by default.
    virtual engine::Color art_tint(const EnemyBase& enemy) const;
    /// The art's drawn height now (the row's by default).
    virtual float art_height(const EnemyBase& enemy) const;
    /// The art's offset now: the row's x offset, plus any bob or lift of the kind.
    virtual engine::Vec2 art_offset(const EnemyBase& enemy) const;

private:
    EnemyLook _look;
    std::shared_ptr<engine::Texture> _tex;
    bool _tex_tried = false;
};

} // namespace game
