#pragma once
// The sandbox's paper stage (`paintbook --scene sandbox --stage`): three puppets beside the
// heroine play every body action and glyph in turn, then a storybook page with a speech bubble
// and the skip button, then the chapter numerals 1 to 5. The room's enemies leave the stage. Any key, a click, a tap or the pad's A
// moves on to the next beat; the skip button, Esc or the pad's B skips to the next group. Here
// alone a pad counts: the real scenes ignore pads.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/placed_node.h"

namespace engine {
class ScreenLayer;
}

namespace game {

class Player;
class SkipButton;
class SpeechBubble;
class StageActor;
class StorybookPanel;

class SandboxStage : public engine::PlacedNode {
public:
    /// How long each beat runs before it plays again, s.
    static constexpr double BEAT_TIME = 1.8;
    static constexpr float ACT_DUR = 0.9f;

    /// One beat of the show: its group ("act", "emote", "page", "numeral") and what it plays.
    struct Beat {
        std::string group;
        std::string what;
        int chapter = 0;
    };

    explicit SandboxStage(engine::Handle<Player> heroine);
    ~SandboxStage() override;

    /// The beats in order.
    static std::vector<Beat> beats();
    /// The beat playing now.
    const Beat& beat() const { return _beats[_index]; }
    size_t beat_index() const { return _index; }
    /// The next beat; after the last, the first.
    void advance();
    /// The first beat of the next group.
    void skip_group();

    void on_enter() override;
    void update(double dt) override;
    void on_input(const engine::InputEvent& event) override;

private:
    void _build();
    void _play();
    void _clear_page();

    engine::Handle<Player> _heroine;
    std::vector<Beat> _beats = beats();
    size_t _index = 0;
    double _since = 0.0;
    double _page_t = 0.0;
    bool _built = false;
    std::vector<engine::Handle<StageActor>> _puppets;
    engine::Handle<engine::ScreenLayer> _page_layer;
    engine::Handle<engine::ScreenLayer> _numeral_layer;
    engine::Handle<StorybookPanel> _panel;
    engine::Handle<SkipButton> _skip;
    std::vector<engine::Handle<SpeechBubble>> _bubbles;
};

} // namespace game
