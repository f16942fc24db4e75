#pragma once
// Stand-ins for what the heroine's paint meets besides a recording enemy (stub_enemy.h): an enemy
// that answers nothing, a struck target that counts its hits, a body in the group `mirror`, and
// the mirror floor and flood room media with the answers a test gives them.
#include <optional>
#include <string>

#include "engine/math/rect.h"
#include "engine/physics/character_body.h"
#include "engine/physics/static_body.h"
#include "engine/render/placed_node.h"
#include "src/core/attack_protocol.h"
#include "src/paint/paint_util.h"
#include "src/paint/room_media_protocol.h"

namespace test_support {

/// An enemy (group `enemy`, layer 4, a 14-px circle) that answers no damage or push at all.
class MuteEnemy : public engine::CharacterBody {
public:
    MuteEnemy() : engine::CharacterBody("MuteEnemy") {
        collision_layer = 4;
        collision_mask = 1;
    }
    void on_enter() override {
        engine::CharacterBody::on_enter();
        join_group("enemy");
        if (shape_count() == 0) add_circle(14.0f);
    }
};

/// A solid post on the world layer that counts the attacks that strike it (like the white rose);
/// with `mirror` it joins the group `mirror` instead.
class StruckPost : public engine::StaticBody, public game::AttackTarget {
public:
    explicit StruckPost(float radius = 14.0f, bool mirror = false)
        : engine::StaticBody("StruckPost"), _mirror(mirror) {
        collision_layer = 1;
        collision_mask = 0;
        add_circle(radius);
    }
    void on_enter() override {
        engine::StaticBody::on_enter();
        if (_mirror) join_group("mirror");
    }
    void hit_by_attack() override { ++hits; }
    int hits = 0;

private:
    bool _mirror;
};

/// A room medium over `rect` in `group` that answers only its rectangle.
class PlainMedium : public engine::PlacedNode, public game::RoomMedium {
public:
    PlainMedium(engine::Rect r, const std::string& group)
        : engine::PlacedNode("PlainMedium"), rect(r), _group(group) {}
    void on_enter() override { join_group(_group); }
    engine::Rect room_rect() const override { return rect; }
    engine::Rect rect;

private:
    std::string _group;
};

/// A mirror floor over `rect` that mirrors a point about the vertical line x = `axis_x`, or gives
/// no image when `no_image`; its copy ratio is `ratio` (none: it does not answer one).
class StubMirrorFloor : public PlainMedium, public game::MirrorFloorMedium {
public:
    StubMirrorFloor(engine::Rect r, float axis, std::optional<float> k)
        : PlainMedium(r, "mirror_floor"), axis_x(axis), ratio(k) {}
    std::optional<engine::Vec2> mirror_of(engine::Vec2 p) const override {
        if (no_image) return std::nullopt;
        return engine::Vec2{2.0f * axis_x - p.x, p.y};
    }
    std::optional<float> copy_ratio() const override { return ratio; }
    float axis_x;
    std::optional<float> ratio;
    bool no_image = false;
};

/// A flood room over `rect` whose water stands over `water`.
class StubFloodRoom : public PlainMedium, public game::FloodRoomMedium {
public:
    StubFloodRoom(engine::Rect r, engine::Rect w) : PlainMedium(r, "flood_room"), water(w) {}
    engine::Rect submerged_rect() const override { return water; }
    engine::Rect water;
};

} // namespace test_support
