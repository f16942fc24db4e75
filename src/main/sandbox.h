#pragma once
// A developer's room for trying the heroine out: room 0 on paper with its paint, outlined outer
// walls and whatever a description adds (inner walls, colour bottles, paint laid in advance).
// The real input map drives her; F1 to F3 lay red, yellow and blue at the pointer, F4 washes
// there, F5 clears the floor, F6 sets a card guard at the pointer, F7 lays a light touch of blue
// that chills caramel, F8 grants the crystal relic, F9 brings in the boss of the file's chapter,
// F12 throws a ring of shards from the pointer, F10 and F11 set guards of mass 1.6 and 2.6, and
// she comes back 1.4 s after a death. She starts with the description's relics (by default the
// three weapon relics, on the jug), so Q, the colour keys and the left mouse play every weapon.
// A readout shows her hp, speed, the paint under her, her colours, weapon, aerosol fuel and
// relics, and the enemy under the pointer; a trace shows where she went in the last 3 s.
// Run it with `paintbook --scene sandbox`; no menu leads here.
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/placed_node.h"
#include "src/game/room_plan.h"
#include "src/main/sandbox_props.h"
#include "src/core/paint_color.h"
#include "src/main/music_sync.h"

namespace engine {
class Camera;
}

namespace game {

class CardGuard;
class EnemyBase;
class PaintRenderer;
class Player;

/// What a sandbox description sets up, in room coordinates.
struct SandboxConfig {
    // The same entries a page's room plan holds, so the sandbox and the game scene read one shape.
    using Bottle = BottleEntry;
    using Paint = PrePaintEntry;
    std::vector<engine::Rect> walls;
    std::vector<Bottle> bottles;
    std::vector<Paint> pre_paint;
    /// Where card guards stand at the start.
    std::vector<engine::Vec2> guards;
    /// Where enemies of the other kinds stand at the start: plan key and point, in file order.
    std::vector<std::pair<std::string, engine::Vec2>> enemies;
    /// Relic kinds (or page powers) activated on her at the start; unknown ids are logged and skipped.
    std::vector<std::string> relics{"spray", "aerosol", "roller"};
    /// The chapter whose boss F9 brings in (the key "boss").
    int boss = 1;
    /// Every colour unlocked from the start; else she must find the bottles.
    bool full_loadout = true;
    /// Whether reactions grow products; with it off, whatever grows from the paint is taken away
    /// at once, so the floor's own effects can be tried alone.
    bool products = true;
    /// Props, vents and room media, under the room plan's keys.
    SandboxProps props;

    /// Reads a description's fields; every entry that does not parse is logged and skipped.
    static SandboxConfig from_json(const nlohmann::json& fields);
};

/// One point of the heroine's trace: where she was and how the floor held her.
struct TracePoint {
    engine::Vec2 pos;
    float slip = 0.0f;
    float stuck = 0.0f;
    bool bouncing = false;
};

class Sandbox : public engine::PlacedNode, public MusicSync {
public:
    static constexpr engine::Vec2 ROOM{1152.0f, 648.0f};
    static constexpr float CELL = 12.0f;
    static constexpr double RESPAWN_DELAY = 1.4;
    static constexpr int TRACE_STEPS = 180; // 3 s of physics steps
    static constexpr float BRUSH_RADIUS = 56.0f;
    static constexpr float WASH_STRENGTH = 1.0f;
    static constexpr engine::Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};
    static constexpr int Z_PAPER = -100;
    static constexpr int Z_TRACE = -20;
    /// How near the pointer an enemy must stand to be read out, px.
    static constexpr float ENEMY_PICK_RADIUS = 28.0f;

    explicit Sandbox(SandboxConfig config = {});

    const SandboxConfig& config() const { return _config; }
    Player* player() const;
    PaintRenderer* renderer() const;
    /// Her last 3 s, oldest first.
    const std::deque<TracePoint>& trace() const { return _trace; }
    /// The readout's lines as they were last drawn.
    std::vector<std::string> readout() const;

    /// Lays `color` at world point p (the F1–F3 keys), washes there (F4), clears the floor (F5).
    void paint_at(engine::Vec2 p, const PaintValue& color);
    void wash_at(engine::Vec2 p);
    void clear_paint();
    /// Sets a card guard of the room at world point p (the F6 key).
    CardGuard* spawn_guard(engine::Vec2 p);
    /// Sets an enemy of the kind listed under plan key `key` at world point p; nullptr for a kind
    /// not built yet (logged once per key).
    EnemyBase* spawn_kind(std::string_view key, engine::Vec2 p);
    /// Brings the description's boss in at world point p (kept 180 px inside the room) through
    /// the game's boss entrance (the F9 key).
    EnemyBase* spawn_boss(engine::Vec2 p);
    /// A dying boss puts the boss chapter's own track back on.
    void _sync_music() override;
    /// The plan key F6 sets; Shift+F6 moves it on to the next built kind.
    std::string_view f6_kind() const;
    void cycle_f6_kind();

    void on_enter() override;
    void on_unhandled_input(const engine::InputEvent& event) override;
    void fixed_update(double dt) override;
    void update(double dt) override;

private:
    void _build();
    void _on_player_died();
    /// The readout's lines for the enemy under the pointer (none when there is none).
    std::vector<std::string> _enemy_lines() const;

    SandboxConfig _config;
    engine::Handle<Player> _player;
    engine::Handle<PaintRenderer> _renderer;
    engine::Handle<engine::Camera> _camera;
    std::deque<TracePoint> _trace;
    bool _built = false;
    std::size_t _f6_kind = 0; // index into the enemy kinds; 0 is the card guard
    std::vector<std::string> _unbuilt_logged;
};

} // namespace game
