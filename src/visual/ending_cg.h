#pragma once
// The ending: four storybook pages after the escape run is won. The heroine reaches the book's
// cover, becomes the empty picture on it, the book's colours come back, and the last page
// returns to the afternoon the story began on. Each page is revealed, held for a time that grows
// with its caption, and hidden before the next; the last one stays. A fresh press of
// "ui_accept" or "ui_cancel" (keys and injected actions, seen before the interface; never a pad
// button or a stray click) or the skip button ends it at once, and the page stays where it
// stood. `finished` is emitted exactly once. A screen layer above the cutscene pages, running
// whether or not the game is paused.
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/render/screen_layer.h"
#include "src/visual/storybook_panel.h"

namespace engine {
struct InputEvent;
}

namespace game {

class SkipButton;
class StageTimeline;

class EndingCG : public engine::ScreenLayer {
public:
    static constexpr int LAYER = 70;
    static constexpr double FADE_IN = 0.55;
    static constexpr double FADE_OUT = 0.45;
    static constexpr double HOLD_PER_CHAR = 0.085;
    static constexpr double HOLD_MIN = 3.4;
    static constexpr double HOLD_MAX = 6.8;
    /// The ending reads a page without a fit of its own this way.
    static constexpr const char* DEFAULT_FIT = "cover";

    /// Emitted once: after the last page's hold, or at the first skip.
    engine::Signal<> finished;

    EndingCG();
    ~EndingCG() override;

    /// The four pages, in order.
    static const std::vector<StoryPage>& pages();
    /// Characters of a UTF-8 text (code points, not bytes).
    static int char_count(std::string_view text);
    /// How long a page with this caption is held: 0.085 s a character, within 3.4..6.8 s.
    static double hold_for(std::string_view caption);
    /// Whether an event skips: a fresh press of "ui_accept" or "ui_cancel" from a key or an action.
    static bool is_skip_press(const engine::InputEvent& event);

    /// Marks it playing and runs the pages (builds first when needed).
    void start();

    bool playing() const { return _playing; }
    bool done() const { return _done; }
    /// True when the end came by a skip.
    bool skipped() const { return _skipped; }
    /// The page shown now, 0..3 (-1 before the first).
    int page_index() const { return _page; }
    StorybookPanel* panel() const { return _panel.get(); }
    SkipButton* skip_button() const;

    void on_enter() override;
    void on_input(const engine::InputEvent& event) override;

private:
    void _build();
    void _show_page(int i);
    void _end(bool by_skip);

    engine::Handle<StorybookPanel> _panel;
    engine::Handle<SkipButton> _skip;
    engine::Handle<StageTimeline> _timeline;
    int _page = -1;
    bool _playing = false;
    bool _done = false;
    bool _skipped = false;
};

} // namespace game
