/*
 * Draws one line from its public fields, so a changed value shows at the next draw.
 */
#include "src/visual/door_line.h"

#include "engine/render/canvas.h"

namespace game {

DoorLine::DoorLine(engine::Vec2 from, engine::Vec2 to, float w, engine::Color c)
    : engine::PlacedNode("DoorLine"), a(from), b(to), width(w), color(c) {}

void DoorLine::draw(engine::Canvas& canvas) {
    canvas.line(a, b, color, width);
}

} // namespace game
