/*
 * Lowers the paint attachment of its room's renderer once, on the first entry, which it recognises
 * by its skin child not existing yet.
 */
#include "src/environment/wax_paper.h"

#include <memory>

#include "src/paint/paint_renderer.h"
#include "src/visual/wax_paper_skin.h"

namespace game {

WaxPaper::WaxPaper() : RoomMediumNode("WaxPaper", "wax_paper") {}

void WaxPaper::on_enter() {
    const bool first = !find_child("WaxPaperSkin");
    RoomMediumNode::on_enter();
    if (!first) return;
    if (PaintRenderer* r = renderer()) r->set_attach(ATTACH);
    add_child(std::make_unique<WaxPaperSkin>());
}

} // namespace game
