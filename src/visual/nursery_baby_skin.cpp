/*
 * Draws the baby's face and mood marks as overlays, choosing one branch by mood() and placing the
 * features relative to HEAD. Nothing is stored between frames, so the drawing follows the enemy's
 * state directly.
 */
#include "src/visual/nursery_baby_skin.h"

#include "engine/render/canvas.h"
#include "src/enemies/nursery_baby.h"

namespace game {

using engine::Vec2;

NurseryBabySkin::NurseryBabySkin()
    : EnemySkin("NurseryBabySkin", *look_of("NurseryBabySkin"), source_of<NurseryBabySkin>()) {}

bool NurseryBabySkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const NurseryBaby*>(&enemy) != nullptr;
}

void NurseryBabySkin::draw_overlays(engine::Canvas& c, const EnemyBase& e) {
    // This cast is unchecked: the enemy must be of the type accepts() tests for.
    const auto& b = static_cast<const NurseryBaby&>(e);
    const Vec2 left = HEAD + Vec2{-4.0f, -2.0f};
    const Vec2 right = HEAD + Vec2{4.0f, -2.0f};
    if (b.mood() == NurseryBaby::SLEEP) {
        c.line(HEAD + Vec2{-5.0f, -2.0f}, HEAD + Vec2{-1.0f, -2.0f}, INK, 1.8f);
        c.line(HEAD + Vec2{1.0f, -2.0f}, HEAD + Vec2{5.0f, -2.0f}, INK, 1.8f);
        for (int i = 0; i < 3; ++i) {
            // The marks climb up and to the right: (12, -42.75), (19, -51.75), (26, -60.75).
            const Vec2 o{12.0f + 7.0f * static_cast<float>(i), -42.75f - 9.0f * static_cast<float>(i)};
            c.line(o, o + Vec2{6.0f, 0.0f}, SLEEP_BLUE, 2.0f);
            c.line(o + Vec2{6.0f, 0.0f}, o + Vec2{0.0f, 6.0f}, SLEEP_BLUE, 2.0f);
        }
    } else if (b.mood() == NurseryBaby::CRY) {
        c.circle(left, 2.2f, INK);
        c.circle(right, 2.2f, INK);
        c.circle(HEAD + Vec2{0.0f, 5.0f}, 3.4f, MOUTH);
        // Both arcs reach 0.9 rad either side of angle 0, so the wail spreads toward +x, the outer
        // one fainter.
        c.arc(HEAD, 16.0f, -0.9f, 0.9f, 12, CRY_RED.with_alpha(0.5f), 2.0f);
        c.arc(HEAD, 23.0f, -0.9f, 0.9f, 12, CRY_RED.with_alpha(0.32f), 2.0f);
    } else if (b.mood() == NurseryBaby::FLY) {
        c.circle(left, 2.6f, INK);
        c.circle(right, 2.6f, INK);
        // At rest there is no "behind": no strokes.
        const Vec2 back = -b.velocity.normalized();
        if (back.length_squared() > 0.0f) {
            const Vec2 d = draw_dir(back);
            for (const float y : {-8.0f, 0.0f, 8.0f}) {
                const Vec2 o{0.0f, y};
                // Each stroke starts 16 px out and ends at 30, leaving the body itself clear.
                c.line(d * 16.0f + o, d * 30.0f + o, FLY_YELLOW.with_alpha(0.75f), 2.0f);
            }
        }
    } else {
        // Any mood not tested above gets calm eyes: blink 1 gives radius 2.2, blink 0 gives 0.66.
        const float r = calm_eye_radius(b.blink());
        c.circle(left, r, INK);
        c.circle(right, r, INK);
    }
}

} // namespace game
