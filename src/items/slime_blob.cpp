/*
 * Moves the blob one fixed step at a time and ends its life in one place. Each step ages it, looks
 * for a hit, answers it with damage, a kick or a bounce, and then applies friction. Old age, an
 * enemy hit and lying still all lead to _lay_paint, which splashes once and frees the node.
 */
#include "src/items/slime_blob.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/scene_tree.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "src/core/body_protocol.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/visual/slime_blob_skin.h"

namespace game {

using engine::Vec2;

SlimeBlob::SlimeBlob() : engine::MovingBody("SlimeBlob") {
    collision_layer = 0;
    collision_mask = MASK;
}

void SlimeBlob::on_enter() {
    engine::MovingBody::on_enter();
    join_group("product");
    // Entering the tree again rejoins the group but must not add a second shape or skin.
    if (_built) return;
    _built = true;
    if (shape_count() == 0) add_circle(RADIUS);
    add_child(std::make_unique<SlimeBlobSkin>());
}

float SlimeBlob::speed_ratio() const {
    return std::clamp(_vel.length() / KICK_SPEED, 0.0f, 1.0f);
}

void SlimeBlob::kick_from(Vec2 kicker) {
    const Vec2 away = global_position() - kicker;
    _vel = away.safe_normalized({1.0f, 0.0f}) * KICK_SPEED;
    _still = 0.0f;
}

void SlimeBlob::fixed_update(double dt) {
    if (_spent) return;
    const float step = static_cast<float>(dt);
    _age += step;
    _grace = std::max(0.0f, _grace - step);
    _wob += WOBBLE_RATE * step;
    if (_age >= LIFETIME) {
        _lay_paint();
        return;
    }

    const Vec2 motion = _vel * step;
    std::optional<engine::Collision> hit;
    // A move ignores what it starts inside; a blob made against a wall must still bounce off it.
    if (engine::PhysicsWorld* world = physics_world()) {
        const Vec2 from = global_position();
        const auto stuck = world->cast_circle(from, from + motion, RADIUS, WORLD_LAYER, {this});
        // Fraction 0 means the circle already touches at the start. It counts only when the blob
        // is heading into the face; the sweep is then skipped and the blob turns without moving
        // this step.
        if (stuck && stuck->fraction <= 0.0f && _vel.dot(stuck->normal) < 0.0f) hit = stuck;
    }
    if (!hit) hit = sweep(motion);
    if (hit) {
        engine::Node* other = hit->collider.get();
        if (other && other->in_group("enemy")) {
            if (auto* body = dynamic_cast<Damageable*>(other)) body->take_damage(HIT_DAMAGE);
            _lay_paint();
            return;
        }
        // During the first 0.2 s the heroine can't kick the blob, so throwing it doesn't count as
        // a kick; it can still bounce off her below.
        if (other && other->in_group("player") && _grace <= 0.0f) {
            kick_from(dynamic_cast<engine::PlacedNode*>(other)->global_position());
        } else if (_vel.dot(hit->normal) < 0.0f) {
            // Only a face it moves into turns it, so one made overlapping something leaves freely.
            _vel = (_vel - hit->normal * (2.0f * _vel.dot(hit->normal))) * BOUNCE_KEEP;
        }
    }

    // From a full kick of 460 px/s, friction alone takes about 1.8 s to bring it under the
    // settling speed of 26.
    _vel = _vel.move_toward({}, FRICTION * step);
    if (_vel.length() < SETTLE_SPEED) {
        _still += step;
        if (_still >= SETTLE_TIME) _lay_paint();
    } else {
        _still = 0.0f;
    }
}

void SlimeBlob::_lay_paint() {
    // Freeing is deferred, so this flag keeps a later step from splashing again.
    if (_spent) return;
    _spent = true;
    if (tree()) {
        const Vec2 at = global_position();
        if (PaintRenderer* r = PaintUtil::renderer_at(*tree(), at))
            r->throw_paint(at, paint_color, splash_radius, amount);
    }
    free_later();
}

} // namespace game
