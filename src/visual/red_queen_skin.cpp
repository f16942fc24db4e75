/*
 * Adds the charge warning and the checkmate strokes to the base skin's figure. Both are read from
 * the enemy at each draw, and the two tests are independent, so neither hides the other. The
 * charge warning hangs on landing_mark(), which works in world space and converts back.
 */
#include "src/visual/red_queen_skin.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"
#include "src/enemies/red_queen.h"

namespace game {

using engine::Vec2;

const EnemyLook& RedQueenSkin::look_row() {
    static const EnemyLook row = [] {
        EnemyLook l;
        l.skin = "RedQueenSkin";
        l.tex = TEX;
        l.src = SRC;
        l.target_h = TARGET_H;
        l.shadow_size = {34.0f, 13.0f};
        l.shadow_drop = 30.0f;
        l.sway = 1.0f;
        l.marks = MarksPlace::OVER_OVERLAYS;
        return l;
    }();
    return row;
}

RedQueenSkin::RedQueenSkin() : EnemySkin("RedQueenSkin", look_row(), source_of<RedQueenSkin>()) {}

bool RedQueenSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const RedQueen*>(&enemy) != nullptr;
}

// Measures from the parent, or from this node when the parent has no placement. The step is added
// before to_local(), so STEP_LEN stays a world distance under any scale or mirror.
Vec2 RedQueenSkin::landing_mark(Vec2 dir) const {
    const auto* owner = dynamic_cast<const engine::PlacedNode*>(get_parent());
    const Vec2 at = owner ? owner->global_position() : global_position();
    return to_local(at + dir * RedQueen::STEP_LEN);
}

void RedQueenSkin::draw_overlays(engine::Canvas& c, const EnemyBase& e) {
    const auto& q = static_cast<const RedQueen&>(e);
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    if (q.is_charging()) {
        const Vec2 d = draw_dir(q.charge_dir());
        const Vec2 mark = landing_mark(q.charge_dir());
        c.line(d * 26.0f, mark, CHARGE_RED.with_alpha(0.5f), 3.0f);
        c.arc(mark, 16.0f, 0.0f, TAU, 20, CHARGE_RED.with_alpha(0.75f), 2.5f);
        constexpr std::array<Vec2, 4> CORNERS{{{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}};
        // Each tick runs outward on a diagonal, from about 18 to 44 from the mark's centre, so it
        // starts clear of the ring of radius 16.
        for (const Vec2 s : CORNERS)
            c.line(mark + s * 13.0f, mark + s * 31.0f, CHARGE_RED.with_alpha(0.6f), 2.0f);
    }
    if (q.is_checkmated()) {
        const float spin = 2.0f * static_cast<float>(q.age());
        for (int i = 0; i < 4; ++i) {
            const float a = TAU * static_cast<float>(i) / 4.0f + spin;
            // Only the centres orbit, at radius 34; each stroke keeps the same diagonal slant.
            const Vec2 p = Vec2{std::cos(a), std::sin(a)} * 34.0f;
            c.line(p - Vec2{6.0f, 6.0f}, p + Vec2{6.0f, 6.0f}, MATE_GOLD, 2.4f);
        }
    }
}

} // namespace game
