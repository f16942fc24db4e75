/*
 * Plays the ending as a queue of timed steps on a child StageTimeline. start() queues show,
 * reveal, hold and hide for the pages, and the steps drive the StorybookPanel. The timeline's
 * finish, the skip button and a key press all lead to _end(), where _playing and _done decide
 * whether the call counts. The instance plays once: nothing resets _done.
 */
#include "src/visual/ending_cg.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "src/main/game_trace.h"
#include "src/visual/skip_button.h"
#include "src/visual/stage_timeline.h"

namespace game {

namespace {

StoryPage page(const char* art, const char* text) {
    return StoryPage{art, engine::Rect{}, std::string(EndingCG::DEFAULT_FIT), text};
}

} // namespace

EndingCG::EndingCG() : engine::ScreenLayer(LAYER, "EndingCG") {
    set_pause_rule(engine::PauseRule::Always);
}

EndingCG::~EndingCG() = default;

SkipButton* EndingCG::skip_button() const { return _skip.get(); }

const std::vector<StoryPage>& EndingCG::pages() {
    static const std::vector<StoryPage> PANELS = {
        page("assets/story/intro_finale_blank.jpg",
             "跑过最后一页，她来到了绘本的封面前。封面正中空着一块白，形状像个女孩，手里握着三只颜料瓶。"),
        page("assets/story/intro_p2_touch.jpg",
             "Roduv 伸手碰了碰那道轮廓，颜色从指尖流进线条里。她自己，就是封面上缺了的那幅画。"),
        page("assets/story/intro2_p2_faded.jpg",
             "红、黄、蓝一页页流回了书里，褪色的画重新亮了起来。原来绘本丢的那一页，正是这个女孩。"),
        page("assets/story/intro2_p1_tree_reading.jpg",
             "又是那个午后，树荫下的书页被风轻轻翻动。Roduv 靠着树干读着绘本，封面上的女孩冲她笑了笑。"),
    };
    return PANELS;
}

int EndingCG::char_count(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are passed over, so a three-byte Chinese
    // character adds 1.
    int n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n; // every byte that starts a code point
    return n;
}

double EndingCG::hold_for(std::string_view caption) {
    // A caption of 50 characters holds for 4.25 s; below 40 the minimum applies, and above 80 the
    // maximum.
    return std::clamp(static_cast<double>(char_count(caption)) * HOLD_PER_CHAR, HOLD_MIN, HOLD_MAX);
}

bool EndingCG::is_skip_press(const engine::InputEvent& event) {
    using K = engine::InputEventKind;
    // Keys (not their repeats) and injected actions; a pad's buttons and the mouse never skip here.
    if (event.kind != K::KEY && event.kind != K::ACTION) return false;
    if (!event.pressed || event.echo) return false;
    return event.is_action_pressed("ui_accept") || event.is_action_pressed("ui_cancel");
}

void EndingCG::on_enter() {
    ScreenLayer::on_enter();
    _build();
}

void EndingCG::_build() {
    layer = LAYER;
    // Both on_enter() and start() come through here, so each child is made only while its handle
    // is empty.
    if (!_panel.get()) {
        auto panel = std::make_unique<StorybookPanel>();
        StorybookPanel* p = add_child(std::move(panel));
        p->set_reveal(0.0f);
        _panel = p;
    }
    if (!_skip.get()) {
        SkipButton* b = add_child(std::make_unique<SkipButton>());
        b->pressed.connect(this, [this] { _end(true); });
        _skip = b;
    }
}

void EndingCG::start() {
    // A second call would queue the pages again on another timeline.
    if (_playing || _done) return;
    _build();
    _playing = true;
    auto made = std::make_unique<StageTimeline>();
    StageTimeline* tl = add_child(std::move(made));
    _timeline = tl;
    const auto& list = pages();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        // The steps run after this loop has ended, so i is captured by value.
        tl->call("page", [this, i] { _show_page(i); });
        // The outer lambda returns the function that ticks, which carries its own elapsed time t
        // from 0.
        tl->then("reveal", [this]() -> StageTimeline::Tick {
            return [this, t = 0.0](double dt) mutable {
                t += dt;
                if (StorybookPanel* p = _panel.get()) p->set_reveal(static_cast<float>(std::min(1.0, t / FADE_IN)));
                // The small tolerance keeps rounding in the summed dt from costing an extra tick.
                return t >= FADE_IN - 1e-9;
            };
        });
        tl->wait(hold_for(list[static_cast<size_t>(i)].text));
        // The last page gets no hide step, so it is still on show when the timeline finishes.
        if (i + 1 < static_cast<int>(list.size())) {
            tl->then("hide", [this]() -> StageTimeline::Tick {
                if (StorybookPanel* p = _panel.get()) p->set_reveal(1.0f);
                return [this, t = 0.0](double dt) mutable {
                    t += dt;
                    if (StorybookPanel* p = _panel.get())
                        p->set_reveal(static_cast<float>(std::max(0.0, 1.0 - t / FADE_OUT)));
                    return t >= FADE_OUT - 1e-9;
                };
            });
        }
    }
    tl->on_finish = [this] { _end(false); };
    tl->start();
}

void EndingCG::_show_page(int i) {
    _page = i;
    const StoryPage& p = pages()[static_cast<size_t>(i)];
    if (StorybookPanel* panel = _panel.get()) {
        // The new art goes in with the reveal at 0, so it does not flash up before its reveal
        // step.
        panel->set_page(p, DEFAULT_FIT);
        panel->set_reveal(0.0f);
    }
    // The trace counts pages from 1, while _page counts from 0.
    GameTrace::event("ending", {{"page", std::to_string(i + 1)}});
}

void EndingCG::on_input(const engine::InputEvent& event) {
    if (!_playing || _done || !is_skip_press(event)) return;
    if (tree()) tree()->consume_input(); // the press that skips opens nothing beneath
    _end(true);
}

void EndingCG::_end(bool by_skip) {
    if (_done) return;
    if (by_skip && !_playing) return; // the button before the start, or after the end, does nothing
    // The flags are set before anything is emitted, so a listener that leads back into _end()
    // returns at once.
    _done = true;
    _playing = false;
    _skipped = by_skip;
    // A skip leaves the page where its reveal stood: the timeline goes, and its steps with it.
    if (by_skip)
        if (StageTimeline* tl = _timeline.get()) {
            // Dropping the callback keeps the skipped timeline from reporting a normal finish. Its
            // removal is deferred, so updating is switched off too, or a pending step could still
            // move the reveal.
            tl->on_finish = {};
            tl->free_later();
            tl->set_updating(false);
        }
    if (SkipButton* b = _skip.get()) b->visible = false;
    GameTrace::event("ending", {{"finished", "1"}, {"skip", by_skip ? "1" : "0"}});
    // Emitted last, so listeners find done() and skipped() already final.
    finished.emit();
}

} // namespace game
