#pragma once
// The sandbox's storybook player (`paintbook --scene sandbox --story ID|all`): plays the
// prologue's pages ("intro"), a chapter's opening ("o1".."o5"), boss scene ("c1".."c5") or victory
// scene ("v1".."v5"), or all of them in the run's order, in the sandbox room as the game scene
// would: the heroine held, fresh presses and taps handed to a playing cutscene, a closed page as
// the boss scene's backdrop, the room's real floor. `--story-skip T` presses Esc T s into each
// scene. With `--trace` each scene's start and end is a "story" line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"

namespace game {

class Player;

class SandboxStory : public engine::PlacedNode {
public:
    /// The pause between two scenes, s.
    static constexpr double GAP = 0.6;
    static constexpr double VICTORY_GRACE = 0.8;
    static constexpr int BACKDROP_LAYER = 50;

    enum class Kind { PROLOGUE, OPENING, BOSS, VICTORY };
    struct Item {
        std::string id;
        Kind kind = Kind::BOSS;
        int chapter = 1;
    };
    /// The scenes an id names: one, or every one for "all"; none for an unknown id.
    static std::vector<Item> items_for(std::string_view id);

    SandboxStory(engine::Handle<Player> heroine, std::vector<Item> items, std::optional<double> skip_after,
                 engine::Vec2 room_size);

    /// Ends the program once every scene has ended.
    bool quit_when_done = false;
    /// True once every scene has ended.
    bool is_done() const { return _done; }
    /// The scene playing now (null between scenes).
    engine::Node* playing() const { return _scene.get(); }

    void update(double dt) override;
    /// While a cutscene plays, hands it fresh presses and taps and lets nothing else have them.
    void on_unhandled_input(const engine::InputEvent& event) override;

private:
    void _begin(const Item& item);
    void _end(std::optional<engine::Vec2> at);
    void _hold_heroine(bool held);
    /// The room's enemies stand aside, unseen and still, while a scene plays (as the game's rooms
    /// are clear or asleep then), and come back as they were.
    void _hold_enemies(bool held);

    engine::Handle<Player> _heroine;
    std::vector<Item> _items;
    std::optional<double> _skip_after;
    engine::Vec2 _room_size;
    size_t _next = 0;
    double _gap = 0.0;
    double _t = 0.0;
    bool _pressed = false;
    bool _playing = false;
    bool _done = false;
    std::size_t _nodes_at_start = 0;
    std::size_t _own_at_start = 0;
    std::size_t _hero_at_start = 0;
    engine::Handle<engine::Node> _scene;
    engine::Handle<engine::Node> _backdrop;
    struct Held {
        engine::Handle<engine::Node> node;
        bool visible, updating, fixed;
    };
    std::vector<Held> _held;
};

/// Adds the storybook player to the sandbox when the command line asks for it; an unknown id
/// costs one line.
void add_sandbox_story(engine::Node& sandbox, engine::Handle<Player> heroine, engine::Vec2 room_size);

} // namespace game
