#pragma once
// A grass bush: solid scenery the heroine, enemies and shards walk or fly into.
#include "engine/physics/static_body.h"

namespace game {

class GrassBush : public engine::StaticBody {
public:
    static constexpr float RADIUS = 16.0f;
    /// The solid circle is this share of the drawn radius.
    static constexpr float BODY_K = 0.72f;

    GrassBush();

    float body_radius() const { return RADIUS; }

    void on_enter() override;
};

} // namespace game
