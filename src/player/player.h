#pragma once
// Roduv, the one body the player steers. The paint under her feet changes how she moves: blue
// makes her slide, yellow speeds her up and throws her back off side walls, red burns her,
// caramel floor holds her fast. She takes hits and pushes through the body protocol, dies at
// 0 hp and is brought back by the game scene, keeps her three colours, and passes acting calls
// from the storybook scenes on to her drawing.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/rng.h"
#include "engine/core/signal.h"
#include "engine/physics/character_body.h"
#include "src/core/body_protocol.h"
#include "src/core/paint_color.h"
#include "src/visual/entity_skin.h"

namespace game {

class AimPreview;
class PaintRenderer;

class Player : public engine::CharacterBody, public Damageable, public Facing, public RelicHolder {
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

    // --- relics ---
    void activate_relic(std::string_view kind) override;
    void activate_page_power(std::string_view kind) override;

    // --- aiming ---
    /// Where she aims, world px: the pointer.
    engine::Vec2 aim_point() const;
    /// The preview she feeds (null before she has entered the scene or once it is gone).
    AimPreview* aim_preview() const;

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
    void _paint_under_feet();
    void _attack(float dt);
    void _launch_pending();
    void _feed_aim_preview();
    void _clear_attack_state();
    EntitySkin* _skin() const;

    TerrainVector _terrain{};
    engine::Handle<AimPreview> _preview;
    engine::Rng _rng;
    bool _entered = false;
};

} // namespace game
