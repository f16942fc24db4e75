#pragma once
// One escape corridor in a headless tree: a stand-in heroine (a plain body that slides by its
// own velocity), the run added and begun, the art read from the build tree, and the run-wide
// services it touches cleared before and after each case.
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/audio/sfx.h"
#include "src/fx/camera_fx.h"
#include "src/game/codex.h"
#include "src/game/escape_run.h"
#include "src/game/run_state.h"
#include "src/main/game_trace.h"
#include "src/paint/paint_renderer.h"
#include "tests/support/headless_tree.h"
#include "tests/support/stub_enemy.h"
#include "tests/support/test_env.h"

namespace escape_test {

using engine::Vec2;

class EscapeTest : public test_support::TreeTest {
protected:
    void SetUp() override {
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        engine::Resources::global().set_headless(true);
        clear();
    }
    void TearDown() override {
        if (run) run->free_later();
        if (hero) hero->free_later();
        h.frames(1);
        clear();
        engine::Resources::global().set_data_root(_old_root);
    }
    static void clear() {
        game::RunState::reset();
        game::Codex::reset();
        game::CameraFx::reset();
    }

    /// Builds and begins the corridor round a fresh heroine; `fails` and `finishes` count the callbacks.
    game::EscapeRun* start() {
        auto body = std::make_unique<test_support::StubEnemy>(1.0f, true);
        body->moves = true;
        hero = h.add(std::move(body));
        run = h.add(std::make_unique<game::EscapeRun>());
        run->on_fail = [this] { ++fails; };
        run->on_finish = [this] { ++finishes; };
        run->begin(hero, 180.0f);
        return run;
    }
    /// A camera on the heroine that follows nothing by itself.
    engine::Camera* camera_at(Vec2 at) {
        auto c = std::make_unique<engine::Camera>("Camera");
        c->position = at;
        engine::Camera* cam = h.add(std::move(c));
        cam->activate();
        return cam;
    }
    /// Moves her, keeping her still.
    void put(Vec2 at) {
        hero->set_global_position(at);
        hero->velocity = {};
    }

    test_support::StubEnemy* hero = nullptr;
    game::EscapeRun* run = nullptr;
    int fails = 0;
    int finishes = 0;

private:
    std::string _old_root;
};

} // namespace escape_test
