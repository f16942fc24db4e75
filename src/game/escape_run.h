#pragma once
// The last level: a straight corridor of six page segments down which the heroine flees to the
// right, ahead of a void that creeps in from the left. Walls across the way must be burnt,
// frozen and broken, torn or passed through a mirror's one open pane; blue paint just ahead of
// the void slows it; vents carry blue downwind; the White Rabbit runs ahead as a guide. Caught,
// she goes back to the start of the furthest segment she has entered; across the finish line
// the run is won. The node sits at the world origin and owns all it builds.
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/physics/character_body.h"
#include "engine/render/placed_node.h"
#include "src/main/escape_camera.h"

namespace game {

class EscapeMirrorWall;
class PaintRenderer;
class VoidFront;
class WhiteRabbit;

class EscapeRun : public engine::PlacedNode, public EscapeCamera {
public:
    // --- geometry ---
    static constexpr int SEGMENTS_N = 6;
    static constexpr float SEG_W = 1152.0f;
    static constexpr float SEG_H = 648.0f;
    static constexpr float CELL = 12.0f;
    static constexpr float WALL_T = 20.0f;
    static constexpr float AXIS_Y = 324.0f;
    static constexpr float FINISH_BACK = 120.0f;
    /// The length a wall's `w` is a share of: the corridor less its two walls.
    static constexpr float WALL_SPAN = SEG_H - 2.0f * WALL_T;

    /// One segment: its backdrop and the void's speed factors (multiples of the base speed),
    /// the time scale of its one surge and the rest hold on entering it, s.
    struct Segment {
        std::string_view bg;
        float base;
        float peak;
        float rest;
        float pulse;
        float hold;
    };
    static constexpr std::array<Segment, SEGMENTS_N> SEGMENTS{{
        {"assets/room/bg_mirror.jpg", 0.8f, 1.08f, 0.55f, 3.0f, 2.5f},
        {"assets/room/bg_rain.jpg", 0.84f, 1.12f, 0.58f, 3.5f, 2.5f},
        {"assets/room/bg_wax.jpg", 0.88f, 1.2f, 0.62f, 4.5f, 2.5f},
        {"assets/room/bg_rosegarden.jpg", 0.92f, 1.24f, 0.65f, 4.5f, 2.5f},
        {"assets/room/bg_teagarden.jpg", 0.95f, 1.3f, 0.68f, 5.0f, 3.0f},
        {"assets/room/bg_chessboard.jpg", 0.96f, 0.96f, 0.8f, 0.0f, 0.0f},
    }};

    enum class Item { BARRIER, ROSE, CURTAIN, MIRROR, DASH, PUDDLE, VENT };
    /// One thing placed on the middle line: its segment, x from the segment's left edge, kind and,
    /// for walls, its length as a share of WALL_SPAN.
    struct Content {
        int seg;
        float x;
        Item kind;
        float w;
    };
    static constexpr std::array<Content, 24> CONTENT{{
        {0, 300.0f, Item::BARRIER, 0.55f}, {0, 520.0f, Item::DASH, 1.0f},
        {0, 740.0f, Item::MIRROR, 1.0f},   {0, 980.0f, Item::BARRIER, 0.55f},
        {1, 280.0f, Item::PUDDLE, 1.0f},   {1, 480.0f, Item::BARRIER, 0.55f},
        {1, 700.0f, Item::PUDDLE, 1.0f},   {1, 920.0f, Item::DASH, 1.0f},
        {2, 300.0f, Item::VENT, 1.0f},     {2, 520.0f, Item::BARRIER, 0.55f},
        {2, 730.0f, Item::BARRIER, 0.55f}, {2, 950.0f, Item::DASH, 1.0f},
        {3, 280.0f, Item::ROSE, 0.55f},    {3, 500.0f, Item::PUDDLE, 1.0f},
        {3, 700.0f, Item::BARRIER, 0.55f}, {3, 940.0f, Item::ROSE, 1.0f},
        {4, 320.0f, Item::VENT, 1.0f},     {4, 520.0f, Item::BARRIER, 0.55f},
        {4, 700.0f, Item::PUDDLE, 1.0f},   {4, 880.0f, Item::BARRIER, 1.0f},
        {5, 240.0f, Item::CURTAIN, 0.7f},  {5, 440.0f, Item::CURTAIN, 0.7f},
        {5, 640.0f, Item::CURTAIN, 0.7f},  {5, 840.0f, Item::DASH, 1.0f},
    }};

    // --- the chase ---
    static constexpr double FRONT_DELAY = 1.2;
    static constexpr float CATCH_MARGIN = 10.0f;
    static constexpr double RESPAWN_DELAY = 1.35;
    static constexpr double RESPAWN_HOLD = 0.8;
    static constexpr float START_X = 150.0f;
    static constexpr float START_LEAD = 330.0f;
    static constexpr float RESPAWN_LEAD = 360.0f;
    static constexpr float HERO_MIN_Y = 90.0f;
    static constexpr float HERO_MAX_Y = 558.0f;
    static constexpr double RAMP_TIME = 0.9;
    static constexpr float BLUE_SLOW = 0.62f;
    static constexpr float BLUE_THRESH = 0.3f;
    static constexpr float BLUE_AHEAD = 150.0f;
    static constexpr float BLUE_SPAN = 420.0f;
    static constexpr int BLUE_SAMPLES = 5;
    static constexpr double WASH_TICK = 0.15;
    static constexpr float WASH_BACK = 24.0f;
    static constexpr float WASH_EDGE = 20.0f;
    static constexpr float WASH_RADIUS = 70.0f;
    static constexpr float WASH_STRENGTH = 0.55f;
    static constexpr std::array<float, 5> WASH_YS{40.0f, 170.0f, 300.0f, 430.0f, 560.0f};
    /// Products behind this line (front − 12) go with the void.
    static constexpr float FREE_BACK = 12.0f;
    // Dashes and the teaching blob.
    static constexpr float DASH_SPREAD = 170.0f;
    static constexpr float DASH_RADIUS = 90.0f;
    static constexpr float DASH_AMOUNT = 0.42f;
    static constexpr engine::Vec2 TEACH_AT{220.0f, 384.0f};
    static constexpr float TEACH_RADIUS = 60.0f;
    static constexpr float TEACH_AMOUNT = 0.92f;
    static constexpr float PUDDLE_RADIUS = 110.0f;
    // Wind.
    static constexpr float WIND_LEN = 300.0f;
    static constexpr float WIND_HALF = 110.0f;
    static constexpr float WIND_CARRY = 190.0f;
    static constexpr double WIND_TICK = 0.2;
    static constexpr float WIND_BLUE_MIN = 0.3f;
    static constexpr float VENT_FORCE = 210.0f;
    // The guide.
    static constexpr float RABBIT_LEAD_MIN = 260.0f;
    static constexpr float RABBIT_LEAD_MAX = 420.0f;
    static constexpr float RABBIT_GIVEUP_DIST = 900.0f;
    static constexpr float RABBIT_SPEED = 235.0f;
    static constexpr float RABBIT_AHEAD_HARD = 120.0f;
    static constexpr float RABBIT_WAVE_GAP = 260.0f;
    static constexpr double RABBIT_IDLE_T = 3.0;
    static constexpr double KNOCK_T = 1.4;
    static constexpr engine::Vec2 RABBIT_START{450.0f, 284.0f};
    static constexpr engine::Vec2 RABBIT_RESPAWN{420.0f, 278.0f};
    static constexpr float MIRROR_AHEAD = 520.0f;
    static constexpr float MIRROR_BEHIND = 300.0f;
    // Draw orders.
    static constexpr int Z_PAPER = -100;
    static constexpr int Z_BACKDROP = -90;
    static constexpr int Z_PAINT = -50;
    static constexpr int Z_PUDDLE = -40;
    static constexpr int Z_SEAM = -20;
    static constexpr int Z_WIND = -18;
    static constexpr int Z_RABBIT = 8;
    static constexpr int Z_VOID = 90;
    /// The backdrop art's width, and the width it is drawn at.
    static constexpr float BG_ART_W = 2730.0f;
    static constexpr float BG_DRAW_W = 1280.0f;

    EscapeRun();
    ~EscapeRun() override;

    /// Called once each time the void catches her, and once when she crosses the finish line.
    std::function<void()> on_fail;
    std::function<void()> on_finish;

    // Public state of the chase.
    float front_x = 0.0f;
    int checkpoint = 0;
    int seg = 0;
    bool running = false;

    /// Builds the corridor round `player` and starts the chase; call once, after entering the scene.
    void begin(engine::CharacterBody* player, float base_speed = 180.0f);
    /// Ends the chase if it runs and calls on_finish.
    void finish();

    engine::Vec2 cam_target() const override;
    float cam_zoom() const override;
    float gap() const override;

    // --- geometry and the chase's maths, free of the scene ---
    static constexpr float total_len() { return SEG_W * SEGMENTS_N; }
    static constexpr float finish_x() { return total_len() - FINISH_BACK; }
    static constexpr float seg_left(int i) { return SEG_W * static_cast<float>(i); }
    /// The segment holding x: whole part of x / 1152 toward zero, clamped to 0..5.
    static int seg_of(float x);
    /// Whether the surge is wanted at segment clock t (pulse 0 or a running rest hold: never).
    static float surge_wish(double t, float pulse, bool resting);
    /// The ramp moved toward `wish` by at most dt / 0.9.
    static float ramp_toward(float ramp, float wish, double dt);
    /// The void's speed factor of a row.
    static float void_factor(const Segment& row, float ramp, bool start_hold, bool rest_hold);
    /// The slowing of the largest blue `b` found ahead of the void.
    static float blue_slow(float b);
    /// The five sample heights on the blue line.
    static std::array<float, BLUE_SAMPLES> blue_sample_ys();
    /// The guide's lead ahead of her at x `px` with the void at `front`.
    static float rabbit_lead(float px, float front);
    /// Where the guide stops on its own while she is in segment `s`.
    static float rabbit_edge(int s);
    /// How far the guide's height leans toward a mirror's open pane, with dxw the mirror's x less its x.
    static float mirror_weight(float dxw);
    /// The wanted zoom at her speed and the void's gap.
    static float zoom_for(float speed, float gap);
    /// The camera's look point for her at `at` moving at `vel`, in a view of `view` px at zoom `z`.
    static engine::Vec2 target_for(engine::Vec2 at, engine::Vec2 vel, engine::Vec2 view, float z);

    // --- for tests and the game scene's trace ---
    PaintRenderer* renderer(int i) const;
    VoidFront* void_front() const;
    WhiteRabbit* rabbit() const;
    const std::vector<engine::Handle<EscapeMirrorWall>>& mirrors() const { return _mirrors; }
    bool is_failing() const { return _failing; }
    double start_hold() const { return _start_hold; }
    double rest_hold() const { return _rest_hold; }
    double seg_clock() const { return _seg_clock; }
    float ramp() const { return _ramp; }
    /// The void's last speed and blue slowing.
    float last_speed() const { return _last_speed; }
    float last_slow() const { return _last_slow; }
    /// Number of segment renderers not paused right now.
    int active_renderers() const;
    /// The heroine's place, y clamped to 90..558.
    void place_player(engine::Vec2 at);

    void update(double dt) override;

private:
    struct Wind {
        engine::Rect box;
        engine::Handle<PaintRenderer> renderer;
    };

    void _build_segment(int i);
    void _place_item(const Content& c);
    void _respawn();
    void _caught();
    void _step_void(double dt);
    float _blue_slowing() const;
    void _wash_void();
    void _step_activity();
    void _step_wind(double dt);
    void _steer_rabbit(double dt);
    void _rabbit_gestures(double dt);
    void _step_checkpoint();
    engine::Vec2 _view_size() const;

    engine::Handle<engine::CharacterBody> _player;
    engine::Handle<VoidFront> _front;
    engine::Handle<WhiteRabbit> _rabbit;
    float _base_speed = 180.0f;
    double _start_hold = 0.0;
    double _seg_clock = 0.0;
    double _rest_hold = 0.0;
    float _ramp = 0.0f;
    float _last_speed = 0.0f;
    float _last_slow = 1.0f;
    std::array<engine::Handle<PaintRenderer>, SEGMENTS_N> _renderers;
    std::vector<engine::Handle<EscapeMirrorWall>> _mirrors;
    std::vector<Wind> _winds;
    double _wind_clock = 0.0;
    double _wash_clock = 0.0;
    bool _failing = false;
    double _fail_clock = 0.0;
    bool _begun = false;
    /// Seconds since the chase began (the trace's clock).
    double _clock = 0.0;
    // The guide's bookkeeping.
    double _bob_clock = 0.0;
    std::optional<float> _last_px;
    double _knock = 0.0;
    double _idle = 0.0;
    std::optional<float> _idle_ref;
};

} // namespace game
