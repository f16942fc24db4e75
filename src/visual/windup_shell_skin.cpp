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
    // Hundreds of shells fly at once: the owner is looked up once per entry, not per frame.
    _owner = get_parent();
    _owner_shell = dynamic_cast<const WindupShell*>(_owner);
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

const WindupShell* WindupShellSkin::_shell() const {
    const engine::Node* parent = get_parent();
    if (parent == _owner) return _owner_shell;
    return dynamic_cast<const WindupShell*>(parent);
}

float WindupShellSkin::_final_flip() const { return art_faces_left ? -1.0f : 1.0f; }

void WindupShellSkin::update(double dt) {
    const WindupShell* shell = _shell();
    if (!shell || !perspective_scale || sway_amp > 0.0f) {
        EntitySkin::update(dt);
        return;
    }
    // The same scale and foot pivot as the base gives, with the drawing's world point taken
    // from its shell in one step instead of a walk up the tree from the drawing.
    const float s = perspective_at(shell->to_global(position).y + PERSPECTIVE_FOOT);
    scale = {s * _final_flip(), s};
    position.y = PERSPECTIVE_FOOT * (1.0f - s);
}

void WindupShellSkin::draw(engine::Canvas& canvas) {
    const WindupShell* shell = _shell();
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
