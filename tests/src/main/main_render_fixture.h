#pragma once
// The game scene's root drawn for real: data from the build tree, sounds and music on a stand-in
// backend, the run state and the touch override cleared before and after. The scene goes before
// the services it booted.
#include <memory>
#include <optional>
#include <string>

#include "engine/resource/resources.h"
#include "src/audio/audio_backend.h"
#include "src/audio/music.h"
#include "src/audio/sfx.h"
#include "src/main/main.h"
#include "src/mobile/mobile_env.h"
#include "src/mobile/touch_controls.h"
#include "tests/src/audio/fake_audio_backend.h"
#include "tests/src/main/main_fixture.h"
#include "tests/support/headless_tree.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace main_test {

class MainRenderTest : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        game::set_audio_backend(std::make_unique<game::testing::FakeAudioBackend>());
        game::Sfx::reset();
        game::Music::reset();
        game::TouchControls::reset();
        clear_run();
    }
    void TearDown() override {
        if (main_node) main_node->free_later();
        main_node = nullptr;
        h.frames(1);
        clear_run();
        game::MobileEnv::set_touch_override(std::nullopt);
        game::Music::reset();
        game::Sfx::reset();
        game::set_audio_backend(nullptr);
        engine::Resources::global().set_data_root(_old_root);
    }

    test_support::HeadlessTree h;
    game::Main* main_node = nullptr;

private:
    std::string _old_root;
};

} // namespace main_test
