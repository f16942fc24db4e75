#pragma once
// Draws a BoxStyle so that both edges of its border are smooth: an opaque bordered box is laid
// as two soft-edged fills (the border colour, then the background inset by the border), and a
// border-only box of even width as one anti-aliased rounded stroke. Anything else goes to
// Canvas::styled_box as it is.
#include "engine/math/rect.h"
#include "engine/render/box_style.h"

namespace engine {

class Canvas;

/// Draws `style` filling `r` in the canvas's current space (the shadow falls outside `r`).
void draw_box(Canvas& canvas, const Rect& r, const BoxStyle& style);

} // namespace engine
