#pragma once
// The body every enemy and boss stands on. It soaks up the paint of the floor under it, and that
// body paint with the floor decides how it fares: red burns and hastens it, blue slows it, yellow
// bounces it off side walls, caramel floor drags at it and blue floor makes it slip. It chases its
// target, takes the pushes, lifts and knocks that products, media and other enemies give it, hurts
// the heroine by touching her, brawls with its own kind while confused, stays inside its room and
// dies once, leaving a dissolving copy of its drawing. A kind changes it only through the hooks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/rect.h"
#include "engine/physics/character_body.h"
#include "engine/physics/collision.h"
#include "src/core/body_protocol.h"
#include "src/core/paint_color.h"
#include "src/visual/entity_skin.h"

namespace game {

class PaintRenderer;

class EnemyBase : public engine::CharacterBody, public EnemyBody, public Facing {
public:
    // --- rates and sizes ---
    static constexpr float TURN_RATE = 900.0f;
    static constexpr float SLIP_TURN_RATE = 110.0f;
    static constexpr double BOUNCE_TIME = 0.5;
    static constexpr float BOUNCE_BOOST = 1.35f;
    static constexpr float KNOCKBACK_DECAY = 900.0f;
    static constexpr float ARMOR_BROKEN_MULT = 1.6f;
    static constexpr float ARMOR_MAX = 0.9f;
    static constexpr float CONTACT_DPS = 9.0f;
    static constexpr float CONTACT_REACH = 26.0f;
    static constexpr float CONFUSE_REACH = 32.0f;
    static constexpr float CONFUSE_DMG = 7.0f;
    static constexpr float CONFUSE_KNOCK = 240.0f;
    /// Share of a brawl push the hitter takes back.
    static constexpr float CONFUSE_RECOIL = 0.4f;
    static constexpr double CONFUSE_HIT_CD = 0.5;
    static constexpr float BOUNCE_DMG_PER_SPEED = 0.12f;
    static constexpr float BOUNCE_DMG_MIN = 4.0f;
    static constexpr float BOUNCE_DMG_MAX = 16.0f;
    static constexpr float BOUNCE_KNOCK = 120.0f;
    static constexpr double BOUNCE_IMPACT_CD = 0.25;
    static constexpr float BOUNCE_PLAYER_DMG = 8.0f;
    /// A bounce starts only off a wall met faster than this, px/s.
    static constexpr float BOUNCE_MIN_INTO = 20.0f;
    static constexpr std::int64_t EXT_VEL_TTL_MS = 120;
    static constexpr float HIT_FLASH_TIME = 0.18f;
    /// The body paint shrinks toward nothing by this much a second (as a vector length).
    static constexpr float PAINT_DECAY = 0.15f;
    // What red and blue on the body do, from just above the presence threshold to full.
    static constexpr float RED_HASTE = 1.6f;
    static constexpr float BURN_DPS_MIN = 0.8f;
    static constexpr float BURN_DPS_MAX = 6.0f;
    static constexpr float BLUE_SLOW = 0.15f;
    /// Turning faster than this sideways turns the facing, px/s.
    static constexpr float FACE_MIN_SPEED = 8.0f;
    static constexpr float BODY_RADIUS = 14.0f;
    /// The room clamp keeps centres this far inside the walls, whatever the body's size.
    static constexpr float ROOM_INSET = 14.0f;
    static constexpr float DEFAULT_WALL = 20.0f;
    // The ember relic's burst at a burning death.
    static constexpr float EMBER_RADIUS = 60.0f;
    static constexpr float EMBER_AMOUNT = 0.8f;
    static constexpr float EMBER_RAISE = 0.25f;
    static constexpr float EMBER_MIN_SUM = 0.05f;
    // Sounds.
    static constexpr const char* HIT_SOUND = "enemy_hit";
    static constexpr const char* DIE_SOUND = "enemy_die";
    static constexpr double HIT_SOUND_GAP = 0.08;
    static constexpr float HIT_DB = -4.0f;
    static constexpr float DIE_DB = -4.0f;
    static constexpr std::uint32_t LAYER = 4;
    static constexpr std::uint32_t MASK = 1 | 4;
    /// What a hop or a charge may not land on.
    static constexpr std::uint32_t SOLID_LAYER = 1;

    /// Stands in for the paint renderer in tests: what lies on the floor and what it does.
    struct FloorProbe {
        std::function<PaintValue(engine::Vec2)> sample;
        std::function<TerrainVector(engine::Vec2)> terrain;
    };

    explicit EnemyBase(std::string name = "EnemyBase");
    ~EnemyBase() override;

    // --- stats, set by each kind in its constructor ---
    float move_speed = 70.0f;
    float max_hp = 30.0f;
    float paint_attach_rate = 1.5f;
    /// Share of damage taken off; only 0..0.9 is used.
    float armor = 0.0f;
    bool burn_immune = false;

    // --- state others read and write by name ---
    /// A dormant body only soaks paint; paint under it wakes it.
    bool dormant = false;
    float hp = 30.0f;
    PaintValue paint{};
    engine::Vec2 external_vel{};
    int room_index = -1;
    engine::Rect room_rect{};
    float room_wall = DEFAULT_WALL;

    /// Test seam: read in place of the room's paint renderer when set.
    FloorProbe floor_probe;

    // --- the body protocol ---
    /// Loses amount × the armour factor (1.6 once broken, else 1 − armour); lights the flash and
    /// asks for the hit sound. Death follows at the next active step. A non-finite amount is dropped.
    void take_damage(float amount) override;
    /// Adds `impulse` (px/s) to the knockback velocity; a non-finite one is dropped.
    void apply_knockback(engine::Vec2 impulse) override;
    /// The push becomes `v` for 120 ms of the clock from now; a non-finite one is dropped.
    void set_external_vel(engine::Vec2 v) override;
    /// Confused for the longer of what is left and `duration`.
    void apply_confuse(double duration) override;
    /// Lifted at the faster of the running and the new speed (a new one when none runs), for the
    /// longer of what is left and `duration`.
    void apply_lift(float speed, double duration) override;
    float mass() const override { return _mass; }
    /// Sets the mass class (before or after entry).
    void set_mass(float m) { _mass = m; }
    int face_dir() const override { return _face; }

    /// Stores the room: index, world rectangle and wall thickness. Every active step then ends
    /// clamped wall + 14 px inside the rectangle.
    void set_room(int index, engine::Rect rect, float wall = DEFAULT_WALL);
    /// Breaks the armour once: later hits take 1.6 times their amount.
    void shatter_armor();
    /// Whether a hop or a charge may not land on `p`: caramel floor, or a solid body of the world
    /// layer (never an area, an enemy or the heroine).
    bool square_blocked(engine::Vec2 p) const;

    // --- accessors for drawings and kinds ---
    /// Seconds of physics steps since entry (a kind may answer its own).
    virtual double age() const { return _age; }
    /// 1 right after a hit, falling to 0 over 0.18 s.
    float hit_flash() const { return _hit_flash; }
    bool is_lifted() const { return _lift_time > 0.0; }
    bool is_confused() const { return _confuse_time > 0.0; }
    bool is_armor_broken() const { return _armor_broken; }
    /// Red on the body burned it at the last status update.
    bool is_burning() const { return _burning; }
    /// The death sequence has begun.
    bool is_dead() const { return _dead; }
    /// Speed factor from the body paint at the last status update (1 when neutral).
    float speed_mult() const { return _speed_mult; }
    /// Standing on caramel floor, slip of the floor, and bounce available, at the last update.
    bool is_rooted() const { return _rooted; }
    float slip() const { return _slip; }
    bool is_bouncy() const { return _bouncy; }
    /// A wall bounce is running.
    bool is_bouncing() const { return _bounce_time > 0.0; }
    /// The last step got past the dormancy and intro-lock check.
    bool was_active() const { return _active_step; }
    /// The drawing, if the kind made one and it still exists.
    EntitySkin* skin() const { return _skin.get(); }

    void on_ready() override;
    void fixed_update(double dt) override;
    void update(double dt) override;

protected:
    // --- hooks ---
    /// The kind's drawing, made once when the body is ready; none by default.
    virtual std::unique_ptr<EntitySkin> _create_skin();
    /// Steering when no bounce runs and the body is rooted, confused or has the heroine.
    virtual void _ai_move(float delta);
    /// Moves by the knockback until it meets something; otherwise the knockback decays.
    virtual void _knockback_step(float delta);
    /// Contact damage to the heroine.
    virtual void _touch_player(float delta);
    /// Called once inside the death sequence.
    virtual void on_death() {}

    // --- helpers for kinds ---
    /// While confused, the nearest other enemy (or none); otherwise the heroine (or none).
    engine::PlacedNode* _current_target() const;
    /// The death sequence, once; a second call does nothing.
    void _die();
    /// Moves the velocity toward `desired` by at most `rate` × delta.
    void _steer_toward(engine::Vec2 desired, float rate, float delta);
    /// Brakes the velocity toward zero at the turn rate.
    void _brake(float delta);
    /// The turn rate on the current floor: from 900 on dry floor to 110 on full slip.
    float _turn_rate() const;
    /// The heroine, when known and still there.
    engine::PlacedNode* _player_node() const { return _player.get(); }

    // --- state kinds read and set ---
    engine::Handle<engine::PlacedNode> _player;
    engine::Handle<PaintRenderer> _renderer;
    float _mass = 1.0f;
    float _speed_mult = 1.0f;
    bool _rooted = false;
    float _slip = 0.0f;
    bool _bouncy = false;
    float _bounce_power = 0.0f;
    engine::Vec2 _bounce_dir{};
    double _bounce_time = 0.0;
    engine::Vec2 _knockback{};
    double _confuse_time = 0.0;
    double _confuse_cd = 0.0;
    bool _armor_broken = false;
    std::int64_t _ext_stamp = 0;
    double _lift_time = 0.0;
    float _lift_speed = 0.0f;
    double _impact_cd = 0.0;
    float _hit_flash = 0.0f;
    bool _dead = false;
    double _age = 0.0;
    int _face = 1;
    engine::Handle<EntitySkin> _skin;
    bool _burning = false;
    bool _active_step = false;

private:
    void _look_up();
    PaintValue _sample_floor(engine::Vec2 p) const;
    bool _knows_floor() const;
    TerrainVector _terrain_at(engine::Vec2 p) const;
    void _soak(float delta);
    void _update_status(float delta);
    void _movement(float delta);
    void _bounce_impact();
    void _brawl();
    void _room_clamp();
    void _ember_burst();
    /// False, with one log line per body, for a value that is not finite.
    bool _finite_or_log(bool finite, const char* what);

    // Contacts of the last step's slide; emptied in every step without one, so a bounce never
    // starts off a wall touched before a sleep.
    std::vector<engine::Collision> _slide_contacts;
    // The velocity the body ran into that slide with: the slide trims the part that met a wall,
    // and steering alone wins back only 15 px/s a step, so "running into the wall" is read here.
    engine::Vec2 _slide_velocity{};
    bool _logged_bad_input = false;
};

} // namespace game
