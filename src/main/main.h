#pragma once
// The game scene's root. One load plays one chapter of three rooms, the four-room prologue or
// the escape run, as the run position says. When the scene starts it builds every node in code
// in a fixed order (floors, backdrops, grain and paint of the rooms, walls, the screen effects,
// the camera, the heroine, the overlays) and then fills every room from its plan; each frame it
// ticks the music and the scene's own steps in a fixed order. Steps that later work fills in
// are methods of their own that report themselves once as pending.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/placed_node.h"
#include "src/game/room_plan.h"
#include "src/main/music_sync.h"
#include "src/game/room_map.h"

namespace engine {
class Area;
class FillRect;
class Label;
class ScreenLayer;
class Camera;
struct InputEvent;
enum class Key : int32_t;
class StaticBody;
class Node;
class Texture;
} // namespace engine

namespace game {

class EnemyBase;
class PaintRenderer;
class Player;
class RelicChoice;
class UnlockFlourish;
class DoorArrow;
class DoorLine;
class EscapeCamera;
class HeatFx;
class ScreenFade;
class HudGlyph;
class RoomCounter;
class RulesPanel;
class ControlCard;
class PauseKeys;
class PauseMenu;
class SettingsMenu;
class CodexWindow;

class Main : public engine::PlacedNode, public MusicSync {
public:
    static constexpr engine::Vec2 ROOM{1152.0f, 648.0f};
    static constexpr float CELL = 12.0f;
    static constexpr engine::Vec2 GUTTER{128.0f, 72.0f};
    static constexpr float DOOR_W = 120.0f;
    static constexpr float DOOR_DEPTH = 44.0f;
    static constexpr double TRANSITION_TIME = 0.6;
    static constexpr double INTRO_FADE = 0.7;
    static constexpr float BG_COVER_W = 1280.0f;
    static constexpr float BG_ART_W = 2730.0f;
    static constexpr float HUD_BANNER_Y = 150.0f;
    static constexpr int WAKE_REMAIN = 1;
    static constexpr double CLEAR_HOLD = 0.9;
    static constexpr double WIN_HOLD = 2.6;
    static constexpr const char* TITLE_SCENE = "scenes/title";
    static constexpr float WALL_T = 20.0f;
    static constexpr int BOSS_ROOM = 2;
    static constexpr double BOSS_INTRO_TIME = 1.1;
    static constexpr float PAPER_GRAIN_ALPHA = 0.2f;
    static constexpr float VIGNETTE_ALPHA = 0.45f;
    static constexpr float FOCUS_PAN = 0.55f;
    static constexpr float PUSH_SAFE = 0.9f;
    static constexpr double REPAINT_TIME = 1.5;
    static constexpr float SHAKE_DECAY = 13.0f;
    static constexpr float SHAKE_FREQ = 68.0f;
    static constexpr float SHAKE_ANISO = 0.85f;
    static constexpr double ENDING_FADE_IN = 0.9;
    static constexpr double ENDING_REVEAL = 0.6;
    static constexpr double ENDING_FADE_OUT = 0.8;
    /// Touch mode waits at most this many frames for the screen to take its real width.
    static constexpr int TOUCH_WAIT_FRAMES = 10;
    static constexpr float TOUCH_WIDE_W = 1281.0f;
    static constexpr float ENEMY_RADIUS = 14.0f;

    static constexpr int Z_PAPER = -100;
    static constexpr int Z_BACKDROP = -90;
    static constexpr int Z_GRAIN = -89;
    static constexpr int Z_PAINT = -50;
    static constexpr int Z_PUDDLE = -40;
    static constexpr int Z_GROUND_FX = -35;
    static constexpr int Z_WALL_LINE = -30;
    static constexpr int Z_OVERLAY = 100;

    static constexpr engine::Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};
    static constexpr engine::Color GRAIN_TINT{0.32f, 0.27f, 0.23f, PAPER_GRAIN_ALPHA};

    enum class Phase { PROLOGUE = 0, CLEAR = 1, BOSS = 2, VICTORY = 3 };

    /// A developer's start room (`--room`): the set-up puts the heroine and the camera in this
    /// room and plays no numeral or opening when it is above 0. Read and cleared by the next load.
    static inline int dev_start_room = 0;

    /// Test seam: the room plans of the next load in place of the page plan's (one per room; the
    /// load's kind still follows the run position). Read and cleared by the next set-up.
    static inline std::optional<std::vector<RoomPlan>> plans_override;

    Main();
    ~Main() override;

    // View metrics, recomputed by _apply_view_metrics.
    engine::Vec2 VIEWPORT{1280.0f, 720.0f};
    engine::Vec2 PAPER_ORIGIN{64.0f, 36.0f};
    float HUD_X = 76.0f;
    float HUD_STATUS_Y = 68.0f;

    // The load's state (see the set-up and the room flow).
    int _chapter = 1;
    int _page = 1;
    bool _prologue = false;
    bool _escape_mode = false;
    bool _door_arrival = false;
    std::vector<RoomPlan> _plans;
    std::vector<bool> _room_cleared;
    std::vector<int> _room_total;
    std::unique_ptr<RoomMap> _rooms;
    bool _vertical_rooms = false;
    int _room = 0;
    bool _transitioning = false;
    double _bump_cd = 0.0;
    engine::Handle<PaintRenderer> _paint;
    std::vector<engine::Handle<engine::Node>> _puddles;
    std::vector<std::vector<std::vector<engine::Handle<EnemyBase>>>> _waves; // per room, one or two waves
    std::vector<int> _wave_idx;
    struct TintRow {
        engine::Handle<EnemyBase> node;
        engine::Color col;
    };
    std::vector<TintRow> _room_tints;
    Phase _phase = Phase::CLEAR;
    int _clear_pending = -1;
    double _clear_hold = 0.0;
    int _repaint_room = -1;
    double _repaint_t = 0.0;
    bool _reloading = false;
    bool _tearing = false;
    int _max_chain = 0;
    bool _boss_ready = false;
    bool _boss_intro = false;
    bool _chapter_intro_playing = false;
    bool _escape_done = false;
    bool _ending_done = false;
    double _pg_wait = 0.0;
    double _pg_scan_t = 0.0;
    bool _pg_done = false;
    engine::Handle<engine::Camera> _cam;
    float _shake = 0.0f;
    double _shake_t = 0.0;
    engine::Handle<RelicChoice> _choice;
    engine::Handle<UnlockFlourish> _flourish;
    engine::Handle<Player> _player;

    // --- doors, room transitions and the camera (main_doors.cpp, main_camera.cpp) ---
    static constexpr float DOOR_POST_OUT = 2.0f;
    static constexpr float DOOR_POST_IN = 26.0f;
    static constexpr float DOOR_ARROW_IN = 34.0f;
    static constexpr float DOOR_SPAWN_IN = 60.0f;
    static constexpr float BUMP_MIN_SPEED = 20.0f;
    static constexpr float BUMP_OUT_SPEED = 40.0f;
    static constexpr float BUMP_NEAR = 4.0f;
    static constexpr float BUMP_FAR = 46.0f;
    static constexpr double BUMP_COOLDOWN = 0.5;
    static constexpr float BUMP_SHIFT = 6.0f;
    static constexpr float ESCAPE_TREMBLE_RANGE = 340.0f;
    static constexpr float ESCAPE_TREMBLE = 1.8f;
    static constexpr float ESCAPE_ZOOM_RATE = 3.5f;
    static constexpr float ESCAPE_FOLLOW_RATE = 7.5f;

    /// One built door: its threshold line, room, lock bar, drawing, arrow and trigger, the unit
    /// vectors out of the room and along the edge, its centre on the edge, width and record.
    struct DoorLock {
        engine::Handle<DoorLine> node;
        int room = 0;
        engine::Handle<engine::StaticBody> bar;
        engine::Handle<engine::PlacedNode> vis;
        engine::Handle<DoorArrow> arrow;
        engine::Handle<engine::Area> trigger;
        engine::Vec2 out;
        engine::Vec2 along;
        engine::Vec2 center;
        float w = DOOR_W;
        bool full = false;
        int to = 0;
        DoorRecord rec;
        bool shown_locked = true;
    };
    std::vector<DoorLock> _door_locks;
    engine::Handle<ScreenFade> _fade;
    engine::Handle<HeatFx> _heat;
    /// Scripted scenes that hold the heroine and the camera while they exist (the story hand-offs set them).
    engine::Handle<engine::Node> _cutscene;
    engine::Handle<engine::Node> _opening;
    engine::Handle<engine::Node> _drop_intro;
    bool _reset_pending = false;
    /// The escape run's camera reads, with the node whose life they share.
    EscapeCamera* _escape_cam = nullptr;
    engine::Handle<engine::Node> _escape_node;

    /// An edge segment [from, to] in px along the edge.
    using Segment = std::pair<float, float>;
    /// The strips of an edge of `length` px round an opening (centre, width), corners covered.
    static std::vector<Segment> _wall_segments(float length, std::optional<Segment> opening);
    /// The opening (centre along the edge, width) of room i's side `dir`, or none.
    std::optional<Segment> _edge_opening(int room_i, std::string_view dir) const;
    void _tick_door_locks();
    void _tick_door_bump(double dt);
    /// The room-entry freeze and fade: enemies stand still and the screen clears over `fade_dur` s.
    void _begin_intro_lock(double fade_dur = INTRO_FADE);
    /// Whether a door stays shut now.
    bool _door_is_locked(const DoorLock& lock) const;
    void _on_door_entered(engine::Node* body, int room_i, const DoorRecord& d);
    void _start_room_transition(int to_room, std::string_view via_dir);
    /// Takes room i's doors out and rebuilds every room's doors and walls; false when sealed already.
    bool _seal_room(int i);
    void _bump_door(const DoorLock& lock);
    /// Switches the heroine's physics step; every caller may find her gone.
    void _freeze_player(bool frozen);
    /// True while something else still holds her (a reset, a reload, a scripted scene, the boss entry).
    bool _heroine_held() const;
    /// Connects the escape run's camera reads; `node` is the run itself.
    void set_escape_camera(engine::Node* node, EscapeCamera* cam);

    // --- the escape run (main_escape.cpp) ---
    static constexpr const char* ESCAPE_BANNER = "绘本正在死去，白兔跑在了前头——跟上它。";
    /// A death in the escape run costs this long on the floor, then she gets up where she lies, s.
    static constexpr double ESCAPE_REVIVE_DELAY = 1.4;
    /// The page tear of a catch is taken away after this long, s.
    static constexpr double ESCAPE_TEAR_LIFE = 1.2;
    /// The void caught her: the page-tear sting.
    void _on_escape_caught();
    /// Her death in the escape run: nothing resets, no banner; she revives unless the run is won.
    void _on_escape_died();

    // --- the escape's win and the ending (main_ending.cpp) ---
    /// The escape run's finish, once: the win, the save emptied, then the ending behind a fade.
    void _escape_win();
    /// Freezes the heroine, stops the music and fades to black for the ending pictures.
    void _play_ending();
    /// A fade of the ending arrived: on black, the pictures start, or after them the title.
    void _on_ending_faded(bool black);
    /// The ending pictures with the title track, once.
    void _start_ending_cg();
    /// The ending's pictures while they play.
    engine::Handle<engine::Node> _ending_cg;

    // The camera's maths, free of the scene.
    /// One frame of the shake: the larger of the running shake and `request`, then its decay.
    static void _step_shake(float& shake, double& shake_t, float request, double dt);
    /// The shake's offset at its phase.
    static engine::Vec2 _shake_offset(float shake, double shake_t);
    /// Where the camera stands over a room centred on `base`, panned toward a held focus.
    static engine::Vec2 _room_camera_pos(engine::Vec2 base, engine::Vec2 view, engine::Vec2 room, float shake,
                                         bool focused, engine::Vec2 focus_point, float weight);
    /// The escape run's tremble as the void comes within range.
    static engine::Vec2 _escape_tremble(float gap, double shake_t);
    /// The share of the way a follow at `rate` covers in `dt`, the same at any frame rate.
    static float _follow_fraction(float rate, double dt);

    // --- the room flow (main_flow.cpp) ---
    static constexpr double RESET_DELAY = 1.4;
    /// What moves the phase machine.
    enum class FlowEvent { ROOM_EMPTY, HOLD_OVER, CHOICE_DONE, BOSS_GONE, ROOM_RESET };
    /// The phase `event` leads to from `from` (in the boss room or not, in the prologue or not);
    /// none when the event means nothing in that phase.
    static std::optional<Phase> flow_next(Phase from, FlowEvent event, bool boss_room, bool prologue);
    struct ChainSound {
        float pitch;
        float vol_db;
    };
    /// The chain sound of a reaction chain of `size` cells: a semitone per 12 cells, louder with size.
    static ChainSound chain_sound(int size);
    /// Moves the phase by the table for an event in room `room`; false when the event means nothing now.
    bool _flow(FlowEvent event, int room);
    void _room_cleared_event(int i);
    void _start_repaint(int i);
    void _after_room_choice(int i);
    int _current_max_tier() const;
    void _maybe_boss_room();
    void _win_chapter();
    /// Frees room i's spawned content and the products lying in it, at once.
    void _clear_room_content(int i);
    /// Plays the current room again from its start, with the heroine back at its centre.
    void _reset_current_room();
    void _on_chain_finished(int size, PaintRenderer* renderer);
    void _on_player_died();
    void _on_relic_picked(const std::string& kind);

    // --- the banner and the fog blind (main_banner.cpp) ---
    static constexpr int BLIND_LAYER = 1;
    static constexpr int BANNER_LAYER = 1;
    static constexpr float BANNER_H = 48.0f;
    static constexpr float BANNER_SIZE = 34.0f;
    static constexpr float BANNER_OUTLINE = 6.0f;
    static constexpr engine::Color BANNER_OUTLINE_COLOR{0.12f, 0.1f, 0.14f, 0.9f};
    static constexpr double BANNER_HOLD = 2.2;
    static constexpr double BANNER_FADE = 0.8;
    static constexpr double CHAPTER_BANNER_DELAY = 0.72 * 1.55;
    static constexpr float BLIND_RATE = 2.0f;
    static constexpr engine::Color BLIND_COLOR{0.44f, 0.2f, 0.66f, 1.0f};
    static constexpr engine::Color STORY_PURPLE{0.52f, 0.34f, 0.72f, 1.0f};
    static constexpr engine::Color ESCAPE_PURPLE{0.42f, 0.28f, 0.62f, 1.0f};
    static constexpr engine::Color DEATH_RED{0.78f, 0.16f, 0.2f, 1.0f};
    static constexpr engine::Color WIN_GOLD{0.9f, 0.72f, 0.15f, 1.0f};
    /// Shows one banner line for 2.2 s, then fades it over 0.8 s; a newer banner replaces it at once.
    void _show_banner(const std::string& text, engine::Color col, float size = BANNER_SIZE);
    /// Takes the banner away at once.
    void _hide_banner();
    /// The banner's opacity and text now (tests and screenshots).
    float banner_alpha() const;
    std::string banner_text() const;
    /// The fog blind's opacity now.
    float blind_alpha() const;
    /// The blind's next opacity: toward `target` by at most 2 per second.
    static float blind_step(float current, float target, double dt);
    /// Stretches the blind over the visible screen and the banner across its top.
    void _fit_screen_overlays();
    void _show_death_banner();
    engine::Handle<engine::ScreenLayer> _banner_layer;
    engine::Handle<engine::Label> _banner;
    engine::Handle<engine::FillRect> _blind;
    std::uint64_t _banner_token = 0;

    // --- the story hand-offs (main_story.cpp) ---
    static constexpr const char* GAME_SCENE = "scenes/main";
    static constexpr int PAGE_LAYER = 50;
    static constexpr int CHAPTER_INTRO_LAYER = 60;
    static constexpr double PG_WAIT_AFTER_FALL = 1.6;
    static constexpr double PG_WAIT_AFTER_RESET = 2.0;
    static constexpr double PG_SCAN = 0.4;
    static constexpr double PAGE_DOOR_FADE = 0.45;
    static constexpr double PAGE_DOOR_DELAY = 0.55;
    static constexpr double OPENING_FADE_OUT = 0.3;
    static constexpr double OPENING_SETTLE = 0.34;
    static constexpr double ARRIVAL_FADE_DELAY = 0.45;
    static constexpr double ARRIVAL_FADE_IN = 0.9;
    static constexpr double ARRIVAL_PAN = 1.5;
    static constexpr double VICTORY_GRACE = 0.8;
    /// Developer events of a route (kill the room, drop the boss, hurt her) count only while a
    /// recording is replayed; the replay sets this.
    static inline bool debug_events = false;
    /// Test seam: called in place of loading the game scene again (the page door, the tear).
    static inline std::function<void()> reload_hook;
    /// True while the prologue's story runs with the game paused (the pause recomputation counts it).
    bool _story_pauses() const;
    /// Hands a fresh press to a present cutscene, paused or not; false when there is none.
    bool _forward_to_cutscene(const engine::InputEvent& e);
    void _start_intro();
    void _start_drop_intro();
    void _finish_prologue();
    /// The prologue's page door crossed: the banner, the fade, and chapter 1 loaded by the door.
    void _cross_page_door();
    void _start_chapter_opening();
    void _pan_cam_from_door();
    void _enter_boss_room();
    void _start_cutscene(engine::Node* layer, engine::Node* backdrop);
    void _boss_reveal(engine::Node* layer, std::optional<engine::Vec2> at);
    EnemyBase* _spawn_boss(std::optional<engine::Vec2> at);
    /// Voids a boss entry under way: its page and scene go, its callbacks find themselves outdated.
    void _abort_boss_entry();
    bool _start_victory_cutscene();
    void _finish_win(bool from_cutscene);
    /// The tearing page that ends a won chapter and loads the next (once per load).
    void _reload_room();
    /// Loads the game scene again for the run position as it stands.
    void _load_game_scene();
    /// A screen-space layer at 50 holding a page tear in `mode` (a PageTear::Mode) calling `done`.
    engine::ScreenLayer* _add_page_layer(int mode, std::function<void()> done);
    void _drop_cutscene();
    void _set_hud_shown(bool on);
    void _open_control_card();
    /// The dot colour of an enemy whose kind gives none.
    static constexpr engine::Color DOT_INK{0.3f, 0.26f, 0.34f, 1.0f};
    /// A replayed route's developer event (kill the room, drop the boss, hurt her); false for others.
    bool _debug_input(const engine::InputEvent& e);
    bool _intro_story = false;
    std::uint64_t _entry_token = 0;
    engine::Handle<engine::Node> _page_layer;
    engine::Handle<EnemyBase> _boss;

    /// True once every set-up step has run.
    bool is_set_up() const { return _set_up; }
    /// The paint renderer of room i, or nullptr.
    PaintRenderer* renderer_of(int i) const;
    /// The members of `enemy` whose room is `i`.
    int _room_alive(int i) const;
    /// A hash of what the game decides: the heroine, the enemies, every grid, the phase and the room.
    std::uint64_t state_hash() const;

    /// Plays the track of this load: "escape" in the escape run, else the chapter's (clamped to 1..3).
    void _sync_music() override;
    /// The track `_sync_music` plays for a load.
    static std::string music_track(bool escape, int chapter);
    /// Derives the paper origin and the HUD's left edge and status line from the visible size.
    void _apply_view_metrics();
    /// The backdrop picture of a chapter's rooms.
    static std::string _room_bg_path_of(int chapter);
    std::string _room_bg_path(int i) const;
    /// Room i's backdrop, loaded once per process and answered from the cache after (a failed load too).
    std::shared_ptr<engine::Texture> _room_bg_tex(int i);
    /// Forgets the backdrop cache (tests).
    static void clear_bg_cache();
    /// How many backdrop loads went to the disk (tests).
    static int bg_loads() { return _bg_loads; }

    // Room content.
    void _spawn_chapter_content();
    void _spawn_room_content(int i, const RoomPlan& data);
    void _spawn_room_media(int i);
    /// Where, in room coordinates, a thing of radius `rad` listed at `local` in room `room_i` stands.
    engine::Vec2 _resolve_spawn(int room_i, engine::Vec2 local, float rad) const;
    /// The same rule on a bare list of walls.
    static engine::Vec2 resolve_spawn(const std::vector<engine::Rect>& walls, engine::Vec2 local, float rad);
    EnemyBase* _spawn_enemy(std::string_view key, engine::Vec2 pos);
    void _mark_room_content(engine::Node* n, int i) const;
    void _on_bottle_picked(int color);

    // --- menus, overlays, paused input and the HUD (main_menus.cpp) ---
    static constexpr float VOL_MIN_DB = -60.0f;
    static constexpr float VOL_MAX_DB = 0.0f;
    static constexpr float HUD_STATUS_DY = 60.0f;
    static constexpr float COUNTER_RIGHT_IN = 22.0f;
    static constexpr float COUNTER_DY = 35.0f;
    /// How far a stick must lean to count as a press for menu focus (and come back under to press again).
    static constexpr float STICK_PUSH = 0.5f;
    /// Whether the player chose a frame-rate cap in this process; until then each load applies the
    /// cap nearest the screen's refresh rate.
    static inline bool _fps_chosen = false;
    bool _pause_open = false;
    bool _settings_open = false;
    bool _rules_open = false;
    bool _codex_open = false;
    /// "退出游戏" found the save could not be written: the next press quits without it.
    bool _quit_unsaved = false;
    bool _refreshing_vol = false;
    unsigned _stick_out = 0; // one bit per stick axis leaning past STICK_PUSH
    engine::Handle<PauseMenu> _pause;
    engine::Handle<SettingsMenu> _settings;
    engine::Handle<CodexWindow> _codex;
    engine::Handle<RulesPanel> _rules;
    engine::Handle<ControlCard> _card;
    engine::Handle<PauseKeys> _paused_keys;
    engine::Handle<HudGlyph> _status;
    engine::Handle<RoomCounter> _counter;

    /// Pauses the game and lowers the music exactly while a menu, the card, the rules panel, the
    /// relic choice or a cutscene that runs paused is open.
    void _sync_paused();
    void _toggle_pause();
    void _open_settings();
    void _close_settings();
    void _open_codex();
    void _close_codex();
    void _refresh_codex();
    void _toggle_rules();
    void _toggle_control_card();
    void _on_control_card_closed();
    void _cycle_fps(int dir);
    void _refresh_vol();
    void _refresh_fps();
    /// The pause menu's "重新开始", "退出游戏" and "返回标题".
    void _menu_restart();
    void _menu_quit();
    void _menu_title();
    /// Input the game's own nodes left while it runs: a cutscene's presses, H, C and cancel; true when used.
    bool _route_running_input(const engine::InputEvent& e);
    /// Input while the game is paused, served to the first open overlay; true marks it handled.
    bool _route_paused_input(const engine::InputEvent& e);
    /// The operating system's back request; true when it toggled the pause menu.
    bool _on_back_request();
    /// A key press that is not a repeat, a mouse button or wheel step, a tap, a gamepad button.
    static bool _is_fresh_press(const engine::InputEvent& e);
    /// A key press (not a repeat) of `key`.
    static bool _is_key_press(const engine::InputEvent& e, engine::Key key);
    /// The first d-pad or stick press with nothing focused focuses the top menu's first control.
    bool _pad_focus(const engine::InputEvent& e);
    /// The menu on top that takes keys and the pad now, or nullptr.
    engine::Node* _top_menu() const;
    void _build_pause();
    void _build_codex();
    void _build_control_card();
    void _build_unlock_fx();
    void _build_paused_keys();
    /// Anchors the status HUD and the room counter to the paper as the screen now shows it.
    void _fit_hud();

    /// Paint keys of scripted runs (`--script`): F1 to F3 lay red, yellow and blue at the pointer,
    /// F4 washes there, so a route can play a room before every weapon exists.
    static constexpr float DEV_BRUSH = 56.0f;
    void on_unhandled_input(const engine::InputEvent& event) override;

    void update(double dt) override;
    void on_enter() override;
    void on_exit() override;

private:
    void _setup();
    void _add_room_floor(int i);
    void _build_room_frame(int i);
    void _build_walls(int i);
    void _add_paper_grain(engine::Vec2 o);
    void _build_vignette();
    void _build_camera();
    void _build_player();
    void _build_relic_choice();
    void _place_dev_start_room();

    // Steps later work fills in (each reports itself once while empty).
    void _configure_touch();
    void _build_doors(int i);
    void _apply_door_geometry();
    void _build_heat_fx();
    void _build_fog_blind();
    void _build_banner();
    void _build_screen_fade();
    void _build_hud();
    void _build_menus();
    void _build_touch_controls();
    void _place_arrival();
    void _boot_escape();
    void _play_chapter_intro();
    void _add_rabbit_foreshadow();
    void _show_opening_banner();
    void _start_opening_scene();
    void _add_set_up_doors();
    void _rebuild_room_tints();
    void _apply_room_activity();
    void _plan_waves(int i, const std::vector<EnemyBase*>& made);
    void _build_tea_garden(engine::Vec2 o);
    void _tick_fog_blind(double dt);
    void _tick_hud_feed();
    void _tick_repaint(double dt);
    void _tick_phase(double dt);
    void _tick_waves();
    void _tick_prologue_check(double dt);
    void _tick_camera(double dt);
    void _drain_codex();
    void _tick_escape_camera(double dt);
    void _trace_alive();

    void _skip_unbuilt(std::string_view what);

    std::vector<engine::Handle<PaintRenderer>> _renderers;
    std::set<std::string, std::less<>> _skipped; // unbuilt kinds reported in this load
    int _touch_wait = 0;
    bool _waiting_touch = false;
    bool _set_up = false;
    bool _started = false;
    int _traced_alive = -1;
    int _hash_id = 0;

    static inline std::map<std::string, std::shared_ptr<engine::Texture>> _bg_cache;
    static inline int _bg_loads = 0;
};

} // namespace game
