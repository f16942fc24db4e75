/*
 * Paints a teacup back to front: shadow, picture, then a glow and cracks whose strength follows
 * the cup's charge ratio. on_enter loads the picture once; draw reads the parent cup afresh each
 * frame and falls back to a pale disc without the picture.
 */
#include "src/visual/teacup_skin.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/environment/teacup.h"

namespace game {

using engine::Vec2;

TeacupSkin::TeacupSkin() : EntitySkin("TeacupSkin", source_of<TeacupSkin>()) {}

void TeacupSkin::on_enter() {
    if (!_tex) _tex = engine::Resources::global().load_texture(TEX);
}

void TeacupSkin::draw(engine::Canvas& canvas) {
    const auto* cup = dynamic_cast<const Teacup*>(get_parent());
    if (!cup) return;
    const float r = cup->body_radius();
    const float k = cup->charge_ratio();
    draw_contact_shadow(canvas, {1.9f * r, 0.62f * r}, 0.86f * r);
    if (k > 0.0f) {
        // Set after the shadow is drawn, so the shadow stays still while cup, glow and cracks
        // shake together. At k = 0.5 each axis shifts by at most 1.2 px.
        const float j = TREMBLE_PX * k;
        canvas.set_transform(Vec2{_rng.uniform_range(-j, j), _rng.uniform_range(-j, j)});
    }
    const float h = TARGET_H;
    const float w = h * SRC.x / SRC.y;
    if (_tex)
        canvas.image_rect(_tex, engine::Rect{{-w * 0.5f, -h}, {w, h}});
    else
        canvas.circle({0.0f, -0.5f * h}, 0.5f * w, {0.96f, 0.95f, 0.92f, 1.0f});
    if (k > 0.0f) {
        // The glow and the cracks lie on the bowl: measured from its centre, not from the foot.
        const Vec2 bowl{0.0f, BOWL_Y};
        // A trapezoid wider at the top: for r = 20 it is 36.8 px across there and 24.8 px at the
        // bottom.
        const std::array<Vec2, 4> glow{bowl + Vec2{-0.92f * r, -0.45f * r},
                                       bowl + Vec2{0.92f * r, -0.45f * r}, bowl + Vec2{0.62f * r, 0.75f * r},
                                       bowl + Vec2{-0.62f * r, 0.75f * r}};
        const engine::Color c = CHARGE_COLOR.with_alpha(CHARGE_ALPHA * k);
        canvas.polygon(glow, std::span<const engine::Color>(&c, 1));
        if (k > CRACK_FROM) {
            for (int i = 0; i < 3; ++i) {
                // Gives about -2.51, -1.61 and -0.71 rad; with y pointing down, the cracks fan
                // up-left, up and up-right.
                const float a = -0.8f * std::numbers::pi_v<float> + 0.9f * static_cast<float>(i);
                const Vec2 d{std::cos(a), std::sin(a)};
                canvas.line(bowl + d * (0.5f * r), bowl + d * (1.05f * r), CRACK_COLOR.with_alpha(k),
                            CRACK_WIDTH);
            }
        }
    }
    canvas.reset_transform();
}

} // namespace game
