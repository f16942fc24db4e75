#pragma once
// The on-screen controls of touch mode: on the right a fire pad that holds "throw" and doubles as
// the aim stick, three colour buttons, a dash button, a weapon button and a pause button; on the
// left half a move stick that comes up wherever a finger goes down. The sticks' state is held for
// the whole process so the heroine reads it without holding the layer; everything reads zero or
// false outside touch mode and after every pause of the game. The layer also prints "[TOUCH]" and
// "[PERF]" lines for diagnosing devices.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/drawable.h"
#include "engine/render/screen_layer.h"

namespace engine {
class Canvas;
}

namespace game {

class TouchOperable;

/// One on-screen button: its glyph id, centre (for the current view width) and radius.
struct TouchButton {
    const char* glyph = "";
    engine::Vec2 center;
    float radius = 0.0f;
};

/// Draws the controls from copies the layer keeps current.
class TouchPainter : public engine::Drawable {
public:
    static constexpr engine::Color PLATE{0.945f, 0.93f, 0.905f, 0.9f};
    static constexpr engine::Color PLATE_HELD{0.945f, 0.93f, 0.905f, 0.62f};
    static constexpr engine::Color INK{0.26f, 0.22f, 0.3f, 1.0f};
    static constexpr engine::Color RING{0.26f, 0.22f, 0.3f, 0.4f};
    static constexpr engine::Color STICK_BASE{0.945f, 0.93f, 0.905f, 0.2f};

    struct Stick {
        engine::Vec2 center;
        engine::Vec2 offset; ///< knob offset, length at most 1
        bool shown = false;
    };

    TouchPainter();

    std::vector<TouchButton> buttons;
    float move_radius = 60.0f;
    float aim_radius = 150.0f;
    Stick move;
    Stick aim;
    std::set<int> held; ///< buttons held by a finger
    int color_index = -1;
    std::array<bool, 3> unlocked{true, true, true};
    bool weapon_ready = true;

    void draw(engine::Canvas& canvas) override;

private:
    // The buttons change only when a copy above changes, so their shapes are built once then and
    // replayed as one batch of triangles; the sticks follow the fingers and are drawn live.
    struct ButtonsKey {
        std::vector<engine::Vec2> centers;
        std::set<int> held;
        int color_index = -1;
        std::array<bool, 3> unlocked{};
        bool weapon_ready = false;
        bool operator==(const ButtonsKey&) const = default;
    };
    ButtonsKey _key() const;
    void _draw_stick(engine::Canvas& canvas, const Stick& s, float radius) const;
    void _draw_button(engine::Canvas& canvas, int index, const TouchButton& b) const;

    std::unique_ptr<engine::Canvas> _buttons_cache;
    ButtonsKey _cached_key;
};

class TouchControls : public engine::ScreenLayer {
public:
    static constexpr float REF_W = 1280.0f;
    static constexpr float AIM_R = 150.0f;
    static constexpr float MOVE_R = 60.0f;
    static constexpr float DEAD = 0.05f;
    static constexpr float MOVE_FULL = 0.42f;
    static constexpr float WIDE_SHIFT = 0.55f;
    static constexpr float HIT_K = 1.2f;
    static constexpr float AIM_DEAD = 0.06f;
    static constexpr bool TOUCH_LOG = true;
    static constexpr int LAYER = 10;
    static constexpr double PERF_EVERY = 2.0;
    static constexpr int FIRE = 0, C1 = 1, C2 = 2, C3 = 3, DASH = 4, WEAPON = 5, PAUSE = 6;
    static constexpr std::array<TouchButton, 7> BUTTONS{{
        {"fire", {1100.0f, 578.0f}, 78.0f},
        {"c1", {980.0f, 477.0f}, 44.0f},
        {"c2", {1100.0f, 421.0f}, 44.0f},
        {"c3", {1220.0f, 477.0f}, 44.0f},
        {"dash", {960.0f, 658.0f}, 54.0f},
        {"weapon", {930.0f, 360.0f}, 44.0f},
        {"pause", {1215.0f, 55.0f}, 38.0f},
    }};

    TouchControls();
    ~TouchControls() override;

    // --- the stick state, one copy for the process ---
    /// True while a finger holds the move stick.
    static bool move_active() { return _move_active; }
    /// The move stick's value, length at most 1; zero while no finger holds it.
    static engine::Vec2 move_vector() { return _move_vector; }
    /// True while a finger holds the fire pad.
    static bool aim_held() { return _aim_held; }
    /// The last aim given on the fire pad, length at most 1; it stays after the finger lifts.
    static engine::Vec2 aim_stick() { return _aim_stick; }
    /// The move stick as the controls read it: a held finger and its value (shortened to length 1).
    static void set_move(bool active, engine::Vec2 value);
    /// The fire pad as the controls read it: a held finger and the aim (shortened to length 1).
    static void set_aim(bool held, engine::Vec2 stick);
    /// Zeroes both vectors and clears both flags.
    static void reset();
    /// The move stick's value for a knob at `raw` (length <= 1): nothing in the dead zone, full
    /// length from MOVE_FULL, an eased ramp between.
    static engine::Vec2 move_curve(engine::Vec2 raw);

    // --- the layer ---
    void on_enter() override;
    void on_exit() override;
    void update(double dt) override;
    void on_unhandled_input(const engine::InputEvent& event) override;
    void on_notice(int what) override;

    /// Handles one touch or drag (view coordinates); other events are ignored.
    void handle_touch(const engine::InputEvent& event);
    /// Ends every touch: releases what the layer pressed, empties the finger maps and the sticks.
    void release_all();

    /// The buttons of the current layout.
    const std::vector<TouchButton>& buttons() const { return _buttons; }
    /// The debug text of the last touch.
    const std::string& debug_text() const { return _debug; }
    /// The painter, while it exists.
    TouchPainter* painter() const { return _painter.get(); }
    /// The view width the layout was made for.
    float layout_width() const { return _layout_w; }

private:
    float _view_width() const;
    void _layout();
    void _poll_heroine();
    void _perf(double dt);
    void _touch_down(int finger, engine::Vec2 p);
    void _drag(int finger, engine::Vec2 p);
    void _touch_up(int finger);
    void _fire(int index);
    void _press(const char* action);
    void _release(const char* action);
    void _sync_painter();
    engine::Node* _heroine() const;
    TouchOperable* _operable() const;

    static inline bool _move_active = false;
    static inline engine::Vec2 _move_vector{};
    static inline bool _aim_held = false;
    static inline engine::Vec2 _aim_stick{};

    std::vector<TouchButton> _buttons;
    float _layout_w = -1.0f;
    std::map<int, int> _button_fingers; // finger -> button index
    std::map<int, int> _pad_fingers;    // finger -> the fire pad's index
    std::set<int> _move_fingers;
    engine::Vec2 _move_center;
    engine::Vec2 _move_knob;
    engine::Vec2 _pad_center;
    std::set<std::string> _pressed;
    std::string _debug;
    int _last_move_dir = 0;
    bool _was_paused = false;
    double _since_perf = 0.0;
    bool _cancel_queued = false;
    engine::Handle<TouchPainter> _painter;
};

} // namespace game
