/*
 * Fills in the piglet's own parts of an enemy drawing: a tint picked from its state, then the
 * wind-up line and the fuse.
 */
#include "src/visual/straw_piglet_skin.h"

#include "engine/render/canvas.h"
#include "src/enemies/straw_piglet.h"

namespace game {

StrawPigletSkin::StrawPigletSkin()
    : EnemySkin("StrawPigletSkin", *look_of("StrawPigletSkin"), source_of<StrawPigletSkin>()) {}

// The static_casts in the two methods below hold only for enemies that pass this test.
bool StrawPigletSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const StrawPiglet*>(&enemy) != nullptr;
}

engine::Color StrawPigletSkin::art_tint(const EnemyBase& e) const {
    const auto& p = static_cast<const StrawPiglet&>(e);
    // Tested before the truck state, so a soaked truck would be blue, though its fuse would still
    // show.
    if (p.is_soaked()) return SOAKED;
    if (p.is_truck()) return TRUCK;
    return engine::Color::white();
}

void StrawPigletSkin::draw_after_flash(engine::Canvas& c, const EnemyBase& e) {
    const auto& p = static_cast<const StrawPiglet&>(e);
    if (p.is_winding_up()) c.line({}, draw_dir(p.windup_dir()) * 26.0f, WINDUP, 3.0f);
    if (p.is_truck()) {
        c.circle({0.0f, -20.0f}, 4.0f, SPARK);
        c.line({0.0f, -24.0f}, {0.0f, -34.0f}, FUSE, 2.0f);
    }
}

} // namespace game
