/*
 * Draws a vine point by point from its parent's state: a turned stem piece, then an upright leaf
 * or flame on top. on_enter looks up the three pictures once, and each has its own drawn fallback,
 * so one missing file does not affect the others. Growth, burning and drunkenness are read afresh
 * each frame.
 */
#include "src/visual/vine_skin.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/environment/vine.h"

namespace game {

VineSkin::VineSkin(std::string name) : EntitySkin(std::move(name)) {
    perspective_scale = false;
}

VineArt::VineArt() : VineSkin("VineArt") {}

void VineArt::on_enter() {
    if (_looked) return;
    _looked = true;
    engine::Resources& res = engine::Resources::global();
    _segment = res.load_texture(SEGMENT_TEX);
    _leaf = res.load_texture(LEAF_TEX);
    _fire = res.load_texture(FIRE_TEX);
}

void VineArt::draw(engine::Canvas& canvas) {
    const auto* vine = dynamic_cast<const Vine*>(get_parent());
    if (!vine) return;
    const int n = vine->grown();
    const bool drunk = vine->is_drunk();
    for (int i = 0; i < n; ++i) {
        const engine::Vec2 at = vine->segment_at(i);
        engine::Vec2 d;
        // Each point aims at the next one; the last has none and keeps the direction it was
        // reached by. A lone point has neither neighbour.
        if (i + 1 < n) d = vine->segment_at(i + 1) - at;
        else if (i > 0) d = at - vine->segment_at(i - 1);
        // A step straight down, (0, 10), gives a quarter turn; coinciding points give no turn.
        const float angle = (d.x != 0.0f || d.y != 0.0f) ? std::atan2(d.y, d.x) : 0.0f;
        const bool burnt = vine->is_burnt(i);
        // Burnt wins over drunk.
        const engine::Color seg = burnt ? FIRE : (drunk ? SEGMENT_DRUNK : SEGMENT);
        canvas.set_transform(at, angle);
        if (_segment) {
            canvas.image(_segment, SEGMENT_AT, seg);
        } else {
            // A missing picture still leaves a stem the player can read as a wall.
            canvas.line({0.0f, 0.0f}, {Vine::SEG_LEN, 0.0f}, seg, vine->thickness() * 0.6f);
        }
        // Points 0, 2, 4 and so on carry a leaf until they burn. Setting the transform again
        // without the angle keeps leaves and flames upright on a slanted stem.
        if (i % 2 == 0 && !burnt) {
            canvas.set_transform(at + LEAF_LIFT);
            const engine::Color leaf = drunk ? LEAF_DRUNK : LEAF;
            if (_leaf) canvas.image(_leaf, LEAF_AT, leaf);
            else canvas.circle({0.0f, 0.0f}, 5.0f, leaf);
        }
        if (burnt) {
            canvas.set_transform(at);
            if (_fire) canvas.image(_fire, FIRE_AT);
            else canvas.circle({0.0f, -3.0f}, 7.0f, FIRE);
        }
    }
    canvas.reset_transform();
}

} // namespace game
