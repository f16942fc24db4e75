// The heroine's attacking side: the wind-up throw cycle, what each weapon launches, the
// aerosol's tank, the paint she leaves with drip and trail, weapon switching and the relics
// that live in her.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/physics/physics_world.h"
#include "src/audio/sfx.h"
#include "src/game/run_state.h"
#include "src/items/slime_blob.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/paint/room_media_protocol.h"
#include "src/player/paint_bottle.h"
#include "src/player/player.h"

namespace game {

using engine::Vec2;

namespace {

constexpr float DEG = std::numbers::pi_v<float> / 180.0f;

// Falls back to the id itself when RunState has no name for it, so the log lines below still say
// which relic was meant.
std::string display_name(std::string_view id) {
    const std::string_view name = RunState::name_of(id);
    return std::string(name.empty() ? id : name);
}

bool is_weapon(std::string_view kind) {
    return kind == Player::W_SPRAY || kind == Player::W_AEROSOL || kind == Player::W_ROLLER;
}

// Looks the kind up in a table of member pointers and returns the address of that flag inside `p`.
// A kind without a row gives null, which _apply_relic takes as "no flag to set". A new on/off
// relic needs a row here, or picking it sets nothing.
bool* relic_flag(Player& p, std::string_view kind) {
    struct Flag {
        std::string_view kind;
        bool Player::*flag;
    };
    static constexpr Flag FLAGS[] = {
        {"drip", &Player::_relic_drip},
        {"tension", &Player::_relic_tension},
        {"overflow", &Player::_relic_overflow},
        {"catalyst", &Player::_relic_catalyst},
        {"recoil", &Player::_relic_recoil},
        {"trail", &Player::_relic_trail},
        {"dilute", &Player::_relic_dilute},
        {"funnel", &Player::_relic_funnel},
        {"double_dip", &Player::_relic_double_dip},
        {"ember", &Player::_relic_ember},
        {"crystal", &Player::_relic_crystal},
        {"fuse", &Player::_relic_fuse},
        {"purity", &Player::_relic_purity},
        {"delay", &Player::_relic_delay},
        {"cancel", &Player::_relic_cancel},
        {"hourglass", &Player::_relic_hourglass},
        {"apron", &Player::_relic_apron},
        {"kite", &Player::_relic_kite},
        {"sponge", &Player::_relic_sponge},
        {"bellows", &Player::_relic_bellows},
        {"lantern", &Player::_relic_lantern},
        {"umbrella", &Player::_relic_umbrella},
    };
    for (const Flag& f : FLAGS)
        if (f.kind == kind) return &(p.*f.flag);
    return nullptr;
}

} // namespace

// --- read-outs --------------------------------------------------------------------------------

float Player::aerosol_fuel_ratio() const {
    return std::clamp(_aero_fuel / AEROSOL_BURN, 0.0f, 1.0f);
}

// _attack loads _cd with this value when a throw begins. The aerosol branches off before that
// point and is paced by its own tick instead.
float Player::attack_cooldown() const {
    return (_weapon == W_ROLLER ? ROLLER_CD : throw_cooldown) + ATTACK_INTERVAL_ADD;
}

// Folds the growing sweep counter into a triangle wave: fractions 0, 0.25, 0.5 and 0.75 give 0,
// 0.5, 1 and 0.5. The mist therefore swings back and forth across its cone without jumping from
// one edge to the other.
float Player::aerosol_sweep_phase() const {
    const float f = _aero_sweep - std::floor(_aero_sweep);
    return f < 0.5f ? 2.0f * f : 2.0f * (1.0f - f);
}

// Runs from 1 when the tank has just emptied down to 0 when it is full again; 0 also means no
// reload is going on.
float Player::aerosol_reload_ratio() const {
    if (_aero_reload <= 0.0f) return 0.0f;
    return std::clamp(_aero_reload / AEROSOL_RELOAD, 0.0f, 1.0f);
}

Vec2 Player::muzzle_position() const {
    return global_position() + MUZZLE_OFFSET;
}

Vec2 Player::aim_unit() const {
    const Vec2 d = aim_point() - global_position();
    const float len = d.length();
    // A pointer on her (or no pointer at all) gives no direction; she throws to her right.
    if (!(len > 1.0f) || !std::isfinite(len)) return {1.0f, 0.0f};
    return d / len;
}

// The three picked weapons have fixed reaches. The jug lands where the pointer is, held between
// the minimum and a cap that the tension relic replaces with its own.
float Player::throw_range() const {
    if (_weapon == W_SPRAY) return SPRAY_RANGE;
    if (_weapon == W_AEROSOL) return AEROSOL_RANGE;
    if (_weapon == W_ROLLER) return ROLLER_RANGE;
    const float d = aim_point().distance_to(global_position());
    const float hi = _relic_tension ? TENSION_MAX_RANGE : THROW_RANGE_MAX;
    // Tested before the clamp, because std::clamp would hand a NaN distance straight through.
    if (!std::isfinite(d)) return MIN_THROW_RANGE;
    return std::clamp(d, MIN_THROW_RANGE, hi);
}

float Player::splash_radius() const {
    if (_weapon == W_SPRAY) return SPRAY_RADIUS;
    if (_weapon == W_AEROSOL) return AEROSOL_RADIUS;
    if (_weapon == W_ROLLER) return ROLLER_RADIUS;
    return PaintBottle::DEFAULT_SPLASH_RADIUS * (_relic_funnel ? FUNNEL_MUL : 1.0f);
}

// --- weapons ----------------------------------------------------------------------------------

bool Player::cycle_weapon() {
    if (_weapons.size() < 2) return false;
    const auto it = std::find(_weapons.begin(), _weapons.end(), _weapon);
    const size_t at = it == _weapons.end() ? 0 : static_cast<size_t>(it - _weapons.begin());
    _weapon = _weapons[(at + 1) % _weapons.size()];
    _pending_throw = false;
    _aero_spraying = false;
    return true;
}

// Aiming sees the event before any of the returns below, so the pointer is still followed while
// she is frozen or dead.
void Player::on_unhandled_input(const engine::InputEvent& event) {
    aim_input(event);
    const bool swap = event.is_key_press(engine::Key::Q) ||
                      (event.kind == engine::InputEventKind::GAMEPAD_BUTTON && event.pressed &&
                       event.gamepad_button == engine::GamepadButton::X);
    if (!swap) return;
    // Frozen by a scene, or dead: the loadout stays as it is.
    if (_dead || !is_fixed_updating()) return;
    if (cycle_weapon()) Sfx::play("weapon_swap", 1.0f, 0.0f);
}

// Resets the timers and fills the tank, but leaves the weapon in hand, the loadout and the relic
// flags as they are.
void Player::_clear_attack_state() {
    _cd = 0.0f;
    _pending_throw = false;
    _aero_fuel = AEROSOL_BURN;
    _aero_reload = 0.0f;
    _aero_tick = 0.0f;
    _aero_spraying = false;
    _trail_t = 0.0f;
}

void Player::_tick_cooldown(float dt) {
    _cd = std::max(0.0f, _cd - dt);
}

// The two relics work independently. Drip paints on each call while dash is held, with no timer;
// trail paints on a timer that runs while she moves.
void Player::_paint_under_feet(float dt) {
    PaintRenderer* r = _renderer.get();
    const Vec2 here = global_position();
    engine::Input& in = tree()->service<engine::Input>();
    if (_relic_drip && r && in.is_held("dash"))
        r->throw_paint(here, selected_paint(), DASH_SPLASH_RADIUS, DASH_SPLASH_AMOUNT);

    if (!_relic_trail || !r || _move_input().length_squared() <= 0.0f) {
        // Standing still throws away the time gathered so far, so the first trail splash comes a
        // full TRAIL_INTERVAL after she sets off.
        _trail_t = 0.0f;
        return;
    }
    _trail_t += dt;
    if (_trail_t >= TRAIL_INTERVAL) {
        _trail_t = 0.0f;
        r->throw_paint(here, selected_paint(), TRAIL_RADIUS, TRAIL_AMOUNT);
    }
}

// Starts a wind-up rather than a throw: it loads the cooldown and marks a throw as pending, and
// _launch_pending lets it go later. The locked-colour test comes before the cooldown is set, so
// trying a locked colour costs no time.
void Player::_attack(float dt) {
    if (_weapon == W_AEROSOL) {
        _aerosol_step(dt);
        return;
    }
    if (_cd > 0.0f || !tree()->service<engine::Input>().is_held("throw")) return;
    if (!selected_color_unlocked()) return;
    _cd = attack_cooldown();
    _pending_throw = true;
}

// _cd counts down from attack_cooldown(), and the throw leaves once no more than THROW_ANIM_SYNC
// of it remains. With a cooldown of 0.5 s and a sync of 0.3 s, say, that is 0.2 s after the press.
// Aim and colour are read in _launch, so they are those of the release, not of the press.
void Player::_launch_pending() {
    if (!_pending_throw || _cd > THROW_ANIM_SYNC) return;
    _pending_throw = false;
    _launch();
}

// Sweeps a circle of the projectile's radius from her centre to the wanted start, ignoring her own
// body. Without a physics world, a distance to cover or a hit, the wanted point is returned
// unchanged. Otherwise the start is pulled back along the same line, at worst to her own position.
Vec2 Player::_clear_start(Vec2 want, float radius) const {
    engine::PhysicsWorld* world = physics_world();
    if (!world) return want;
    const Vec2 from = global_position();
    const Vec2 path = want - from;
    const float len = path.length();
    // Guards the division by len below; written this way round it also catches NaN.
    if (!(len > 0.0f)) return want;
    const auto hit = world->cast_circle(from, want, radius, 1u, {this});
    if (!hit) return want;
    // Short of the wall, so neither a splash nor a slide starts inside it or beyond it.
    const float reach = std::max(0.0f, hit->travel.length() - WALL_BACKOFF);
    return from + path / len * reach;
}

// Being in a flood room is not enough: her position has to lie inside the submerged rectangle. The
// cast gives null both for no medium and for one of another type, so one test covers both.
bool Player::_in_water() const {
    if (!tree()) return false;
    const Vec2 here = global_position();
    engine::Node* medium = PaintUtil::medium_at(*tree(), here, "flood_room");
    const auto* flood = dynamic_cast<const FloodRoomMedium*>(medium);
    return flood && flood->submerged_rect().has_point(here);
}

// The multipliers stack, so catalyst and sponge together give THROW_AMOUNT * THICKEN_MUL *
// SPONGE_MUL. The water lookup is skipped unless she holds the sponge.
float Player::_jug_amount() const {
    float amount = THROW_AMOUNT * (_relic_catalyst ? THICKEN_MUL : 1.0f);
    if (_relic_sponge && _in_water()) amount *= SPONGE_MUL;
    return amount;
}

namespace {

// Adds a bottle beside her, starting at `start`.
PaintBottle* add_bottle(engine::Node* parent, std::unique_ptr<PaintBottle> b, Vec2 start) {
    // The parent takes ownership here, so the returned pointer is merely borrowed.
    PaintBottle* made = parent->add_child(std::move(b));
    made->set_global_position(start);
    return made;
}

} // namespace

// Sound and recoil come first and are shared by all branches. Spray and roller return early; what
// remains is the jug, where tension is tested before overflow and so wins when she has both. Aim
// and colour are read once, so everything launched by one call agrees on them.
void Player::_launch() {
    engine::Node* parent = get_parent();
    if (!parent || !tree()) return;
    const Vec2 here = global_position();
    const Vec2 aim = aim_unit();
    const PaintValue color = selected_paint();
    const bool roller = _weapon == W_ROLLER;
    Sfx::play(roller ? "swing" : "throw", 1.0f, -3.0f);
    if (_relic_recoil) apply_knockback(-aim * RECOIL_IMPULSE);

    if (_weapon == W_SPRAY) {
        const float amount = SPRAY_AMOUNT * (_relic_catalyst ? THICKEN_MUL : 1.0f);
        // N pellets have N - 1 gaps between them, which puts the outer two exactly on the edges of
        // the cone. Five pellets over 40 degrees, for example, would be 10 apart: -20, -10, 0, 10,
        // 20. SPRAY_PELLETS must be at least 2, or this divides by zero.
        const float step = SPRAY_SPREAD_DEG / static_cast<float>(SPRAY_PELLETS - 1);
        for (int i = 0; i < SPRAY_PELLETS; ++i) {
            const float angle = aim.angle() + (-SPRAY_SPREAD_DEG * 0.5f + step * static_cast<float>(i)) * DEG;
            // Targets are measured from her centre while flight begins at the muzzle. Direction
            // and distance are therefore worked out from the real start, so a pellet pulled back
            // from a wall still heads for the same end point.
            const Vec2 target = here + Vec2::from_angle(angle) * SPRAY_RANGE;
            const Vec2 start = _clear_start(muzzle_position(), PaintBottle::RADIUS);
            auto b = PaintBottle::create(*tree());
            b->direction = (target - start).safe_normalized(aim);
            b->max_distance = target.distance_to(start);
            b->paint_color = color;
            b->paint_amount = amount;
            b->splash_radius = SPRAY_RADIUS;
            b->dilute = _relic_dilute;
            add_bottle(parent, std::move(b), start);
        }
        return;
    }

    if (roller) {
        // The roller launches nothing; it paints straight onto the renderer one ROLLER_RANGE
        // ahead. Without a renderer there is no push either.
        PaintRenderer* r = PaintUtil::renderer_at(*tree(), here);
        if (!r) return;
        const Vec2 p = here + aim * ROLLER_RANGE;
        r->throw_paint(p, color, ROLLER_RADIUS, ROLLER_AMOUNT);
        for (engine::Node* n : tree()->group_members("enemy")) {
            auto* body = dynamic_cast<Damageable*>(n);
            auto* placed = dynamic_cast<engine::PlacedNode*>(n);
            if (!body || !placed || n->is_freeing()) continue;
            const Vec2 d = placed->global_position() - p;
            const float dist = d.length();
            // Measured from the painted point, not from her, so along her aim the push reaches
            // from where she stands to twice ROLLER_RANGE ahead.
            if (dist > ROLLER_RANGE) continue;
            // Within one unit of the painted point the offset is too short to give a direction,
            // and could be zero, so the aim is used instead.
            body->apply_knockback((dist <= 1.0f ? aim : d / dist) * ROLLER_PUSH);
        }
        return;
    }

    if (_relic_tension) {
        const Vec2 want = muzzle_position() + aim * BLOB_LEAD;
        const Vec2 start = _clear_start(want, SlimeBlob::RADIUS);
        // Where it would come to rest from its own start; a blob moved back from a wall keeps that end.
        const Vec2 rest = want + aim * std::max(throw_range() - BLOB_LEAD, BLOB_MIN_SLIDE);
        const float slide = std::max(rest.distance_to(start), BLOB_MIN_SLIDE);
        // The starting speed from which a constant deceleration of FRICTION comes to rest after
        // `slide`, from v² = 2·a·d. A friction of 400 and a slide of 200 would give sqrt(160000) =
        // 400. Where BLOB_MAX_SPEED cuts it down, the blob stops short of that distance.
        const float v0 = std::min(std::sqrt(2.0f * SlimeBlob::FRICTION * slide), BLOB_MAX_SPEED);
        auto blob = std::make_unique<SlimeBlob>();
        blob->paint_color = color;
        SlimeBlob* made = parent->add_child(std::move(blob));
        made->set_global_position(start);
        made->launch(aim * v0);
        return;
    }

    const float amount = _jug_amount();
    const float radius = splash_radius();
    if (_relic_overflow) {
        // The pair should differ in colour, so if the second choice equals the selected one, the
        // next colour is taken, wrapping from 2 to 0.
        const int other = _other_idx == _color_idx ? (_color_idx + 1) % 3 : _other_idx;
        const PaintValue color2 = _colors[static_cast<size_t>(std::clamp(other, 0, 2))];
        const Vec2 target = here + aim * OVERFLOW_RANGE;
        const Vec2 start_a = _clear_start(muzzle_position(), PaintBottle::RADIUS);
        // {aim.y, -aim.x} is the aim turned by a right angle, so the second bottle starts beside
        // the first: aiming along (1, 0) shifts it by (0, -OVERFLOW_SIDE).
        const Vec2 start_b =
            _clear_start(muzzle_position() + Vec2{aim.y, -aim.x} * OVERFLOW_SIDE, PaintBottle::RADIUS);
        auto a = PaintBottle::create(*tree());
        auto b = PaintBottle::create(*tree());
        a->direction = (target - start_a).safe_normalized(aim);
        b->direction = (target - start_b).safe_normalized(aim);
        // Scales the second speed by the ratio of the two distances so both reach the target
        // together. With distances 200 and 220 and a first speed of 400, the second gets 440 and
        // both need 0.5 s. The floor of 1 keeps a target right at the first start from dividing by
        // zero.
        b->speed = a->speed * target.distance_to(start_b) / std::max(target.distance_to(start_a), 1.0f);
        a->paint_color = color;
        b->paint_color = color2;
        for (PaintBottle* x : {a.get(), b.get()}) {
            x->paint_amount = amount;
            x->splash_radius = radius;
            x->dilute = _relic_dilute;
        }
        PaintBottle* made_a = add_bottle(parent, std::move(a), start_a);
        PaintBottle* made_b = add_bottle(parent, std::move(b), start_b);
        // Linked after both adds, through the returned pointers, since `a` and `b` have been moved
        // from by then.
        made_a->twin = engine::Handle<PaintBottle>(made_b);
        made_b->twin = engine::Handle<PaintBottle>(made_a);
        return;
    }

    const Vec2 target = here + aim * throw_range();
    const Vec2 start = _clear_start(muzzle_position(), PaintBottle::RADIUS);
    auto b = PaintBottle::create(*tree());
    b->direction = (target - start).safe_normalized(aim);
    b->max_distance = target.distance_to(start);
    b->paint_color = color;
    b->paint_amount = amount;
    b->splash_radius = radius;
    // Filled in on plain throws whether or not double_dip is set; the clamp keeps the index inside
    // the three colours.
    b->twin_color = _colors[static_cast<size_t>(std::clamp(_other_idx, 0, 2))];
    b->double_dip = _relic_double_dip;
    b->dilute = _relic_dilute;
    add_bottle(parent, std::move(b), start);
}

// --- the aerosol ------------------------------------------------------------------------------

void Player::_aerosol_step(float dt) {
    _aero_spraying = false;
    if (!selected_color_unlocked()) return;
    if (_aero_reload > 0.0f) {
        _aero_reload = std::max(0.0f, _aero_reload - dt);
        if (_aero_reload <= 0.0f) {
            _aero_fuel = AEROSOL_BURN;
            Sfx::play("pick", 1.35f, -9.0f);
        }
        return;
    }
    if (_aero_fuel <= 0.0f) {
        _aero_reload = AEROSOL_RELOAD;
        return;
    }
    if (!tree()->service<engine::Input>().is_held("throw")) {
        // With the tick at zero, the next press goes below zero at once and its first puff leaves
        // in that same step.
        _aero_tick = 0.0f;
        return;
    }
    _aero_tick -= dt;
    // Catches up when a step is longer than a tick: with dt 0.1 and a tick of 0.04, the counter
    // goes -0.1, -0.06, -0.02, 0.02 and three puffs leave. The cap bounds the bottles made in one
    // step, and any debt beyond it carries over. Fuel is paid per puff.
    for (int i = 0; i < AEROSOL_MAX_PER_STEP && _aero_tick <= 0.0f; ++i) {
        _aero_tick += AEROSOL_TICK;
        _aero_fuel = std::max(0.0f, _aero_fuel - AEROSOL_TICK);
        _aero_spraying = true;
        _launch_mist();
        if (_aero_fuel <= 0.0f) {
            _aero_reload = AEROSOL_RELOAD;
            _aero_tick = 0.0f;
            break;
        }
    }
}

void Player::_launch_mist() {
    engine::Node* parent = get_parent();
    if (!parent || !tree()) return;
    // The sweep advances per puff, not with time, so it pauses when she stops spraying. Wrapping
    // at a whole number leaves the fraction that aerosol_sweep_phase reads unchanged while keeping
    // the float small enough to stay precise.
    _aero_sweep = std::fmod(_aero_sweep + AEROSOL_TICK * AEROSOL_SWEEP, 1000.0f);
    const float t = aerosol_sweep_phase();
    const float u1 = _aero_rng.uniform();
    const float u2 = _aero_rng.uniform();
    // Phase 0 points at one edge of the cone, 0.5 along the aim and 1 at the other edge. Jitter is
    // added on top: a u1 of 0.75 adds half of AEROSOL_JITTER_DEG, so a puff at the edge can leave
    // slightly outside the cone.
    const float angle = aim_unit().angle() + (-AEROSOL_SPREAD_DEG * 0.5f + AEROSOL_SPREAD_DEG * t) * DEG +
                        AEROSOL_JITTER_DEG * (2.0f * u1 - 1.0f) * DEG;
    // Varies the reach from puff to puff: a u2 of 0.5 gives 0.925 of AEROSOL_RANGE.
    const float reach = AEROSOL_RANGE * (0.85f + 0.15f * u2);
    const Vec2 target = global_position() + Vec2::from_angle(angle) * reach;
    const Vec2 start = _clear_start(muzzle_position(), PaintBottle::RADIUS);
    auto b = PaintBottle::create(*tree());
    b->direction = (target - start).safe_normalized(Vec2::from_angle(angle));
    b->max_distance = target.distance_to(start);
    b->paint_color = selected_paint();
    b->paint_amount = AEROSOL_AMOUNT * (_relic_catalyst ? THICKEN_MUL : 1.0f);
    b->splash_radius = AEROSOL_RADIUS;
    b->dilute = _relic_dilute;
    b->mist = true;
    add_bottle(parent, std::move(b), start);
}

// --- relics -----------------------------------------------------------------------------------

void Player::_apply_relic(std::string_view kind) {
    if (bool* flag = relic_flag(*this, kind)) *flag = true;
    if (!is_weapon(kind)) return;
    // A weapon picked for the first time this run is taken up at once; one owned already (the
    // relics given again when a scene starts) waits behind the jug.
    const bool fresh = !RunState::has(kind);
    // The search keeps a weapon given twice from taking two slots in the swap cycle. Sorting by
    // WEAPON_ORDER makes that cycle independent of the order of pickup; a name missing from the
    // table ranks last.
    if (std::find(_weapons.begin(), _weapons.end(), kind) == _weapons.end()) {
        _weapons.emplace_back(kind);
        std::sort(_weapons.begin(), _weapons.end(), [](const std::string& a, const std::string& b) {
            const auto rank = [](std::string_view w) {
                return std::find(WEAPON_ORDER.begin(), WEAPON_ORDER.end(), w) - WEAPON_ORDER.begin();
            };
            return rank(a) < rank(b);
        });
    }
    if (fresh) _weapon = std::string(kind);
}

void Player::activate_relic(std::string_view kind) {
    if (!RunState::is_kind(kind) && !RunState::is_page_power(kind)) return;
    // Has to come before the grant: _apply_relic asks RunState whether the kind is already owned,
    // and granting first would make each new weapon look old and leave it unequipped.
    _apply_relic(kind);
    RunState::grant(kind);
    engine::log_line("[遗物] " + display_name(kind) + " 已激活");
}

// Sets the same flags and weapons as activate_relic but grants nothing, so RunState keeps no
// record of it from here. A weapon the run does not already own therefore counts as fresh and is
// taken up at once.
void Player::activate_page_power(std::string_view kind) {
    if (!RunState::is_kind(kind) && !RunState::is_page_power(kind)) return;
    _apply_relic(kind);
    engine::log_line("[页内] " + display_name(kind) + " 生效（翻页后消失）");
}

} // namespace game
