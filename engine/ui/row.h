#pragma once
// Child widgets side by side, left to right (see StackBox).
#include "engine/ui/stack_box.h"

namespace engine {

class Row : public StackBox {
public:
    explicit Row(std::string name = "Row") : StackBox(false, std::move(name)) {}
};

} // namespace engine
