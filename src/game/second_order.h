#pragma once
// Products react a second time with the floor under them and with each other: a tea fog over
// open flame flashes over, a caramel bomb on chilled floor turns to sugar glass, a vine near a
// fog turns drunk. One scanner node offers every product its reaction four times a second and
// lets at most three happen per look; each product decides for itself, using the floor tests
// and the effects kept here as static members, which also work without a scanner.
#include <string_view>

#include "engine/core/node.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {
class PlacedNode;
} // namespace engine

namespace game {

class PaintRenderer;

class SecondOrder : public engine::Node {
public:
    // What products answer to `chem_signature`.
    static constexpr std::string_view SIG_AEROSOL = "aerosol";
    static constexpr std::string_view SIG_SUGAR = "sugar";
    static constexpr std::string_view SIG_WOOD = "wood";
    static constexpr std::string_view SIG_INERT = "inert";
    // The tag each signature is asked with.
    static constexpr std::string_view TAG_FLASHOVER = "flashover";
    static constexpr std::string_view TAG_SUGAR_GLASS = "sugar_glass";
    static constexpr std::string_view TAG_DRUNK = "drunk";

    /// Time between two scans, s.
    static constexpr double SCAN_INTERVAL = 0.25;
    /// Reactions allowed per scan.
    static constexpr int MAX_PER_SCAN = 3;
    /// Red needed for open flame, and its margin over blue.
    static constexpr float FLASHOVER_RED = 0.55f;
    static constexpr float FLASHOVER_DOMINANCE = 0.15f;
    static constexpr float FLASHOVER_DAMAGE = 22.0f;
    /// Push of a flashover, px/s.
    static constexpr float FLASHOVER_FORCE = 700.0f;
    /// Flashover reach as a multiple of the fog's radius.
    static constexpr float FLASHOVER_RANGE_K = 1.35f;
    /// Age a tea fog must reach before it can flash over, s.
    static constexpr double FLASHOVER_GRACE = 0.6;
    static constexpr float FLASHOVER_SHAKE = 5.0f;
    /// Blue needed for chilled floor.
    static constexpr float SUGAR_GLASS_BLUE = 0.45f;
    /// Shards of a sugar-glass burst, their tint, damage and speed (px/s), and the largest random
    /// turn of each (radians).
    static constexpr int GLASS_SHARDS = 7;
    static constexpr engine::Color GLASS_TINT{0.96f, 0.74f, 0.3f, 1.0f};
    static constexpr float GLASS_DAMAGE = 7.0f;
    static constexpr float GLASS_SPEED = 260.0f;
    static constexpr float GLASS_JITTER = 0.2f;
    /// Distance within which a tea fog makes a vine drunk, px.
    static constexpr float DRUNK_DIST = 150.0f;
    /// Factor on a drunk vine's growth interval.
    static constexpr float DRUNK_GROW_K = 0.5f;
    /// Largest random turn per rerouted vine point, radians.
    static constexpr float DRUNK_SPREAD = 1.35f;

    SecondOrder();

    /// Counts the frame toward the next scan; a scan runs each time SCAN_INTERVAL has passed
    /// (what exceeds it is dropped).
    void update(double dt) override;
    /// Offers every product in the tree its reaction now, in tree order, until MAX_PER_SCAN have
    /// happened; the number that happened.
    int scan();

    /// The floor at world point `p` is open flame (false without a renderer).
    static bool is_open_flame(const PaintRenderer* renderer, engine::Vec2 p);
    /// The floor at `p` is chilled (false without a renderer).
    static bool is_chilled(const PaintRenderer* renderer, engine::Vec2 p);
    /// The fog bursts into flame: every enemy within its reach is pushed away and hurt, the floor
    /// is painted red as wide, and the fog goes. Nothing for a node that is no fog or not in a tree.
    static void flashover(engine::PlacedNode& fog);
    /// Seven shards from the bomb's position into the bomb's parent; nothing without a parent.
    static void sugar_glass_shards(engine::PlacedNode& bomb);

private:
    double _elapsed = 0.0;
};

} // namespace game
