#include "src/visual/aim_preview.h"

namespace game {

AimPreview::AimPreview() : engine::PlacedNode("AimPreview") {
    draw_order = DRAW_ORDER;
}

} // namespace game
