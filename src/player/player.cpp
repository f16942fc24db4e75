/*
 * Runs the player's body. Each physics step looks up the paint under her, takes burn damage, moves
 * her by that same terrain, then handles painting, colour keys, attacks and the aim preview.
 * Pushes from outside are just stored when they arrive and spent by the step's movement. Burning
 * and outside hits end in the same death routine, which turns the step off; respawning turns it on
 * again. Colours are an index into three paint values plus a list of unlocked indexes.
 */
#include "src/player/player.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "src/audio/sfx.h"
#include "src/game/run_state.h"
#include "src/mobile/touch_controls.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/visual/actor.h"
#include "src/visual/aim_preview.h"
#include "src/visual/roduv_art_skin.h"

namespace game {

using engine::Vec2;

namespace {

// A stamp far enough back that the first hit of a run is always heard, however soon it comes.
constexpr std::int64_t LONG_AGO_MS = -1'000'000;

} // namespace

Player::Player() : engine::CharacterBody("Player") {
    collision_layer = LAYER;
    collision_mask = MASK;
    _snd_stamp = LONG_AGO_MS;
}

Player::~Player() = default;

void Player::on_enter() {
    engine::CharacterBody::on_enter();
    hp = max_hp;
    _spawn = global_position();
    join_group("player");
    collision_layer = LAYER;
    collision_mask = MASK;
    // Every entry refills hp and takes the current position as the spawn point, but a second entry
    // must not add another circle, drawing or preview.
    if (_entered) return;
    _entered = true;
    add_circle(BODY_RADIUS);
    add_child(std::make_unique<RoduvArtSkin>());
    // The preview belongs to the world beside her, not to her: it must not move or hide with her.
    tree()->defer(this, [this] {
        engine::Node* parent = get_parent();
        if (!parent || _preview.alive()) return;
        auto preview = std::make_unique<AimPreview>();
        preview->position = position;
        // The parent owns the preview and she keeps just a handle, so each use must allow for it
        // being gone.
        _preview = parent->add_child(std::move(preview));
    });
}

// --- the physics step -------------------------------------------------------------------------

void Player::fixed_update(double dt) {
    // The game scene may switch the step back on without asking whether she lives (a cutscene's
    // end); a dead body must not walk or throw while hidden.
    if (_dead || !tree()) return;
    const float step = static_cast<float>(dt);
    const Vec2 here = global_position();

    _tick_cooldown(step);
    // Must come before _terrain_under, which falls back on this handle.
    _renderer = PaintUtil::renderer_at(*tree(), here);

    // Facing follows the aim, never the walking direction.
    const Vec2 aim = aim_point();
    // Within the deadband she keeps her side: from x 100, an aim at 103 changes nothing and one at
    // 105 turns her right.
    if (std::abs(aim.x - here.x) > FACE_DEADBAND) _face = aim.x > here.x ? 1 : -1;

    _terrain = _terrain_under();
    _burn_flash = std::max(0.0f, _burn_flash - step);
    if (_terrain.burn > PaintColor::THRESH) {
        _burn_flash = HURT_FLASH;
        // Full burn costs 16 hp a second, or 8 with _relic_apron. It is taken from hp directly, so
        // take_damage and its hurt sound are not involved.
        hp -= BURN_DPS * _terrain.burn * step * (_relic_apron ? 0.5f : 1.0f);
        if (hp <= 0.0f) {
            _die();
            // Stops here so that a body that died in this step neither moves nor attacks.
            return;
        }
    }

    const Vec2 d = _move_input();
    const bool dashing = tree()->service<engine::Input>().is_held("dash");
    if (dashing && !_was_dashing) Sfx::play("dash", 1.0f, -2.0f);
    _was_dashing = dashing;

    _move(d, _terrain, dashing, step);
    _paint_under_feet(step);
    _read_color_keys();
    _attack(step);
    _launch_pending();
    _feed_aim_preview();
}

TerrainVector Player::_terrain_under() const {
    const Vec2 here = global_position();
    if (terrain_probe) return terrain_probe(here);
    if (PaintRenderer* r = _renderer.get()) return r->terrain_at(here);
    return {};
}

Vec2 Player::_move_input() const {
    if (TouchControls::move_active()) return TouchControls::move_vector();
    return tree()->service<engine::Input>().stick_vector("move_left", "move_right", "move_up", "move_down");
}

void Player::_move(Vec2 d, const TerrainVector& t, bool dashing, float dt) {
    // slip blends from full grip to sliding: 0 gives accel 1500 and brake 1800, 0.5 gives 795 and
    // 935, 1 gives 90 and 70. _relic_kite forces 0.
    const float slip = _relic_kite ? 0.0f : t.slip;
    float accel = ACCEL + (SLIP_ACCEL - ACCEL) * slip;
    const float brake = FRICTION + (SLIP_FRICTION - FRICTION) * slip;
    const float boost = 1.0f + YELLOW_BOOST * t.bounce;
    const float dash = dashing ? DASH_MULT : 1.0f;
    const bool steering = d.length_squared() > 0.0f;

    // A thumb on the touch stick reverses far more abruptly than a key; let her turn with it.
    if (TouchControls::move_active() && steering) {
        const float v_len = velocity.length();
        // A cosine under -0.17 is a turn of more than about 100 degrees. The speed test comes
        // first, so the division never meets a zero length.
        if (v_len > REVERSAL_MIN_SPEED && velocity.dot(d) / (v_len * d.length()) < REVERSAL_COS)
            accel *= REVERSAL_ACCEL_MULT;
    }

    _bounce_time = std::max(0.0f, _bounce_time - dt);
    // The branches are ranked: a bounce overrides everything, then stuck ground ignores steering,
    // then she steers, else she brakes. At speed 180 a full-strength bounce over full yellow runs
    // at 180 * 1.55 * 1.45, about 405 px/s.
    if (_bounce_time > 0.0f) {
        velocity = _bounce_dir * speed * boost * (1.0f + (BOUNCE_BOOST - 1.0f) * _bounce_power);
    } else if (t.stuck > 0.5f) {
        velocity = velocity.move_toward({}, brake * dt);
    } else if (steering) {
        velocity =
            velocity.move_toward(d * speed * boost * dash, accel * dt * (dashing ? DASH_ACCEL_MULT : 1.0f));
    } else {
        velocity = velocity.move_toward({}, brake * dt);
    }

    // An outside velocity lasts while its source keeps calling set_external_vel; more than 120 ms
    // after the last call it is dropped.
    if (engine::Clock::now_ms() - _ext_stamp > EXT_VEL_MS) external_vel = {};

    // Kept from before the slide, since the bounce is worked out from the speed she hit the wall
    // with.
    const Vec2 v0 = velocity;
    slide(dt);
    if (external_vel.length_squared() > 0.0f) sweep(external_vel * dt);

    // Only faces that face sideways throw her back; she slides along the top and bottom walls.
    if (t.bounce > 0.0f) {
        for (const engine::Collision& c : contacts()) {
            if (!is_wall_normal(c.normal) || v0.dot(c.normal) >= -BOUNCE_MIN_SPEED) continue;
            // Mirrors the incoming velocity at the wall: (-180, 60) against normal (1, 0) gives
            // (180, 60), then cut to unit length. The bounce takes over from the next step, as
            // this step's velocity is already spent.
            _bounce_dir = (v0 - c.normal * (2.0f * v0.dot(c.normal))).normalized();
            _bounce_time = BOUNCE_TIME;
            _bounce_power = t.bounce;
            break;
        }
    }

    if (_knockback.length_squared() > 0.0f) {
        // When the sweep returns true the whole push is dropped; otherwise it fades by 900 px/s
        // each second, so a push of 450 lasts half a second.
        if (sweep(_knockback * dt))
            _knockback = {};
        else
            _knockback = _knockback.move_toward({}, KNOCKBACK_DECAY * dt);
    }
}

void Player::_read_color_keys() {
    engine::Input& in = tree()->service<engine::Input>();
    const int before = _color_idx;
    static constexpr const char* KEYS[3] = {"color_1", "color_2", "color_3"};
    bool chosen = false;
    for (int i = 0; i < 3 && !chosen; ++i) {
        if (in.was_pressed(KEYS[i]) && is_color_unlocked(i)) {
            _color_idx = i;
            chosen = true;
        }
    }
    if (!chosen && !_colors_unlocked.empty()) {
        const bool next = in.was_pressed("color_next");
        const bool prev = !next && in.was_pressed("color_prev");
        if (next || prev) {
            const auto it = std::find(_colors_unlocked.begin(), _colors_unlocked.end(), _color_idx);
            const int n = static_cast<int>(_colors_unlocked.size());
            if (it == _colors_unlocked.end()) {
                _color_idx = _colors_unlocked.front();
            } else {
                const int at = static_cast<int>(it - _colors_unlocked.begin());
                // Wraps around the unlocked list; adding n - 1 steps back without a negative
                // index. With {0, 1, 2} and 0 selected, prev gives (0 + 2) % 3 = 2.
                _color_idx = _colors_unlocked[static_cast<size_t>((at + (next ? 1 : n - 1)) % n)];
            }
        }
    }
    if (_color_idx != before) _other_idx = before;
}

// The attacking side's hooks live in player_weapons.cpp, aiming and the preview's feed in
// player_aim.cpp.

void Player::update(double dt) {
    const float step = static_cast<float>(dt);
    // With her step off (a cutscene) or while dead, the flash must still run out here, or a hit
    // taken in a cutscene would keep the hurt frame to its end.
    if (!is_fixed_updating() || _dead) _burn_flash = std::max(0.0f, _burn_flash - step);
    _sneeze_flash = std::max(0.0f, _sneeze_flash - step);
}

// --- damage and pushes ------------------------------------------------------------------------

void Player::take_damage(float amount) {
    if (_dead) return;
    hp -= amount;
    _burn_flash = HURT_FLASH;
    const std::int64_t now = engine::Clock::now_ms();
    // Contact damage and fog heat arrive as small amounts every step and stay silent.
    if (amount >= HURT_SOUND_MIN && now - _snd_stamp > HURT_SOUND_GAP_MS) {
        // Stamped just for hits that sound, so a steady stream of loud hits is still heard about
        // every 220 ms.
        _snd_stamp = now;
        Sfx::play("hurt", _rng.uniform_range(0.94f, 1.08f), -3.0f);
    }
    if (hp <= 0.0f) _die();
}

void Player::apply_knockback(Vec2 impulse) {
    _knockback += impulse;
}

void Player::sneeze(Vec2 push) {
    _knockback += push;
    _sneeze_flash = SNEEZE_FLASH;
}

void Player::set_external_vel(Vec2 v) {
    external_vel = v;
    _ext_stamp = engine::Clock::now_ms();
}

void Player::_die() {
    if (_dead) return;
    // Set before the signal goes out, so a listener that deals damage again finds her dead and
    // cannot start a second death.
    _dead = true;
    hp = 0.0f;
    visible = false;
    set_fixed_updating(false);
    // The preview is her sibling, so hiding her would leave it showing, and with the step off
    // _feed_aim_preview no longer updates it.
    if (AimPreview* p = _preview.get()) p->active = false;
    Sfx::play("die");
    player_died.emit();
    engine::log_line(DEATH_LINE);
}

void Player::respawn() {
    _dead = false;
    hp = max_hp;
    set_global_position(_spawn);
    velocity = {};
    _knockback = {};
    external_vel = {};
    _bounce_time = 0.0f;
    _clear_attack_state();
    // The touch aim point is fixed in the world and would otherwise still lie near the place where
    // she died.
    _pad_aim_world_valid = false;
    visible = true;
    set_fixed_updating(true);
    Sfx::play("paper_open", 1.0f, -7.0f);
}

// --- colours ----------------------------------------------------------------------------------

void Player::reset_loadout(bool full) {
    if (full) {
        _colors_unlocked = {0, 1, 2};
        return;
    }
    _colors_unlocked.clear();
    // Colour 0 is now selected yet locked, which makes the next unlock_color select the colour it
    // unlocks.
    _color_idx = 0;
    _other_idx = 0;
    _clear_attack_state();
}

bool Player::is_color_unlocked(int i) const {
    return std::find(_colors_unlocked.begin(), _colors_unlocked.end(), i) != _colors_unlocked.end();
}

void Player::unlock_color(int i) {
    if (i < 0 || i > 2 || is_color_unlocked(i)) return;
    const bool selected_locked = !is_color_unlocked(_color_idx);
    _colors_unlocked.push_back(i);
    // Sorted so that cycling follows colour order, not the order of unlocking.
    std::sort(_colors_unlocked.begin(), _colors_unlocked.end());
    if (selected_locked) _color_idx = i;
}

void Player::choose_color(int i) {
    if (!is_color_unlocked(i) || i == _color_idx) return;
    _other_idx = _color_idx;
    _color_idx = i;
}

PaintValue Player::selected_paint() const {
    return _colors[static_cast<size_t>(std::clamp(_color_idx, 0, 2))];
}

// --- acting -----------------------------------------------------------------------------------

EntitySkin* Player::_skin() const {
    for (const auto& child : children())
        if (auto* skin = dynamic_cast<EntitySkin*>(child.get())) return skin;
    return nullptr;
}

void Player::act(std::string_view kind, float dur, float dir) {
    // The skin must also be an Actor. With no skin, or one of another kind, the cast gives null
    // and the call is dropped; the three calls below work the same way.
    if (auto* a = dynamic_cast<Actor*>(_skin())) a->act(kind, dur, dir);
}
void Player::emote(std::string_view kind, float dur) {
    if (auto* a = dynamic_cast<Actor*>(_skin())) a->emote(kind, dur);
}
void Player::clear_action() {
    if (auto* a = dynamic_cast<Actor*>(_skin())) a->clear_action();
}
void Player::clear_emote() {
    if (auto* a = dynamic_cast<Actor*>(_skin())) a->clear_emote();
}

} // namespace game
