/*
 * Stands as a solid block until shatter_by_caramel() takes it down, and reads the paint at its
 * centre for a tint. The renderer handle is filled on entering or by a later physics step, and
 * until then tint() answers plain paper.
 */
#include "src/environment/paper_barrier.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "src/audio/sfx.h"
#include "src/core/paint_color.h"
#include "src/environment/prop_break.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/visual/paper_barrier_skin.h"

namespace game {

PaperBarrier::PaperBarrier() : engine::StaticBody("PaperBarrier") {
    collision_layer = 1;
    collision_mask = 0;
}

void PaperBarrier::on_enter() {
    engine::StaticBody::on_enter();
    join_group("product");
    join_group("barrier");
    if (shape_count() == 0) add_rect(SIZE);
    if (!_skin.get()) _skin = add_child(std::make_unique<PaperBarrierSkin>());
    if (engine::SceneTree* t = tree()) _renderer = PaintUtil::renderer_at(*t, global_position());
}

void PaperBarrier::fixed_update(double) {
    // Searches every step until a renderer turns up, then costs only this test.
    if (_renderer.get()) return;
    if (engine::SceneTree* t = tree()) _renderer = PaintUtil::renderer_at(*t, global_position());
}

engine::Color PaperBarrier::tint() const {
    const PaintRenderer* r = _renderer.get();
    if (!r) return PAPER;
    const PaintValue v = r->sample(global_position());
    // Near-zero paint counts as clean floor.
    if (PaintColor::strength(v) <= 0.001f) return PAPER;
    // A display channel of 0.2 against the paper's 0.92 comes out near 0.6.
    return PaintColor::to_display_color(v).lerp(PAPER, TINT_PAPER);
}

void PaperBarrier::shatter_by_caramel() {
    if (_dead) return;
    // The node lives on until its deferred free, so the flag stops a second blast from repeating
    // the sound and log, and clearing the layer opens the way at once.
    _dead = true;
    collision_layer = 0;
    Sfx::play("crack", 1.0f, -4.0f);
    // Its drawing has no picture, so the dissolve shows nothing and it is gone at once.
    dissolve_prop_skin(get_parent(), engine::Handle<EntitySkin>(_skin.get()), FADE_TIME);
    engine::log_line("[涌现] 纸屏障被" +
                     std::string(PaintColor::reaction_name(PaintColor::Reaction::CARAMEL)) + "炸开，门开了");
    free_later();
}

} // namespace game
