/*
 * Draws the picture of a mirror parent in a turned frame, then its bounce flash in the unturned
 * one. With a parent of another type it draws nothing.
 */
#include "src/visual/silver_mirror_skin.h"

#include <numbers>

#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/environment/silver_mirror.h"

namespace game {

using engine::Vec2;

SilverMirrorSkin::SilverMirrorSkin() : EntitySkin("SilverMirrorSkin", source_of<SilverMirrorSkin>()) {}

void SilverMirrorSkin::on_enter() {
    if (!_tex) _tex = engine::Resources::global().load_texture(TEX);
}

void SilverMirrorSkin::draw(engine::Canvas& canvas) {
    const auto* mirror = dynamic_cast<const SilverMirror*>(get_parent());
    if (!mirror) return;
    const float h = TARGET_H;
    // The width follows the picture's own ratio: 108 * 424 / 559 is about 82 px.
    const float w = h * SRC.x / SRC.y;
    // The picture's height lies along local y, so a reflect_angle of a quarter turn leaves it
    // upright.
    canvas.set_transform(Vec2{}, mirror->reflect_angle - std::numbers::pi_v<float> * 0.5f);
    if (_tex)
        canvas.image_rect(_tex, engine::Rect{{-w * 0.5f, -h * 0.5f}, {w, h}});
    else
        canvas.rect(engine::Rect{{-4.0f, -h * 0.5f}, {8.0f, h}}, {0.8f, 0.84f, 0.9f, 1.0f});
    // The flash takes its direction from normal(), so the picture's turn must be off before it is
    // drawn.
    canvas.reset_transform();
    const float flash = mirror->flash();
    if (flash > 0.01f) {
        const Vec2 n = mirror->normal();
        // The normal turned by a quarter: (1, 0) gives (0, -1), which runs along the bar.
        const Vec2 bar{n.y, -n.x};
        const float half = mirror->half_len();
        canvas.line(bar * -half, bar * half, engine::Color::white().with_alpha(FLASH_ALPHA * flash),
                    FLASH_WIDTH);
    }
}

} // namespace game
