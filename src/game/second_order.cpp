/*
 * Runs second reactions in two halves: a timed scan that turns a product's signature into a tag
 * and asks the product whether it reacts, and static helpers that test the floor and carry out
 * effects. The scan starts no effect itself; it only counts the products that answer true, and
 * that count is what the cap limits. Both effects copy the position of the node they are given
 * before acting on it. A flashover then frees its fog, while the shard burst leaves the bomb to
 * its caller.
 */
#include "src/game/second_order.h"

#include <cstdio>
#include <numbers>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/render/placed_node.h"
#include "src/audio/sfx.h"
#include "src/core/body_protocol.h"
#include "src/core/paint_color.h"
#include "src/environment/reaction_product.h"
#include "src/fx/camera_fx.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"

namespace game {

SecondOrder::SecondOrder() : engine::Node("SecondOrder") {}

void SecondOrder::update(double dt) {
    _elapsed += dt;
    if (_elapsed < SCAN_INTERVAL) return;
    // Starting again from zero means a long frame gives one scan, not several in a row. With
    // frames of 0.1 s the scan runs on each third frame, at 0.3 s.
    _elapsed = 0.0;
    scan();
}

int SecondOrder::scan() {
    engine::SceneTree* t = tree();
    if (!t) return 0;
    // Handles, so that a product a reaction frees or deletes is skipped rather than asked.
    std::vector<engine::Handle<engine::Node>> members;
    for (engine::Node* n : t->group_members("product"))
        members.emplace_back(n);
    int reacted = 0;
    for (const auto& h : members) {
        // Only reactions that happened use up the allowance, so products that refuse don't hold
        // back those behind them. Once three have reacted, the rest wait for a later scan.
        if (reacted >= MAX_PER_SCAN) break;
        engine::Node* n = h.get();
        if (!n || n->is_freeing()) continue;
        auto* product = dynamic_cast<ReactionProduct*>(n);
        if (!product) continue;
        const std::string_view sig = product->chem_signature();
        std::string_view tag;
        if (sig == SIG_AEROSOL)
            tag = TAG_FLASHOVER;
        else if (sig == SIG_SUGAR)
            tag = TAG_SUGAR_GLASS;
        else if (sig == SIG_WOOD)
            tag = TAG_DRUNK;
        else
            continue;
        if (product->on_second_order(tag)) ++reacted;
    }
    return reacted;
}

bool SecondOrder::is_open_flame(const PaintRenderer* renderer, engine::Vec2 p) {
    if (!renderer) return false;
    const PaintValue v = renderer->sample(p);
    // Red must be strong and also clearly ahead of blue. Red 0.6 over blue 0.5 fails, since 0.65
    // would be needed; over blue 0.4 it passes.
    return v.red >= FLASHOVER_RED && v.red >= v.blue + FLASHOVER_DOMINANCE;
}

bool SecondOrder::is_chilled(const PaintRenderer* renderer, engine::Vec2 p) {
    if (!renderer) return false;
    return renderer->sample(p).blue >= SUGAR_GLASS_BLUE;
}

void SecondOrder::flashover(engine::PlacedNode& fog) {
    const auto* f = dynamic_cast<const FogProduct*>(&fog);
    engine::SceneTree* t = fog.tree();
    if (!f || !t) return;
    const engine::Vec2 at = fog.global_position();
    const float r = f->fog_radius() * FLASHOVER_RANGE_K;
    // May be null where there is no paint floor; enemies are still hurt and only the red splash is
    // left out.
    PaintRenderer* renderer = PaintUtil::renderer_at(*t, at);

    // Enemies only: the heroine answers the same calls but is never caught by her own fire.
    for (engine::Node* n : t->group_members("enemy")) {
        auto* body = dynamic_cast<Damageable*>(n);
        auto* placed = dynamic_cast<engine::PlacedNode*>(n);
        if (!body || !placed || n->is_freeing()) continue;
        const engine::Vec2 off = placed->global_position() - at;
        const float d = off.length();
        // Written as a negation so that a NaN distance is skipped as well.
        if (!(d <= r)) continue;
        // An enemy exactly at the centre has no direction to be pushed in, and dividing by zero
        // would give it a NaN push; it still takes the damage.
        if (d > 0.0f) body->apply_knockback(off / d * FLASHOVER_FORCE);
        body->take_damage(FLASHOVER_DAMAGE);
    }
    if (renderer) renderer->throw_paint(at, PaintColor::RED, r, 1.0f);
    Sfx::play("explode");
    CameraFx::shake(FLASHOVER_SHAKE);
    char line[160];
    std::snprintf(line, sizeof line, "[二阶] 闪燃 @ (%d, %d) 半径 %.0f", static_cast<int>(at.x),
                  static_cast<int>(at.y), static_cast<double>(r));
    engine::log_line(line);
    fog.free_later();
}

void SecondOrder::sugar_glass_shards(engine::PlacedNode& bomb) {
    engine::Node* host = bomb.get_parent();
    if (!host) return;
    const engine::Vec2 at = bomb.global_position();
    int thrown = 0;
    for (int i = 0; i < GLASS_SHARDS; ++i) {
        std::unique_ptr<engine::PlacedNode> made = ProductFactory::make(ProductKind::SHARD);
        // Taken before the move below empties the owning pointer; the shard then belongs to the
        // host.
        auto* shard = dynamic_cast<ShardProduct*>(made.get());
        if (!shard) continue;
        shard->set_shard_tint(GLASS_TINT);
        shard->set_damage(GLASS_DAMAGE);
        host->add_child(std::move(made));
        // Even spacing over seven shards is about 0.90 rad. With at most 0.2 rad of turn each way,
        // neighbours stay at least about 0.50 rad apart, so the ring stays open on all sides
        // without looking regular.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / GLASS_SHARDS +
                            engine::Rng::global().uniform_range(-GLASS_JITTER, GLASS_JITTER);
        shard->launch(at, angle, GLASS_SPEED);
        ++thrown;
    }
    // A build that cannot make shards yet throws none, and says nothing of a burst.
    if (thrown == 0) return;
    char line[160];
    std::snprintf(line, sizeof line, "[二阶] 糖玻璃碎裂 @ (%d, %d) 溅出 %d 片", static_cast<int>(at.x),
                  static_cast<int>(at.y), thrown);
    engine::log_line(line);
}

} // namespace game
