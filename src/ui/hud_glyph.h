#pragma once
// The wordless status HUD in the paper's top-left corner: a row of page tabs with the current
// page lit, the weapon badge (with the aerosol's fuel gauge), the goal badge (prologue, clear
// the room, the boss with its reveal, the chapter won) and a row of room dots. It keeps no game
// state: the game scene reports every value each frame and it draws exactly the last report, in
// filled and antialiased ink shapes only. A screen-space layer named "StatusLayer" holding the
// drawing node "HudGlyph".
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"
#include "engine/render/screen_layer.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Canvas;
}

namespace game {

class HudGlyph : public engine::ScreenLayer {
public:
    static constexpr float TAB = 10.0f;
    static constexpr float TAB_GAP = 5.0f;
    static constexpr float TAB_HOT = 1.35f;
    static constexpr float TABS_MAX_W = 220.0f;
    static constexpr float ROW_GAP = 30.0f;
    static constexpr float ROW_ROOM = 26.0f;
    static constexpr float BADGE_R = 15.0f;
    static constexpr float BADGE_STEP = 40.0f;
    static constexpr float SINGLE_WEAPON_ALPHA = 0.66f;
    static constexpr float REVEAL_SHOWING = 0.18f;
    /// A report never makes a loop longer than this (tabs or room dots).
    static constexpr int MAX_MARKS = 64;
    static constexpr engine::Vec2 START_ANCHOR{76.0f, 96.0f};

    static constexpr engine::Color PLATE{0.945f, 0.93f, 0.905f, 0.9f};
    static constexpr engine::Color INK{0.26f, 0.22f, 0.3f, 1.0f};
    static constexpr engine::Color DIM{0.4f, 0.36f, 0.42f, 0.62f};
    static constexpr engine::Color GOLD{0.88f, 0.68f, 0.1f, 1.0f};
    static constexpr engine::Color RUST{0.8f, 0.22f, 0.2f, 1.0f};

    /// The nine reported values.
    struct Report {
        int page = 0;
        int total = 0;
        std::string weapon;
        int weapon_count = 1;
        float aero_fuel = 1.0f;
        int phase = 0;
        float boss_reveal = 0.0f;
        int cur_room = 0;
        int room_count = 0;
        bool operator==(const Report&) const = default;
    };

    /// Draws one report at an anchor; the layer keeps it current.
    /// The shapes change only with the report, so they are built once per change and replayed as
    /// one batch of triangles; only the aerosol's fuel bar is drawn live.
    class Drawing : public engine::PlacedNode {
    public:
        Drawing();
        ~Drawing() override;
        Report report;
        engine::Vec2 anchor = START_ANCHOR;
        void draw(engine::Canvas& canvas) override;
        /// Draws the whole HUD as plain shapes into `canvas` (what the cache holds, plus the fuel bar).
        void paint(engine::Canvas& canvas) const;

    private:
        void paint_fixed(engine::Canvas& canvas) const;
        void paint_fuel(engine::Canvas& canvas) const;
        std::unique_ptr<engine::Canvas> _cache;
        Report _cached_report;
        engine::Vec2 _cached_anchor;
        float _cached_scale = 0.0f;
    };

    HudGlyph();

    /// Moves the HUD's origin (the weapon badge's left edge on the badge line).
    void set_hud_position(engine::Vec2 p);
    /// Stores the values and redraws: page 1..15 (0: none), total tabs (0: none), the weapon id
    /// (empty: none), the weapons owned, aerosol fuel 0..1, the phase code 0..3, the boss's
    /// reveal 0..1, the current room from 0 and the number of rooms.
    void report(int page, int total, std::string_view weapon, int weapon_count, float aero_fuel, int phase,
                float boss_reveal, int cur_room, int room_count);

    const Report& last_report() const { return _drawing->report; }
    engine::Vec2 anchor() const { return _drawing->anchor; }
    const Drawing* drawing() const { return _drawing; }

    /// The step between tab centres for `total` tabs: 15, narrowed so the row fits 220 px.
    static float tab_step(int total);

private:
    Drawing* _drawing = nullptr;
};

} // namespace game
