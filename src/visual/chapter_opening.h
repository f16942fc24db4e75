#pragma once
// The short staged scene that opens every chapter in its first room while the enemies are hidden:
// the heroine walks in from the left door and looks about, the first of the chapter's cast pops
// up on the right with an exclamation, she recoils, three more of the cast follow, and the scene
// clears every pose, frees itself and hands the room back. Skipped by Escape, Space or Enter,
// which it reads without taking them from the rest of the game.
//
// Its timeline runs on while the game is paused; its puppets stop with the pause and its keys go
// unread then.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"

namespace engine {
struct InputEvent;
}

namespace game {

class Player;
class StageActor;
class StageTimeline;

class ChapterOpening : public engine::PlacedNode {
public:
    /// Where the heroine enters, in the first room (whose corner is the world origin).
    static constexpr engine::Vec2 DOOR{60.0f, 324.0f};
    /// Farther than this from the door she is put on it first.
    static constexpr float DOOR_NEAR = 240.0f;
    static constexpr engine::Vec2 LOOK_A{470.0f, 350.0f};
    static constexpr engine::Vec2 LOOK_B{418.0f, 350.0f};
    /// Each puppet starts this far right of its spot and slides onto it.
    static constexpr float STEP = 26.0f;
    static constexpr std::array<engine::Vec2, 4> SPOTS{
        engine::Vec2{1052.0f, 324.0f}, engine::Vec2{940.0f, 220.0f}, engine::Vec2{940.0f, 430.0f},
        engine::Vec2{1010.0f, 324.0f}};
    static constexpr int Z_SCENE = 10;
    /// Her walking frames stop this share of the way into a walk.
    static constexpr float WALK_SETTLE = 0.94f;
    static constexpr double FIRST_REVEAL = 0.5;
    static constexpr double REVEAL = 0.4;
    static constexpr float REVEAL_EASE = 1.4f;

    /// The cast of a chapter: the picture, its height, the act of the later three, the glyph of the
    /// first and the sound of each.
    struct CastRow {
        const char* art;
        float h;
        const char* act; ///< "" for none
        const char* glyph;
        const char* sound;
    };
    static const std::array<CastRow, 5>& cast_rows();
    /// The row of a chapter; chapter 1's for one without a row.
    static const CastRow& row_of(int chapter);

    int chapter = 1;
    engine::Handle<Player> player;
    std::function<void()> on_done;

    ChapterOpening();
    ~ChapterOpening() override;

    /// Begins the timeline; returns at its first wait. Once only.
    void start();
    bool is_started() const { return _started; }
    bool is_skipped() const { return _skipped; }
    bool is_finished() const { return _finished; }
    /// The puppets spawned so far and still listed.
    const std::vector<engine::Handle<StageActor>>& puppets() const { return _puppets; }

    /// True for a press (not a repeat) of Escape, Space, Enter or keypad Enter.
    static bool is_skip_key(const engine::InputEvent& event);
    /// Skip keys set the skipped flag; the press goes on to the rest of the game.
    void on_input(const engine::InputEvent& event) override;

private:
    void _build();
    void _finish();
    void _skip();

    bool _started = false;
    bool _skipped = false;
    bool _finished = false;
    std::vector<engine::Handle<StageActor>> _puppets;
    engine::Handle<StageTimeline> _timeline;
};

} // namespace game
