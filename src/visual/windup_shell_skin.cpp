#include "src/visual/windup_shell_skin.h"

#include <numbers>
#include <string>

#include "engine/core/log.h"
#include "engine/math/rect.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/resource/resources.h"
#include "src/enemies/windup_shell.h"

namespace game {

WindupShellSkin::WindupShellSkin() : EntitySkin("WindupShellSkin") {}

void WindupShellSkin::on_enter() {
    if (_looked) return;
    _looked = true;
    // The loader keeps the picture (and a failure) after the first pot or shell asks for it.
    _tex = engine::Resources::global().load_texture(TEX, LOAD_SIZE);
    static bool logged = false;
    if (!_tex && !logged) {
        logged = true;
        engine::log_line(std::string("[敌人] 缺少图片 ") + TEX + "，发条弹画成圆盘");
    }
}

void WindupShellSkin::draw(engine::Canvas& canvas) {
    const auto* shell = dynamic_cast<const WindupShell*>(get_parent());
    if (!shell) return;
    canvas.set_transform({}, shell->spin());
    const float half = TARGET_D * 0.5f;
    if (_tex) {
        canvas.image_rect(_tex, engine::Rect{{-half, -half}, {TARGET_D, TARGET_D}});
    } else {
        const float r = WindupShell::RADIUS * 1.6f;
        canvas.circle({}, r, STAND_IN_FILL);
        canvas.arc({}, r, 0.0f, 2.0f * std::numbers::pi_v<float>, 20, STAND_IN_INK, 1.5f);
    }
    canvas.reset_transform();
}

} // namespace game
