#pragma once
// What grows out of reacting paint talks to the rest of the game through these: the renderer
// tunes a new product to the colours it grew from, the second-order scanner asks it whether it
// reacts again with the floor, and the few who need more of a kind (the flashover reads a fog's
// reach, a brittle bomb throws shards, a blast opens barriers) meet it through one small
// interface each. One factory makes every kind, so a test can put stand-ins in its place.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"

namespace game {

/// A product that grew out of a reaction: caramel bomb, vine, tea fog, void hole.
class ReactionProduct {
public:
    virtual ~ReactionProduct() = default;
    /// Called once before the product enters the scene with the cluster's colour balance:
    /// bias -1..1 (the pair's first colour against its second) and saturation 0..1.
    virtual void tune(float bias, float saturation) = 0;
    /// What the second-order scanner knows the product as ("sugar", "aerosol", "wood", "inert").
    virtual std::string_view chem_signature() const = 0;
    /// Asked by the scanner with its tag; true only when the reaction happens now (once a life).
    virtual bool on_second_order(std::string_view tag) = 0;
};

/// A fog as the renderer and the flashover see it.
class FogProduct {
public:
    virtual ~FogProduct() = default;
    /// The room rectangle the fog stays in; written before `tune`.
    virtual void set_bounds(const engine::Rect& bounds) = 0;
    /// The fog's current radius, px.
    virtual float fog_radius() const = 0;
};

/// A ceramic shard as whatever throws it sees it.
class ShardProduct {
public:
    virtual ~ShardProduct() = default;
    /// The tint its picture is drawn with.
    virtual void set_shard_tint(engine::Color tint) = 0;
    /// Damage dealt to the first enemy it hits.
    virtual void set_damage(float damage) = 0;
    /// Sends the shard off from world point `at` along `angle` (radians) at `speed` px/s; called
    /// once it is in the scene.
    virtual void launch(engine::Vec2 at, float angle, float speed) = 0;
};

/// A prop that a caramel blast in reach blows open (the paper barrier).
class CaramelShatterable {
public:
    virtual ~CaramelShatterable() = default;
    virtual void shatter_by_caramel() = 0;
};

/// The kinds of things that grow on a room's floor.
enum class ProductKind { CARAMEL, VINE, TEA_FOG, VOID, CRYSTAL, SHARD };

/// Makes products by kind; never instantiated. A kind without a maker makes nothing.
class ProductFactory {
public:
    ProductFactory() = delete;

    using Maker = std::function<std::unique_ptr<engine::PlacedNode>()>;

    /// A new product of `kind`, not yet in any tree; nullptr for a kind that cannot be made.
    static std::unique_ptr<engine::PlacedNode> make(ProductKind kind);
    /// True when `kind` has a maker.
    static bool can_make(ProductKind kind);
    /// Replaces the maker of `kind` (an empty function leaves the kind unmade) until `reset`.
    static void install(ProductKind kind, Maker maker);
    /// Back to the built-in makers.
    static void reset();
};

} // namespace game
