/*
 * Runs a tide from a clock and washes paint from whatever lies under the water line. Each step
 * ages the patches and drops the lapsed ones before a wash may run, so a patch never shields
 * ground past its time. The wash walks a lattice over the submerged strip and skips points held by
 * a patch or by the umbrella.
 */
#include "src/environment/flood_room.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "engine/core/scene_tree.h"
#include "src/game/codex.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/visual/flood_room_skin.h"

namespace game {

using engine::Vec2;

FloodRoom::FloodRoom() : RoomMediumNode("FloodRoom", "flood_room") {}

float FloodRoom::level() const {
    const double s = std::sin(2.0 * std::numbers::pi * _clock / PERIOD);
    // The sine swings 0.2 about 0.52, so with these constants the clamp is never reached.
    return std::clamp(LEVEL_BASE + LEVEL_AMP * static_cast<float>(s), LEVEL_MIN, LEVEL_MAX);
}

engine::Rect FloodRoom::submerged_rect() const {
    const Vec2 o = global_position();
    const float h = extent.y * level();
    // The strip hangs from the bottom edge: a 400 px room at level 0.5 is wet from 200 px down.
    return engine::Rect{{o.x, o.y + extent.y - h}, {extent.x, h}};
}

void FloodRoom::dry_area(Vec2 point, float radius, double seconds) {
    _patches.push_back({point, radius, seconds, KIND_DRY});
}

void FloodRoom::freeze_area(Vec2 point, float radius, double seconds) {
    _patches.push_back({point, radius, seconds, KIND_ICE});
    Codex::mark("ice");
}

void FloodRoom::on_enter() {
    RoomMediumNode::on_enter();
    // Seeds the clock once, so entering again carries on the same tide.
    if (!_started) {
        _started = true;
        const Vec2 at = global_position();
        // The position sets the phase, so rooms in different places need not rise together: (1000,
        // 500) gives 16.5, which wraps to 2.5 s.
        _clock = std::fmod(std::abs(0.013 * static_cast<double>(at.x) + 0.007 * static_cast<double>(at.y)),
                           PERIOD);
    }
    if (!find_child("FloodRoomSkin")) add_child(std::make_unique<FloodRoomSkin>());
}

void FloodRoom::fixed_update(double dt) {
    _clock += dt;
    _timer += dt;
    for (FloodPatch& p : _patches)
        p.left -= dt;
    std::erase_if(_patches, [](const FloodPatch& p) { return p.left <= 0.0; });
    if (_timer < TICK) return;
    // Starts from zero and drops any surplus, so one long step causes a single wash.
    _timer = 0.0;
    wash_submerged();
}

int FloodRoom::wash_submerged() {
    PaintRenderer* r = renderer();
    if (!r) return 0;
    const engine::Rect wet = submerged_rect();
    std::optional<Vec2> umbrella;
    if (engine::SceneTree* t = tree())
        if (const auto* hero = dynamic_cast<const Player*>(t->first_in_group("player"));
            hero && hero->_relic_umbrella)
            umbrella = hero->global_position();
    const float right = wet.position.x + wet.size.x, bottom = wet.position.y + wet.size.y;
    const float half = CELL_STEP * 0.5f;
    int washed = 0;
    // Holds pointers into _patches, which must not change while the loops run.
    std::vector<const FloodPatch*>& row = _row_patches;
    // Rows start half a cell in, so a strip 42 px high or less has no points and washes nothing.
    for (float y = wet.position.y + half; y < bottom; y += CELL_STEP) {
        // Only the patches that reach this row can keep one of its points dry.
        row.clear();
        for (const FloodPatch& f : _patches)
            if (std::abs(f.pos.y - y) <= f.radius) row.push_back(&f);
        for (float x = wet.position.x + half; x < right; x += CELL_STEP) {
            const Vec2 p{x, y};
            const bool kept = std::any_of(row.begin(), row.end(), [p](const FloodPatch* f) {
                return (p - f->pos).length_squared() <= f->radius * f->radius;
            });
            if (kept) continue;
            if (umbrella && p.distance_to(*umbrella) <= UMBRELLA_R) continue;
            r->wash(p, WASH_RADIUS, WASH_STRENGTH);
            ++washed;
        }
    }
    return washed;
}

} // namespace game
