/*
 * Adds to the enemy base a ring whose size and strength both follow the servant's ring().
 */
#include "src/visual/water_servant_skin.h"

#include <numbers>

#include "engine/render/canvas.h"
#include "src/enemies/water_servant.h"

namespace game {

WaterServantSkin::WaterServantSkin()
    : EnemySkin("WaterServantSkin", *look_of("WaterServantSkin"), source_of<WaterServantSkin>()) {}

bool WaterServantSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const WaterServant*>(&enemy) != nullptr;
}

void WaterServantSkin::draw_under_art(engine::Canvas& c, const EnemyBase& e) {
    // The static cast holds only for an enemy that accepts() lets through.
    const float r = static_cast<const WaterServant&>(e).ring();
    if (r <= 0.0f) return;
    // A ring() of 1 gives radius 14 at alpha 0.5; 0.5 gives 44 at 0.25.
    c.arc(RING_CENTER, RING_MIN + RING_GROW * (1.0f - r), 0.0f, 2.0f * std::numbers::pi_v<float>, 32,
          WATER.with_alpha(0.5f * r), 3.0f);
}

} // namespace game
