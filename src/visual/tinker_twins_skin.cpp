/*
 * Draws the twins as one picture turned by their swing, then adds the counter-dash strokes, the
 * status marks and the hit flash. It replaces the draw step with its own order, while tint, look
 * and shadow still come from helpers it calls. snapshot describes the same art for the dissolve
 * copy.
 */
#include "src/visual/tinker_twins_skin.h"

#include "engine/render/canvas.h"
#include "engine/resource/resources.h"
#include "src/enemies/tinker_twins.h"

namespace game {

using engine::Vec2;

TinkerTwinsSkin::TinkerTwinsSkin() : EnemySkin("TinkerTwinsSkin", *look_of("TinkerTwinsSkin")) {}

bool TinkerTwinsSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const TinkerTwins*>(&enemy) != nullptr;
}

// With a flip of -1, a swing of 0.3 becomes -0.3. Without twins the art is unturned.
float TinkerTwinsSkin::art_turn() const {
    const auto* t = dynamic_cast<const TinkerTwins*>(enemy());
    if (!t) return 0.0f;
    // The mirror turns a world angle a into -a inside the drawing; undo it.
    return t->swing() * _final_flip();
}

void TinkerTwinsSkin::draw(engine::Canvas& c) {
    const EnemyBase* e = enemy();
    if (!e) return;
    const auto& t = static_cast<const TinkerTwins&>(*e);
    const EnemyLook& l = look();
    draw_contact_shadow(c, l.shadow_size, l.shadow_drop, l.shadow_alpha);
    // The turn covers the art alone; it is reset before the strokes, whose direction does not
    // include the swing.
    c.set_transform({}, art_turn());
    draw_art(c, ART_H, {}, art_tint(t));
    c.reset_transform();
    if (t.avenging()) {
        const Vec2 d = draw_dir(t.avenge_dir());
        for (int i = 0; i < 3; ++i) {
            // k is 0, 1/3 and 2/3: the strokes start 14, 17.3 and 20.7 px out, with alpha falling
            // from 0.55 to about 0.32.
            const float k = static_cast<float>(i) / 3.0f;
            c.line(d * (14.0f + 10.0f * k), d * (24.0f + 10.0f * k), DASH.with_alpha(0.55f - 0.35f * k),
                   3.0f);
        }
    }
    draw_status(c, t);
    draw_hit_flash(c, t);
}

SkinSnapshot TinkerTwinsSkin::snapshot() const {
    SkinSnapshot snap;
    snap.tex =
        engine::Resources::global().exists(TEX) ? engine::Resources::global().load_texture(TEX) : nullptr;
    if (!snap.tex) return {};
    snap.h = ART_H;
    snap.src_x = SRC.x;
    snap.src_y = SRC.y;
    snap.flip = perspective_scale ? _final_flip() : 1.0f;
    snap.anchor = SkinAnchor::MIDDLE;
    return snap;
}

} // namespace game
