/*
 * Charges a solid cup from the yellow paint sampled under it and shatters it once the charge is
 * full. fixed_update() fills or drains the charge and calls burst(), which can also be called
 * directly. The burst flag ends both paths, so the shards fly once.
 */
#include "src/environment/teacup.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "src/audio/sfx.h"
#include "src/core/paint_color.h"
#include "src/environment/prop_break.h"
#include "src/game/codex.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/visual/teacup_skin.h"

namespace game {

Teacup::Teacup() : engine::StaticBody("Teacup") {
    collision_layer = 1;
    collision_mask = 0;
}

float Teacup::charge_ratio() const {
    // A step can carry the charge past 0.3, hence the clamp; 0.15 s gives 0.5.
    return std::clamp(static_cast<float>(_charge / CHARGE_TIME), 0.0f, 1.0f);
}

void Teacup::on_enter() {
    engine::StaticBody::on_enter();
    join_group("product");
    join_group("teacup");
    if (shape_count() == 0) add_circle(RADIUS);
    if (!_skin.get()) {
        if (auto* s = dynamic_cast<TeacupSkin*>(find_child("TeacupSkin")))
            _skin = s;
        else
            _skin = add_child(std::make_unique<TeacupSkin>());
    }
}

void Teacup::fixed_update(double dt) {
    if (_burst) return;
    engine::SceneTree* t = tree();
    // The lookup is repeated each step until it finds a renderer; until then the charge stands
    // still.
    if (!_renderer.get()) {
        if (t) _renderer = PaintUtil::renderer_at(*t, global_position());
        return;
    }
    const PaintRenderer* r = _renderer.get();
    const engine::Vec2 at = global_position();
    // Paint at the centre or 22 px further along y is enough; the stronger sample counts.
    const float yellow = std::max(r->sample(at).yellow, r->sample(at + engine::Vec2{0.0f, RADIUS}).yellow);
    if (yellow > PaintColor::THRESH) {
        _charge += dt;
        if (_charge >= CHARGE_TIME) burst();
    } else {
        // Draining is faster than filling: 0.24 s of charge is gone after 0.15 s without yellow.
        _charge = std::max(0.0, _charge - CHARGE_DECAY * dt);
    }
}

void Teacup::burst() {
    if (_burst) return;
    _burst = true;
    // It stops blocking at once, so shards armed later in the same frame fly clear of it.
    collision_layer = 0;
    Sfx::play("crack");
    Codex::mark("shard");
    engine::Node* parent = get_parent();
    const engine::Vec2 at = global_position();
    // The effects get the parent, since the cup itself is about to be freed.
    dissolve_prop_skin(parent, engine::Handle<EntitySkin>(_skin.get()), FADE_TIME);
    engine::Rng& rng = engine::Rng::global();
    throw_shards(parent, at, SHARD_COUNT, [&rng](int i) {
        ShardThrow s;
        // Slots lie 2π / 9, about 0.698 rad, apart. Two neighbours can close in by 0.44 at most,
        // so shards never swap order.
        s.angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / SHARD_COUNT +
                  rng.uniform_range(-SHARD_JITTER, SHARD_JITTER);
        s.speed = rng.uniform_range(SHARD_SPEED_MIN, SHARD_SPEED_MAX);
        return s;
    });
    char line[160];
    std::snprintf(line, sizeof line, "[涌现] 茶杯被明黄震碎，飞溅 %d 片陶瓷碎片", SHARD_COUNT);
    engine::log_line(line);
    free_later();
}

} // namespace game
