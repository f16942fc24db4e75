/*
 * Builds a wall that is solid except for one gap, then watches a chaser and counts its bumps
 * against the closed panes. The body is laid out once on entering, while update() works purely
 * from positions, so the two agree only as long as width, height and real_gap stay as they were.
 */
#include "src/environment/escape_mirror_wall.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "src/audio/sfx.h"
#include "src/main/game_trace.h"
#include "src/visual/escape_mirror_wall_skin.h"

namespace game {

using engine::Vec2;

EscapeMirrorWall::EscapeMirrorWall() : engine::PlacedNode("EscapeMirrorWall") {
    draw_order = DRAW_ORDER;
}

float EscapeMirrorWall::gap_center_y(int i) const {
    return global_position().y + gap_offset(i);
}

int EscapeMirrorWall::bump_count(int i) const {
    // An index outside the panes answers 0 instead of reading past the array.
    return i >= 0 && i < GAPS ? _bumps[static_cast<size_t>(i)] : 0;
}

void EscapeMirrorWall::on_enter() {
    if (!_body.get()) {
        auto body = std::make_unique<engine::StaticBody>("Body");
        body->collision_layer = LAYER;
        body->collision_mask = 0;
        // Solid from each end to half a pane short of the open pane's centre.
        const float open = gap_offset(real_gap);
        // With width 608 and the top pane open, its centre is at -202.7: the pieces run from -304
        // to -277.7 and from -127.7 to 304.
        const float top = -width * 0.5f, bottom = width * 0.5f;
        const float a_end = open - GAP_H * 0.5f, b_start = open + GAP_H * 0.5f;
        // Slivers of 1 px or less, or a negative length, get no shape.
        if (a_end - top > 1.0f) body->add_rect({height, a_end - top}, {0.0f, (top + a_end) * 0.5f});
        if (bottom - b_start > 1.0f)
            body->add_rect({height, bottom - b_start}, {0.0f, (b_start + bottom) * 0.5f});
        _body = add_child(std::move(body));
    }
    if (!find_child("Skin")) {
        auto skin = std::make_unique<EscapeMirrorWallSkin>();
        skin->target = engine::Handle<EscapeMirrorWall>(this);
        add_child(std::move(skin));
    }
}

void EscapeMirrorWall::update(double dt) {
    for (double& c : _cooldown)
        c = std::max(0.0, c - dt);
    const engine::PlacedNode* body = chaser.get();
    if (!body) return;
    const Vec2 p = body->global_position();
    const Vec2 c = global_position();
    if (std::fabs(p.x - c.x) > height * 0.5f + BUMP_PAD) return;
    for (int i = 0; i < GAPS; ++i) {
        // Panes are 202.7 px apart at the default width and each band reaches 81 px either way, so
        // no two overlap.
        if (std::fabs(p.y - gap_center_y(i)) > GAP_H * 0.5f + REACH_PAD) continue;
        const size_t k = static_cast<size_t>(i);
        // No movement is needed for a bump: a chaser staying by a closed pane counts again each
        // time the 0.55 s cooldown runs out.
        if (is_real(i) || _cooldown[k] > 0.0) return;
        _cooldown[k] = BUMP_COOLDOWN;
        ++_bumps[k];
        Sfx::play("pick", 0.8f, -6.0f);
        GameTrace::event(
            "escape_wall",
            {{"kind", "mirror"}, {"pane", std::to_string(i)}, {"bumps", std::to_string(_bumps[k])}});
        return;
    }
}

} // namespace game
