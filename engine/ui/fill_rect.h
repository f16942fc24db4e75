#pragma once
// A rectangle of one colour (a dimming veil behind a menu, a rule between sections).
#include "engine/math/color.h"
#include "engine/ui/widget.h"

namespace engine {

class FillRect : public Widget {
public:
    explicit FillRect(Color color = Color::white(), std::string name = "FillRect");

    Color color;

    void draw(Canvas& canvas) override;
};

} // namespace engine
