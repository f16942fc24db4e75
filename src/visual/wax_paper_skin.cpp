/*
 * Hands its name and shader to the overlay base, nothing more.
 */
#include "src/visual/wax_paper_skin.h"

namespace game {

WaxPaperSkin::WaxPaperSkin() : MediumOverlaySkin("WaxPaperSkin", SHADER) {}

} // namespace game
