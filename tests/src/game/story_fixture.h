#pragma once
// A room for the storybook scenes: a headless tree on the test clock, the build's pictures, the
// game's input map, a stand-in sound backend, the heroine with her physics step off as the game
// scene holds her during a scene, and a room's paint floor.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/resource/resources.h"
#include "src/app/default_actions.h"
#include "src/audio/audio_backend.h"
#include "src/audio/sfx.h"
#include "src/fx/camera_fx.h"
#include "src/game/boss_cutscene.h"
#include "src/game/run_state.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "tests/src/audio/fake_audio_backend.h"
#include "tests/support/headless_tree.h"
#include "tests/support/test_env.h"

namespace story_test {

using engine::Vec2;

class StoryTest : public test_support::TreeTest {
protected:
    static constexpr Vec2 ROOM{1152.0f, 648.0f};

    void SetUp() override {
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        auto backend = std::make_unique<game::testing::FakeAudioBackend>();
        game::set_audio_backend(std::move(backend));
        game::Sfx::reset();
        game::Sfx::boot(nullptr);
        game::RunState::reset();
        game::CameraFx::reset();
        game::BossCutscene::reset();
        game::load_default_actions(input().action_map());
    }
    void TearDown() override {
        game::BossCutscene::reset();
        game::CameraFx::reset();
        game::RunState::reset();
        game::Sfx::reset();
        game::set_audio_backend(nullptr);
        engine::Resources::global().set_data_root(_old_root);
    }

    engine::Input& input() { return tree.service<engine::Input>(); }

    /// The heroine at `at`, held by the scene: her own physics step off.
    game::Player* heroine(Vec2 at = {300.0f, 300.0f}) {
        auto p = std::make_unique<game::Player>();
        p->position = at;
        p->set_fixed_updating(false);
        return h.add(std::move(p));
    }
    /// A room's paint floor with its corner at `origin`.
    game::PaintRenderer* floor(Vec2 origin = {}) {
        auto r = std::make_unique<game::PaintRenderer>();
        r->position = origin;
        r->room_size = ROOM;
        r->cell_size = 12.0f;
        return h.add(std::move(r));
    }

    /// An event as the game sees it: taken by the input (held state, actions filled in).
    engine::InputEvent take(engine::InputEvent e) { return input().apply(std::move(e)); }
    engine::InputEvent key(engine::Key k, bool pressed = true, bool echo = false) {
        return take(engine::InputEvent::make_key(k, pressed, echo, k));
    }

    /// Runs frames of `dt` until `done()` or `limit` seconds; returns the seconds run.
    template <class F>
    double run_until(F done, double dt = test_support::HeadlessTree::FRAME, double limit = 60.0) {
        double t = 0.0;
        while (!done() && t < limit) {
            h.frames(1, dt);
            t += dt;
        }
        return t;
    }

private:
    std::string _old_root;
};

} // namespace story_test
