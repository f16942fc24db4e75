// The escape run's side of the game scene: the corridor built in place of the rooms, its
// catch answered with a page tear, its finish handed to the ending, the escape's own death rule,
// and the White Rabbit's glimpse at a chapter's start.
#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/render/camera.h"
#include "engine/render/screen_layer.h"
#include "src/audio/sfx.h"
#include "src/environment/rabbit_foreshadow.h"
#include "src/game/escape_run.h"
#include "src/main/game_trace.h"
#include "src/main/main.h"
#include "src/player/player.h"
#include "src/visual/page_tear.h"

namespace game {

void Main::_boot_escape() {
    _phase = Phase::VICTORY;
    auto made = std::make_unique<EscapeRun>();
    EscapeRun* run = add_child(std::move(made));
    set_escape_camera(run, run);
    run->on_fail = [this] { _on_escape_caught(); };
    run->on_finish = [this] { _escape_win(); };
    Player* p = _player.get();
    run->begin(p, p ? p->speed * 1.0f : 180.0f);
    if (p) p->_spawn = p->global_position();
    if (engine::Camera* cam = _cam.get()) cam->position = run->cam_target();
    _show_banner(ESCAPE_BANNER, ESCAPE_PURPLE);
    _sync_music();
}

void Main::_on_escape_caught() {
    Sfx::play("page", 1.0f, -2.0f);
    engine::ScreenLayer* layer = _add_page_layer(static_cast<int>(PageTear::Mode::TEAR), nullptr);
    if (layer && tree()) {
        engine::Handle<engine::Node> h(layer);
        tree()->timer(ESCAPE_TEAR_LIFE, this).timeout.connect(this, [h] {
            if (engine::Node* n = h.get()) n->free_later();
        });
    }
}

void Main::_on_escape_died() {
    // No reset and no banner: the chase goes on, and she gets up where she fell.
    if (!tree()) return;
    GameTrace::event("died", {{"room", "0"}, {"escape", "1"}});
    tree()->timer(ESCAPE_REVIVE_DELAY, this).timeout.connect(this, [this] {
        if (_escape_done) return;
        Player* p = _player.get();
        if (!p || !p->is_dead()) return;
        p->_spawn = p->global_position();
        p->respawn();
        GameTrace::event("revived", {{"x", std::to_string(static_cast<int>(p->_spawn.x))},
                                     {"y", std::to_string(static_cast<int>(p->_spawn.y))}});
    });
}

void Main::_add_rabbit_foreshadow() {
    if (_escape_mode || !RabbitForeshadow::should_run(_chapter)) return;
    auto dash = std::make_unique<RabbitForeshadow>();
    dash->chapter = _chapter;
    add_child(std::move(dash));
    GameTrace::event("rabbit_dash", {{"chapter", std::to_string(_chapter)}});
}

} // namespace game
