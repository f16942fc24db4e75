#include "src/visual/cheshire_phantom_skin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "src/core/paint_color.h"
#include "src/enemies/cheshire_phantom.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

EnemyLook phantom_look() {
    EnemyLook l;
    l.skin = "CheshirePhantomSkin";
    l.tex = CheshirePhantomSkin::TEX;
    l.src = CheshirePhantomSkin::SRC;
    l.target_h = CheshirePhantomSkin::TARGET_H;
    l.art_faces_left = true;
    l.shadow = false;
    l.sway = 0.0f;
    l.marks = MarksPlace::OVER_ART;
    return l;
}

float hp_share(const EnemyBase& e) {
    // Zero or negative max_hp counts as an empty share, which also avoids dividing by zero.
    return e.max_hp > 0.0f ? std::clamp(e.hp / e.max_hp, 0.0f, 1.0f) : 0.0f;
}

// A filled ellipse with half-axes `axes` centred on c.
void ellipse(engine::Canvas& canvas, Vec2 c, Vec2 axes, Color color) {
    // A circle of radius axes.y is stretched sideways: for {11, 6} the factor is about 1.83,
    // giving a half-width of 11. axes.y must not be zero. The reset afterwards drops any transform
    // set before the call.
    canvas.set_transform(c, 0.0f, {axes.x / axes.y, 1.0f});
    canvas.circle({}, axes.y, color);
    canvas.reset_transform();
}

} // namespace

CheshirePhantomSkin::CheshirePhantomSkin()
    : EnemySkin("CheshirePhantomSkin", phantom_look(), source_of<CheshirePhantomSkin>()) {}

float CheshirePhantomSkin::body_alpha(float reveal, float share, float threshold, double age) {
    // Reveal 0 still leaves 0.06, reveal 0.2 gives 0.44, and anything above about 0.46 is fully
    // opaque.
    float a = std::clamp(reveal * ALPHA_GAIN, ALPHA_MIN, 1.0f);
    const auto eighths = static_cast<long long>(std::floor(age * BLINK_RATE));
    // Dims in even eighths of a second: age 0.3 gives floor(2.4) = 2, so alpha is cut to 0.45 of
    // itself. This comes after the clamp and can therefore go below ALPHA_MIN.
    if (share < threshold && eighths % 2 == 0) a *= BLINK_ALPHA;
    return a;
}

float CheshirePhantomSkin::cut_of(float share) {
    // At a share of 0.4 this gives 0.6 * 0.85 = 0.51; even at no hit points it stops at 0.85.
    return std::clamp(1.0f - share, 0.0f, 1.0f) * CUT_MAX;
}

bool CheshirePhantomSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const CheshirePhantom*>(&enemy) != nullptr;
}

const CheshirePhantom* CheshirePhantomSkin::phantom() const {
    return dynamic_cast<const CheshirePhantom*>(enemy());
}

void CheshirePhantomSkin::on_ready() {
    // Keeps a repeated call from adding a second body.
    if (_body) return;
    auto sprite = std::make_unique<engine::Sprite>("PhantomBody");
    sprite->texture = art_texture();
    sprite->centered = true;
    // The sprite is centred, so raising it by half its height puts its lower edge on the origin.
    sprite->position = {0.0f, -TARGET_H * 0.5f};
    const float k = TARGET_H / SRC.y;
    sprite->scale = {k, k};
    // Beneath all the drawing draws itself, and beneath the bodies at the same order.
    sprite->draw_order = -1;
    sprite->material = engine::Material::create(SHADER);
    sprite->material->set_uniform("edge_col", EDGE);
    // Ownership passes to the tree; _body is a plain pointer to the child.
    _body = add_child(std::move(sprite));
    static bool logged = false;
    if (!art_texture() && !logged) {
        logged = true;
        engine::log_line(std::string("[敌人] 缺少图片 ") + TEX + "，幻影画成纸片");
    }
}

void CheshirePhantomSkin::update(double dt) {
    EnemySkin::update(dt);
    const CheshirePhantom* p = phantom();
    if (!p || !_body) return;
    const float share = hp_share(*p);
    const float alpha = body_alpha(p->reveal_amount(), share, p->flash_threshold(), p->age());
    const std::shared_ptr<engine::Material>& m = _body->material;
    // Checked on every update, not just at creation, so a program that fails later is caught as
    // well.
    if (_shader_ok && (!m || !m->shader() || m->shader()->has_failed())) {
        _shader_ok = false;
        // m refers to this very pointer, so it is null from here on; the fallback must return
        // before the uniforms are set.
        _body->material = nullptr;
        static bool logged = false;
        if (!logged) {
            logged = true;
            engine::log_line("[敌人] 幻影的溶解着色器不可用，改用透明度");
        }
    }
    if (!_shader_ok) {
        // Plain drawing: the soak tint and the body alpha ride on the sprite's own modulate, so a
        // hidden phantom stays as faint as it would be through the program.
        _body->modulate = PaintColor::soak_modulate(p->paint).with_alpha(alpha);
        return;
    }
    // Alpha and tint travel as uniforms here, so the modulate stays neutral.
    _body->modulate = Color::white();
    m->set_uniform("alpha", alpha);
    m->set_uniform("cut", cut_of(share));
    m->set_uniform("soak_col", PaintColor::to_display_color(p->paint));
    m->set_uniform("soak_amount", PaintColor::soak_amount(p->paint, PaintColor::SOAK_BODY));
}

void CheshirePhantomSkin::draw(engine::Canvas& c) {
    const CheshirePhantom* p = phantom();
    if (!p) return;
    const float share = hp_share(*p);
    if (!art_texture()) {
        // No picture: a faint card stands in for the body, as see-through as the body would be.
        const float alpha = body_alpha(p->reveal_amount(), share, p->flash_threshold(), p->age());
        draw_art(c, TARGET_H, {}, PaintColor::soak_modulate(p->paint).with_alpha(alpha));
    }
    draw_status(c, *p);
    // Prints lie on their world points, whatever the drawing's scale, facing and sway.
    for (const Vec2 world : p->footprints()) {
        const Vec2 o = to_local(world);
        ellipse(c, o + Vec2{0.0f, PRINT_OUTER_DROP}, PRINT_OUTER_AXES, PRINT_OUTER);
        ellipse(c, o + Vec2{0.0f, PRINT_INNER_DROP}, PRINT_INNER_AXES, PRINT_INNER);
    }
    draw_hit_flash(c, *p);
    if (p->is_showing()) {
        c.rect(engine::Rect{BAR_CORNER, BAR_SIZE}, BAR_BACK);
        // Width follows the share from the left edge: a quarter of the hit points fills 13 of 52
        // px.
        c.rect(engine::Rect{BAR_CORNER, {BAR_SIZE.x * share, BAR_SIZE.y}}, BAR_FILL);
    }
}

} // namespace game
