#pragma once
// Waxed paper's drawing: a faint waxy gloss over the room that lets the paint show through.
#include "src/visual/medium_overlay_skin.h"

namespace game {

class WaxPaperSkin : public MediumOverlaySkin {
public:
    static constexpr const char* SHADER = "wax_floor";

    WaxPaperSkin();
};

} // namespace game
