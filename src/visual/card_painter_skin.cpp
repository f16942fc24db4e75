/*
 * Draws card painters through the shared enemy drawing; its own part is a named look and a type
 * test.
 */
#include "src/visual/card_painter_skin.h"

#include "src/enemies/card_painter.h"

namespace game {

CardPainterSkin::CardPainterSkin()
    : EnemySkin("CardPainterSkin", *look_of("CardPainterSkin"), source_of<CardPainterSkin>()) {}

bool CardPainterSkin::accepts(const EnemyBase& enemy) const {
    return dynamic_cast<const CardPainter*>(&enemy) != nullptr;
}

} // namespace game
