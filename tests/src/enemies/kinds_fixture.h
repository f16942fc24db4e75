#pragma once
// The enemy room of the card guard's tests, widened to every kind: any kind placed on the
// patch floor, a real paint renderer for what the kinds do to the floor, a flood that records
// what a bird asks of it, and the splash and crack sounds present as files.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/placed_node.h"
#include "src/enemies/flood_areas.h"
#include "src/fx/camera_fx.h"
#include "src/game/codex.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "tests/src/enemies/enemy_fixture.h"

namespace enemy_test {

/// A flood room that keeps every call made to its water.
class RecordingFlood : public engine::PlacedNode, public game::RoomMedium, public game::FloodAreas {
public:
    struct Call {
        bool dry; ///< dry_area, else freeze_area
        engine::Vec2 at;
        float radius;
        double duration;
    };
    explicit RecordingFlood(engine::Rect r) : engine::PlacedNode("RecordingFlood"), rect(r) {}
    void on_enter() override { join_group("flood_room"); }
    engine::Rect room_rect() const override { return rect; }
    void dry_area(engine::Vec2 at, float radius, double duration) override {
        calls.push_back({true, at, radius, duration});
    }
    void freeze_area(engine::Vec2 at, float radius, double duration) override {
        calls.push_back({false, at, radius, duration});
    }
    int count(bool dry) const {
        int n = 0;
        for (const Call& c : calls)
            n += c.dry == dry ? 1 : 0;
        return n;
    }

    engine::Rect rect;
    std::vector<Call> calls;
};

class KindsTest : public EnemyTest {
public:
    static constexpr engine::Vec2 ROOM{1152.0f, 648.0f};

    void SetUp() override {
        EnemyTest::SetUp();
        const std::filesystem::path dir = test_env::scratch_path("enemy_sfx");
        for (const char* n : {"splash_r", "splash_b", "crack"})
            std::filesystem::copy_file(test_env::fixture_path("audio/sfx/crack.wav"),
                                       dir / (std::string(n) + ".wav"),
                                       std::filesystem::copy_options::overwrite_existing);
        game::Sfx::reset();
        game::Sfx::boot(nullptr);
        game::Codex::reset();
        game::CameraFx::reset();
    }
    void TearDown() override {
        game::Codex::reset();
        game::CameraFx::reset();
        EnemyTest::TearDown();
    }

    /// A `T` at `at` reading the patch floor (or the real paint, with `on_paint`).
    template <class T> T* spawn(engine::Vec2 at, bool on_paint = false) {
        auto e = std::make_unique<T>();
        e->position = at;
        if (!on_paint) {
            e->floor_probe.sample = [this](engine::Vec2 p) { return patch_at(p).paint; };
            e->floor_probe.terrain = [this](engine::Vec2 p) { return patch_at(p).terrain; };
        }
        return h.add(std::move(e));
    }
    /// One room's paint renderer with its corner on the origin.
    game::PaintRenderer* paint_room() {
        auto r = std::make_unique<game::PaintRenderer>();
        r->room_size = ROOM;
        r->cell_size = 12.0f;
        return h.add(std::move(r));
    }
    /// Paint under the single point `at` only (a 4 px square), so neighbours stand on clean floor.
    void paint_spot(engine::Vec2 at, game::PaintValue paint, game::TerrainVector terrain = {}) {
        floor.push_back({engine::Rect{at - engine::Vec2{2.0f, 2.0f}, {4.0f, 4.0f}}, paint, terrain});
    }
};

} // namespace enemy_test
