/*
 * Turns a prop's drawing into an erase fade, and builds rings of shards through ProductFactory,
 * reading each shard's throw from the caller's callback.
 */
#include "src/environment/prop_break.h"

#include <memory>

#include "engine/core/node.h"
#include "src/environment/reaction_product.h"
#include "src/fx/death_fade.h"
#include "src/visual/entity_skin.h"

namespace game {

void dissolve_prop_skin(engine::Node* parent, engine::Handle<EntitySkin> skin, double fade) {
    if (!parent) return;
    DeathFade::spawn_at(parent, skin, DeathFade::MODE_ERASE, fade);
    if (EntitySkin* s = skin.get()) s->visible = false;
}

int throw_shards(engine::Node* parent, engine::Vec2 at, int count,
                 const std::function<ShardThrow(int)>& shard) {
    if (!parent) return 0;
    int thrown = 0;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<engine::PlacedNode> made = ProductFactory::make(ProductKind::SHARD);
        auto* s = dynamic_cast<ShardProduct*>(made.get());
        // A kind with no maker gives null, which fails the cast too; shard(i) is then not called
        // and nothing is counted.
        if (!s) continue;
        const ShardThrow t = shard(i);
        if (t.tint) s->set_shard_tint(*t.tint);
        if (t.damage) s->set_damage(*t.damage);
        made->position = at;
        parent->add_child(std::move(made));
        // The move handed ownership to parent, so s still points at the shard, and launch has to
        // follow add_child.
        s->launch(at, t.angle, t.speed);
        ++thrown;
    }
    return thrown;
}

} // namespace game
