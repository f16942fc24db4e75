// A chapter's walk-in: the chapter opening with its cast, the enemies held back until it ends,
// and the camera's pan in from the page door when the chapter was reached through it.
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/math/easing.h"
#include "engine/render/camera.h"
#include "src/enemies/enemy_base.h"
#include "src/fx/screen_fade.h"
#include "src/game/page_story.h"
#include "src/main/main.h"
#include "src/player/player.h"
#include "src/visual/chapter_opening.h"

namespace game {

using engine::Vec2;

void Main::_start_chapter_opening() {
    if (!tree()) return;
    // Hides and holds every enemy already in the tree. Both flags are set, so an enemy is neither
    // seen nor active during the opening.
    for (engine::Node* n : tree()->group_members("enemy")) {
        if (auto* e = dynamic_cast<EnemyBase*>(n)) {
            e->dormant = true;
            e->visible = false;
        }
    }
    _freeze_player(true);
    // A time of 0.0 covers the screen at once, so the room is not glimpsed before the delayed
    // fade-in further down.
    if (_door_arrival)
        if (ScreenFade* f = _fade.get()) f->fade_to(true, 0.0);
    auto made = std::make_unique<ChapterOpening>();
    made->chapter = _chapter;
    made->player = _player;
    made->on_done = [this] {
        _opening = {};
        if (ScreenFade* f = _fade.get()) f->fade_to(true, OPENING_FADE_OUT);
        if (!tree()) return;
        tree()->timer(OPENING_SETTLE, this).timeout.connect(this, [this] {
            for (engine::Node* n : tree()->group_members("enemy"))
                if (auto* e = dynamic_cast<EnemyBase*>(n)) e->visible = true;
            // She is released only if nothing else holds her by now; another scene's hold must
            // outlast this one.
            if (!_heroine_held()) _freeze_player(false);
            _apply_room_activity();
            _begin_intro_lock();
            // The banner is dropped if a reload or reset has begun in the meantime.
            if (_door_arrival && !_reloading && !_reset_pending)
                _show_banner(std::string(PageStory::enter(_page)), STORY_PURPLE, 24.0f);
        });
    };
    // The handle is stored and the pan begun before op->start(), so the opening runs with both in
    // place.
    ChapterOpening* op = add_child(std::move(made));
    _opening = op;
    if (_door_arrival) {
        _pan_cam_from_door();
        tree()->timer(ARRIVAL_FADE_DELAY, this).timeout.connect(this, [this] {
            if (ScreenFade* f = _fade.get()) f->fade_to(false, ARRIVAL_FADE_IN);
        });
    }
    op->start();
}

void Main::_pan_cam_from_door() {
    engine::Camera* cam = _cam.get();
    if (!cam || !_rooms) return;
    // Stays set for the whole pan, which also keeps _cross_page_door() from starting. The tween's
    // last step clears it.
    _transitioning = true;
    // The tween's step looks the camera up through a handle, so a camera that has gone is skipped
    // instead of written to.
    engine::Handle<engine::Camera> ch(cam);
    cam->tween()
        .set_curve(engine::Curve::Cubic)
        .set_easing(engine::Easing::InOut)
        .animate(
            [ch](Vec2 v) {
                if (engine::Camera* c = ch.get()) c->position = v;
            },
            cam->position, _rooms->center(0), ARRIVAL_PAN)
        .then_call([this] { _transitioning = false; });
}

} // namespace game
