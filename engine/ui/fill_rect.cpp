/*
 * Paints the widget's whole local rect in one colour on each draw.
 */
#include "engine/ui/fill_rect.h"

#include "engine/render/canvas.h"

namespace engine {

FillRect::FillRect(Color c, std::string name) : Widget(std::move(name)), color(c) {}

void FillRect::draw(Canvas& canvas) {
    canvas.rect(local_rect(), color);
}

} // namespace engine
