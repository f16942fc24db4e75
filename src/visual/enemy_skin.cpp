/*
 * Builds a fixed table of drawing settings once and paints an enemy from the row its drawing was
 * given. The constructor copies that row and hands sway and facing to the base, whose per-frame
 * update turns them into the node's transform. on_enter fetches the picture, and draw_art falls
 * back to a card while there is none. draw reads the parent's state anew on each call, so paint,
 * marks and flash are not stored here.
 */
#include "src/visual/enemy_skin.h"

#include <numbers>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/core/paint_color.h"
#include "src/enemies/enemy_base.h"
#include "src/fx/fx_lib.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

// Fields without a parameter here (target_w, shadow, shadow_alpha and the flash box) keep their
// EnemyLook defaults; a row that needs another value is patched after the table is built.
EnemyLook row(const char* skin, const char* tex, Vec2 src, float h, bool faces_left, Vec2 shadow, float drop,
              float sway, float art_dx, ArtTint tint, MarksPlace marks) {
    EnemyLook l;
    l.skin = skin;
    l.tex = tex;
    l.src = src;
    l.target_h = h;
    l.art_faces_left = faces_left;
    l.shadow_size = shadow;
    l.shadow_drop = drop;
    l.sway = sway;
    l.art_dx = art_dx;
    l.tint = tint;
    l.marks = marks;
    return l;
}

std::array<EnemyLook, 11> make_looks() {
    using M = MarksPlace;
    using T = ArtTint;
    std::array<EnemyLook, 11> l{
        row("CardGuardSkin", "assets/enemies/card_guard.png", {538, 703}, 64, true, {30, 11}, 25, 1.0f, -5.7f,
            T::SOAK, M::UNDER_ART),
        row("StrawPigletSkin", "assets/enemies/straw_piglet.png", {749, 694}, 56, true, {32, 12}, 15, 1.0f,
            5.1f, T::OWN, M::UNDER_ART),
        row("NutcrackerSkin", "assets/enemies/nutcracker.png", {329, 706}, 78, false, {36, 13}, 22, 1.0f,
            0.0f, T::OWN, M::UNDER_ART),
        row("CardPainterSkin", "assets/enemies/card_painter.png", {453, 473}, 58, false, {28, 11}, 25, 1.0f,
            0.0f, T::SOAK, M::OVER_OVERLAYS),
        row("TinkerTwinsSkin", "assets/enemies/tinker_twins.png", {672, 329}, 0, false, {30, 12}, 26, 1.0f,
            0.0f, T::SOAK, M::OVER_OVERLAYS),
        row("WaterServantSkin", "assets/enemies/water_servant.png", {1272, 717}, 42, false, {30, 12}, 24,
            0.0f, 0.0f, T::SOAK, M::OVER_OVERLAYS),
        row("CandleManSkin", "assets/enemies/candle_man.png", {1256, 710}, 52, false, {26, 10}, 20, 0.0f,
            0.0f, T::SOAK, M::OVER_OVERLAYS),
        row("ChessPawnSkin", "assets/enemies/chess_pawn.png", {834, 1108}, 54, false, {22, 10}, 17, 0.0f,
            0.0f, T::SOAK, M::OVER_OVERLAYS),
        row("SoupLadleSkin", "assets/enemies/soup_ladle.png", {659, 796}, 40, false, {26, 11}, 20, 0.6f, 3.1f,
            T::SOAK, M::OVER_OVERLAYS),
        row("NurseryBabySkin", "assets/enemies/nursery_baby.png", {521, 868}, 45, false, {24, 10}, 18, 0.8f,
            0.0f, T::SOAK, M::OVER_OVERLAYS),
        row("PaperBirdSkin", "assets/enemies/paper_bird.png", {790, 648}, 40, false, {22, 9}, 16, 1.2f, 0.0f,
            T::SOAK, M::OVER_OVERLAYS),
    };
    // These patches go by position, so they must follow their rows if the order of the table
    // changes.
    l[2].shadow_alpha = 0.26f; // the nutcracker stands heavier
    // With target_h at 0, this width is what gives the twins a drawn height above 0; without it
    // draw_art would return early.
    l[4].target_w = 90.0f;     // the twins are centred and sized by width
    l[7].flash_extent = {30.0f, 52.0f};
    l[7].flash_drop = 4.0f;
    return l;
}

} // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it can be kept.
const std::array<EnemyLook, 11>& EnemySkin::looks() {
    static const std::array<EnemyLook, 11> table = make_looks();
    return table;
}

const EnemyLook* EnemySkin::look_of(std::string_view skin) {
    for (const EnemyLook& l : looks())
        if (skin == l.skin) return &l;
    return nullptr;
}

// TARGET_D stays 0, so a row with target_h 0, such as the twins, makes EntitySkin::snapshot return
// an empty snapshot.
SkinSource EnemySkin::source_of_look(const EnemyLook& look) {
    SkinSource s;
    s.TEX = look.tex;
    s.SRC = look.src;
    s.TARGET_H = look.target_h;
    return s;
}

EnemySkin::EnemySkin(std::string name, const EnemyLook& look, const SkinSource& source)
    : EntitySkin(std::move(name), source), flash_extent(look.flash_extent), flash_drop(look.flash_drop),
      _look(look) {
    // These two belong to the base class, so they can't be set in the initialiser list.
    sway_amp = look.sway;
    art_faces_left = look.art_faces_left;
}

EnemySkin::EnemySkin(std::string name, const EnemyLook& look)
    : EnemySkin(std::move(name), look, source_of_look(look)) {}

void EnemySkin::on_enter() {
    if (_tex_tried) return;
    _tex_tried = true;
    // Loaded once; a missing picture is drawn as a card from then on rather than asked for again.
    if (_look.tex && engine::Resources::global().exists(_look.tex))
        _tex = engine::Resources::global().load_texture(_look.tex);
}

// A missing parent or one of another type fails the cast and gives nullptr, so accepts is only
// asked about a real enemy.
const EnemyBase* EnemySkin::enemy() const {
    const auto* e = dynamic_cast<const EnemyBase*>(get_parent());
    return e && accepts(*e) ? e : nullptr;
}

bool EnemySkin::accepts(const EnemyBase&) const {
    return true;
}

// The row's tint setting is not consulted here; a kind with its own rule overrides this method.
Color EnemySkin::art_tint(const EnemyBase& e) const {
    return PaintColor::soak_modulate(e.paint);
}

// Centred art gets its height from its width and the picture's proportions: the twins give 90 *
// 329 / 672, about 44.
float EnemySkin::art_height(const EnemyBase&) const {
    if (_look.target_h > 0.0f) return _look.target_h;
    return _look.src.x > 0.0f ? _look.target_w * _look.src.y / _look.src.x : 0.0f;
}

Vec2 EnemySkin::art_offset(const EnemyBase&) const {
    return {_look.art_dx, 0.0f};
}

// Width follows the picture's proportions, and target_h decides the anchor. The card guard at
// height 64 is about 49 wide and spans y -64 to 0; the twins at height 44 span y -22 to 22.
engine::Rect EnemySkin::art_rect(float h, Vec2 offset) const {
    const float w = _look.src.y > 0.0f ? h * _look.src.x / _look.src.y : h;
    const float top = _look.target_h > 0.0f ? -h : -h * 0.5f;
    return {{offset.x - w * 0.5f, offset.y + top}, {w, h}};
}

void EnemySkin::draw(engine::Canvas& c) {
    const EnemyBase* e = enemy();
    if (!e) return;
    if (_look.shadow) draw_contact_shadow(c, _look.shadow_size, _look.shadow_drop, _look.shadow_alpha);
    draw_under_art(c, *e);
    // marks holds one value, so just one of the three tests passes and the marks are painted once.
    if (_look.marks == MarksPlace::UNDER_ART) draw_status(c, *e);
    draw_art(c, art_height(*e), art_offset(*e), art_tint(*e));
    if (_look.marks == MarksPlace::OVER_ART) draw_status(c, *e);
    draw_overlays(c, *e);
    if (_look.marks == MarksPlace::OVER_OVERLAYS) draw_status(c, *e);
    // The flash comes after every possible place for the marks, so it brightens them together with
    // the body.
    draw_hit_flash(c, *e);
    draw_after_flash(c, *e);
}

void EnemySkin::draw_art(engine::Canvas& c, float h, Vec2 offset, Color tint) const {
    if (h <= 0.0f) return;
    const engine::Rect r = art_rect(h, offset);
    if (_tex) {
        c.image_rect(_tex, r, std::nullopt, tint);
        return;
    }
    // No picture: a card of the art's size, so the enemy still reads where it stands.
    c.rect(r, CARD_PAPER * tint);
    // The outline is not multiplied by the tint, so the card keeps a dark edge whatever the paint.
    c.rect(r, CARD_INK, false, CARD_OUTLINE);
}

void EnemySkin::draw_status(engine::Canvas& c, const EnemyBase& e) const {
    // The three tests are independent, so several marks can show at once. Their positions are
    // fixed and do not follow the art's height.
    if (e.is_confused()) {
        // Three quarters of a turn leaves a gap in the ring, which with the dot inside keeps it
        // from reading as a closed circle.
        constexpr float THREE_QUARTERS = 1.5f * std::numbers::pi_v<float>;
        c.arc(CONFUSE_CENTER, CONFUSE_RADIUS, 0.0f, THREE_QUARTERS, CONFUSE_POINTS, CONFUSE_COLOR,
              CONFUSE_WIDTH);
        c.circle(CONFUSE_CENTER, CONFUSE_DOT, CONFUSE_COLOR);
    }
    if (e.is_armor_broken()) {
        c.line({-10.0f, -34.0f}, {10.0f, -26.0f}, ARMOR_COLOR, ARMOR_WIDTH);
        c.line({-10.0f, -26.0f}, {10.0f, -34.0f}, ARMOR_COLOR, ARMOR_WIDTH);
    }
    if (e.is_lifted()) {
        for (const float x : LIFT_XS) {
            // y grows downward: the shaft runs up from 16 to 6 and both head strokes meet at 4, so
            // the arrow points up.
            c.line({x, 16.0f}, {x, 6.0f}, LIFT_COLOR, LIFT_SHAFT_WIDTH);
            c.line({x - 3.0f, 9.0f}, {x, 4.0f}, LIFT_COLOR, LIFT_HEAD_WIDTH);
            c.line({x + 3.0f, 9.0f}, {x, 4.0f}, LIFT_COLOR, LIFT_HEAD_WIDTH);
        }
    }
}

void EnemySkin::draw_hit_flash(engine::Canvas& c, const EnemyBase& e) const {
    const float f = e.hit_flash();
    if (f <= FLASH_MIN) return;
    const Vec2 size = flash_extent;
    // The box's bottom edge lies at flash_drop: the chess pawn's 30 by 52 box with drop 4 spans y
    // -48 to 4.
    const engine::Rect box{{-size.x * 0.5f, flash_drop - size.y}, size};
    c.image_rect(FxLib::soft_dot(), box, std::nullopt, Color::white().with_alpha(f * FLASH_ALPHA));
}

} // namespace game
