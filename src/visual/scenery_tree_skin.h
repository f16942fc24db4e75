#pragma once
// A scenery tree's drawing: an inked trunk with two branches under a scribbled canopy, shaped by
// the tree's position.
#include "src/visual/entity_skin.h"

namespace game {

class SceneryTreeSkin : public EntitySkin {
public:
    SceneryTreeSkin();

    /// The seed of a tree at world point p: 17 ⌊x⌋ + 29 ⌊y⌋.
    static long long seed_at(engine::Vec2 p);

    void draw(engine::Canvas& canvas) override;
};

} // namespace game
