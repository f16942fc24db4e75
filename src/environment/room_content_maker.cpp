/*
 * Turns plan entries into configured nodes and hands their ownership to the caller, who puts them
 * in the scene. make_medium and make_vent return one node, while make_props passes a list's nodes
 * one by one to a callback. Numbers from the plan are checked here: a point that is not finite
 * drops the prop or medium with a log line, while a bad radius, rotation or angle falls back to a
 * usable value. Fields that a node reads on entering the scene must be set before it is handed
 * over.
 */
#include "src/environment/room_content_maker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "src/environment/corrosion_patch.h"
#include "src/environment/flood_room.h"
#include "src/environment/grass_bush.h"
#include "src/environment/mirror_floor.h"
#include "src/environment/oven_stove.h"
#include "src/environment/paper_barrier.h"
#include "src/environment/pepper_fog.h"
#include "src/environment/rain_room.h"
#include "src/environment/scenery_tree.h"
#include "src/environment/silver_mirror.h"
#include "src/environment/teacup.h"
#include "src/environment/water_puddle.h"
#include "src/environment/wax_paper.h"
#include "src/environment/white_rose.h"
#include "src/environment/wind_vent.h"

namespace game {

using engine::Vec2;

namespace {

// A new kind needs an entry here and a branch in make_medium, whose last else builds a FloodRoom
// for any listed kind without one.
constexpr std::array<std::string_view, 6> MEDIUM_KINDS{"rain", "wax", "mirror", "pepper", "flood", "oven"};

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

float held_radius(float r) {
    // A radius of 0 becomes 1 and 1000 becomes 640. The finite test comes first because clamp
    // would let NaN through.
    return std::isfinite(r) ? std::clamp(r, 1.0f, RoomContentMaker::MAX_RADIUS) : 1.0f;
}

void refuse(std::string_view what, std::size_t i, std::string_view why) {
    // The index is the entry's place in the plan's list, not the count made, as in "cups[2]
    // skipped", so the bad entry can be found in the plan.
    engine::log_error("room content: " + std::string(what) + "[" + std::to_string(i) +
                      "] skipped: " + std::string(why));
}

const char* list_name(PropList list) {
    switch (list) {
    case PropList::CUPS:
        return "cups";
    case PropList::PUDDLES:
        return "puddles";
    case PropList::ROSES:
        return "roses";
    case PropList::BARRIERS:
        return "barriers";
    case PropList::BUSHES:
        return "bushes";
    case PropList::TREES:
        return "trees";
    case PropList::MIRRORS:
        return "mirrors";
    case PropList::CORROSION:
        return "corrosion";
    }
    // Reached only by a value outside the enumerators, which the switch lets fall through.
    return "props";
}

template <class T> std::unique_ptr<engine::PlacedNode> at(std::unique_ptr<T> node, Vec2 p) {
    // The position is set before the node enters a tree, so its on_enter already sees the final
    // place.
    node->position = p;
    return node;
}

} // namespace

bool RoomContentMaker::is_medium_kind(std::string_view kind) {
    return std::find(MEDIUM_KINDS.begin(), MEDIUM_KINDS.end(), kind) != MEDIUM_KINDS.end();
}

std::unique_ptr<engine::PlacedNode> RoomContentMaker::make_medium(const MediumEntry& entry, Vec2 origin,
                                                                  Vec2 room_size) {
    // An unknown kind is turned away without a log line, unlike a bad place below.
    if (!is_medium_kind(entry.kind)) return nullptr;
    if (!finite(origin) || (entry.pos && !finite(*entry.pos))) {
        engine::log_error("room content: medium \"" + entry.kind + "\" skipped: its place is not a number");
        return nullptr;
    }
    // The oven stands at a point and is given no extent, so it returns before the room size is
    // looked at.
    if (entry.kind == "oven") {
        auto oven = std::make_unique<OvenStove>();
        oven->position = origin + entry.pos.value_or(Vec2{});
        oven->draw_order = Z_PUDDLE;
        return oven;
    }
    std::unique_ptr<RoomMediumNode> m;
    if (entry.kind == "rain")
        m = std::make_unique<RainRoom>();
    else if (entry.kind == "wax")
        m = std::make_unique<WaxPaper>();
    else if (entry.kind == "mirror")
        m = std::make_unique<MirrorFloor>();
    else if (entry.kind == "pepper")
        m = std::make_unique<PepperFog>();
    else
        m = std::make_unique<FloodRoom>();
    // Each side is held on its own: 10000 by 648 becomes 8192 by 648, and a side of 0 becomes 1.
    auto side = [](float v) { return std::isfinite(v) ? std::clamp(v, 1.0f, MAX_EXTENT) : 1.0f; };
    const Vec2 extent{side(room_size.x), side(room_size.y)};
    if (extent.x != room_size.x || extent.y != room_size.y)
        engine::log_error("room content: medium \"" + entry.kind + "\" held to a size of at most " +
                          std::to_string(static_cast<int>(MAX_EXTENT)) + " px");
    // RoomMediumNode::on_enter looks up the paint renderer once, at the centre of this rectangle,
    // so position and extent must be final before the caller adds the node.
    m->position = origin;
    m->extent = extent;
    m->draw_order = entry.kind == "rain" ? 0 : Z_PUDDLE;
    return m;
}

int RoomContentMaker::make_props(PropList list, const RoomPlan& plan, Vec2 origin, const Resolve& resolve,
                                 const Take& take) {
    const char* name = list_name(list);
    auto place = [&](Vec2 local, float r, bool resolved) {
        // resolve works in room coordinates, so origin is added after it. With origin (1000, 0), a
        // point (50, 60) resolved to (70, 60) ends at (1070, 60). An empty resolve leaves the
        // point as planned.
        return origin + (resolved && resolve ? resolve(local, r) : local);
    };
    int made = 0;
    auto give = [&](std::unique_ptr<engine::PlacedNode> n) {
        ++made;
        // take is called unchecked, so it must hold a function; it owns the node from here on.
        take(std::move(n));
    };
    auto points = [&](const std::vector<Vec2>& pts, auto&& make) {
        for (std::size_t i = 0; i < pts.size(); ++i) {
            // The test comes before make, so a bad point builds no node and never reaches resolve,
            // and the rest of the list still goes on.
            if (!finite(pts[i])) {
                refuse(name, i, "its point is not a number");
                continue;
            }
            give(make(pts[i]));
        }
    };
    // Works like points, but passes the whole entry on so that the maker can read its radius too.
    auto rounds = [&](const std::vector<RoundEntry>& list_of, auto&& make) {
        for (std::size_t i = 0; i < list_of.size(); ++i) {
            if (!finite(list_of[i].pos)) {
                refuse(name, i, "its point is not a number");
                continue;
            }
            give(make(list_of[i]));
        }
    };
    switch (list) {
    case PropList::CUPS:
        points(plan.cups,
               [&](Vec2 p) { return at(std::make_unique<Teacup>(), place(p, CUP_RESOLVE_R, true)); });
        break;
    case PropList::PUDDLES:
        rounds(plan.puddles, [&](const RoundEntry& e) {
            auto puddle = std::make_unique<WaterPuddle>();
            puddle->radius = held_radius(e.radius);
            puddle->draw_order = Z_PUDDLE;
            // The 0 radius is not used: with resolved false, place only adds origin.
            return at(std::move(puddle), place(e.pos, 0.0f, false));
        });
        break;
    case PropList::ROSES:
        points(plan.roses,
               [&](Vec2 p) { return at(std::make_unique<WhiteRose>(), place(p, ROSE_RESOLVE_R, true)); });
        break;
    case PropList::BARRIERS:
        for (std::size_t i = 0; i < plan.barriers.size(); ++i) {
            const BarrierEntry& e = plan.barriers[i];
            if (!finite(e.pos)) {
                refuse(name, i, "its point is not a number");
                continue;
            }
            auto barrier = std::make_unique<PaperBarrier>();
            // Only a bad point costs the entry; a bad rotation leaves the barrier unturned.
            barrier->rotation = std::isfinite(e.rot) ? e.rot : 0.0f;
            give(at(std::move(barrier), place(e.pos, 0.0f, false)));
        }
        break;
    case PropList::BUSHES:
        points(plan.bushes, [&](Vec2 p) { return at(std::make_unique<GrassBush>(), place(p, 0.0f, false)); });
        break;
    case PropList::TREES:
        points(plan.trees,
               [&](Vec2 p) { return at(std::make_unique<SceneryTree>(), place(p, 0.0f, false)); });
        break;
    case PropList::MIRRORS:
        for (std::size_t i = 0; i < plan.mirrors.size(); ++i) {
            const MirrorEntry& e = plan.mirrors[i];
            if (!finite(e.pos)) {
                refuse(name, i, "its point is not a number");
                continue;
            }
            auto mirror = std::make_unique<SilverMirror>();
            // The angle must be set before the mirror enters the scene, because
            // SilverMirror::on_enter builds its shapes from it once.
            mirror->reflect_angle = std::isfinite(e.angle) ? e.angle : SilverMirror::DEFAULT_ANGLE;
            give(at(std::move(mirror), place(e.pos, MIRROR_RESOLVE_R, true)));
        }
        break;
    case PropList::CORROSION:
        rounds(plan.corrosion, [&](const RoundEntry& e) {
            auto patch = std::make_unique<CorrosionPatch>();
            patch->radius = held_radius(e.radius);
            patch->draw_order = Z_PUDDLE;
            return at(std::move(patch), place(e.pos, 0.0f, false));
        });
        break;
    }
    return made;
}

std::unique_ptr<engine::PlacedNode> RoomContentMaker::make_vent(Vec2 p, Vec2 dir, float force,
                                                                const engine::Rect& bound) {
    auto vent = std::make_unique<WindVent>();
    // Bad values are replaced instead of refused, so a vent always comes back: at (0, 0), blowing
    // to the right, or with the default force. A finite dir keeps the length it was given.
    vent->position = finite(p) ? p : Vec2{};
    vent->dir = finite(dir) ? dir : Vec2{1.0f, 0.0f};
    vent->force = std::isfinite(force) ? force : WindVent::DEFAULT_FORCE;
    vent->room_rect = bound;
    vent->draw_order = Z_GROUND_FX;
    return vent;
}

} // namespace game
