#include "src/visual/caramel_bomb_skin.h"

#include <numbers>

#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/enemies/caramel_bomb.h"

namespace game {

namespace {
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
} // namespace

CaramelBombSkin::CaramelBombSkin() : EntitySkin("CaramelBombSkin", source_of<CaramelBombSkin>()) {}

void CaramelBombSkin::on_enter() {
    // A missing picture leaves the fuse and the glow to tell the player where the bomb is.
    if (!_tex) _tex = engine::Resources::global().load_texture(TEX);
}

void CaramelBombSkin::draw(engine::Canvas& canvas) {
    const auto* bomb = dynamic_cast<const CaramelBomb*>(get_parent());
    if (!bomb || !bomb->is_fusing()) return;
    const float p = bomb->fuse_ratio();

    draw_contact_shadow(canvas, BOMB_SHADOW, BOMB_SHADOW_DROP);
    if (_tex) {
        const float h = BASE_D + GROW_D * p;
        const float w = h * SRC.x / SRC.y;
        canvas.image_rect(_tex, engine::Rect{{-w * 0.5f, -h}, {w, h}});
    }
    // Angles grow clockwise on screen, so the fuse closes round the bomb like a clock hand.
    if (p > 0.0f) canvas.arc({}, ARC_RADIUS, 0.0f, TAU * p, ARC_SEGMENTS + 1, ARC_COLOR, ARC_WIDTH);
    canvas.circle(GLOW_AT, GLOW_RADIUS, GLOW_COLOR);
    if (bomb->is_brittle()) {
        canvas.arc({}, GLASS_RADIUS, 0.0f, TAU, GLASS_SIDES + 1, GLASS_COLOR, GLASS_WIDTH);
        canvas.circle(GLOW_AT, GLOW_RADIUS, GLASS_GLOW_COLOR);
    }
}

} // namespace game
