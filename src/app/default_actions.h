#pragma once
// The game's input map as it stands before any setting changes it: movement on WASD, the
// arrow keys and the left stick; throwing on the left mouse button and the right trigger;
// dashing on Shift, Space and the left trigger; colours on 1-3, the wheel and the shoulder
// buttons; menu accept and cancel.
#include "engine/input/action_map.h"

namespace game {

/// Replaces the map's actions with the game's default bindings.
void load_default_actions(engine::ActionMap& map);

} // namespace game
