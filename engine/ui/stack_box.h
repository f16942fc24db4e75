#pragma once
// Lays its visible child widgets out in a line, each at its minimum length along the line and
// stretched across it, with a gap between them; the run sits at the start, middle or end.
// Column and Row are the two directions.
#include "engine/ui/widget.h"

namespace engine {

class StackBox : public Widget {
public:
    float separation = 8.0f;        ///< px between neighbours
    Align alignment = Align::BEGIN; ///< where the run sits along the line when there is room to spare

    /// The children's lengths and gaps along the line, the widest child across it.
    Vec2 content_min_size() const override;

protected:
    StackBox(bool vertical, std::string name);
    void arrange() override;

private:
    bool _vertical;
};

} // namespace engine
