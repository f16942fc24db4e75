// The escape's win and the ending: the run is won, the save is emptied, the screen goes black,
// the four closing pages play over the title track, and the screen goes black again before the
// title. From the win to the title nothing else opens: `_escape_done` keeps the menus and panels
// shut, and the ending takes its own skip press.
#include <memory>

#include "engine/core/scene_tree.h"
#include "src/audio/music.h"
#include "src/audio/sfx.h"
#include "src/fx/screen_fade.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "src/game/save.h"
#include "src/main/game_trace.h"
#include "src/main/main.h"
#include "src/visual/ending_cg.h"

namespace game {

void Main::_escape_win() {
    if (_escape_done) return;
    _escape_done = true;
    _phase = Phase::VICTORY;
    Sfx::play("win");
    PagePlan::escape = false;
    Save::clear();
    GameTrace::event("escape_won");
    _play_ending();
}

void Main::_play_ending() {
    _freeze_player(true);
    Music::stop();
    ScreenFade* fade = _fade.get();
    if (!fade) {
        _start_ending_cg();
        return;
    }
    fade->faded.connect(this, [this](bool black) { _on_ending_faded(black); });
    fade->fade_to(true, ENDING_FADE_IN);
}

void Main::_on_ending_faded(bool black) {
    if (!_escape_done || !black) return;
    if (_ending_done) {
        RunState::reset();
        if (tree()) tree()->switch_scene(TITLE_SCENE);
        return;
    }
    _start_ending_cg();
    if (ScreenFade* fade = _fade.get()) fade->fade_to(false, ENDING_REVEAL);
}

void Main::_start_ending_cg() {
    if (_ending_cg.get() || _ending_done) return;
    Music::play_track("title");
    EndingCG* cg = add_child(std::make_unique<EndingCG>());
    _ending_cg = cg;
    cg->finished.connect(this, [this] {
        _ending_done = true;
        ScreenFade* fade = _fade.get();
        if (!fade) {
            RunState::reset();
            if (tree()) tree()->switch_scene(TITLE_SCENE);
            return;
        }
        fade->fade_to(true, ENDING_FADE_OUT);
    });
    cg->start();
}

} // namespace game
