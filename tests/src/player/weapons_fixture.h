#pragma once
// The heroine with her weapons in a painted room: a real paint renderer over the room at the
// origin, the pointer placed in world px, the bottles and blobs she has out, and the sounds
// played with their pitch and level.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/viewport.h"
#include "src/items/slime_blob.h"
#include "src/paint/paint_renderer.h"
#include "src/player/paint_bottle.h"
#include "tests/src/player/player_fixture.h"

namespace player_test {

struct Played {
    std::string name;
    float pitch = 1.0f;
    float db = 0.0f; // as asked for, without the service's master level
};

class WeaponsTest : public HeroineTest {
protected:
    static constexpr engine::Vec2 ROOM{1152.0f, 648.0f};

    void SetUp() override {
        HeroineTest::SetUp();
        _old_scene_root = engine::SceneTree::data_root();
        engine::SceneTree::set_data_root(test_env::build_dir());
        game::PaintBottle::forget_scene();
        // The recorded sounds (throw, swing, weapon swap) come from the build's data.
        audio->mounts["assets/"] = std::filesystem::path(test_env::build_dir()) / "assets";
        game::Sfx::reset();
        game::Sfx::boot(nullptr);
        auto r = std::make_unique<game::PaintRenderer>();
        r->room_size = ROOM;
        r->cell_size = 12.0f;
        renderer = h.add(std::move(r));
    }
    void TearDown() override {
        game::PaintBottle::forget_scene();
        engine::SceneTree::set_data_root(_old_scene_root);
        HeroineTest::TearDown();
    }

    /// The pointer at world point p (no camera: the view is the world).
    void aim_at(engine::Vec2 p) { tree.service<engine::Viewport>().set_mouse_position(p); }

    std::vector<game::PaintBottle*> bottles() {
        std::vector<game::PaintBottle*> out;
        for (const auto& c : tree.root()->children())
            if (auto* b = dynamic_cast<game::PaintBottle*>(c.get()); b && !b->is_freeing()) out.push_back(b);
        return out;
    }
    std::vector<game::SlimeBlob*> blobs() {
        std::vector<game::SlimeBlob*> out;
        for (const auto& c : tree.root()->children())
            if (auto* b = dynamic_cast<game::SlimeBlob*>(c.get()); b && !b->is_freeing()) out.push_back(b);
        return out;
    }

    /// Sounds played since the last call, in order.
    std::vector<Played> played() {
        static const char* NAMES[] = {"throw",    "swing", "splash_r", "splash_y",
                                      "splash_b", "mist",  "pick",     "weapon_swap"};
        std::vector<Played> out;
        for (size_t i = 0; i < audio->voices.size(); ++i) {
            const auto& v = audio->voices[i];
            const int seen = _seen.count(i) ? _seen[i] : 0;
            if (v->plays > seen)
                for (const char* n : NAMES)
                    if (v->stream && v->stream == game::Sfx::sound(n))
                        out.push_back({n, v->pitch, v->volume_db - game::Sfx::MASTER_DB});
            _seen[i] = v->plays;
        }
        return out;
    }
    static int count(const std::vector<Played>& v, const std::string& name) {
        int n = 0;
        for (const Played& p : v)
            n += p.name == name ? 1 : 0;
        return n;
    }

    game::PaintRenderer* renderer = nullptr;

private:
    std::string _old_scene_root;
    std::map<size_t, int> _seen;
};

} // namespace player_test
