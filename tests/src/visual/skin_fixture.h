#pragma once
// Owners and drawings for tests of the drawing base and the dissolve: an owner with a facing and
// a velocity, and a fixture that loads pictures from the built game's data.
#include "engine/render/placed_node.h"
#include "engine/render/shader.h"
#include "engine/resource/resources.h"
#include "src/visual/entity_skin.h"
#include "tests/support/headless_tree.h"
#include "tests/support/test_env.h"

#include <string>

namespace skin_test {

/// An entity standing in for the heroine or an enemy.
class Owner : public engine::PlacedNode, public game::Facing, public game::Moving {
public:
    explicit Owner(engine::Vec2 at = {}, int face = 1) : engine::PlacedNode("Owner"), facing(face) {
        position = at;
    }
    int face_dir() const override { return facing; }
    engine::Vec2 skin_velocity() const override { return velocity; }

    int facing;
    engine::Vec2 velocity;
};

/// The heroine's picture, 480 × 420, standing 96 px tall.
inline constexpr const char* PICTURE = "assets/player/roduv_idle.png";

/// A tree whose resources read the built game's data.
class SkinTest : public test_support::TreeTest {
protected:
    void SetUp() override {
        _old_root = engine::Resources::global().data_root();
        _old_shaders = engine::Shader::directory();
        engine::Resources::global().set_data_root(test_env::build_dir());
        engine::Shader::set_directory(test_env::build_dir() + "/shaders");
    }
    void TearDown() override {
        engine::Resources::global().set_data_root(_old_root);
        engine::Shader::set_directory(_old_shaders);
    }

    /// An owner at `at` facing `facing` with `skin` as its drawing; returns the drawing.
    template <class Skin> Skin* owned(std::unique_ptr<Skin> skin, engine::Vec2 at = {}, int facing = 1) {
        auto* owner = h.spawn<Owner>(at, facing);
        return owner->add_child(std::move(skin));
    }

private:
    std::string _old_root;
    std::string _old_shaders;
};

} // namespace skin_test
