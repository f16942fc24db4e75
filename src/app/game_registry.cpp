#include "src/app/game_registry.h"

namespace game {
void register_scenes() {}
} // namespace game
