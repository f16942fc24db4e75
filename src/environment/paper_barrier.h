#pragma once
// A paper barrier: a stack of sheets across a doorway that only a caramel bomb's blast blows
// away. Paint, bottles, shards and every other product leave it standing. It takes on the paint
// under it as a faint tint.
#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/physics/static_body.h"
#include "src/environment/reaction_product.h"

namespace game {

class PaintRenderer;
class PaperBarrierSkin;

class PaperBarrier : public engine::StaticBody, public CaramelShatterable {
public:
    static constexpr engine::Vec2 SIZE{44.0f, 160.0f};
    static constexpr engine::Color PAPER{0.92f, 0.9f, 0.85f, 1.0f};
    /// The paint's display colour is blended this far toward the paper.
    static constexpr float TINT_PAPER = 0.55f;
    static constexpr double FADE_TIME = 0.3;

    PaperBarrier();

    /// Blows it away (only the first call counts).
    void shatter_by_caramel() override;
    /// The paper colour on clean floor or without a renderer, else the paint's display colour
    /// under it blended 55 % toward the paper.
    engine::Color tint() const;
    engine::Vec2 barrier_size() const { return SIZE; }
    bool is_dead() const { return _dead; }

    void on_enter() override;
    void fixed_update(double dt) override;

private:
    engine::Handle<PaintRenderer> _renderer;
    engine::Handle<PaperBarrierSkin> _skin;
    bool _dead = false;
};

} // namespace game
