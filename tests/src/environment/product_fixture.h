#pragma once
// Products in a headless room for tests: a paint renderer over a 96 × 54 grid of 12-px cells,
// stand-in enemies, heroine, barriers, shards and products that write what happens to them into
// the fixture's journal, the sounds played caught by a stand-in audio backend, and every
// run-wide service cleared before and after each case.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/placed_node.h"
#include "engine/resource/resources.h"
#include "src/audio/audio_backend.h"
#include "src/audio/sfx.h"
#include "src/core/body_protocol.h"
#include "src/environment/reaction_product.h"
#include "src/fx/camera_fx.h"
#include "src/game/codex.h"
#include "src/game/run_state.h"
#include "src/paint/paint_renderer.h"
#include "tests/src/audio/fake_audio_backend.h"
#include "tests/support/headless_tree.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_env.h"

namespace product_test {

using engine::Vec2;

inline constexpr Vec2 ROOM{1152.0f, 648.0f};
inline constexpr float CELL = 12.0f;

inline std::string fmt(const char* f, double a, double b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, f, a, b);
    return buf;
}

/// A body in the group `enemy` (or `player`, for the heroine) that adds up what it takes.
class FakeBody : public engine::PlacedNode, public game::EnemyBody {
public:
    FakeBody(std::string group, std::vector<std::string>* journal)
        : engine::PlacedNode("FakeBody"), _group(std::move(group)), _journal(journal) {}
    void on_enter() override { join_group(_group); }
    void take_damage(float amount) override {
        damage += amount;
        ++hits;
        if (_journal) _journal->push_back("hit " + _group);
    }
    void apply_knockback(Vec2 impulse) override {
        knockback += impulse;
        ++pushes;
    }
    void set_external_vel(Vec2) override {}
    void apply_confuse(double) override {}
    void apply_lift(float, double) override {}
    float mass() const override { return 1.0f; }

    float damage = 0.0f;
    int hits = 0;
    Vec2 knockback;
    int pushes = 0;

private:
    std::string _group;
    std::vector<std::string>* _journal;
};

/// A paper barrier that counts the blasts that opened it.
class FakeBarrier : public engine::PlacedNode, public game::CaramelShatterable {
public:
    FakeBarrier() : engine::PlacedNode("FakeBarrier") {}
    void on_enter() override { join_group("barrier"); }
    void shatter_by_caramel() override { ++shattered; }
    int shattered = 0;
};

/// A stand-in for any reaction product: it answers the protocol (a fog's too) and writes each
/// call into the journal as "<name> <call>".
class StubProduct : public engine::PlacedNode, public game::ReactionProduct, public game::FogProduct {
public:
    StubProduct(std::string name, std::vector<std::string>* journal, std::string sig = "inert")
        : engine::PlacedNode(std::move(name)), signature(std::move(sig)), _journal(journal) {}
    void on_enter() override {
        join_group("product");
        note("enter " + fmt("%.0f,%.0f", global_position().x, global_position().y));
    }
    void tune(float b, float s) override {
        bias = b;
        saturation = s;
        note("tune " + fmt("%.2f %.2f", b, s));
    }
    std::string_view chem_signature() const override { return signature; }
    bool on_second_order(std::string_view tag) override {
        note("asked " + std::string(tag));
        asked.emplace_back(tag);
        if (ready <= 0) return false;
        --ready;
        return true;
    }
    void set_bounds(const engine::Rect& r) override {
        bounds = r;
        note("bounds");
    }
    float fog_radius() const override { return radius; }

    std::string signature;
    int ready = 0; // how many more times it answers yes
    float radius = 96.0f;
    float bias = -9.0f;
    float saturation = -9.0f;
    engine::Rect bounds;
    std::vector<std::string> asked;

private:
    void note(const std::string& what) {
        if (_journal) _journal->push_back(name() + " " + what);
    }
    std::vector<std::string>* _journal;
};

/// A shard that only records how it was armed and thrown.
class StubShard : public engine::PlacedNode, public game::ShardProduct {
public:
    explicit StubShard(std::vector<std::string>* journal)
        : engine::PlacedNode("StubShard"), _journal(journal) {}
    void set_shard_tint(engine::Color t) override { tint = t; }
    void set_damage(float d) override { damage = d; }
    void launch(Vec2 from, float a, float s) override {
        in_tree_at_launch = is_inside_tree();
        at = from;
        angle = a;
        speed = s;
        if (_journal) _journal->push_back("shard");
    }
    engine::Color tint;
    float damage = 0.0f;
    Vec2 at;
    float angle = 0.0f;
    float speed = 0.0f;
    bool in_tree_at_launch = false;

private:
    std::vector<std::string>* _journal;
};

class ProductTest : public test_support::TreeTest {
protected:
    void SetUp() override {
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        auto backend = std::make_unique<game::testing::FakeAudioBackend>();
        audio = backend.get();
        game::set_audio_backend(std::move(backend));
        game::Sfx::reset();
        game::Sfx::boot(nullptr);
        clear_services();
    }
    void TearDown() override {
        clear_services();
        game::Sfx::reset();
        game::set_audio_backend(nullptr);
        engine::Resources::global().set_data_root(_old_root);
    }
    static void clear_services() {
        game::RunState::reset();
        game::Codex::reset();
        game::CameraFx::reset();
        game::ProductFactory::reset();
    }

    /// A room's renderer with its top-left corner at `at`, under `parent` (the root when null).
    game::PaintRenderer* renderer(Vec2 at = {}, engine::Node* parent = nullptr) {
        auto r = std::make_unique<game::PaintRenderer>();
        r->position = at;
        r->room_size = ROOM;
        r->cell_size = CELL;
        return h.add(std::move(r), parent);
    }
    FakeBody* body(Vec2 at, const char* group = "enemy") {
        auto b = std::make_unique<FakeBody>(group, &j);
        b->position = at;
        return h.add(std::move(b));
    }
    /// Makes every product of `kind` a stub named `name`; the stubs made are kept in `made`.
    void stub(game::ProductKind kind, std::string name, std::string signature = "inert") {
        game::ProductFactory::install(kind, [this, name, signature] {
            auto p = std::make_unique<StubProduct>(name, &j, signature);
            made.push_back(p.get());
            return p;
        });
    }
    /// Shards become StubShards, kept in `shards`.
    void stub_shards() {
        game::ProductFactory::install(game::ProductKind::SHARD, [this] {
            auto s = std::make_unique<StubShard>(&j);
            shards.push_back(s.get());
            return s;
        });
    }

    /// How often `name` has been played since the case started.
    int plays_of(const char* name) const {
        int n = 0;
        for (const auto& v : audio->voices)
            if (v->stream && v->stream == game::Sfx::sound(name)) n += v->plays;
        return n;
    }

    test_support::LogCapture log;
    game::testing::FakeAudioBackend* audio = nullptr;
    std::vector<StubProduct*> made;
    std::vector<StubShard*> shards;

private:
    std::string _old_root;
};

} // namespace product_test
