/*
 * Builds the barrier from its current size and tint on each draw, stacking sheets from back to
 * front and creasing them last. Without a barrier as parent it draws nothing.
 */
#include "src/visual/paper_barrier_skin.h"

#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "src/environment/paper_barrier.h"

namespace game {

using engine::Vec2;

PaperBarrierSkin::PaperBarrierSkin() : EntitySkin("PaperBarrierSkin") {}

void PaperBarrierSkin::draw(engine::Canvas& canvas) {
    const auto* barrier = dynamic_cast<const PaperBarrier*>(get_parent());
    if (!barrier) return;
    const Vec2 size = barrier->barrier_size();
    const engine::Color tint = barrier->tint();
    for (int i = 0; i < 4; ++i) {
        // Runs from 0 to 1 over the four sheets, so the last is 90% of full size.
        const float k = static_cast<float>(i) / 3.0f;
        const Vec2 sz = size * (1.0f - 0.1f * k);
        // Sheets alternate 1.5 px left and right and step down from -3 to 3 px.
        const Vec2 shift{(static_cast<float>(i % 2) - 0.5f) * 3.0f, (k - 0.5f) * 6.0f};
        const engine::Rect sheet{shift - sz * 0.5f, sz};
        // Later sheets are paler, going from 25% to 45% toward SHEET.
        canvas.rect(sheet, tint.lerp(SHEET, 0.25f + 0.2f * k));
        // A faint outline keeps pale sheets apart from the pale paper they stand on.
        canvas.rect(sheet, EDGE.with_alpha(SIDE_ALPHA), false, 1.0f);
        canvas.line(sheet.position, sheet.position + Vec2{sz.x, 0.0f}, EDGE, 1.2f);
    }
    for (float x : {-0.16f * size.x, 0.18f * size.x})
        canvas.line({x, -0.42f * size.y}, {x, 0.42f * size.y}, CREASE, 1.0f);
}

} // namespace game
