/*
 * Runs the shared overlay with its own shader, adding no parameters.
 */
#include "src/visual/mirror_floor_skin.h"

namespace game {

MirrorFloorSkin::MirrorFloorSkin() : MediumOverlaySkin("MirrorFloorSkin", SHADER) {}

} // namespace game
