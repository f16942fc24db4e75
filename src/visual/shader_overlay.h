#pragma once
// The common check of the drawings that show a shader program over a rectangle: a program that
// is missing or failed to build would draw a flat white box over the paint, so its sprite hides.
namespace engine {
class Sprite;
} // namespace engine

namespace game {

/// Shows `sprite` only while `wanted` and its material's program has a source and has not
/// failed; returns what it set. A null sprite gives false.
bool show_shader_sprite(engine::Sprite* sprite, bool wanted);

} // namespace game
