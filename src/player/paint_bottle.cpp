/*
 * Carries a bottle from its construction out of cached scene values, through stepped flight, to
 * exactly one ending: a splash or a merge with its twin. Each fixed step moves the bottle, then
 * tests for a merge, then for the end of its distance; contact with a body can end the flight
 * sooner. Both endings look up the renderer under the landing point, lay paint through it and
 * queue the bottle for freeing. The spent flag is what keeps them exclusive, so it is set before
 * any paint is laid.
 */
#include "src/player/paint_bottle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "src/audio/sfx.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/paint/room_media_protocol.h"
#include "src/visual/paint_bottle_skin.h"

namespace game {

using engine::Vec2;

namespace {

// The bottle's own values as the description gives them, read once per data root.
struct BottleDefaults {
    // The data root these values were read for; a different current root makes create read them
    // again.
    std::string root;
    bool read = false;
    float speed = PaintBottle::DEFAULT_SPEED;
    float max_distance = PaintBottle::DEFAULT_MAX_DISTANCE;
    float splash_radius = PaintBottle::DEFAULT_SPLASH_RADIUS;
};

BottleDefaults& defaults() {
    static BottleDefaults d;
    return d;
}

// An absent key keeps the fallback, while a present one that is not a finite number above zero
// throws.
float positive_field(const nlohmann::json& fields, const char* key, float fallback) {
    if (!fields.contains(key)) return fallback;
    const nlohmann::json& j = fields[key];
    if (!j.is_number() || !std::isfinite(j.get<double>()) || j.get<double>() <= 0.0)
        throw std::invalid_argument(std::string("\"") + key + "\" wants a positive number");
    return j.get<float>();
}

void register_bottle_class() {
    // The class name stays registered across rereads, so a second registration is skipped.
    if (engine::SceneTree::has_class(PaintBottle::CLASS_NAME)) return;
    engine::SceneTree::register_class(PaintBottle::CLASS_NAME, [](const nlohmann::json& fields) {
        auto b = std::make_unique<PaintBottle>();
        b->speed = positive_field(fields, "speed", b->speed);
        b->max_distance = positive_field(fields, "max_distance", b->max_distance);
        b->splash_radius = positive_field(fields, "splash_radius", b->splash_radius);
        return b;
    });
}

} // namespace

PaintBottle::PaintBottle() : engine::Area("PaintBottle") {
    collision_layer = LAYER;
    collision_mask = MASK;
    // This field is inherited, so its default is assigned here instead of in a member initializer.
    max_distance = DEFAULT_MAX_DISTANCE;
}

PaintBottle::~PaintBottle() = default;

std::unique_ptr<PaintBottle> PaintBottle::create(engine::SceneTree& tree) {
    BottleDefaults& d = defaults();
    if (!d.read || d.root != engine::SceneTree::data_root()) {
        d = BottleDefaults{};
        d.root = engine::SceneTree::data_root();
        // Marked as read before the build, so a description that fails to load is not tried again
        // for every bottle; the built-in defaults then stay in use.
        d.read = true;
        register_bottle_class();
        // build_scene logs a missing or unreadable description itself.
        std::unique_ptr<engine::Node> built = tree.build_scene(SCENE);
        if (auto* proto = dynamic_cast<PaintBottle*>(built.get())) {
            d.speed = proto->speed;
            d.max_distance = proto->max_distance;
            d.splash_radius = proto->splash_radius;
        } else if (built) {
            engine::log_error(std::string("[scene] ") + SCENE +
                              ": its root is not a PaintBottle; built in code");
        }
    }
    auto b = std::make_unique<PaintBottle>();
    b->speed = d.speed;
    b->max_distance = d.max_distance;
    b->splash_radius = d.splash_radius;
    return b;
}

void PaintBottle::forget_scene() {
    defaults() = BottleDefaults{};
}

void PaintBottle::on_enter() {
    engine::Area::on_enter();
    // Entering the scene again must not add a second skin or connect the body signal twice.
    if (_built) return;
    _built = true;
    // A shape that is already present is kept.
    if (shape_count() == 0) add_circle(RADIUS);
    add_child(std::make_unique<PaintBottleSkin>());
    body_in.connect(this, [this](engine::PhysicsBody* body) { _on_body(body); });
}

float PaintBottle::flight_ratio() const {
    if (max_distance <= 0.0f) return 0.0f;
    return std::clamp(_traveled / max_distance, 0.0f, 1.0f);
}

// At 130 of 520 px the ratio is 0.25, so the height is sin(45°) × 30, about 21 px. The bottle's
// position is not changed by it.
float PaintBottle::arc_height() const {
    if (max_distance <= 0.0f) return 0.0f;
    return std::sin(std::numbers::pi_v<float> * flight_ratio()) * ARC_MAX;
}

void PaintBottle::fixed_update(double dt) {
    if (_spent) return;
    // The last step stops on the target, so a bottle lands where it was aimed.
    const float left = std::max(0.0f, max_distance - _traveled);
    // At 420 px/s and 60 steps a second a step is 7 px; after 74 steps 518 of 520 px are flown and
    // the last step is 2 px.
    const float step = std::min(speed * static_cast<float>(dt), left);
    const Vec2 motion = direction * step;
    if (physics_world())
        engine::PhysicsWorld::move_by(*this, motion);
    else
        position += motion;
    _traveled += step;
    // Tested before the distance, so a pair that meets on its final step merges instead of
    // splashing separately.
    if (_try_merge()) return;
    if (_traveled >= max_distance) splash();
}

void PaintBottle::_on_body(engine::PhysicsBody* body) {
    if (_spent || !body || body->is_freeing()) return;
    // A mirror's own sensor turns the bottle; its body must not catch it.
    if (body->in_group("mirror")) return;
    if (auto* target = dynamic_cast<AttackTarget*>(body)) target->hit_by_attack();
    splash();
}

bool PaintBottle::_try_merge() {
    PaintBottle* other = twin.get();
    if (!other || other->_spent || _merged || other->_merged) return false;
    if (other->is_freeing()) return false;
    const Vec2 a = global_position();
    const Vec2 b = other->global_position();
    if (a.distance_to(b) > MERGE_DIST) return false;
    _merged = other->_merged = true;
    // Marking both bottles here makes the twin's own step, body contact and splash return early
    // while it waits to be freed.
    _spent = other->_spent = true;
    const Vec2 m = (a + b) * 0.5f;
    if (tree()) {
        if (PaintRenderer* r = PaintUtil::renderer_at(*tree(), m)) {
            // One diluting bottle is enough to wash for the pair. The wash comes first, so it
            // thins old paint and not the colours laid next.
            if (dilute || other->dilute)
                r->wash(m, splash_radius * MERGE_WASH_RADIUS_MUL, MERGE_WASH_STRENGTH);
            // Both colours use this bottle's radius, 64 × 0.8 = 51.2 px by default, but each keeps
            // its own amount.
            const float radius = splash_radius * MERGE_RADIUS_MUL;
            r->throw_paint(m, paint_color, radius, paint_amount);
            r->throw_paint(m, other->paint_color, radius, other->paint_amount);
        }
    }
    free_later();
    other->free_later();
    return true;
}

const char* PaintBottle::splash_sound(const PaintValue& c) {
    // On ties red wins over either other colour, and yellow wins over blue: equal yellow and blue
    // above red give "splash_y".
    if (c.yellow > c.red && c.yellow >= c.blue) return "splash_y";
    if (c.blue > c.red && c.blue > c.yellow) return "splash_b";
    return "splash_r";
}

float PaintBottle::splash_db(float amount) {
    // An amount of 0.225 is half of the full level and gives -6 dB.
    return -12.0f + 12.0f * std::clamp(amount / FULL_LEVEL_AMOUNT, 0.0f, 1.0f);
}

void PaintBottle::splash() {
    if (_spent) return;
    _spent = true;
    engine::Rng& rng = engine::Rng::global();
    if (mist)
        Sfx::play_throttled("mist", MIST_GAP, 1.0f, MIST_DB);
    else
        Sfx::play_throttled(splash_sound(paint_color), SPLASH_GAP, 0.94f + 0.12f * rng.uniform(),
                            splash_db(paint_amount));

    const Vec2 at = global_position();
    PaintRenderer* r = tree() ? PaintUtil::renderer_at(*tree(), at) : nullptr;
    if (r) {
        if (dilute) r->wash(at, splash_radius * DILUTE_RADIUS_MUL, DILUTE_STRENGTH);
        r->throw_paint(at, paint_color, splash_radius, paint_amount);
        engine::Node* medium = PaintUtil::medium_at(*tree(), at, "mirror_floor");
        if (const auto* mirror = dynamic_cast<const MirrorFloorMedium*>(medium)) {
            if (const std::optional<Vec2> image = mirror->mirror_of(at)) {
                // The copy goes through the renderer found at the landing point, and without a
                // ratio it gets the full amount.
                const float k = mirror->copy_ratio().value_or(1.0f);
                r->throw_paint(*image, paint_color, splash_radius, paint_amount * k);
            }
        }
    }
    // The chance is drawn only for a double-dip bottle, so others take no number from the shared
    // generator here. The dab lands over the main colour, by default 44.8 px wide in radius, and
    // is not mirrored.
    if (double_dip && rng.uniform() < DOUBLE_DIP_CHANCE && twin_color && r)
        r->throw_paint(at, *twin_color, splash_radius * DOUBLE_DIP_RADIUS_MUL,
                       paint_amount * DOUBLE_DIP_AMOUNT_MUL);
    free_later();
}

} // namespace game
