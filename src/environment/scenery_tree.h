#pragma once
// A scenery tree: a solid trunk under a drawn canopy that only looks wide.
#include "engine/physics/static_body.h"

namespace game {

class SceneryTree : public engine::StaticBody {
public:
    static constexpr float TRUNK_R = 13.0f;
    static constexpr float CANOPY_R = 34.0f;

    SceneryTree();

    float trunk_radius() const { return TRUNK_R; }
    float canopy_radius() const { return CANOPY_R; }

    void on_enter() override;
};

} // namespace game
