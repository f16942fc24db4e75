/*
 * Drives a relic overlay with made-up input and checks which card gets picked, when the tree is
 * paused, and what the title and the dimmed area show. The fixture's tree holds the overlay and a
 * probe node; the overlay's picked signal fills a list and notes the pause state, while the probe
 * notes actions that leak through to the game. Which relics are owned is static state in RunState,
 * so a test shapes that first, then opens the overlay, runs a frame so the cards have places, and
 * only then points at them. The card test at the end needs no tree and builds its cards directly.
 */
#include "src/ui/relic_choice.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "engine/ui/gui.h"
#include "src/app/default_actions.h"
#include "src/game/run_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;
using engine::Key;
using engine::Vec2;

// Stands in for the heroine: a node that stops while paused and notes every action it reads.
struct ActionProbe : engine::Node {
    std::vector<std::string> seen;
    ActionProbe() : engine::Node("probe") { set_fixed_updating(true); }
    void fixed_update(double) override {
        engine::Input& in = tree()->service<engine::Input>();
        // Both the press edge and the held state count, so a key that is still down when the tree
        // runs again is noticed even if its edge fell in a paused frame.
        for (const char* a : {"color_1", "color_2", "color_3", "throw", "dash"})
            if (in.was_pressed(a) || in.is_held(a)) seen.push_back(a);
    }
};

// Owns every relic but `left`, so the offer is known whatever the seed.
void own_all_but(const std::vector<std::string>& left) {
    // Grants pile up in static state, so each call starts from nothing owned; otherwise a kind
    // named in `left` could still be owned from an earlier case.
    RunState::reset();
    for (std::string_view kind : RunState::KINDS)
        if (std::find(left.begin(), left.end(), kind) == left.end()) RunState::grant(kind);
}

class RelicChoiceTest : public testing::Test {
protected:
    void SetUp() override {
        load_default_actions(tree.service<engine::Input>().action_map());
        tree.service<engine::Gui>();
        probe = tree.root()->add_child(std::make_unique<ActionProbe>());
        overlay = tree.root()->add_child(std::make_unique<RelicChoice>());
        // The pause state is read inside the handler, which lets the tests prove that the tree was
        // already running when the signal fired and not merely some time later.
        overlay->picked.connect(nullptr, [this](std::string kind) {
            picks.push_back(kind);
            paused_at_pick = tree.is_paused();
        });
    }
    // RunState outlives the fixture, so relics granted here would otherwise carry over into the
    // next test.
    void TearDown() override { RunState::reset(); }

public:
    // Gives each event a frame of its own, so a press and its release are never folded into the
    // same frame.
    void send(InputEvent e) {
        tree.service<engine::Input>().feed_event(std::move(e));
        tree.advance(1.0 / 60.0);
    }
    // Good only after a frame has run since opening, because the cards get their places in that
    // frame. The result can be fed straight into a pointer event.
    Vec2 centre_of(int card) const {
        const RelicCard* c = overlay->card(card);
        return c->global_transform().xform(c->local_rect().center());
    }

    engine::SceneTree tree;
    ActionProbe* probe = nullptr;
    RelicChoice* overlay = nullptr;
    std::vector<std::string> picks;
    // Starts true, so a check for false can pass only after the handler has run and stored a
    // value.
    bool paused_at_pick = true;
};

// Each case may send input while the overlay is closed, then opens it, runs one frame and sends
// the input under test. One tree serves all the cases, so each must leave the overlay closed and
// the inputs released.
TEST_F(RelicChoiceTest, PicksByFreshPressOnly) {
    struct Case {
        const char* what;
        std::function<void(RelicChoiceTest&)> before_open; // input given before the overlay opens
        std::function<void(RelicChoiceTest&)> while_open;
        int picked; // card index, -1 for none
        // Compared only in cases that pick nothing; -1 means no card is highlighted.
        int highlight;
    };
    auto key = [](Key k, bool down, bool echo = false) { return InputEvent::make_key(k, down, echo); };
    auto pad = [](GamepadButton b, bool down) { return InputEvent::make_gamepad_button(b, down); };
    auto stick = [](float x) { return InputEvent::make_gamepad_axis(GamepadAxis::LEFT_X, x); };
    const std::vector<Case> cases = {
        {"key 1", nullptr, [&](RelicChoiceTest& t) { t.send(key(Key::NUM_1, true)); }, 0, -1},
        {"key 3", nullptr, [&](RelicChoiceTest& t) { t.send(key(Key::NUM_3, true)); }, 2, -1},
        {"a repeat", nullptr, [&](RelicChoiceTest& t) { t.send(key(Key::NUM_2, true, true)); }, -1, -1},
        {"a key held from before", [&](RelicChoiceTest& t) { t.send(key(Key::NUM_2, true)); },
         [&](RelicChoiceTest& t) {
             // The real press came before opening, so the overlay sees only repeats, and those
             // must not pick.
             t.send(key(Key::NUM_2, true, true));
             t.send(key(Key::NUM_2, true, true));
         },
         -1, -1},
        {"a key held from before, then pressed anew",
         [&](RelicChoiceTest& t) { t.send(key(Key::NUM_2, true)); },
         [&](RelicChoiceTest& t) {
             // The release ends the old hold, so the press after it is fresh and picks index 1.
             t.send(key(Key::NUM_2, true, true));
             t.send(key(Key::NUM_2, false));
             t.send(key(Key::NUM_2, true));
         },
         1, -1},
        {"a click", nullptr,
         [&](RelicChoiceTest& t) {
             const Vec2 p = t.centre_of(1);
             t.send(InputEvent::make_mouse_motion(p, {}));
             t.send(InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, p));
             t.send(InputEvent::make_mouse_button(engine::MouseButton::LEFT, false, p));
         },
         1, -1},
        {"a click off the cards", nullptr,
         [&](RelicChoiceTest& t) {
             t.send(InputEvent::make_mouse_button(engine::MouseButton::LEFT, true, {30, 30}));
             t.send(InputEvent::make_mouse_button(engine::MouseButton::LEFT, false, {30, 30}));
         },
         -1, -1},
        {"a tap", nullptr,
         [&](RelicChoiceTest& t) {
             const Vec2 p = t.centre_of(2);
             t.send(InputEvent::make_touch(0, true, p));
             t.send(InputEvent::make_touch(0, false, p));
         },
         2, -1},
        {"pad A alone shows the highlight", nullptr,
         [&](RelicChoiceTest& t) { t.send(pad(GamepadButton::A, true)); }, -1, 0},
        {"d-pad then A", nullptr,
         [&](RelicChoiceTest& t) {
             // The first press only shows the highlight, at index 0. The next three go to 1, to 2
             // and then stay at 2, since the end does not wrap; left goes back to 1.
             for (GamepadButton b :
                  {GamepadButton::DPAD_RIGHT, GamepadButton::DPAD_RIGHT, GamepadButton::DPAD_RIGHT,
                   GamepadButton::DPAD_RIGHT, GamepadButton::DPAD_LEFT}) {
                 t.send(pad(b, true));
                 t.send(pad(b, false));
             }
             t.send(pad(GamepadButton::A, true));
         },
         1, 1},
        {"a stick lean moves once", nullptr,
         [&](RelicChoiceTest& t) {
             // A lean counts again only after the stick has come back: 0.8 shows index 0, 0.9 adds
             // nothing, 0.1 ends the lean, and 0.7 moves on to index 1, which A takes.
             t.send(stick(0.8f)); // shows card 1
             t.send(stick(0.9f)); // still the same lean
             t.send(stick(0.1f));
             t.send(stick(0.7f)); // card 2
             t.send(pad(GamepadButton::A, true));
         },
         1, 1},
        {"pad A held from before", [&](RelicChoiceTest& t) { t.send(pad(GamepadButton::A, true)); },
         [&](RelicChoiceTest& t) { t.send(stick(0.8f)); }, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        own_all_but({"drip", "dilute", "fuse"});
        // A case without a pick is closed by choosing card 0, which adds an entry of its own to
        // the list.
        picks.clear();
        // Most cases leave this empty, and calling an empty std::function throws.
        if (c.before_open) c.before_open(*this);
        ASSERT_TRUE(overlay->open(3));
        tree.advance(1.0 / 60.0); // lays the cards out
        // Input sent before opening ran with the tree unpaused, so the probe may already have
        // noted it; only what comes later matters.
        probe->seen.clear();
        c.while_open(*this);
        // Lifts whatever a case may have left down. The input service is shared, so a key still
        // held would turn the next case into one with a key held from before.
        auto let_go = [&] {
            for (Key k : {Key::NUM_1, Key::NUM_2, Key::NUM_3})
                send(key(k, false));
            send(pad(GamepadButton::A, false));
            send(stick(0.0f));
        };
        if (c.picked < 0) {
            EXPECT_EQ(overlay->highlight(), c.highlight);
            EXPECT_TRUE(picks.empty());
            EXPECT_TRUE(overlay->is_open());
            EXPECT_TRUE(tree.is_paused());
            // Let go while the overlay is still open, so that a key held from before is up by the
            // time the tree runs and the probe looks again.
            let_go();
            overlay->choose(0); // close for the next case
        } else {
            ASSERT_EQ(picks.size(), 1u);
            EXPECT_EQ(picks[0], overlay->offered()[static_cast<std::size_t>(c.picked)]);
            EXPECT_FALSE(paused_at_pick);
            EXPECT_FALSE(overlay->is_open());
        }
        // The picking press reaches no heroine action, in this frame or the next ones.
        for (int f = 0; f < 3; ++f)
            tree.advance(1.0 / 60.0);
        // In the cases that pick by key or pad, the button is still down during these frames, so
        // this covers the held state as well as the press.
        EXPECT_EQ(probe->seen, std::vector<std::string>{});
        let_go();
    }
}

TEST_F(RelicChoiceTest, OpenDrawsOnceAndNeedsSomethingToOffer) {
    // Without the card pictures the cards fall back to paper and the track glyphs.
    engine::Resources& res = engine::Resources::global();
    const std::string old_root = res.data_root();
    res.set_data_root("/nonexistent-paintbook-data");
    own_all_but({"drip", "dilute"});
    ASSERT_TRUE(overlay->open(0));
    // The root can go back once open returns: the lookups have been made by then, and the cards
    // stay without pictures.
    res.set_data_root(old_root);
    EXPECT_FALSE(overlay->card(0)->has_background());
    EXPECT_FALSE(overlay->card(1)->has_icon());
    // Asking for tier 0 is taken as asking for the highest tier.
    EXPECT_EQ(overlay->requested_tier(), RunState::TIER_MAX);
    EXPECT_EQ(overlay->offered(), (std::vector<std::string>{"dilute", "drip"}));
    EXPECT_TRUE(tree.is_paused());
    // A second open keeps the cards; key 3 with two cards does nothing.
    RunState::reset();
    // With nothing owned any more, a new draw would have the whole catalogue to choose from, so
    // the same pair shows that no draw took place.
    EXPECT_TRUE(overlay->open(1));
    EXPECT_EQ(overlay->offered(), (std::vector<std::string>{"dilute", "drip"}));
    tree.advance(1.0 / 60.0);
    send(InputEvent::make_key(Key::NUM_3, true));
    EXPECT_TRUE(overlay->is_open());
    EXPECT_TRUE(picks.empty());
    // An index past the last card is ignored and leaves the overlay open.
    overlay->choose(5);
    EXPECT_TRUE(overlay->is_open());
    overlay->choose(1);
    EXPECT_EQ(picks, std::vector<std::string>{"drip"});
    overlay->choose(0); // closed: nothing
    EXPECT_EQ(picks.size(), 1u);

    // With every relic owned there is nothing to offer: open reports false and must not leave the
    // tree paused.
    own_all_but({});
    EXPECT_FALSE(overlay->open(2));
    EXPECT_FALSE(overlay->is_open());
    EXPECT_FALSE(tree.is_paused());
}

TEST_F(RelicChoiceTest, DimCoversTheVisibleAreaAtAnyAspect) {
    engine::Viewport& view = tree.service<engine::Viewport>();
    view.set_stretch_expand(true);
    own_all_but({"drip", "dilute", "fuse"});
    // One window wider than 16:9, one narrower and one exactly that, so the view grows sideways,
    // then in height, then not at all.
    for (const engine::Vec2 window :
         {engine::Vec2{2400, 1080}, engine::Vec2{1024, 768}, engine::Vec2{1280, 720}}) {
        SCOPED_TRACE(window.x);
        view.set_window_size(static_cast<int>(window.x), static_cast<int>(window.y));
        ASSERT_TRUE(overlay->open(3));
        tree.advance(1.0 / 60.0);
        EXPECT_EQ(overlay->dim_rect(), view.view_rect());
        // The cards sit in the middle of what is seen.
        const engine::Vec2 mid =
            overlay->card(1)->global_transform().xform(overlay->card(1)->local_rect()).center();
        EXPECT_NEAR(mid.x, view.view_rect().center().x, 1.0f);
        overlay->choose(0);
    }
}

TEST_F(RelicChoiceTest, TitleNamesTheTierAskedFor) {
    // Three of the four basic kinds owned: the draw reaches into tier 2, the title still says basic.
    RunState::reset();
    for (const char* kind : {"drip", "recoil", "trail"})
        RunState::grant(kind);
    ASSERT_TRUE(overlay->open(1));
    EXPECT_EQ(overlay->title_text(), "爱丽丝的画笔　·　本段开放至「基础」");
    int advanced = 0;
    for (const std::string& kind : overlay->offered())
        advanced += RunState::tier_of(kind) == 2;
    // Only one basic relic is left, so an offer of more than one card has to take the rest from a
    // higher tier.
    EXPECT_GT(advanced, 0);
    overlay->choose(0);
    RunState::reset();
    ASSERT_TRUE(overlay->open(3));
    EXPECT_EQ(overlay->title_text(), "爱丽丝的画笔　·　本段开放至「失控」");
}

TEST(RelicCardTest, EveryKindsCardHoldsItsText) {
    for (const RunState::Relic& relic : RunState::CATALOGUE) {
        SCOPED_TRACE(std::string(relic.kind));
        // Both picture arguments are null, so the texts have to be in place without any picture
        // loaded.
        RelicCard card(std::string(relic.kind), 2, nullptr, nullptr);
        EXPECT_EQ(card.name_text(), relic.name);
        EXPECT_EQ(card.desc_text(), relic.desc);
        EXPECT_EQ(card.number_text(), "[2]");
        EXPECT_FALSE(card.focusable);
        EXPECT_FALSE(card.has_icon());
        EXPECT_FALSE(card.has_background());
    }
    RelicCard odd("apron", 1, nullptr, nullptr);
    EXPECT_EQ(odd.name_text(), "公爵夫人的围裙");
    // A kind without an entry shows its own id as the name and gets the colour for no track,
    // instead of failing.
    RelicCard none("zzz", 3, nullptr, nullptr);
    EXPECT_EQ(none.name_text(), "zzz");
    EXPECT_EQ(RelicCard::track_color("zzz"), RelicCard::NO_TRACK);
}

} // namespace
} // namespace game
