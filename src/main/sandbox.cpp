/*
 * Runs a one-room test floor built from a JSON description, with keys that throw paint and place
 * enemies. The description is first read into a plain config, where a bad entry is logged and
 * dropped; the room is built from it once, when the node enters the tree. After that, keys act
 * mostly at the mouse pointer, the fixed step records the hero's path, and the frame update
 * removes floor products when they are switched off. The trace line and the readout ask the
 * sandbox for their data on each draw.
 */
#include "src/main/sandbox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/screen_layer.h"
#include "engine/render/viewport.h"
#include "engine/text/font.h"
#include "engine/text/text_style.h"
#include "src/enemies/card_guard.h"
#include "src/enemies/enemy_base.h"
#include "src/enemies/enemy_kinds.h"
#include "src/enemies/enemy_state_text.h"
#include "src/main/sandbox_bosses.h"
#include "src/environment/ceramic_shard.h"
#include "src/game/second_order.h"
#include "src/game/run_state.h"
#include "src/items/paint_bottle_pickup.h"
#include "src/items/slime_blob.h"
#include "src/main/dev_options.h"
#include "src/main/room_walls.h"
#include "src/main/sandbox_enemies.h"
#include "src/main/sandbox_stage.h"
#include "src/main/sandbox_story.h"
#include "src/mobile/mobile_env.h"
#include "src/mobile/touch_controls.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using nlohmann::json;

// --- the description --------------------------------------------------------------------------

namespace {

// F7's touch of blue: enough to chill caramel (0.45) without tearing it open into a void (0.6).
constexpr float LIGHT_BLUE = 0.5f;
// F10 and F11: the heaviest guard a void hole still pulls, and one nothing moves.
constexpr float HEAVY_GUARD = 1.6f;
constexpr float HEAVIEST_GUARD = 2.6f;
// F12: a ring of cup-white shards flying out from the pointer.
constexpr int RING_SHARDS = 8;
constexpr float RING_SPEED = 260.0f;

// Spreads the shards evenly over a full turn: shard i leaves at i/8 of 2 pi, so shard 2 flies at a
// quarter turn. Each joins the tree before it is launched.
void throw_shard_ring(engine::Node& host, engine::Vec2 at) {
    for (int i = 0; i < RING_SHARDS; ++i) {
        CeramicShard* s = host.add_child(std::make_unique<CeramicShard>());
        s->launch(at, 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / RING_SHARDS, RING_SPEED);
    }
}

void skip(const std::string& where, const std::string& why) {
    engine::log_error("sandbox: " + where + " skipped: " + why);
}

// Takes exactly `count` finite numbers, neither more nor fewer. Numbers before a bad one are
// already written when it returns false, so a caller must not use `out` then.
bool read_numbers(const json& j, size_t count, float* out) {
    if (!j.is_array() || j.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        const double v = j[i].get<double>();
        if (!std::isfinite(v)) return false;
        out[i] = static_cast<float>(v);
    }
    return true;
}

bool read_vec(const json& j, Vec2& out) {
    float v[2];
    if (!read_numbers(j, 2, v)) return false;
    out = {v[0], v[1]};
    return true;
}

// False means the key is there but holds something other than a finite number; a missing key
// counts as success. `out` changes only when a good number is read.
bool read_float(const json& obj, const char* key, float& out) {
    if (!obj.contains(key)) return true; // the default stands
    const json& j = obj[key];
    if (!j.is_number() || !std::isfinite(j.get<double>())) return false;
    out = j.get<float>();
    return true;
}

// Logs a wrong type by itself and returns nothing, since a flag with a bad value just keeps the
// default already in `out`.
void read_bool(const json& fields, const char* key, bool& out) {
    if (!fields.contains(key)) return;
    if (fields[key].is_boolean())
        out = fields[key].get<bool>();
    else
        skip(key, "wants true or false");
}

// Walks one optional list of the description. `take` stores a good entry and returns null, or
// returns the reason it refused; the reason is logged with the entry's index, as in `walls[2]`,
// and the walk goes on. So one bad entry costs only itself.
template <class F> void each_entry(const json& fields, const char* key, F&& take) {
    if (!fields.contains(key)) return;
    const json& list = fields[key];
    if (!list.is_array()) {
        skip(key, "wants a list");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        const char* why = take(list[i]);
        if (why) skip(where, why);
    }
}

} // namespace

// Starts from the defaults and overrides only what the description names. Null fields give the
// plain defaults silently; other non-objects give them too, with a log line.
SandboxConfig SandboxConfig::from_json(const json& fields) {
    SandboxConfig c;
    if (fields.is_null()) return c;
    if (!fields.is_object()) {
        skip("fields", "wants an object");
        return c;
    }
    each_entry(fields, "walls", [&c](const json& e) -> const char* {
        float v[4];
        if (!read_numbers(e, 4, v)) return "wants [x, y, width, height]";
        // RoomWalls::build makes no body for an empty rectangle, so such a wall is refused here,
        // where it can be logged.
        if (v[2] <= 0.0f || v[3] <= 0.0f) return "wants a positive size";
        c.walls.push_back(Rect::from_xywh(v[0], v[1], v[2], v[3]));
        return nullptr;
    });
    each_entry(fields, "bottles", [&c](const json& e) -> const char* {
        Bottle b;
        if (!e.is_object() || !e.contains("pos") || !read_vec(e["pos"], b.pos))
            return "wants {\"pos\": [x, y], \"color\": 0..2}";
        // A number written as 1.0 is refused as well, since the JSON library keeps it as a float
        // and not as an integer.
        if (!e.contains("color") || !e["color"].is_number_integer()) return "wants an integer colour";
        b.color = e["color"].get<int>();
        c.bottles.push_back(b);
        return nullptr;
    });
    each_entry(fields, "pre_paint", [&c](const json& e) -> const char* {
        Paint p;
        p.radius = 56.0f; // a throw's own radius when the entry names none
        float rgb[3];
        if (!e.is_object() || !e.contains("pos") || !read_vec(e["pos"], p.pos))
            return "wants a \"pos\" of [x, y]";
        if (!e.contains("color") || !read_numbers(e["color"], 3, rgb))
            return "wants a \"color\" of [red, yellow, blue]";
        p.color = {rgb[0], rgb[1], rgb[2]};
        if (!read_float(e, "radius", p.radius) || p.radius <= 0.0f) return "wants a positive radius";
        if (!read_float(e, "amount", p.amount)) return "wants a numeric amount";
        c.pre_paint.push_back(p);
        return nullptr;
    });
    each_entry(fields, "guards", [&c](const json& e) -> const char* {
        Vec2 at;
        if (!read_vec(e, at)) return "wants [x, y]";
        c.guards.push_back(at);
        return nullptr;
    });
    for (const EnemyKind& kind : enemy_kinds()) {
        // Guards have their own list, filled just above, and are placed by spawn_guard; taking
        // them here too would place each one twice.
        if (kind.key == "guards") continue;
        const std::string key(kind.key);
        each_entry(fields, key.c_str(), [&c, &key](const json& e) -> const char* {
            Vec2 at;
            if (!read_vec(e, at)) return "wants [x, y]";
            c.enemies.emplace_back(key, at);
            return nullptr;
        });
    }
    if (fields.contains("relics")) {
        // Naming the key replaces the default relics outright: an empty list means none, and so
        // does a value that isn't a list, which is logged.
        c.relics.clear();
        each_entry(fields, "relics", [&c](const json& e) -> const char* {
            if (!e.is_string()) return "wants a relic id";
            c.relics.push_back(e.get<std::string>());
            return nullptr;
        });
    }
    c.boss = sandbox_enemies::read_boss_chapter(fields);
    read_bool(fields, "full_loadout", c.full_loadout);
    read_bool(fields, "products", c.products);
    c.props = SandboxProps::from_json(fields);
    return c;
}

// --- the room's pieces ------------------------------------------------------------------------

namespace {

class PaperSheet : public engine::PlacedNode {
public:
    PaperSheet() : engine::PlacedNode("Paper") { draw_order = Sandbox::Z_PAPER; }
    void draw(engine::Canvas& canvas) override { canvas.rect(Rect{{}, Sandbox::ROOM}, Sandbox::PAPER); }
};

// Colours the trace by what the floor did to her.
Color trace_color(const TracePoint& t, float age_share) {
    // One cause wins per point, in the order checked: stuck 0.6 with slip 0.9 takes the stuck
    // brown, and bouncing beats both. The grey stays when none applies.
    Color c{0.25f, 0.23f, 0.26f, 1.0f};
    if (t.bouncing)
        c = {0.92f, 0.55f, 0.05f, 1.0f};
    else if (t.stuck > 0.5f)
        c = {0.55f, 0.3f, 0.12f, 1.0f};
    else if (t.slip > 0.3f)
        c = {0.1f, 0.35f, 0.85f, 1.0f};
    // The oldest points fade to a quarter opacity; halfway along the trace the alpha is 0.25 +
    // 0.75 * 0.5 = 0.625.
    c.a = 0.25f + 0.75f * age_share;
    return c;
}

class TraceLine : public engine::PlacedNode {
public:
    explicit TraceLine(const Sandbox* owner) : engine::PlacedNode("Trace"), _owner(owner) {
        draw_order = Sandbox::Z_TRACE;
    }
    void draw(engine::Canvas& canvas) override {
        const auto& pts = _owner->trace();
        const float n = static_cast<float>(pts.size());
        // A paper halo keeps the line readable over paint; a dot every sixth of a second shows speed.
        for (size_t i = 1; i < pts.size(); ++i)
            canvas.line(pts[i - 1].pos, pts[i].pos, {0.98f, 0.96f, 0.92f, 0.75f}, 7.0f);
        // Coloured segments go in a second pass, after the whole halo, so where the path crosses
        // itself a later halo can't cover an earlier stroke.
        for (size_t i = 1; i < pts.size(); ++i)
            canvas.line(pts[i - 1].pos, pts[i].pos, trace_color(pts[i], static_cast<float>(i) / n), 3.0f);
        for (size_t i = 0; i < pts.size(); i += 10)
            canvas.circle(pts[i].pos, 3.5f, trace_color(pts[i], static_cast<float>(i) / n));
    }

private:
    const Sandbox* _owner; // the sandbox owns this line, so it outlives it
};

// Draws the sandbox's text lines on a screen layer, so they keep their place whatever the camera
// shows. Without a default font it draws nothing, not even the card.
class Readout : public engine::PlacedNode {
public:
    explicit Readout(const Sandbox* owner) : engine::PlacedNode("Readout"), _owner(owner) {}
    void draw(engine::Canvas& canvas) override {
        const auto font = engine::Font::default_font();
        if (!font) return;
        engine::TextStyle style;
        style.size = 15.0f;
        style.color = {0.16f, 0.14f, 0.16f, 1.0f};
        // Fetched before the card is drawn because its height follows the line count: 8 lines give
        // 20 * 8 + 8 = 168 px.
        const std::vector<std::string> lines = _owner->readout();
        // A paper card under the lines keeps them readable over the walls and the paint.
        canvas.rect(Rect::from_xywh(6.0f, 6.0f, 600.0f, 20.0f * static_cast<float>(lines.size()) + 8.0f),
                    {0.97f, 0.95f, 0.91f, 0.88f});
        float y = 10.0f;
        for (const std::string& line : lines) {
            canvas.text(*font, {12.0f, y}, line, style);
            y += 20.0f;
        }
    }

private:
    const Sandbox* _owner;
};

// Formats up to four doubles. Unused arguments are passed anyway, which printf allows, but the
// format must hold only floating-point conversions such as %.1f; %d or %s would be undefined
// behaviour. Text beyond 159 bytes is cut off.
std::string fmt(const char* format, double a, double b = 0.0, double c = 0.0, double d = 0.0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, format, a, b, c, d);
    return buf;
}

} // namespace

// --- the sandbox ------------------------------------------------------------------------------

std::vector<std::string> Sandbox::_enemy_lines() const {
    if (!tree()) return {};
    const Vec2 at = global_mouse_position();
    const EnemyBase* picked = nullptr;
    // Serves as both the pick limit and the running minimum: an enemy beyond the radius never
    // qualifies, and each hit narrows the search to nearer ones. On equal distance the later one
    // wins.
    float best = ENEMY_PICK_RADIUS;
    for (engine::Node* n : tree()->group_members("enemy")) {
        const auto* e = dynamic_cast<const EnemyBase*>(n);
        if (!e) continue;
        const float d = e->global_position().distance_to(at);
        if (d <= best) {
            best = d;
            picked = e;
        }
    }
    if (!picked) return {};
    const PaintValue& c = picked->paint;
    std::string status;
    auto add = [&status](bool on, const char* word) {
        if (on) status += std::string(status.empty() ? "" : " ") + word;
    };
    add(picked->dormant, "休眠");
    add(picked->is_burning(), "燃烧");
    add(picked->speed_mult() > 1.0f, "加速");
    add(picked->speed_mult() < 1.0f, "减速");
    add(picked->is_bouncy(), "弹");
    add(picked->is_bouncing(), "反弹中");
    add(picked->is_rooted(), "粘住");
    add(picked->slip() > 0.0f, "滑");
    add(picked->is_confused(), "混乱");
    add(picked->is_lifted(), "托举");
    add(picked->is_armor_broken(), "破甲");
    return {enemy_state_text(*picked),
            fmt("敌人 生命 %.1f / %.0f", picked->hp, picked->max_hp) +
                fmt("    体色 红 %.2f 黄 %.2f 蓝 %.2f", c.red, c.yellow, c.blue),
            "状态 " + (status.empty() ? std::string("—") : status)};
}

Sandbox::Sandbox(SandboxConfig config) : engine::PlacedNode("Sandbox"), _config(std::move(config)) {}

Player* Sandbox::player() const {
    return _player.get();
}
PaintRenderer* Sandbox::renderer() const {
    return _renderer.get();
}

// A node can enter a tree more than once, so the flag keeps a second entry from building a second
// room inside the first.
void Sandbox::on_enter() {
    if (_built) return;
    _built = true;
    _build();
}

// The order matters: the paint renderer must exist before the description's paint is thrown, and
// the hero before the stage and story pieces, which are handed `_player`.
void Sandbox::_build() {
    // Desktop keeps the design aspect in bars; only touch mode grows the view to the screen.
    MobileEnv::configure(*tree());
    if (MobileEnv::is_touch()) {
        add_child(std::make_unique<TouchControls>());
        // On a desktop forced into touch mode the mouse plays the finger.
        if (!engine::App::is_mobile()) tree()->service<engine::Input>().set_mouse_as_touch(true);
    }

    add_child(std::make_unique<PaperSheet>());

    auto made = std::make_unique<PaintRenderer>();
    made->room_size = ROOM;
    made->cell_size = CELL;
    PaintRenderer* r = add_child(std::move(made));
    _renderer = r;
    // Products on the floor react again with it: a bomb on chilled caramel turns to sugar glass.
    add_child(std::make_unique<SecondOrder>());
    // The floor is painted before the hero and enemies are added, so they arrive on it as
    // described.
    for (const SandboxConfig::Paint& p : _config.pre_paint)
        r->throw_paint(p.pos, p.color, p.radius, p.amount);

    for (const Rect& strip : RoomWalls::outer_strips({}, ROOM))
        RoomWalls::build(this, strip, true);
    for (const Rect& wall : _config.walls)
        RoomWalls::build(this, wall, true);
    _config.props.place(*this, ROOM, _config.walls);

    auto hero = std::make_unique<Player>();
    hero->set_name("Player");
    hero->position = ROOM * 0.5f;
    Player* p = add_child(std::move(hero));
    _player = p;
    p->reset_loadout(_config.full_loadout);
    p->player_died.connect(this, [this] { _on_player_died(); });
    for (size_t i = 0; i < _config.relics.size(); ++i) {
        const std::string& id = _config.relics[i];
        if (RunState::is_kind(id) || RunState::is_page_power(id))
            p->activate_relic(id);
        else
            skip("relics[" + std::to_string(i) + "]", "unknown relic \"" + id + "\"");
    }
    // Every run of the sandbox starts on the jug, whatever the relics were before.
    while (p->weapon() != Player::W_JUG && p->cycle_weapon()) {
    }

    for (const SandboxConfig::Bottle& b : _config.bottles) {
        auto pickup = std::make_unique<PaintBottlePickup>();
        pickup->position = b.pos;
        pickup->color_index = b.color;
        PaintBottlePickup* made_pickup = add_child(std::move(pickup));
        // The handler looks the hero up when a bottle is picked instead of keeping `p`, so it does
        // nothing if she is gone by then.
        made_pickup->picked.connect(this, [this](int color) {
            if (Player* hp = player()) hp->unlock_color(color);
        });
    }

    for (const Vec2& at : _config.guards)
        spawn_guard(at);
    for (const auto& [key, at] : _config.enemies)
        spawn_kind(key, at);

    auto cam = std::make_unique<engine::Camera>("Camera");
    cam->position = ROOM * 0.5f;
    engine::Camera* c = add_child(std::move(cam));
    c->activate();
    _camera = c;

    add_child(std::make_unique<TraceLine>(this));
    auto layer = std::make_unique<engine::ScreenLayer>();
    layer->layer = 5;
    engine::ScreenLayer* l = add_child(std::move(layer));
    l->add_child(std::make_unique<Readout>(this));
    if (DevOptions::stage_requested(engine::App::args())) add_child(std::make_unique<SandboxStage>(_player));
    add_sandbox_story(*this, _player, ROOM);
}

// The respawn waits for a timer instead of running inside the death signal, and the hero is looked
// up again at timeout because she may be gone by then. Her spawn point is set to the room's middle
// first.
void Sandbox::_on_player_died() {
    engine::Timer& t = tree()->timer(RESPAWN_DELAY, this);
    t.timeout.connect(this, [this] {
        if (Player* p = player()) {
            p->_spawn = ROOM * 0.5f;
            p->respawn();
        }
    });
}

void Sandbox::paint_at(Vec2 p, const PaintValue& color) {
    if (PaintRenderer* r = renderer()) r->throw_paint(p, color, BRUSH_RADIUS);
}

void Sandbox::wash_at(Vec2 p) {
    if (PaintRenderer* r = renderer()) r->wash(p, BRUSH_RADIUS, WASH_STRENGTH);
}

void Sandbox::clear_paint() {
    if (PaintRenderer* r = renderer()) r->reset();
}

// Adds a guard and ties it to room 0, the sandbox's single room. Callers may chain on the result,
// as F10 and F11 do with set_mass, so it must not return null.
CardGuard* Sandbox::spawn_guard(Vec2 p) {
    auto guard = std::make_unique<CardGuard>();
    guard->position = p;
    CardGuard* g = add_child(std::move(guard));
    g->set_room(0, Rect{{}, ROOM});
    return g;
}

// Returns null both for a key absent from the table and for a kind listed without a maker. Unlike
// spawn_guard, it can fail, so test the result before use.
EnemyBase* Sandbox::spawn_kind(std::string_view key, Vec2 p) {
    const EnemyKind* kind = find_enemy_kind(key);
    if (!kind || !kind->make) {
        const std::string k(key);
        // Each missing kind is logged once per sandbox: three entries of the same kind give one
        // line.
        if (std::find(_unbuilt_logged.begin(), _unbuilt_logged.end(), k) == _unbuilt_logged.end()) {
            _unbuilt_logged.push_back(k);
            engine::log_line("[沙盒] 还没有这种敌人，跳过: " + k);
        }
        return nullptr;
    }
    std::unique_ptr<EnemyBase> made = kind->make();
    made->position = p;
    EnemyBase* e = add_child(std::move(made));
    e->set_room(0, Rect{{}, ROOM});
    e->meta_set("counter_tint", kind->tint);
    return e;
}

std::string_view Sandbox::f6_kind() const {
    return enemy_kinds()[_f6_kind].key;
}

// Starts one past the current kind and wraps round, passing over kinds without a maker. With 5
// kinds and index 3 it tries 4, 0, 1, 2, then 3 itself, so when no other kind can be made the
// choice stays.
void Sandbox::cycle_f6_kind() {
    const auto& kinds = enemy_kinds();
    for (std::size_t i = 1; i <= kinds.size(); ++i) {
        const std::size_t next = (_f6_kind + i) % kinds.size();
        if (kinds[next].make) {
            _f6_kind = next;
            return;
        }
    }
}

void Sandbox::on_unhandled_input(const engine::InputEvent& event) {
    using engine::Key;
    const Vec2 at = global_mouse_position();
    if (event.is_key_press(Key::F1))
        paint_at(at, PaintColor::RED);
    else if (event.is_key_press(Key::F2))
        paint_at(at, PaintColor::YELLOW);
    else if (event.is_key_press(Key::F3))
        paint_at(at, PaintColor::BLUE);
    else if (event.is_key_press(Key::F4))
        wash_at(at);
    else if (event.is_key_press(Key::F5))
        clear_paint();
    else if (event.is_key_press(Key::F6)) {
        // With either Shift held, F6 only changes the kind and places nothing. Index 0 goes
        // through spawn_guard, so the table's first entry must be the guard.
        const engine::Input& in = tree()->service<engine::Input>();
        if (in.is_key_held(Key::LEFT_SHIFT) || in.is_key_held(Key::RIGHT_SHIFT))
            cycle_f6_kind();
        else if (_f6_kind == 0)
            spawn_guard(at);
        else
            spawn_kind(f6_kind(), at);
    }
    else if (event.is_key_press(Key::F7))
        paint_at(at, PaintColor::BLUE * LIGHT_BLUE);
    else if (event.is_key_press(Key::F8)) {
        if (Player* p = player()) p->activate_relic("crystal");
    } else if (event.is_key_press(Key::F9))
        spawn_boss(at);
    else if (event.is_key_press(Key::F12))
        throw_shard_ring(*this, at);
    else if (event.is_key_press(Key::F10))
        spawn_guard(at)->set_mass(HEAVY_GUARD);
    else if (event.is_key_press(Key::F11))
        spawn_guard(at)->set_mass(HEAVIEST_GUARD);
    else
        return;
    // Only keys handled above get here; the early return leaves other input for the rest of the
    // tree.
    tree()->consume_input();
}

void Sandbox::fixed_update(double) {
    const Player* p = player();
    if (!p || p->is_dead()) return;
    const TerrainVector& t = p->terrain();
    _trace.push_back({p->global_position(), t.slip, t.stuck, p->_bounce_time > 0.0f});
    // Oldest points go first, which keeps the trace at TRACE_STEPS at most and in time order, as
    // its drawing needs.
    while (static_cast<int>(_trace.size()) > TRACE_STEPS)
        _trace.pop_front();
}

// With products off, sweeps them up on every frame, because paint can make new ones at any time.
void Sandbox::update(double) {
    if (_config.products || !tree()) return;
    // Thrown slime blobs and the file's props and media share the group but do not grow from the
    // paint; they stay.
    for (engine::Node* n : tree()->group_members("product"))
        if (!dynamic_cast<SlimeBlob*>(n) && !n->meta_has(SandboxProps::PLACED)) n->free_later();
}

std::vector<std::string> Sandbox::readout() const {
    std::vector<std::string> lines;
    const Player* p = player();
    // Without a hero the readout is empty, enemy and key lines included.
    if (!p) return lines;
    const TerrainVector& t = p->terrain();
    lines.push_back(fmt("生命 %.0f / %.0f    速度 %.0f px/s", p->hp, p->max_hp, p->velocity.length()));
    lines.push_back(fmt("地形  滑 %.2f  弹 %.2f  烧 %.2f  粘 %.2f", t.slip, t.bounce, t.burn, t.stuck));
    static constexpr std::array<const char*, 3> NAMES{"红", "黄", "蓝"};
    std::string colors = "颜色 ";
    // The chosen colour stands in brackets and a locked one shows as a dot: red and blue unlocked
    // with blue chosen gives ` 红  · [蓝]`.
    for (int i = 0; i < 3; ++i) {
        const bool on = p->is_color_unlocked(i);
        const bool sel = p->color_index() == i;
        colors +=
            std::string(sel ? "[" : " ") + (on ? NAMES[static_cast<size_t>(i)] : "·") + (sel ? "]" : " ");
    }
    lines.push_back(colors);
    std::string relics;
    for (const std::string& k : RunState::owned()) relics += (relics.empty() ? "" : " ") + k;
    lines.push_back("武器 " + std::string(p->weapon()) + fmt("    燃料 %.0f%%", p->aerosol_fuel_ratio() * 100.0) +
                    "    遗物 " + (relics.empty() ? std::string("—") : relics));
    for (const std::string& line : _enemy_lines())
        lines.push_back(line);
    for (const std::string& line : boss_readout(*tree()))
        lines.push_back(line);
    lines.push_back("F6 放 " + std::string(f6_kind()) + "（Shift+F6 换一种）");
    // Two short lines: one long line ran past the readout's card.
    lines.emplace_back("F1 红  F2 黄  F3 蓝：在指针处泼色    F4 冲洗    F5 清空    Q 换武器");
    lines.emplace_back("F7 淡蓝    F8 结晶    F9 首领    F12 碎片环    F10/F11 重卫兵 1.6/2.6");
    return lines;
}

} // namespace game
