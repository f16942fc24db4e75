#pragma once
// One headless room for the product tests: a paint renderer over 96 × 54 cells of 12 px at the
// world origin, recording stand-in enemies and heroine, the log captured, and every run-wide
// service the products touch cleared before and after each case.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/static_body.h"
#include "engine/resource/resources.h"
#include "src/core/paint_color.h"
#include "src/environment/reaction_product.h"
#include "src/fx/camera_fx.h"
#include "src/game/codex.h"
#include "src/game/run_state.h"
#include "src/paint/paint_renderer.h"
#include "tests/support/headless_tree.h"
#include "tests/support/log_capture.h"
#include "tests/support/stub_enemy.h"
#include "tests/support/test_env.h"

namespace room_test {

using engine::Vec2;
using test_support::StubEnemy;

inline constexpr Vec2 ROOM{1152.0f, 648.0f};
inline constexpr float CELL = 12.0f;

class RoomTest : public test_support::TreeTest {
protected:
    void SetUp() override {
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        clear_services();
    }
    void TearDown() override {
        clear_services();
        engine::Resources::global().set_data_root(_old_root);
    }
    static void clear_services() {
        game::RunState::reset();
        game::Codex::reset();
        game::CameraFx::reset();
        game::ProductFactory::reset();
    }

    /// The room's paint renderer (made once).
    game::PaintRenderer* renderer() {
        if (_renderer) return _renderer;
        auto r = std::make_unique<game::PaintRenderer>();
        r->room_size = ROOM;
        r->cell_size = CELL;
        _renderer = h.add(std::move(r));
        return _renderer;
    }
    /// Paints `color` × amount round p and freezes the floor, so what the products read stays put.
    void paint(Vec2 p, const game::PaintValue& color, float amount = 1.0f, float radius = 40.0f) {
        game::PaintRenderer* r = renderer();
        r->set_frozen(false);
        r->throw_paint(p, color, radius, amount);
        r->set_frozen(true);
    }
    StubEnemy* enemy(Vec2 at, float mass = 1.0f) {
        auto e = std::make_unique<StubEnemy>(mass);
        e->position = at;
        return h.add(std::move(e));
    }
    StubEnemy* heroine(Vec2 at) {
        auto e = std::make_unique<StubEnemy>(1.0f, true);
        e->position = at;
        return h.add(std::move(e));
    }
    /// A solid block on layer 1.
    engine::StaticBody* wall(Vec2 center, Vec2 size) {
        auto w = std::make_unique<engine::StaticBody>("Wall");
        w->collision_layer = 1;
        w->collision_mask = 0;
        w->add_rect(size);
        w->position = center;
        return h.add(std::move(w));
    }
    /// Static bodies on layer 1 under p.
    bool blocked_at(Vec2 p) { return !engine::PhysicsWorld::of(tree).query_point(p, 1).empty(); }

    test_support::LogCapture log;

private:
    game::PaintRenderer* _renderer = nullptr;
    std::string _old_root;
};

} // namespace room_test
