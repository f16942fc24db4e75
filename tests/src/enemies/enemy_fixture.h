#pragma once
// Enemies in a small room for tests: a headless tree stepped by the test clock, a floor of
// patches read through the body's floor probe, walls placed in one line each, a stand-in heroine
// that counts what she takes, and the sounds played caught by a stand-in audio backend (with
// the hit and death sounds present as files).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/physics/static_body.h"
#include "engine/render/placed_node.h"
#include "engine/resource/resources.h"
#include "src/audio/audio_backend.h"
#include "src/audio/sfx.h"
#include "src/core/body_protocol.h"
#include "src/enemies/card_guard.h"
#include "src/game/run_state.h"
#include "tests/src/audio/fake_audio_backend.h"
#include "tests/support/headless_tree.h"
#include "tests/support/test_env.h"

namespace enemy_test {

/// A card guard whose inner state the tests may read and set.
class TestGuard : public game::CardGuard {
public:
    using EnemyBase::_bounce_dir;
    using EnemyBase::_bounce_power;
    using EnemyBase::_bounce_time;
    using EnemyBase::_bouncy;
    using EnemyBase::_burning;
    using EnemyBase::_confuse_cd;
    using EnemyBase::_die;
    using EnemyBase::_face;
    using EnemyBase::_impact_cd;
    using EnemyBase::_knockback;
    using EnemyBase::_lift_speed;
    using EnemyBase::_lift_time;
    using EnemyBase::_rooted;
    using EnemyBase::_slip;
    using EnemyBase::_speed_mult;
};

/// The heroine as enemies see her: a point in the group `player` that adds up her damage.
class FakeHeroine : public engine::PlacedNode, public game::Damageable {
public:
    FakeHeroine() : engine::PlacedNode("FakeHeroine") {}
    void on_enter() override { join_group("player"); }
    void take_damage(float amount) override {
        taken += amount;
        ++hits;
    }
    void apply_knockback(engine::Vec2) override {}
    void set_external_vel(engine::Vec2) override {}

    float taken = 0.0f;
    int hits = 0;
};

/// A rectangle of floor with its paint and what it does to a body.
struct Patch {
    engine::Rect rect;
    game::PaintValue paint;
    game::TerrainVector terrain;
};

class EnemyTest : public test_support::TreeTest {
protected:
    void SetUp() override {
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        auto backend = std::make_unique<game::testing::FakeAudioBackend>();
        audio = backend.get();
        // The two enemy sounds exist only as files; any short file stands in for them.
        const std::filesystem::path dir = test_env::scratch_path("enemy_sfx");
        std::filesystem::create_directories(dir);
        for (const char* n : {"enemy_hit", "enemy_die"})
            std::filesystem::copy_file(test_env::fixture_path("audio/sfx/crack.wav"),
                                       dir / (std::string(n) + ".wav"),
                                       std::filesystem::copy_options::overwrite_existing);
        audio->mounts["assets/audio/sfx/"] = dir;
        game::set_audio_backend(std::move(backend));
        game::Sfx::reset();
        game::Sfx::boot(nullptr);
        game::RunState::reset();
    }
    void TearDown() override {
        game::RunState::reset();
        game::Sfx::reset();
        game::set_audio_backend(nullptr);
        engine::Resources::global().set_data_root(_old_root);
    }

    /// A guard at `at` reading the fixture's floor, added under `parent` (the root when null).
    TestGuard* guard(engine::Vec2 at, engine::Node* parent = nullptr) {
        auto g = std::make_unique<TestGuard>();
        g->position = at;
        g->floor_probe.sample = [this](engine::Vec2 p) { return patch_at(p).paint; };
        g->floor_probe.terrain = [this](engine::Vec2 p) { return patch_at(p).terrain; };
        return h.add(std::move(g), parent);
    }
    FakeHeroine* heroine(engine::Vec2 at) {
        auto p = std::make_unique<FakeHeroine>();
        p->position = at;
        return h.add(std::move(p));
    }
    /// A solid rectangle of `size` centred on `center`, on the world layer.
    engine::StaticBody* wall(engine::Vec2 center, engine::Vec2 size) {
        auto body = std::make_unique<engine::StaticBody>("Wall");
        body->collision_layer = 1;
        body->collision_mask = 0;
        body->add_rect(size);
        body->position = center;
        return h.add(std::move(body));
    }
    /// The floor under p: the last patch that holds it, else clean floor.
    Patch patch_at(engine::Vec2 p) const {
        for (auto it = floor.rbegin(); it != floor.rend(); ++it)
            if (it->rect.has_point(p)) return *it;
        return {};
    }
    /// Paint covering the whole room.
    void paint_floor(game::PaintValue paint, game::TerrainVector terrain = {}) {
        floor.push_back({engine::Rect{{-5000.0f, -5000.0f}, {10000.0f, 10000.0f}}, paint, terrain});
    }
    void steps(int n) { h.frames(n); }

    /// How often `name` has been played since the fixture started.
    int plays_of(const char* name) const {
        int n = 0;
        for (const auto& v : audio->voices)
            if (v->stream && v->stream == game::Sfx::sound(name)) n += v->plays;
        return n;
    }

    std::vector<Patch> floor;
    game::testing::FakeAudioBackend* audio = nullptr;

private:
    std::string _old_root;
};

} // namespace enemy_test
