#pragma once
// What a breaking prop leaves behind: an erase dissolve of its drawing, and a ring of ceramic
// shards thrown out from where it stood. Shared by the teacup and the white rose.
#include <functional>
#include <optional>

#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {
class Node;
}

namespace game {

class EntitySkin;

/// One shard of a ring: its tint and damage (the shard's own when not given), launch angle and speed.
struct ShardThrow {
    std::optional<engine::Color> tint;
    std::optional<float> damage;
    float angle = 0.0f;
    float speed = 300.0f;
};

/// Dissolves `skin` under `parent` over `fade` s (erase) and hides it; nothing without either.
void dissolve_prop_skin(engine::Node* parent, engine::Handle<EntitySkin> skin, double fade);
/// Adds `count` shards under `parent`, shard i set up by `shard(i)` before it enters the scene
/// and launched from `at` once it is in; a kind the product factory cannot make adds nothing.
/// The number thrown.
int throw_shards(engine::Node* parent, engine::Vec2 at, int count,
                 const std::function<ShardThrow(int)>& shard);

} // namespace game
