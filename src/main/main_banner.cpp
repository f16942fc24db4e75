// The one-line banner across the top of the screen and the purple blind of tea fog.
#include <algorithm>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/render/screen_layer.h"
#include "engine/render/viewport.h"
#include "engine/ui/fill_rect.h"
#include "engine/ui/label.h"
#include "src/environment/tea_fog.h"
#include "src/game/page_story.h"
#include "src/main/game_trace.h"
#include "src/main/main.h"
#include "src/player/player.h"

namespace game {

using engine::Rect;
using engine::Vec2;

namespace {

// Without a tree the overlays still get a usable size: 1280 by 720 at the origin.
engine::Rect visible_rect(engine::SceneTree* tree) {
    if (!tree) return {{}, {1280.0f, 720.0f}};
    return tree->service<engine::Viewport>().view_rect();
}

} // namespace

// Both overlays must exist before the final fit, since _fit_screen_overlays passes over a handle
// that is still empty. add_child takes ownership and hands back a plain pointer, which is all that
// is kept here.
void Main::_build_fog_blind() {
    auto layer = std::make_unique<engine::ScreenLayer>(BLIND_LAYER, "FogBlind");
    engine::ScreenLayer* l = add_child(std::move(layer));
    auto rect = std::make_unique<engine::FillRect>(BLIND_COLOR, "Blind");
    rect->mouse_mode = engine::MouseMode::IGNORE;
    // BLIND_COLOR stays fixed; only the modulate alpha moves, written by _tick_fog_blind and read
    // by blind_alpha.
    rect->modulate.a = 0.0f;
    _blind = l->add_child(std::move(rect));
    _build_banner();
    _fit_screen_overlays();
}

void Main::_build_banner() {
    auto layer = std::make_unique<engine::ScreenLayer>(BANNER_LAYER, "BannerLayer");
    engine::ScreenLayer* l = add_child(std::move(layer));
    _banner_layer = l;
    auto label = std::make_unique<engine::Label>("", "Banner");
    label->mouse_mode = engine::MouseMode::IGNORE;
    label->font_size = BANNER_SIZE;
    label->color = engine::Color::white();
    label->outline_size = BANNER_OUTLINE;
    label->outline_color = BANNER_OUTLINE_COLOR;
    label->h_align = engine::HAlign::CENTER;
    label->v_align = engine::Align::CENTER;
    label->clip = true;
    label->modulate.a = 0.0f;
    _banner = l->add_child(std::move(label));
}

void Main::_fit_screen_overlays() {
    const Rect view = visible_rect(tree());
    if (engine::FillRect* b = _blind.get()) b->set_rect(view);
    if (engine::Label* l = _banner.get()) l->set_rect(Rect{{view.position.x, HUD_BANNER_Y}, {view.size.x, BANNER_H}});
}

// Reuses the one label, so text, colour and size are replaced at once and alpha jumps to full.
// With no label it returns early: no token is drawn and no trace event is written.
void Main::_show_banner(const std::string& text, engine::Color col, float size) {
    engine::Label* l = _banner.get();
    if (!l) return;
    l->text = text;
    l->color = col;
    l->font_size = size;
    l->modulate.a = 1.0f;
    // One banner at a time: a newer one takes over, and the older fade finds itself outdated.
    const std::uint64_t token = ++_banner_token;
    // The tween callback may run after the label is gone, so it holds a handle and checks it on
    // each step.
    engine::Handle<engine::Label> h(l);
    // If one banner drew token 5 and the next draws 6 during the fade, the first callback finds 5
    // != 6 and leaves the new alpha alone.
    l->tween().wait(BANNER_HOLD).animate(
        [this, h, token](float a) {
            if (token != _banner_token) return;
            if (engine::Label* lab = h.get()) lab->modulate.a = a;
        },
        1.0f, 0.0f, BANNER_FADE);
    GameTrace::event("banner", {{"text", text}});
}

void Main::_hide_banner() {
    // Raising the token retires any running fade, which would otherwise write its own alpha over
    // the zero set below.
    ++_banner_token;
    if (engine::Label* l = _banner.get()) l->modulate.a = 0.0f;
}

float Main::banner_alpha() const {
    const engine::Label* l = _banner.get();
    return l ? l->modulate.a : 0.0f;
}

// The text outlives the fade and _hide_banner, so only banner_alpha tells whether it can be seen.
std::string Main::banner_text() const {
    const engine::Label* l = _banner.get();
    return l ? l->text : std::string();
}

float Main::blind_alpha() const {
    const engine::FillRect* b = _blind.get();
    return b ? b->modulate.a : 0.0f;
}

// Moves by at most BLIND_RATE * dt and never past the target: with a limit of 0.1, 0.5 towards 0
// gives 0.4, and 0.05 gives 0. A negative dt counts as zero, because std::clamp needs its low
// bound not above its high one.
float Main::blind_step(float current, float target, double dt) {
    const float max_move = BLIND_RATE * static_cast<float>(std::max(0.0, dt));
    return current + std::clamp(target - current, -max_move, max_move);
}

// The strongest fog at the player's position wins and clouds do not add up: 0.3 and 0.6 give 0.6.
// With no fog the target is 0 and the blind eases away; without a player it keeps its last alpha.
void Main::_tick_fog_blind(double dt) {
    engine::FillRect* b = _blind.get();
    Player* p = _player.get();
    if (!b || !p || !tree()) return;
    const Vec2 at = p->global_position();
    float target = 0.0f;
    for (engine::Node* n : tree()->group_members("fog"))
        if (const auto* fog = dynamic_cast<const TeaFog*>(n)) target = std::max(target, fog->blind_at(at));
    b->modulate.a = blind_step(b->modulate.a, target, dt);
}

// --- the banners of the set-up and the flow ---------------------------------------------------

void Main::_show_opening_banner() {
    if (_prologue) {
        _show_banner("这一页还没有画完——但草已经先长出来了。", STORY_PURPLE, 24.0f);
        return;
    }
    // Arriving through the page door, the banner waits for the opening's end.
    if (_door_arrival || !tree()) return;
    // The flags and _page are read when the timer fires, not when it is set, so a reset begun
    // during the delay suppresses the banner.
    tree()->timer(CHAPTER_BANNER_DELAY, this).timeout.connect(this, [this] {
        if (_reset_pending || _reloading) return;
        _show_banner(std::string(PageStory::enter(_page)), STORY_PURPLE, 24.0f);
    });
}

void Main::_show_death_banner() { _show_banner("这一间房被你的颜料撕碎了……", DEATH_RED, 34.0f); }

} // namespace game
