#pragma once
// What the sandbox readout shows of a chapter boss in the room: its name, hit points and the
// state of its colour counter (rage and calm, charge and checkmate, wind-up and stun, surge and
// dam), one line per boss.
#include <string>
#include <vector>

namespace engine {
class SceneTree;
}

namespace game {

class EnemyBase;

/// One line of `boss`'s counter; empty for an enemy that is none of the chapter bosses.
std::string boss_counter_text(const EnemyBase& boss);

/// The counter line of every chapter boss in the group "enemy".
std::vector<std::string> boss_readout(engine::SceneTree& tree);

} // namespace game
