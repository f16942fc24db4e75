#pragma once
// Registers the game's scene roots with the engine.
namespace game {
/// Makes the title and game scene classes known by name, so scene descriptions can build them.
void register_scenes();
} // namespace game
