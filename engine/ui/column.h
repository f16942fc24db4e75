#pragma once
// Child widgets stacked top to bottom (see StackBox).
#include "engine/ui/stack_box.h"

namespace engine {

class Column : public StackBox {
public:
    explicit Column(std::string name = "Column") : StackBox(true, std::move(name)) {}
};

} // namespace engine
