/*
 * Plays a looping show of stage beats (gestures, emotes, a storybook page with dialogue, chapter
 * numerals) with the heroine and three puppets. Entering the tree builds the cast and the screen
 * layers once and starts the first beat. Input moves an index through the beat list, by one or to
 * the next group, and each move restarts playback. The per-frame update runs the timed parts of
 * the current beat and replays it when its time is up. The heroine and the built nodes are held by
 * handles, which are checked before use because their nodes may be gone.
 */
#include "src/main/sandbox_stage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/render/screen_layer.h"
#include "engine/resource/resources.h"
#include "engine/text/font.h"
#include "engine/text/text_style.h"
#include "engine/ui/gui.h"
#include "src/player/player.h"
#include "src/visual/chapter_intro.h"
#include "src/visual/skip_button.h"
#include "src/visual/speech_bubble.h"
#include "src/visual/stage_action.h"
#include "src/visual/stage_actor.h"
#include "src/visual/storybook_panel.h"

namespace game {

using engine::InputEvent;
using engine::InputEventKind;
using engine::Vec2;

namespace {

constexpr const char* PAGE_ART = "assets/story/c1_p1_footprints.jpg";
constexpr const char* PAGE_FALLBACK = "assets/enemies/card_guard.png";
constexpr const char* CAPTION = "纸页上留着一串小小的脚印，\n一直通到画框外面。";

// One puppet of the show. The offset is added to the heroine's position when the stage is built:
// with her at (576, 324) the card guard stands at (376, 334).
struct Cast {
    const char* art;
    float h;
    bool faces_left;
    Vec2 beside; // from the heroine
};
constexpr Cast CAST[] = {
    {"assets/enemies/card_guard.png", 88.0f, true, {-200.0f, 10.0f}},
    {"assets/enemies/card_painter.png", 80.0f, false, {140.0f, -6.0f}},
    {"assets/enemies/chess_pawn.png", 72.0f, false, {250.0f, 12.0f}},
};

// Whatever is not one of the three named groups gets the last label; among the beats that is only
// "numeral".
const char* group_name(const std::string& g) {
    if (g == "act") return "动作";
    if (g == "emote") return "表情";
    if (g == "page") return "绘本页";
    return "章节数字";
}

/// The stage's own card: which beat plays and how to move on.
class StageCard : public engine::Drawable {
public:
    // The stage owns this card through a layer, so the plain pointer stays valid as long as the
    // card exists; the beat is read afresh at each draw.
    explicit StageCard(const SandboxStage* stage) : engine::Drawable("StageCard"), _stage(stage) {}
    void draw(engine::Canvas& canvas) override {
        const auto font = engine::Font::default_font();
        if (!font) return;
        const SandboxStage::Beat& b = _stage->beat();
        char head[160];
        // The index counts from 0 and the card from 1, so the page beat at index 18 reads 19 / 24.
        std::snprintf(head, sizeof head, "舞台 %zu / %zu　%s　%s", _stage->beat_index() + 1,
                      SandboxStage::beats().size(), group_name(b.group), b.what.c_str());
        engine::TextStyle st;
        st.size = 15.0f;
        st.color = StageActor::INK;
        canvas.rect(engine::Rect::from_xywh(6.0f, 668.0f, 640.0f, 46.0f), {0.97f, 0.95f, 0.91f, 0.88f});
        canvas.text(*font, {12.0f, 672.0f}, head, st);
        canvas.text(*font, {12.0f, 692.0f}, "任意键、点击、轻触或手柄 A：下一拍　跳过按钮、Esc 或手柄 B：下一组", st);
    }

private:
    const SandboxStage* _stage;
};

} // namespace

// The order is what the show plays, and a group's beats must stay next to each other because
// skip_group walks on until the group name changes. There are 11 acts, 7 emotes, 1 page and 5
// numerals, 24 in all.
std::vector<SandboxStage::Beat> SandboxStage::beats() {
    std::vector<Beat> out;
    // The tumble comes just before the getup, so the getup rises from lying.
    for (const char* a : {StageAction::ACT_HOP, StageAction::ACT_NOD, StageAction::ACT_SHAKE, StageAction::ACT_RECOIL,
                          StageAction::ACT_WAVE, StageAction::ACT_POINT, StageAction::ACT_BOW, StageAction::ACT_SHRUG,
                          StageAction::ACT_FALL, StageAction::ACT_TUMBLE, StageAction::ACT_GETUP})
        out.push_back({"act", a, 0});
    for (const char* e : {StageAction::EM_ASK, StageAction::EM_BANG, StageAction::EM_DOTS, StageAction::EM_NOTE,
                          StageAction::EM_HEART, StageAction::EM_ANGRY, StageAction::EM_SLEEP})
        out.push_back({"emote", e, 0});
    out.push_back({"page", "绘本页、对白与跳过", 0});
    for (int c = 1; c <= 5; ++c)
        out.push_back({"numeral", std::to_string(c), c});
    return out;
}

SandboxStage::SandboxStage(engine::Handle<Player> heroine)
    : engine::PlacedNode("SandboxStage"), _heroine(heroine) {}

SandboxStage::~SandboxStage() = default;

void SandboxStage::on_enter() {
    // Entering the tree a second time must not build a second cast, nor does it restart the beat.
    if (_built) return;
    _built = true;
    _build();
    // Playing comes after building, since the first beat already needs the puppets.
    _play();
}

void SandboxStage::_build() {
    Player* hero = _heroine.get();
    // Without a heroine the cast gathers around the centre of the 1152 by 648 room.
    const Vec2 at = hero ? hero->global_position() : Vec2{576.0f, 324.0f};
    // She stands for the show: her own step would throw paint at every click. The room's enemies
    // leave the stage to the puppets (they would chase her and crowd the cast).
    if (hero) hero->set_fixed_updating(false);
    for (engine::Node* e : tree()->group_members("enemy"))
        e->free_later();
    for (const Cast& c : CAST) {
        auto p = std::make_unique<StageActor>("Puppet");
        p->set_art(c.art, c.h);
        p->art_faces_left = c.faces_left;
        p->position = at + c.beside;
        // The facing takes the sign opposite to the offset: the guard at -200 gets 1, the two on
        // the other side get -1.
        p->face = c.beside.x < 0.0f ? 1.0f : -1.0f;
        p->print_gap = 0.0f;
        _puppets.emplace_back(add_child(std::move(p)));
    }

    auto page = std::make_unique<engine::ScreenLayer>(55, "StageTheatre");
    // Hidden until the page beat shows it.
    page->visible = false;
    engine::ScreenLayer* pl = add_child(std::move(page));
    _page_layer = pl;
    _panel = pl->add_child(std::make_unique<StorybookPanel>());
    SkipButton* skip = pl->add_child(std::make_unique<SkipButton>());
    // The button does the same as Escape and gamepad B.
    skip->pressed.connect(this, [this] { skip_group(); });
    _skip = skip;

    _numeral_layer = add_child(std::make_unique<engine::ScreenLayer>(60, "StageNumeral"));
    auto card = std::make_unique<engine::ScreenLayer>(61, "StageCard");
    engine::ScreenLayer* cl = add_child(std::move(card));
    cl->add_child(std::make_unique<StageCard>(this));
}

void SandboxStage::advance() {
    // The modulo closes the loop: from the last beat, 23, the next is 0.
    _index = (_index + 1) % _beats.size();
    _play();
}

void SandboxStage::skip_group() {
    // The name is copied, because beat() refers to another entry as soon as the index moves.
    const std::string group = beat().group;
    while (beat().group == group) {
        _index = (_index + 1) % _beats.size();
        // Stops at the start of the list even if the first group had the same name as the last.
        // From index 1 (nod) the walk ends at 11, the first emote; from 20, the second numeral, it
        // ends at 0.
        if (_index == 0) break;
    }
    _play();
}

// Emptying the bubble list matters beyond the clean-up: _play takes an empty list as the sign that
// the page has to be set up again.
void SandboxStage::_clear_page() {
    if (engine::ScreenLayer* l = _page_layer.get()) l->visible = false;
    if (StorybookPanel* p = _panel.get()) p->set_reveal(0.0f);
    for (auto& b : _bubbles)
        if (SpeechBubble* sb = b.get()) sb->free_later();
    _bubbles.clear();
}

// Starts the current beat from its beginning, both when the index has moved and when update
// repeats the same beat. Old actions are cleared first so that they do not run on into the new
// beat.
void SandboxStage::_play() {
    _since = 0.0;
    const Beat& b = beat();
    // A repeated page beat keeps its panel, bubbles and page clock, so the page does not fade in
    // again each round.
    if (b.group != "page") _clear_page();
    Player* hero = _heroine.get();
    std::vector<Actor*> actors;
    for (auto& h : _puppets)
        if (StageActor* p = h.get()) actors.push_back(p);
    for (Actor* a : actors)
        a->clear_action();
    if (hero) hero->clear_action();

    if (b.group == "act") {
        // The getup beat first lays everyone down with a quick 0.3 s tumble; update starts the
        // getup itself at 0.7 s.
        const std::string kind = b.what == StageAction::ACT_GETUP ? StageAction::ACT_TUMBLE : b.what;
        const float dur = b.what == StageAction::ACT_GETUP ? 0.3f : ACT_DUR;
        // Neighbours act in opposite directions: puppets 0 and 2 get 1, puppet 1 gets -1.
        for (size_t i = 0; i < actors.size(); ++i)
            actors[i]->act(kind, dur, i % 2 == 0 ? 1.0f : -1.0f);
        if (hero) hero->act(kind, dur, 1.0f);
    } else if (b.group == "emote") {
        for (Actor* a : actors)
            a->emote(b.what, 1.4f);
        if (hero) hero->emote(b.what, 1.4f);
    } else if (b.group == "page") {
        // Only the first round of a page beat sets up the page and its lines; later rounds just
        // repeat the nod below.
        if (_bubbles.empty()) {
            engine::ScreenLayer* l = _page_layer.get();
            if (l) l->visible = true;
            if (StorybookPanel* p = _panel.get()) {
                StoryPage page;
                // The card guard's picture stands in when the page art is not among the resources.
                page.art = engine::Resources::global().exists(PAGE_ART) ? PAGE_ART : PAGE_FALLBACK;
                page.text = CAPTION;
                p->set_page(page);
                p->set_reveal(0.0f);
            }
            _page_t = 0.0;
            // Adds one bubble anchored to a speaker and remembers its handle for the fade-in and
            // the later removal; a missing speaker simply has no line.
            auto say = [this](engine::PlacedNode* who, const char* line, float lift) {
                if (!who) return;
                auto bubble = std::make_unique<SpeechBubble>();
                bubble->anchor = who;
                bubble->lift = lift;
                bubble->say(line);
                _bubbles.emplace_back(add_child(std::move(bubble)));
            };
            // Puppet 0 is the card guard, the first entry of CAST.
            say(_puppets.empty() ? nullptr : _puppets[0].get(), "站住！谁允许你在这本书里乱画的？", 106.0f);
            say(hero, "我只是想把颜色找回来。", 126.0f);
        }
        if (!actors.empty()) actors[0]->act(StageAction::ACT_NOD, 0.6f, 1.0f);
    } else if (b.group == "numeral") {
        if (engine::ScreenLayer* l = _numeral_layer.get()) {
            auto intro = std::make_unique<ChapterIntro>();
            intro->chapter = b.chapter;
            intro->tint = ChapterIntro::tint_for(b.chapter);
            l->add_child(std::move(intro));
        }
    }
}

void SandboxStage::update(double dt) {
    const double before = _since;
    // A negative, infinite or NaN step adds nothing, so the beat clock cannot run backwards or get
    // stuck on NaN.
    _since += std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    const Beat& b = beat();
    // Comparing the clock before and after the step fires the getup once per round, in the frame
    // that crosses 0.7 s: going from 0.69 to 0.706 triggers it, and the next frame does not.
    if (b.group == "act" && b.what == StageAction::ACT_GETUP && before < 0.7 && _since >= 0.7) {
        for (auto& h : _puppets)
            if (StageActor* p = h.get()) p->act(StageAction::ACT_GETUP, ACT_DUR);
        if (Player* hero = _heroine.get()) hero->act(StageAction::ACT_GETUP, ACT_DUR);
    }
    if (b.group == "page") {
        _page_t += dt;
        // The page is fully shown after 0.7 s, while the bubbles start at 0.5 s and finish at 0.8
        // s. At 0.65 s the bubbles stand at about 0.5.
        const float r = static_cast<float>(std::clamp(_page_t / 0.7, 0.0, 1.0));
        if (StorybookPanel* p = _panel.get()) p->set_reveal(r);
        const float br = static_cast<float>(std::clamp((_page_t - 0.5) / 0.3, 0.0, 1.0));
        for (auto& h : _bubbles)
            if (SpeechBubble* sb = h.get()) sb->set_reveal(br);
    }
    if (_since >= BEAT_TIME) _play(); // the beat plays again until the next is asked for
}

void SandboxStage::on_input(const InputEvent& e) {
    engine::SceneTree* t = tree();
    if (!t) return;
    bool take = false;
    switch (e.kind) {
    case InputEventKind::KEY:
        // Ignoring echoes makes a held key count once; releases pass on unconsumed.
        if (!e.pressed || e.echo) return;
        take = true;
        // Each key other than Escape moves on, function keys included.
        if (e.key == engine::Key::ESCAPE)
            skip_group();
        else
            advance();
        break;
    case InputEventKind::MOUSE_BUTTON:
        if (!e.pressed) return;
        // A click on the skip button is the button's own.
        if (!t->service<engine::Gui>().widgets_at(e.position).empty()) return;
        take = true;
        advance();
        break;
    case InputEventKind::TOUCH:
    case InputEventKind::DRAG:
        // Touches never reach the touch controls while the show runs; one made from the mouse
        // follows the click that already counted.
        take = true;
        if (e.kind == InputEventKind::TOUCH && e.pressed && !e.emulated) advance();
        break;
    case InputEventKind::GAMEPAD_BUTTON:
        if (!e.pressed) return;
        if (e.gamepad_button == engine::GamepadButton::A) {
            take = true;
            advance();
        } else if (e.gamepad_button == engine::GamepadButton::B) {
            take = true;
            skip_group();
        }
        // Buttons other than A and B leave take false and pass on to other handlers.
        break;
    default:
        return;
    }
    if (take) t->consume_input();
}

} // namespace game
