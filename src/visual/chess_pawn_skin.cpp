/*
 * Draws the pawn with its hop, stagger and block count. Hop progress feeds one lift value that
 * raises the art, the halo behind it and the stagger ring together, while square marks show on the
 * ground where a hop leads or, during a stagger, the neighbouring squares. Marks and halo go in
 * the pass under the art; ring and pips go in the overlay pass.
 */
#include "src/visual/chess_pawn_skin.h"

#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"
#include "src/enemies/chess_pawn.h"
#include "src/fx/fx_lib.h"

namespace game {

using engine::Color;
using engine::Vec2;

ChessPawnSkin::ChessPawnSkin()
    : EnemySkin("ChessPawnSkin", *look_of("ChessPawnSkin"), source_of<ChessPawnSkin>()) {}

bool ChessPawnSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const ChessPawn*>(&enemy) != nullptr;
}

float ChessPawnSkin::lift_at(float p) {
    // Half a sine wave: no lift at 0, the full LIFT_PX at 0.5 and back to the ground at 1.
    return p > 0.0f ? LIFT_PX * std::sin(std::numbers::pi_v<float> * p) : 0.0f;
}

Vec2 ChessPawnSkin::ground_point(Vec2 world) const {
    return to_local(world);
}

Vec2 ChessPawnSkin::art_offset(const EnemyBase& e) const {
    // The cast is unchecked, so e must be a ChessPawn, the type accepts tests for.
    return {0.0f, -lift_at(static_cast<const ChessPawn&>(e).hop_progress())};
}

void ChessPawnSkin::square_mark(engine::Canvas& c, Vec2 center, float half, Color outline) const {
    const engine::Rect r{center - Vec2{half, half}, Vec2{half, half} * 2.0f};
    c.rect(r, HALO.with_alpha(0.28f));
    c.rect(r, outline, false, 2.0f);
}

void ChessPawnSkin::draw_under_art(engine::Canvas& c, const EnemyBase& e) {
    const auto& pawn = static_cast<const ChessPawn&>(e);
    const float p = pawn.hop_progress();
    const Vec2 at = pawn.global_position();
    if (pawn.is_staggered()) {
        for (const Vec2 d : ChessPawn::DIRS)
            square_mark(c, ground_point(at + d * ChessPawn::STEP_LEN), 15.0f, BLOCKED_RED.with_alpha(0.75f));
    } else if (p > 0.0f) {
        // The landing mark tightens as the hop proceeds, its half-size going from 17 to about 11
        // px.
        square_mark(c, ground_point(at + pawn.hop_dir() * ChessPawn::STEP_LEN), 17.0f * (1.0f - 0.35f * p),
                    PAWN_INK.with_alpha(0.55f));
    }
    const float lift = lift_at(p);
    const float side = 1.05f * TARGET_H;
    c.image_rect(FxLib::soft_dot(), {{-side * 0.5f, -27.0f - lift - side * 0.5f}, {side, side}}, std::nullopt,
                 HALO.with_alpha(0.55f));
}

void ChessPawnSkin::draw_overlays(engine::Canvas& c, const EnemyBase& e) {
    const auto& pawn = static_cast<const ChessPawn&>(e);
    const float lift = lift_at(pawn.hop_progress());
    if (pawn.is_staggered()) {
        const float radius = 0.75f * TARGET_H * SRC.x / SRC.y;
        // Pulses between 0.2 and 0.9, about 3.5 times a second.
        const float a = 0.55f + 0.35f * static_cast<float>(std::sin(22.0 * pawn.age()));
        c.arc({0.0f, -27.0f - lift}, radius, 0.0f, 2.0f * std::numbers::pi_v<float>, 24,
              PAWN_INK.with_alpha(a), 2.0f);
    }
    const int n = pawn.blocked_count();
    if (n <= 0) return;
    constexpr float XS[4] = {-12.0f, -4.0f, 4.0f, 12.0f};
    // The first n of four pips are filled and the rest outlined; a count above 4 simply fills them
    // all.
    for (int i = 0; i < 4; ++i) {
        const engine::Rect pip{{XS[i], -66.0f}, {5.0f, 5.0f}};
        if (i < n)
            c.rect(pip, BLOCKED_RED);
        else
            c.rect(pip, PAWN_INK.with_alpha(0.35f), false, 1.0f);
    }
}

} // namespace game
