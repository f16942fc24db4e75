#pragma once
// Roduv, the one body the player steers. The paint under her feet changes how she moves: blue
// makes her slide, yellow speeds her up and throws her back off side walls, red burns her,
// caramel floor holds her fast. She takes hits and pushes through the body protocol, dies at
// 0 hp and is brought back by the game scene, keeps her three colours, and passes acting calls
// from the storybook scenes on to her drawing.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/rng.h"
#include "engine/core/signal.h"
#include "engine/physics/character_body.h"
#include "src/core/body_protocol.h"
#include "src/core/paint_color.h"
#include "src/mobile/touch_operable.h"
#include "src/visual/entity_skin.h"

namespace game {

class AimPreview;
class PaintRenderer;

class Player : public engine::CharacterBody, public Damageable, public Facing, public RelicHolder,
               public TouchOperable {
public:
    static constexpr float ACCEL = 1500.0f;
    static constexpr float SLIP_ACCEL = 90.0f;
    static constexpr float FRICTION = 1800.0f;
    static constexpr float SLIP_FRICTION = 70.0f;
    static constexpr float BURN_DPS = 16.0f;
    static constexpr float BOUNCE_TIME = 0.45f;
    static constexpr float BOUNCE_BOOST = 1.45f;
    static constexpr float KNOCKBACK_DECAY = 900.0f;
    static constexpr float DASH_MULT = 1.9f;
    static constexpr float DASH_ACCEL_MULT = 1.7f;
    /// Yellow's speed gain at full strength.
    static constexpr float YELLOW_BOOST = 0.55f;
    /// The touch stick turns her about this much faster.
    static constexpr float REVERSAL_ACCEL_MULT = 2.5f;
    static constexpr float REVERSAL_MIN_SPEED = 20.0f;
    static constexpr float REVERSAL_COS = -0.17f;
    /// She must run into a side wall faster than this to bounce off it, px/s.
    static constexpr float BOUNCE_MIN_SPEED = 20.0f;
    /// How long an outside velocity acts after its last call, ms.
    static constexpr std::int64_t EXT_VEL_MS = 120;
    static constexpr float HURT_FLASH = 0.15f;
    static constexpr float SNEEZE_FLASH = 0.35f;
    /// Hits below this are silent; a louder hit waits this long after the last "hurt", ms.
    static constexpr float HURT_SOUND_MIN = 3.0f;
    static constexpr std::int64_t HURT_SOUND_GAP_MS = 220;
    /// The aim must lie this far to a side before she turns, px.
    static constexpr float FACE_DEADBAND = 4.0f;
    static constexpr float BODY_RADIUS = 12.0f;
    static constexpr std::uint32_t LAYER = 2;
    static constexpr std::uint32_t MASK = 1;
    static constexpr const char* DEATH_LINE = "[爱丽丝] 生命归零——绘本将被撕掉一页";

    /// What the paint under a point does to her; empty means the paint renderer under her.
    using TerrainProbe = std::function<TerrainVector(engine::Vec2)>;

    Player();
    ~Player() override;

    // --- fields others read or write by name ---
    float speed = 180.0f;
    float max_hp = 100.0f;
    float hp = 100.0f;
    engine::Vec2 external_vel{};
    std::int64_t _ext_stamp = 0;
    engine::Vec2 _knockback{};
    engine::Vec2 _bounce_dir{};
    float _bounce_time = 0.0f;
    float _bounce_power = 1.0f;
    float _burn_flash = 0.0f;
    float _sneeze_flash = 0.0f;
    std::int64_t _snd_stamp = 0;
    engine::Vec2 _spawn{};
    int _face = 1;
    bool _dead = false;
    std::array<PaintValue, 3> _colors{PaintColor::RED, PaintColor::YELLOW, PaintColor::BLUE};
    int _color_idx = 0;
    int _other_idx = 0;
    std::vector<int> _colors_unlocked{0, 1, 2};
    engine::Handle<PaintRenderer> _renderer;
    bool _was_dashing = false;
    // Relic and page-power flags that this body and others read.
    bool _relic_ember = false;
    bool _relic_apron = false;
    bool _relic_kite = false;
    bool _relic_bellows = false;
    bool _relic_lantern = false;
    bool _relic_umbrella = false;

    /// Test seam: stands in for the paint renderer's terrain lookup.
    TerrainProbe terrain_probe;

    /// Emitted once when she dies.
    engine::Signal<> player_died;

    // --- body protocol ---
    void take_damage(float amount) override;
    void apply_knockback(engine::Vec2 impulse) override;
    void set_external_vel(engine::Vec2 v) override;
    /// Adds `push` to her knockback like apply_knockback and lights the sneeze flash.
    void sneeze(engine::Vec2 push);
    int face_dir() const override { return _face; }

    // --- life and colours ---
    /// Alive again at `_spawn` with full hp, still and with her step on; colours, weapons and relics kept.
    void respawn();
    /// true: every colour unlocked, nothing else touched; false: no colour unlocked, colour 0 selected,
    /// the attack state cleared.
    void reset_loadout(bool full);
    /// Unlocks colour `i` (0..2; others ignored), selecting it when the selected colour is locked.
    void unlock_color(int i);
    /// Selects an unlocked colour that is not selected; the old one becomes the other colour.
    void choose_color(int i);
    int color_index() const { return _color_idx; }
    bool is_color_unlocked(int i) const;
    bool has_color(int i) const { return is_color_unlocked(i); }
    /// The paint value of the selected colour.
    PaintValue selected_paint() const;
    bool selected_color_unlocked() const { return is_color_unlocked(_color_idx); }
    /// Seconds left of the hurt flash; her drawing shows the hurt frame while it is above 0.
    float burn_flash() const { return _burn_flash; }
    float sneeze_flash() const { return _sneeze_flash; }
    bool is_dead() const { return _dead; }

    // ==== attacking side: weapons, throws and relic effects (src/player/player_weapons.cpp) ====
    static constexpr std::string_view W_JUG = "jug";
    static constexpr std::string_view W_SPRAY = "spray";
    static constexpr std::string_view W_AEROSOL = "aerosol";
    static constexpr std::string_view W_ROLLER = "roller";
    static constexpr std::array<std::string_view, 4> WEAPON_ORDER{W_JUG, W_SPRAY, W_AEROSOL, W_ROLLER};
    /// Every bottle and blob leaves from her hand, this far from her position.
    static constexpr engine::Vec2 MUZZLE_OFFSET{0.0f, -20.0f};
    static constexpr float MIN_THROW_RANGE = 70.0f;
    static constexpr float THROW_RANGE_MAX = 520.0f;
    static constexpr float TENSION_MAX_RANGE = 367.0f;
    static constexpr float THROW_AMOUNT = 0.45f;
    static constexpr float SPRAY_RANGE = 260.0f;
    static constexpr float SPRAY_RADIUS = 34.0f;
    static constexpr float SPRAY_AMOUNT = 0.44f;
    static constexpr int SPRAY_PELLETS = 5;
    static constexpr float SPRAY_SPREAD_DEG = 44.0f;
    static constexpr float AEROSOL_RANGE = 235.0f;
    static constexpr float AEROSOL_RADIUS = 22.0f;
    static constexpr float AEROSOL_AMOUNT = 0.15f;
    static constexpr float AEROSOL_SPREAD_DEG = 60.0f;
    static constexpr float AEROSOL_TICK = 0.075f;
    static constexpr float AEROSOL_BURN = 2.0f;
    static constexpr float AEROSOL_RELOAD = 1.0f;
    static constexpr float AEROSOL_SWEEP = 0.9f;
    static constexpr float AEROSOL_JITTER_DEG = 2.5f;
    /// At most this many mist bottles leave in one physics step.
    static constexpr int AEROSOL_MAX_PER_STEP = 3;
    static constexpr std::uint64_t AERO_SEED = 20261008;
    static constexpr float ROLLER_RANGE = 74.0f;
    static constexpr float ROLLER_RADIUS = 58.0f;
    static constexpr float ROLLER_AMOUNT = 1.0f;
    static constexpr float ROLLER_PUSH = 300.0f;
    static constexpr float ROLLER_CD = 0.42f;
    static constexpr float ATTACK_INTERVAL_ADD = 0.3f;
    static constexpr float THROW_ANIM_SYNC = 0.325f;
    static constexpr float THICKEN_MUL = 1.4f;
    static constexpr float FUNNEL_MUL = 1.2f;
    static constexpr float SPONGE_MUL = 1.25f;
    static constexpr float RECOIL_IMPULSE = 340.0f;
    static constexpr float OVERFLOW_RANGE = 260.0f;
    /// Bottle B of the overflow pair leaves this far to the side of A.
    static constexpr float OVERFLOW_SIDE = 64.0f;
    /// A blob starts this far ahead of her hand and slides at least MIN_SLIDE.
    static constexpr float BLOB_LEAD = 34.0f;
    static constexpr float BLOB_MIN_SLIDE = 40.0f;
    static constexpr float BLOB_MAX_SPEED = 400.0f;
    static constexpr float DASH_SPLASH_RADIUS = 24.0f;
    static constexpr float DASH_SPLASH_AMOUNT = 0.45f;
    static constexpr float TRAIL_INTERVAL = 0.16f;
    static constexpr float TRAIL_RADIUS = 20.0f;
    static constexpr float TRAIL_AMOUNT = 0.22f;
    /// What is thrown starts short of a wall between her and its start, by this much, px.
    static constexpr float WALL_BACKOFF = 0.5f;

    std::vector<std::string> _weapons{std::string(W_JUG)};
    std::string _weapon{W_JUG};
    float throw_cooldown = 0.65f;
    float _cd = 0.0f;
    bool _pending_throw = false;
    float _aero_fuel = AEROSOL_BURN;
    float _aero_reload = 0.0f;
    float _aero_tick = 0.0f;
    float _aero_sweep = 0.0f;
    bool _aero_spraying = false;
    engine::Rng _aero_rng{AERO_SEED};
    float _trail_t = 0.0f;
    bool _relic_drip = false;
    bool _relic_tension = false;
    bool _relic_overflow = false;
    bool _relic_catalyst = false;
    bool _relic_recoil = false;
    bool _relic_trail = false;
    bool _relic_dilute = false;
    bool _relic_funnel = false;
    bool _relic_double_dip = false;
    bool _relic_crystal = false;
    bool _relic_fuse = false;
    bool _relic_purity = false;
    bool _relic_delay = false;
    bool _relic_cancel = false;
    bool _relic_hourglass = false;
    bool _relic_sponge = false;

    std::string_view weapon() const { return _weapon; }
    int weapon_count() const { return static_cast<int>(_weapons.size()); }
    /// Aerosol fuel over a full tank, 0..1.
    float aerosol_fuel_ratio() const;
    /// The next owned weapon (wrapping); cancels a pending throw, not the cooldown. False with
    /// fewer than two weapons. Plays no sound.
    bool cycle_weapon();
    /// How far the current weapon reaches, px (the jug: the aim distance, clamped).
    float throw_range() const;
    /// The current weapon's splash radius, px.
    float splash_radius() const;
    /// Where bottles and blobs leave her: her position + MUZZLE_OFFSET.
    engine::Vec2 muzzle_position() const;
    /// The unit vector toward aim_point(); +x when the aim point lies within 1 px of her.
    engine::Vec2 aim_unit() const;
    /// Attack cooldown left, s (her drawing's throw pose reads it).
    float throwing() const { return _cd; }
    /// The full cooldown of the current weapon, s.
    float attack_cooldown() const;
    bool aerosol_active() const { return _aero_spraying; }
    /// Where the aerosol's sweep stands, 0..1 across the cone.
    float aerosol_sweep_phase() const;
    /// Reload left over the full reload, 0..1 (0 when not reloading).
    float aerosol_reload_ratio() const;
    /// Q (not a repeat) or the gamepad's west button cycles the weapon.
    void on_unhandled_input(const engine::InputEvent& event) override;
    // ==== end of the attacking side ====

    // --- relics ---
    void activate_relic(std::string_view kind) override;
    void activate_page_power(std::string_view kind) override;

    // ==== aiming, the aim preview's feed and the touch controls' calls (src/player/player_aim.cpp) ====
    static constexpr float PAD_AIM_DEADZONE = 0.2f;
    static constexpr float TOUCH_AIM_DEADZONE = 0.06f;
    /// A full stick reaches this much past MIN_THROW_RANGE, px.
    static constexpr float STICK_AIM_SPAN = 450.0f;
    /// In touch mode without a stick aim she aims this far ahead on her facing side, px.
    static constexpr float TOUCH_AIM_AHEAD = 70.0f;
    /// A mouse motion longer than this in one event ends stick aiming (not in touch mode), px.
    static constexpr float MOUSE_AIM_MOVE = 2.0f;
    /// The overflow pair meets once its bottles lie this close, checked every 1/60 s of flight.
    static constexpr float OVERFLOW_MEET = 22.0f;
    static constexpr float OVERFLOW_WASH = 0.35f;
    static constexpr float PREVIEW_SPRAY_DEG = 44.0f;
    static constexpr float PREVIEW_AEROSOL_DEG = 60.0f;

    // Stick aiming, kept across calls so the last stick aim holds after the stick is let go.
    mutable bool _pad_aiming = false;
    mutable engine::Vec2 _pad_aim_dir{1.0f, 0.0f};
    mutable float _pad_aim_dist = 0.0f;
    mutable engine::Vec2 _pad_aim_world{};
    mutable bool _pad_aim_world_valid = false;
    mutable engine::Vec2 _pad_aim_last_stick{};

    /// Where she aims, world px, computed afresh at every call: the touch fire pad, then the first
    /// gamepad's right stick, a held stick aim, 70 px ahead in touch mode, else the mouse pointer.
    engine::Vec2 aim_point() const;
    /// The selected paint value.
    PaintValue aim_color() const { return selected_paint(); }
    /// The preview she feeds (null before she has entered the scene or once it is gone).
    AimPreview* aim_preview() const;
    /// Where the jug's overflow pair, thrown now, meets (world px).
    engine::Vec2 overflow_meeting_point() const;
    /// The reaction id a throw now would leave at its landing cell; -1 without a paint grid.
    int predicted_reaction() const;
    /// Outside touch mode, a mouse motion of more than 2 px in one event ends stick aiming.
    /// Called with every input event no on-screen control has taken.
    void aim_input(const engine::InputEvent& event);

    std::optional<int> touch_color_index() const override { return color_index(); }
    std::optional<bool> touch_color_unlocked(int i) const override { return is_color_unlocked(i); }
    std::optional<int> touch_weapon_count() const override { return weapon_count(); }
    bool touch_choose_color(int i) override;
    bool touch_cycle_weapon() override;
    // ==== end of aiming ====

    // --- acting, passed on to her drawing ---
    void act(std::string_view kind, float dur = 0.4f, float dir = 1.0f);
    void emote(std::string_view kind, float dur = 0.9f);
    void clear_action();
    void clear_emote();

    /// The terrain vector under her this step (zero without paint).
    const TerrainVector& terrain() const { return _terrain; }

    void on_enter() override;
    void fixed_update(double dt) override;
    void update(double dt) override;

private:
    void _die();
    TerrainVector _terrain_under() const;
    engine::Vec2 _move_input() const;
    void _move(engine::Vec2 d, const TerrainVector& t, bool dashing, float dt);
    void _read_color_keys();
    // Weapon and aiming work that the body's step calls at its places.
    void _tick_cooldown(float dt);
    void _paint_under_feet(float dt);
    void _attack(float dt);
    void _launch_pending();
    void _feed_aim_preview();
    void _clear_attack_state();
    // The attacking side's own steps.
    void _aerosol_step(float dt);
    void _launch();
    void _launch_mist();
    engine::Vec2 _clear_start(engine::Vec2 want, float radius) const;
    float _jug_amount() const;
    bool _in_water() const;
    void _apply_relic(std::string_view kind);
    EntitySkin* _skin() const;

    TerrainVector _terrain{};
    engine::Handle<AimPreview> _preview;
    engine::Rng _rng;
    bool _entered = false;
};

} // namespace game
