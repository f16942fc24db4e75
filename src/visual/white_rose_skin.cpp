/*
 * Draws the parent rose afresh from its tint, radius and brittle state. The picture keeps a fixed
 * size, while the frost and rays follow the rose's radius.
 */
#include "src/visual/white_rose_skin.h"

#include <cmath>
#include <numbers>

#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/environment/white_rose.h"

namespace game {

using engine::Vec2;

WhiteRoseSkin::WhiteRoseSkin() : EntitySkin("WhiteRoseSkin", source_of<WhiteRoseSkin>()) {}

void WhiteRoseSkin::on_enter() {
    // A failed load is asked for again on the next entry; until then draw uses a disc.
    if (!_tex) _tex = engine::Resources::global().load_texture(TEX);
}

void WhiteRoseSkin::draw(engine::Canvas& canvas) {
    const auto* rose = dynamic_cast<const WhiteRose*>(get_parent());
    if (!rose) return;
    const float d = TARGET_D;
    // A pure red tint gives (1, 0.25, 0.25): a quarter of the white remains.
    const engine::Color mod = engine::Color::white().lerp(rose->tint(), TINT_SHARE);
    if (_tex)
        canvas.image_rect(_tex, engine::Rect{{-d * 0.5f, -d * 0.5f}, {d, d}}, std::nullopt, mod);
    else
        canvas.circle({}, d * 0.4f, mod);
    if (!rose->is_brittle()) return;
    const float r = rose->radius();
    canvas.circle({}, 0.95f * r, FROST);
    for (int i = 0; i < 5; ++i) {
        // Rays stand 72 degrees apart, the first turned 0.4 rad off the x axis.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 5.0f + 0.4f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        canvas.line(dir * (0.2f * r), dir * (0.92f * r), RAY, RAY_WIDTH);
    }
}

} // namespace game
