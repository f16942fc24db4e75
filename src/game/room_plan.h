#pragma once
// The room plan: everything the game scene places in one room, as the page plan (or a
// sandbox file) lists it. Points and rectangles are in room coordinates, pixels from the
// room's top-left corner of a 1152 x 648 room. A plan is a plain value: the caller owns it
// and may change it without touching the layouts it came from.
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "src/core/paint_color.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// A prop given by its centre and radius: water puddles and corrosion patches.
struct RoundEntry {
    engine::Vec2 pos;
    float radius = 0.0f;
    bool operator==(const RoundEntry&) const = default;
};

/// A silver mirror and the angle it reflects at (radians).
struct MirrorEntry {
    engine::Vec2 pos;
    float angle = 0.0f;
    bool operator==(const MirrorEntry&) const = default;
};

/// A paper barrier, turned by `rot` radians.
struct BarrierEntry {
    engine::Vec2 pos;
    float rot = 0.0f;
    bool operator==(const BarrierEntry&) const = default;
};

/// A colour-bottle pickup of colour index `color` (0 red, 1 yellow, 2 blue).
struct BottleEntry {
    engine::Vec2 pos;
    int color = 0;
    bool operator==(const BottleEntry&) const = default;
};

/// Paint thrown into the room's renderer once its content is placed.
struct PrePaintEntry {
    engine::Vec2 pos;
    float radius = 0.0f;
    PaintValue color;
    float amount = 1.0f;
    bool operator==(const PrePaintEntry&) const = default;
};

/// A room medium: "rain", "wax", "mirror", "pepper", "flood" or "oven"; only an oven has a position.
struct MediumEntry {
    std::string kind;
    std::optional<engine::Vec2> pos;
    bool operator==(const MediumEntry&) const = default;
};

/// An inner wall, x, y, width, height.
using WallEntry = engine::Rect;

struct RoomPlan {
    /// The page's or prologue room's name; kept with the room, shown nowhere.
    std::string name;

    // Enemy spawn points, in the order the game scene spawns the lists.
    std::vector<engine::Vec2> guards;
    std::vector<engine::Vec2> piglets;
    std::vector<engine::Vec2> nutcrackers;
    std::vector<engine::Vec2> painters;
    std::vector<engine::Vec2> twins;
    std::vector<engine::Vec2> servants;
    std::vector<engine::Vec2> candles;
    std::vector<engine::Vec2> pawns;
    std::vector<engine::Vec2> ladles;
    std::vector<engine::Vec2> babies;
    std::vector<engine::Vec2> birds;

    // Props.
    std::vector<engine::Vec2> cups;
    std::vector<RoundEntry> puddles;
    std::vector<engine::Vec2> roses;
    std::vector<MirrorEntry> mirrors;
    std::vector<BarrierEntry> barriers;
    std::vector<BottleEntry> bottles;
    std::vector<engine::Vec2> bushes;
    std::vector<engine::Vec2> trees;
    std::vector<RoundEntry> corrosion;
    std::vector<PrePaintEntry> pre_paint;

    /// Inner walls; one equal to a rectangle of `hidden_walls` is built without its ink outline.
    std::vector<WallEntry> walls;
    std::vector<WallEntry> hidden_walls;

    std::vector<MediumEntry> media;
    /// Above 0: the settle time of caramel bombs the room's renderer spawns; 0: none.
    float caramel_settle = 0.0f;
    /// Factor on the boss's maximum health (read from the boss room's plan only).
    float boss_hp_mult = 1.0f;

    /// The eleven enemy lists in spawn order.
    std::vector<std::vector<engine::Vec2>*> enemy_lists() {
        return {&guards,  &piglets, &nutcrackers, &painters, &twins, &servants,
                &candles, &pawns,   &ladles,      &babies,   &birds};
    }
    /// The number of enemies over all eleven lists.
    int enemy_count() const {
        return static_cast<int>(guards.size() + piglets.size() + nutcrackers.size() + painters.size() +
                                twins.size() + servants.size() + candles.size() + pawns.size() +
                                ladles.size() + babies.size() + birds.size());
    }

    bool operator==(const RoomPlan&) const = default;
};

} // namespace game
