#pragma once
// Holds each child widget at its minimum size in the middle of its own rect.
#include "engine/ui/widget.h"

namespace engine {

class Centered : public Widget {
public:
    explicit Centered(std::string name = "Centered");

    /// The largest child's minimum size.
    Vec2 content_min_size() const override;

protected:
    void arrange() override;
};

} // namespace engine
