#pragma once
// A teacup's drawing: its picture standing on the cup's spot over a soft shadow. As yellow
// charges it the cup trembles, glows yellow and, past a third of its charge, cracks.
#include <memory>

#include "engine/core/rng.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "src/visual/entity_skin.h"

namespace engine {
class Texture;
} // namespace engine

namespace game {

class TeacupSkin : public EntitySkin {
public:
    static constexpr const char* TEX = "assets/environment/teacup.png";
    static constexpr engine::Vec2 SRC{2017.0f, 2002.0f};
    static constexpr float TARGET_H = 54.0f;
    /// Cracks show above this charge ratio.
    static constexpr float CRACK_FROM = 0.35f;
    static constexpr float TREMBLE_PX = 2.4f;
    static constexpr engine::Color CHARGE_COLOR{1.0f, 0.86f, 0.18f, 1.0f};
    static constexpr float CHARGE_ALPHA = 0.55f;
    static constexpr engine::Color CRACK_COLOR{0.35f, 0.25f, 0.05f, 1.0f};
    static constexpr float CRACK_WIDTH = 1.6f;
    /// The picture stands on the cup's foot; its bowl, which the glow and the cracks cover, is
    /// centred this far above the foot, px.
    static constexpr float BOWL_Y = -22.0f;
    /// Its own generator's seed: the tremble never draws from the game's shared numbers.
    static constexpr std::uint64_t TREMBLE_SEED = 0x7eac0b5ull;

    TeacupSkin();

    void on_enter() override;
    void draw(engine::Canvas& canvas) override;

private:
    std::shared_ptr<engine::Texture> _tex;
    engine::Rng _rng{TREMBLE_SEED};
};

} // namespace game
