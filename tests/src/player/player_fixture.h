#pragma once
// The heroine in a small room for tests: a headless tree stepped by the test clock, stub paint
// under her feet, walls placed in one line each, the input she reads, and the sounds she plays
// caught by a stand-in audio backend.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/static_body.h"
#include "engine/resource/resources.h"
#include "src/audio/audio_backend.h"
#include "src/audio/sfx.h"
#include "src/game/run_state.h"
#include "src/mobile/touch_controls.h"
#include "src/player/player.h"
#include "tests/src/audio/fake_audio_backend.h"
#include "tests/support/headless_tree.h"
#include "tests/support/test_env.h"

namespace player_test {

class HeroineTest : public test_support::TreeTest {
protected:
    void SetUp() override {
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        auto backend = std::make_unique<game::testing::FakeAudioBackend>();
        audio = backend.get();
        game::set_audio_backend(std::move(backend));
        game::Sfx::reset();
        game::Sfx::boot(nullptr);
        game::RunState::reset();
        game::TouchControls::reset();
    }
    void TearDown() override {
        game::TouchControls::reset();
        game::RunState::reset();
        game::Sfx::reset();
        game::set_audio_backend(nullptr);
        engine::Resources::global().set_data_root(_old_root);
    }

    /// The heroine at `at`, standing on `floor` (read live, so a test may change it).
    game::Player* heroine(engine::Vec2 at = {300.0f, 300.0f}) {
        auto p = std::make_unique<game::Player>();
        p->position = at;
        p->terrain_probe = [this](engine::Vec2) { return floor; };
        return h.add(std::move(p));
    }
    /// A solid rectangle of `size` centred on `center`, on the world layer.
    engine::StaticBody* wall(engine::Vec2 center, engine::Vec2 size) {
        auto body = std::make_unique<engine::StaticBody>("Wall");
        body->collision_layer = 1;
        body->collision_mask = 1;
        body->add_rect(size);
        body->position = center;
        return h.add(std::move(body));
    }
    engine::Input& input() { return tree.service<engine::Input>(); }
    void steps(int n) { h.frames(n); }

    /// Names of the sounds played since the last call, in order.
    std::vector<std::string> sounds() {
        static const char* NAMES[] = {"hurt", "die", "dash", "paper_open", "pick"};
        std::vector<std::string> out;
        for (size_t i = 0; i < audio->voices.size(); ++i) {
            const auto& v = audio->voices[i];
            const int seen = _plays_seen.count(i) ? _plays_seen[i] : 0;
            for (int k = seen; k < v->plays; ++k)
                for (const char* n : NAMES)
                    if (v->stream && v->stream == game::Sfx::sound(n)) out.emplace_back(n);
            _plays_seen[i] = v->plays;
        }
        return out;
    }

    game::TerrainVector floor{};
    game::testing::FakeAudioBackend* audio = nullptr;

private:
    std::string _old_root;
    std::map<size_t, int> _plays_seen;
};

} // namespace player_test
