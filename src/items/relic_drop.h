#pragma once
// A pickup that grants a relic, or a page power, when the heroine walks into it. Nothing in the
// game lays one out yet; it stays ready for rooms that will.
#include <string>

#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/physics/area.h"

namespace engine {
class PhysicsBody;
}

namespace game {

class RelicDropSkin;

class RelicDrop : public engine::Area {
public:
    static constexpr float RADIUS = 20.0f;
    static constexpr std::uint32_t MASK = 2;
    static constexpr double FADE_DUR = 0.22;
    static constexpr float FADE_RISE = 42.0f;
    static constexpr engine::Color TINT_DRIP{0.9f, 0.68f, 0.1f, 1.0f};
    static constexpr engine::Color TINT_TENSION{0.2f, 0.62f, 0.66f, 1.0f};
    static constexpr engine::Color TINT_OVERFLOW{0.78f, 0.24f, 0.62f, 1.0f};

    RelicDrop();

    /// The relic kind (or page power) it grants.
    std::string kind = "drip";
    /// Grant it as a page power, for this scene only.
    bool page_only = false;
    double _t = 0.0;
    bool _taken = false;

    double age() const { return _t; }
    /// The colour its picture is tinted with, by kind.
    engine::Color tint() const;
    RelicDropSkin* skin() const;

    void on_enter() override;
    void update(double dt) override;

private:
    void _on_body_in(engine::PhysicsBody* body);
    engine::Handle<RelicDropSkin> _skin;
};

} // namespace game
