/*
 * Draws the pot its target handle refers to, turned about the art's centre by the pot's spin
 * phase. The picture is looked up on first entry; draw then uses it or the placeholder disc.
 */
#include "src/visual/thrown_pot_skin.h"

#include <numbers>

#include "engine/core/log.h"
#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/enemies/thrown_pot.h"

namespace game {

using engine::Vec2;

ThrownPotSkin::ThrownPotSkin() : engine::PlacedNode("ThrownPotSkin") {}

void ThrownPotSkin::on_enter() {
    if (_looked) return;
    // Set whatever the load returns, so entering the scene again does not repeat a failed lookup.
    _looked = true;
    // The loader keeps the picture (and a failure) after the first pot or shell asks for it.
    _tex = engine::Resources::global().load_texture(TEX, LOAD_SIZE);
    // Shared by all pot skins: a missing picture is logged once, not once per pot.
    static bool logged = false;
    if (!_tex && !logged) {
        logged = true;
        engine::log_line(std::string("[敌人] 缺少图片 ") + TEX + "，汤锅画成圆盘");
    }
}

void ThrownPotSkin::draw(engine::Canvas& canvas) {
    const ThrownPot* pot = target.get();
    // A lost target, or one already being freed, draws nothing.
    if (!pot || pot->is_freeing()) return;
    canvas.set_transform({}, pot->spin_phase());
    const Vec2 size = art_size();
    if (_tex) {
        canvas.image_rect(_tex, engine::Rect{size * -0.5f, size});
    } else {
        canvas.circle({}, size.y * 0.5f, STAND_IN_FILL);
        canvas.arc({}, size.y * 0.5f, 0.0f, 2.0f * std::numbers::pi_v<float>, 24, STAND_IN_INK, 2.0f);
    }
    if (pot->is_returning())
        canvas.arc({}, RING_R, 0.0f, 2.0f * std::numbers::pi_v<float>, RING_POINTS, RING, RING_WIDTH);
    canvas.reset_transform();
}

} // namespace game
