#pragma once
// A mirror floor's drawing: a silvery sheen over the room with a faint seam down its mirror axis.
#include "src/visual/medium_overlay_skin.h"

namespace game {

class MirrorFloorSkin : public MediumOverlaySkin {
public:
    static constexpr const char* SHADER = "mirror_floor";

    MirrorFloorSkin();
};

} // namespace game
