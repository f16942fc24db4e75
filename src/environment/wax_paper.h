#pragma once
// Waxed paper: the room's floor takes paint, and gives it up to washing, at 0.55 of the usual
// amount, for the rest of the scene.
#include "src/environment/room_medium_node.h"

namespace game {

class WaxPaper : public RoomMediumNode {
public:
    static constexpr float ATTACH = 0.55f;

    WaxPaper();

    void on_enter() override;
};

} // namespace game
