/*
 * Adds ice and struggle marks over the bird, straight from the enemy's state. The two tests are
 * independent, so both sets can show at once, the struggle marks on top.
 */
#include "src/visual/paper_bird_skin.h"

#include <algorithm>
#include <numbers>

#include "engine/render/canvas.h"
#include "src/enemies/paper_bird.h"

namespace game {

PaperBirdSkin::PaperBirdSkin()
    : EnemySkin("PaperBirdSkin", *look_of("PaperBirdSkin"), source_of<PaperBirdSkin>()) {}

bool PaperBirdSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const PaperBird*>(&enemy) != nullptr;
}

void PaperBirdSkin::draw_overlays(engine::Canvas& c, const EnemyBase& e) {
    const auto& b = static_cast<const PaperBird&>(e);
    if (b.is_frozen()) {
        c.circle({0.0f, -16.8f}, 20.0f, ICE.with_alpha(0.24f));
        c.line({-14.0f, -20.8f}, {14.0f, -16.8f}, ICE.with_alpha(0.7f), 2.0f);
        c.line({-14.0f, -16.8f}, {14.0f, -20.8f}, ICE.with_alpha(0.7f), 2.0f);
    }
    if (b.struggle() > 0.1f) {
        // Clamped so a larger value cannot stretch the marks. At 0.5 the strokes are 10 px long,
        // the ring's radius is 30 and its alpha 0.25.
        const float s = std::clamp(b.struggle(), 0.0f, 1.0f);
        for (const float x : {-8.0f, 0.0f, 8.0f})
            c.line({x, -36.8f}, {x, -36.8f - (8.0f + 4.0f * s)}, FLAME.with_alpha(0.75f), 2.0f);
        c.arc({0.0f, -4.0f}, 26.0f + 8.0f * s, 0.0f, 2.0f * std::numbers::pi_v<float>, 26,
              HEAT.with_alpha(0.5f * s), 2.4f);
    }
}

} // namespace game
