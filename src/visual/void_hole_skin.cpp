/*
 * Draws the hole's picture, scaled from its suction radius, and two arcs circling it while it is
 * open. The picture is looked up once; without it a dark disc of the suction radius stands in.
 */
#include "src/visual/void_hole_skin.h"

#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/environment/void_hole.h"

namespace game {

VoidHoleSkin::VoidHoleSkin() : EntitySkin("VoidHoleSkin") {
    perspective_scale = false;
}

void VoidHoleSkin::on_enter() {
    if (_looked) return;
    _looked = true;
    _tex = engine::Resources::global().load_texture(TEX, LOAD_SIZE);
}

// Left empty so the base class's update does not run.
void VoidHoleSkin::update(double) {}

void VoidHoleSkin::draw(engine::Canvas& canvas) {
    const auto* hole = dynamic_cast<const VoidHole*>(get_parent());
    if (!hole) return;
    const float r = hole->suction_radius();
    // Written this way round to turn away NaN as well as zero and negative radii.
    if (!(r > 0.0f)) return;
    if (_tex) {
        const float side = picture_side(r);
        canvas.image_rect(_tex, engine::Rect{{-side * 0.5f, -side * 0.5f}, {side, side}});
    } else {
        canvas.circle({}, r, {0.08f, 0.04f, 0.12f, 0.95f});
    }
    if (hole->is_collapsed()) return;
    const float s = hole->spin();
    // The arcs turn opposite ways: at s = 1 the inner spans 1 to 3.1 rad, the outer -0.3 to 1.3.
    canvas.arc({}, 1.55f * r, s, s + 2.1f, ARC_SEGMENTS, ARC.with_alpha(0.55f), 2.2f);
    canvas.arc({}, 1.95f * r, -1.3f * s + 1.0f, -1.3f * s + 2.6f, ARC_SEGMENTS, ARC.with_alpha(0.38f), 1.6f);
}

} // namespace game
