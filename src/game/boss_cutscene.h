#pragma once
// The storybook cutscene player: the prologue's pages (chapter 0), a chapter's boss scene before
// its boss enters, or its victory scene after the win. A scene is a run of storybook pages and a
// last page, the finale; a boss or victory scene plays between them a short puppet play in the
// room itself (a demo of the boss's rule, or a farewell), on the real floor with real paint.
//
// The owner sets the fields, adds the node, sets `on_done` and calls start(); it forwards every
// fresh press to input() while the scene exists and frees the node in `on_done`. The scene never
// pauses the game and never frees itself; it calls `on_done` exactly once, with the point where
// its boss puppet stood last, or no point when no play placed one.
//
// It also holds the run-wide seen-list: the ids of the cutscenes already shown, which decides
// whether a boss scene plays and whether a new run starts with the prologue. The list is static,
// lives for the whole process and survives scene reloads.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"

namespace engine {
struct InputEvent;
class ScreenLayer;
} // namespace engine

namespace game {

class CutscenePlays;
class Player;
class SkipButton;
class SpeechBubble;
class StageActor;
class StageTimeline;
class StorybookPanel;
struct CutsceneEntry;
struct StoryPage;

class BossCutscene : public engine::PlacedNode {
public:
    /// Chapter 0 is the run's opening scene; 1 to 5 the chapters' boss scenes.
    static constexpr int LAST_CHAPTER = 5;

    // Timing, s.
    static constexpr double PANEL_IN = 0.34;
    static constexpr double PANEL_HOLD = 1.9;
    static constexpr double PANEL_OUT = 0.16;
    static constexpr double FINALE_HOLD = 1.7;
    static constexpr double FINALE_OUT = 0.3;
    static constexpr double LEAD_IN = 0.18;
    static constexpr double FOCUS_TIME = 5.0;
    static constexpr double HOLD_SKIP = 0.55;
    static constexpr double POP = 0.16;
    /// A reveal or hide this short lands at once.
    static constexpr double INSTANT = 0.001;

    static constexpr int Z_SCENE = 10;
    static constexpr int PAGE_LAYER = 55;

    // Speaker heights and the lift of their bubbles, px.
    static constexpr float LIFT_RODUV = 114.0f;
    static constexpr float H_PHANTOM = 66.0f;
    static constexpr float LIFT_CAT = 80.0f;
    static constexpr float H_QUEEN = 82.0f;
    static constexpr float LIFT_QUEEN = 96.0f;
    static constexpr float H_PAINTER = 58.0f;
    static constexpr float LIFT_PAINTER = 72.0f;
    static constexpr float H_RQUEEN = 64.0f;
    static constexpr float LIFT_RQUEEN = 78.0f;
    static constexpr float H_COOK = 78.0f;
    static constexpr float LIFT_COOK = 90.0f;
    static constexpr float H_FLOOD = 70.0f;
    static constexpr float LIFT_FLOOD = 76.0f;

    /// What a press does to a scene (input rules, also read by tests).
    enum class Press { NOTHING, ADVANCE, SKIP };

    // Fields set by the owner before start().
    int chapter = 1;            ///< 0 the prologue's story, 1 to 5 a chapter
    bool panels_only = false;   ///< pages and finale only: no backdrop drop, focus or play
    bool click_advance = false; ///< presses turn the pages; a skip button and hold-to-skip
    bool victory = false;       ///< the chapter's victory scene instead of its boss scene
    engine::Vec2 room_origin{0.0f, 0.0f};
    engine::Vec2 room_size{1152.0f, 648.0f};
    engine::Handle<Player> player;
    engine::Handle<engine::Node> backdrop; ///< freed when the play begins, or at the end if sooner
    double input_grace = 0.0;              ///< presses are ignored this long after start()
    std::function<void(std::optional<engine::Vec2>)> on_done;

    BossCutscene();
    ~BossCutscene() override;

    /// Makes the page layer, its page (and skip button with click_advance) and runs the timeline;
    /// returns at the timeline's first wait. Once only.
    void start();
    /// A fresh press handed on by the owner: advances a page, skips or does nothing.
    void input(const engine::InputEvent& event);

    /// "panels", "demo", "" (after the play) or "finale"; "" before start().
    const std::string& phase() const { return _phase; }
    bool is_started() const { return _started; }
    bool is_finished() const { return _finished; }
    bool is_skipped() const { return _skip; }
    /// The point the play last placed its boss puppet at, or none.
    std::optional<engine::Vec2> end_position() const { return _end_pos; }
    /// The entry this scene plays (victory or boss scene, chapter 1's for an unknown chapter).
    const CutsceneEntry& scene() const;
    /// The room point of fractions (x, y).
    engine::Vec2 _pt(float x, float y) const;
    /// The puppets and bubbles the scene has made and still holds.
    std::vector<engine::Handle<StageActor>> puppets() const { return _puppets; }
    std::vector<engine::Handle<SpeechBubble>> bubbles() const { return _bubbles; }
    /// The page and the skip button (null before start() or once gone).
    StorybookPanel* panel() const;
    SkipButton* skip_button() const;
    /// The hold time of the hold-to-skip keys, s.
    double hold_time() const { return _hold; }

    /// What `event` does to a scene in `phase` with `click_advance`, before the input grace test.
    static Press classify(const engine::InputEvent& event, bool click_advance, std::string_view phase);

    void update(double dt) override;

    // The seen-list.
    /// The ids of the cutscenes shown so far, each once, in the order first marked.
    static const std::vector<std::string>& seen() { return _seen; }
    /// The id of a chapter's scene: "intro" for 0, "c1".."c5"; chapter 1's for any other number.
    static std::string_view id_of(int chapter);
    /// Whether text is the id of one of the scenes.
    static bool is_id(std::string_view id);
    /// Whether the chapter's scene was shown.
    static bool has(int chapter);
    /// Records the chapter's scene as shown; false when it was already.
    static bool mark(int chapter);
    /// Whether the chapter has a victory scene (1 to 5). Victory scenes are never marked.
    static bool has_victory(int chapter);
    /// Replaces the list from a save file: the known ids of `ids`, in order, each once.
    static void restore(const std::vector<std::string>& ids);
    /// Empties the list.
    static void reset();

private:
    friend class CutscenePlays;

    void _build_timeline();
    void _add_page(const StoryPage& page, double hold);
    /// The demo or farewell between the pages and the finale (see boss_cutscene_plays.cpp).
    void _add_play();
    /// A step that moves the page's reveal to `target` over `time`, landing at once on a skip or
    /// an advance request (which it takes).
    void _add_reveal(double time, float target, const char* label);
    void _set_skip();
    void _free_cast();
    void _finish();
    bool _in_grace() const;

    std::string _phase;
    bool _started = false;
    bool _finished = false;
    bool _skip = false;
    bool _advance = false;
    double _hold = 0.0;
    long long _start_ms = 0;
    std::optional<engine::Vec2> _end_pos;
    std::vector<engine::Handle<StageActor>> _puppets;
    std::vector<engine::Handle<SpeechBubble>> _bubbles;
    engine::Handle<engine::ScreenLayer> _layer;
    engine::Handle<StorybookPanel> _panel;
    engine::Handle<SkipButton> _skip_btn;
    engine::Handle<StageTimeline> _timeline;
    std::shared_ptr<CutscenePlays> _plays; // the play's steps refer to it while the scene lives

    static inline std::vector<std::string> _seen;
};

} // namespace game
