/*
 * Each frame it reads the red paint at its own centre, turns that into an evaporation level
 * between 0 and 1, and washes a disc whose radius and strength both shrink with that level.
 */
#include "src/environment/water_puddle.h"

#include <algorithm>
#include <memory>

#include "engine/core/scene_tree.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/visual/water_puddle_skin.h"

namespace game {

WaterPuddle::WaterPuddle() : engine::PlacedNode("WaterPuddle") {}

float WaterPuddle::effective_radius() const {
    return std::max(0.0f, radius) * (1.0f - DRY_SHRINK * _evap);
}

void WaterPuddle::on_enter() {
    if (!find_child("WaterPuddleSkin")) add_child(std::make_unique<WaterPuddleSkin>());
}

void WaterPuddle::update(double dt) {
    engine::SceneTree* t = tree();
    if (!t) return;
    const engine::Vec2 at = global_position();
    // The puddle follows whatever room it lies in, so it is looked up afresh every frame.
    PaintRenderer* r = PaintUtil::renderer_at(*t, at);
    if (!r) return;
    const float step = static_cast<float>(dt);
    const float heat = std::clamp(r->sample(at).red, 0.0f, 1.0f);
    // Drying and refilling run together: at the default rates full red gains 0.6 - 0.15 = 0.45 per
    // second, so a full puddle dries in about 2.2 s.
    _evap = std::clamp(_evap + heat * evap_rate * step - recover_rate * step, 0.0f, 1.0f);
    const float er = effective_radius();
    if (er > MIN_WASH_RADIUS) r->wash(at, er, wash_strength * step * (1.0f - DRY_WASH_LOSS * _evap));
}

} // namespace game
