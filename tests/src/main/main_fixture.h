#pragma once
// The game scene's root in a headless tree: data from the build tree, sounds and music on a
// stand-in backend, the run state cleared before and after, and a one-call load.
#include <functional>
#include <memory>
#include <string>

#include "engine/resource/resources.h"
#include "src/audio/audio_backend.h"
#include "src/audio/music.h"
#include "src/audio/sfx.h"
#include "src/fx/camera_fx.h"
#include "src/game/boss_cutscene.h"
#include "src/game/codex.h"
#include "src/game/page_plan.h"
#include "src/game/run_state.h"
#include "src/main/game_trace.h"
#include "src/main/main.h"
#include "src/mobile/touch_controls.h"
#include "src/ui/relic_choice.h"
#include "tests/src/audio/fake_audio_backend.h"
#include "tests/support/headless_tree.h"
#include "tests/support/test_env.h"

namespace main_test {

inline void clear_run() {
    game::RunState::reset();
    game::PagePlan::reset();
    game::PagePlan::door_arrival = false;
    game::CameraFx::reset();
    game::Codex::reset();
    game::BossCutscene::reset();
    game::Main::dev_start_room = 0;
    game::Main::plans_override.reset();
}

/// Runs whole frames until the chapter's opening has ended (at most 20 s of them).
inline void run_until_opening_ends(test_support::HeadlessTree& h, const game::Main& m) {
    for (int k = 0; k < 1200 && m._opening.get(); ++k)
        h.frames(1);
}

/// Plays a chapter load past its numeral, its opening and the fade after it, to where she walks
/// freely; a card an empty first room has offered meanwhile is taken.
inline void play_past_opening(test_support::HeadlessTree& h, game::Main& m) {
    run_until_opening_ends(h, m);
    h.run_for(game::Main::OPENING_SETTLE + game::Main::INTRO_FADE + 0.1);
    if (game::RelicChoice* card = m._choice.get(); card && card->is_open()) {
        card->choose(0);
        h.frames(1);
    }
}

class MainTest : public test_support::TreeTest {
protected:
    void SetUp() override {
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        engine::Resources::global().set_headless(true);
        auto backend = std::make_unique<game::testing::FakeAudioBackend>();
        audio = backend.get();
        audio->mounts["assets/audio/bgm/"] = test_env::build_dir() + "/assets/audio/bgm";
        game::set_audio_backend(std::move(backend));
        game::GameTrace::reset_pending();
        game::Sfx::reset();
        game::Music::reset();
        game::TouchControls::reset();
        clear_run();
    }
    void TearDown() override {
        // The scene goes before the services it booted.
        for (engine::Node* n : std::vector<engine::Node*>{main_node})
            if (n) n->free_later();
        h.frames(1);
        clear_run();
        game::Music::reset();
        game::Sfx::reset();
        game::set_audio_backend(nullptr);
        engine::Resources::global().set_data_root(_old_root);
    }

    /// Sets the run position with `position`, then builds a `Main` under the root.
    game::Main* load(const std::function<void()>& position = {}) {
        if (position) position();
        main_node = h.spawn<game::Main>();
        return main_node;
    }

    game::testing::FakeAudioBackend* audio = nullptr;
    game::Main* main_node = nullptr;

private:
    std::string _old_root;
};

} // namespace main_test
