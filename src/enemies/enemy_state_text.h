#pragma once
// One line of what a kind is doing right now, for developer readouts: the walkers' heading, the
// candle's wax, the servant's ring, the twins' dash, the baby's mood, the bird's flood work, the
// pawn's hop and the piglet's state. Empty for a kind with nothing of its own to show.
#include <string>

namespace game {

class EnemyBase;

/// The kind's class name and its own state in a few words.
std::string enemy_state_text(const EnemyBase& enemy);

} // namespace game
