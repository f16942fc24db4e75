/*
 * Builds a solid bar and a bottle sensor along the same line, and mirrors the direction of a
 * Reflectable area that enters the sensor. A bounce starts a cooldown and a flash, which update()
 * runs down to zero.
 */
#include "src/environment/silver_mirror.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/physics/area.h"
#include "src/audio/sfx.h"
#include "src/core/attack_protocol.h"
#include "src/visual/silver_mirror_skin.h"

namespace game {

using engine::Vec2;

SilverMirror::SilverMirror() : engine::StaticBody("SilverMirror") {
    collision_layer = 1;
    collision_mask = 0;
}

Vec2 SilverMirror::normal() const {
    const float a = reflect_angle + std::numbers::pi_v<float> * 0.5f;
    return {std::cos(a), std::sin(a)};
}

Vec2 SilverMirror::reflect(Vec2 d, Vec2 n) {
    // n must be a unit vector; its sign cancels out, so both faces act alike. With n (0, 1), d
    // (0.6, 0.8) becomes (0.6, -0.8).
    Vec2 out = d - n * (2.0f * d.dot(n));
    if (out.length_squared() < 0.000001f) out = d * -1.0f;
    return out.normalized();
}

void SilverMirror::on_enter() {
    engine::StaticBody::on_enter();
    join_group("mirror");
    if (_built) return;
    _built = true;
    // The shapes take reflect_angle only here, while normal() reads it at each bounce, so changing
    // it later would part the two.
    add_rect({2.0f * HALF_LEN, THICK}, {}, reflect_angle);
    auto sensor = std::make_unique<engine::Area>("BottleSensor");
    sensor->collision_layer = 0;
    sensor->collision_mask = BOTTLE_MASK;
    sensor->add_rect({2.0f * HALF_LEN, SENSOR_THICK}, {}, reflect_angle);
    engine::Area* a = add_child(std::move(sensor));
    a->area_in.connect(this, [this](engine::Area* in) { reflect_area(in); });
    _sensor = a;
    add_child(std::make_unique<SilverMirrorSkin>());
}

void SilverMirror::reflect_area(engine::Node* area) {
    if (_cooldown > 0.0) return;
    auto* flying = dynamic_cast<Reflectable*>(area);
    // Leaving before the cooldown is set keeps an area that cannot be reflected from using it up.
    if (!flying) return;
    _cooldown = BOUNCE_SFX_CD;
    _flash = 1.0f;
    flying->direction = reflect(flying->direction, normal());
    flying->max_distance = std::max(MIN_DISTANCE, flying->max_distance * BOUNCE_KEEP);
    // Called last, so the area already has its new direction and range.
    flying->on_reflected();
    Sfx::play("crack");
}

void SilverMirror::update(double dt) {
    _cooldown = std::max(0.0, _cooldown - dt);
    _flash = std::max(0.0f, _flash - FLASH_DECAY * static_cast<float>(dt));
}

} // namespace game
