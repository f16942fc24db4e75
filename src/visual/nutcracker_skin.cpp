/*
 * Tints the soldier by its jammed state, then draws barrel, muzzle glow and health bar from the
 * enemy's current aim, charge and health. It keeps no state of its own.
 */
#include "src/visual/nutcracker_skin.h"

#include <algorithm>

#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "src/enemies/nutcracker.h"

namespace game {

NutcrackerSkin::NutcrackerSkin()
    : EnemySkin("NutcrackerSkin", *look_of("NutcrackerSkin"), source_of<NutcrackerSkin>()) {}

bool NutcrackerSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const Nutcracker*>(&enemy) != nullptr;
}

engine::Color NutcrackerSkin::art_tint(const EnemyBase& e) const {
    return static_cast<const Nutcracker&>(e).is_jammed() ? JAM_TINT : engine::Color::white();
}

void NutcrackerSkin::draw_after_flash(engine::Canvas& c, const EnemyBase& e) {
    const auto& n = static_cast<const Nutcracker&>(e);
    const engine::Vec2 tip = draw_dir(n.aim_dir()) * BARREL_LEN;
    c.line({}, tip, BARREL, BARREL_WIDTH);
    const float charge = n.charge_ratio();
    // Drawn after the barrel, so the glow covers its tip; a charge of 0.5 gives radius 5.
    if (charge > 0.0f) c.circle(tip, glow_radius(charge), glow_color(charge));
    // A maximum of zero or less gives an empty bar instead of a division by zero.
    const float q = n.max_hp > 0.0f ? std::clamp(n.hp / n.max_hp, 0.0f, 1.0f) : 0.0f;
    c.rect(engine::Rect{BAR_CORNER, BAR_SIZE}, BAR_BACK);
    if (q > 0.0f) c.rect(engine::Rect{BAR_CORNER, {BAR_SIZE.x * q, BAR_SIZE.y}}, BAR_FILL);
}

} // namespace game
