// The puppet plays of the cutscene player: the three boss demos and the farewell of every victory
// scene, written as step tables on the scene's timeline. Each numbered step is a run of actions;
// the ones that take time hold the play, and a skip lands them all and ends the play after the
// step. Points are fractions of the room; who speaks or moves is the heroine or a puppet by the
// order it was spawned in.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene_tree.h"
#include "src/audio/sfx.h"
#include "src/core/paint_color.h"
#include "src/fx/camera_fx.h"
#include "src/game/boss_cutscene.h"
#include "src/game/boss_cutscene_tables.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/player/player.h"
#include "src/visual/speech_bubble.h"
#include "src/visual/stage_actor.h"
#include "src/visual/stage_timeline.h"

namespace game {

using engine::Vec2;
using Step = StageTimeline::Step;
using Tick = StageTimeline::Tick;

namespace {

// HER lies outside the puppet indices. The other names are positions in spawn order, and several
// share 0 because a scene writes only one play, whose first puppet is 0. Changing the order of the
// spawns changes whom each name means.
constexpr int HER = -1;
constexpr int CAT = 0;
constexpr int QUEEN = 0;
constexpr int PAINTER = 1;
constexpr int BOSS = 0;

bool blank(const std::string& s) {
    // An empty string counts as blank too, which is how a line absent from the table ends up
    // showing nothing.
    return std::all_of(s.begin(), s.end(),
                       [](unsigned char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; });
}

float sign_or(float v, float fallback) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : fallback);
}

} // namespace

/// Writes the plays onto a cutscene's timeline.
class CutscenePlays {
public:
    // The scene's timeline must already exist, since it is dereferenced here. The steps capture
    // `this`, so this object has to live as long as they can run; the scene holds it in _plays.
    explicit CutscenePlays(BossCutscene& c) : _c(c), _tl(*c._timeline.get()) {}

    /// One numbered step of a table: its actions in order, then the check that a skip stops at.
    void step(const std::string& label, std::vector<Step> ops) {
        // The step number goes in front of each action's own label, as in "3 act recoil".
        for (Step& op : ops)
            op.label = label + " " + op.label;
        _tl.append(std::move(ops));
        // The check comes after the whole group, so a skip never leaves a step half done: its
        // remaining actions still run, with the timed ones landing at once.
        _tl.check();
    }

    Vec2 P(float x, float y) const { return _c._pt(x, y); }

    // --- who ---
    engine::PlacedNode* node(int who) const {
        if (who == HER) return _c.player.get();
        // The range test covers an action whose puppet was not spawned yet. A freed puppet keeps
        // its slot with an empty handle, so the later indices do not shift.
        if (who < 0 || static_cast<size_t>(who) >= _c._puppets.size()) return nullptr;
        return _c._puppets[static_cast<size_t>(who)].get();
    }
    // Gives null for the heroine, so actions meant only for puppets do nothing when given HER.
    StageActor* puppet(int who) const { return who == HER ? nullptr : dynamic_cast<StageActor*>(node(who)); }

    // --- actions at once ---
    Step paint(Vec2 at, PaintValue v, float radius, float amount) {
        return {"paint", [this, at, v, radius, amount]() -> Tick {
                    // The renderer is looked up through the tree when the step runs. If none is
                    // found at the point, the step passes without painting.
                    if (_c.is_inside_tree())
                        if (PaintRenderer* r = PaintUtil::renderer_at(*_c.tree(), at))
                            r->throw_paint(at, v, radius, amount);
                    return {};
                }};
    }
    // Starts the gesture and goes straight on; a pause or a line must follow if the play is to
    // wait for it. `kind` is kept as a bare pointer until the step runs, so pass a string literal.
    Step act(int who, const char* kind, float dur, float dir) {
        return {std::string("act ") + kind, [this, who, kind, dur, dir]() -> Tick {
                    if (who == HER) {
                        if (Player* p = _c.player.get()) p->act(kind, dur, dir);
                    } else if (StageActor* a = puppet(who)) {
                        a->act(kind, dur, dir);
                    }
                    return {};
                }};
    }
    Step emote(int who, const char* kind, float dur) {
        return {std::string("emote ") + kind, [this, who, kind, dur]() -> Tick {
                    if (who == HER) {
                        if (Player* p = _c.player.get()) p->emote(kind, dur);
                    } else if (StageActor* a = puppet(who)) {
                        a->emote(kind, dur);
                    }
                    return {};
                }};
    }
    // `name` is also kept as a bare pointer and needs a literal.
    Step sound(const char* name, float pitch, float db) {
        return {std::string("sound ") + name, [name, pitch, db]() -> Tick {
                    Sfx::play(name, pitch, db);
                    return {};
                }};
    }
    Step shake(float amp) {
        return {"shake", [amp]() -> Tick {
                    CameraFx::shake(amp);
                    return {};
                }};
    }
    /// Sets fields of a puppet that is still there.
    Step set(int who, std::function<void(StageActor&)> fn) {
        return {"set", [this, who, fn = std::move(fn)]() -> Tick {
                    if (StageActor* a = puppet(who)) fn(*a);
                    return {};
                }};
    }
    /// Turns a puppet toward a side (+1 right, -1 left).
    Step face(int who, float side) {
        return set(who, [side](StageActor& a) { a.face_to(side); });
    }
    /// The boss will enter where this puppet stands.
    Step end_at(int who) {
        return {"end here", [this, who]() -> Tick {
                    // Records the place at this moment, so it belongs after the puppet's last
                    // move. If a skip ends the play before this step, no point is reported.
                    if (StageActor* a = puppet(who)) _c._end_pos = a->global_position();
                    return {};
                }};
    }
    /// A new puppet at a point; `setup` sets its fields before it enters.
    Step spawn(const std::string& art, float h, std::function<Vec2()> at,
               std::function<void(StageActor&)> setup) {
        // `at` is a function so that the point can be worked out when the puppet appears, as the
        // epilogue needs.
        return {"spawn", [this, art, h, at = std::move(at), setup = std::move(setup)]() -> Tick {
                    auto a = std::make_unique<StageActor>("Puppet");
                    a->set_art(art, h);
                    a->art_faces_left = story_art_faces_left(art);
                    // Points are in world space, while a child's position is relative to the scene
                    // node.
                    a->position = _c.to_local(at());
                    // Runs after the art and position are set, so setup can read or override them;
                    // the epilogue's setup reads the position.
                    if (setup) setup(*a);
                    StageActor* raw = _c.add_child(std::move(a));
                    raw->begin_path();
                    // The place in this list is the number the play's later actions use for the
                    // puppet.
                    _c._puppets.emplace_back(raw);
                    return {};
                }};
    }
    Step free(int who) {
        return {"free", [this, who]() -> Tick {
                    // Only the node goes. Its entry stays in _puppets, which keeps the numbers of
                    // the others valid.
                    if (StageActor* a = puppet(who)) a->free_later();
                    return {};
                }};
    }

    // --- actions that hold the play ---
    Step pause(double seconds) {
        return {"pause", [this, seconds]() -> Tick {
                    // A pause of zero or less takes no time at all.
                    if (seconds <= 0.0) return {};
                    return StageTimeline::wait_tick(seconds, skipped());
                }};
    }
    /// The heroine's walk by position, her facing left alone.
    Step walk(Vec2 to, double seconds) {
        return {"walk", [this, to, seconds]() -> Tick {
                    Player* p = _c.player.get();
                    if (!p) return {};
                    // Taken when the walk begins, so it starts from wherever the heroine is by
                    // then.
                    const Vec2 from = p->global_position();
                    engine::Handle<Player> h = _c.player;
                    return StageTimeline::over_tick(
                        seconds,
                        [h, from, to](float k) {
                            // The handle is asked again on each call because the heroine may go
                            // during the walk. From x 200 to 600, a `k` of 0.25 gives 300.
                            if (Player* q = h.get()) q->set_global_position(from + (to - from) * k);
                        },
                        skipped());
                }};
    }
    /// A puppet's move; with `turn` it first faces the way it goes.
    Step move(int who, Vec2 to, double seconds, bool turn = true) {
        return {"move", [this, who, to, seconds, turn]() -> Tick {
                    StageActor* a = puppet(who);
                    if (!a) return {};
                    const Vec2 from = a->global_position();
                    // A move of 1 px or less sideways leaves the facing as it was, so a vertical
                    // move does not turn the puppet.
                    if (turn && std::fabs(to.x - from.x) > 1.0f) a->face_to(to.x - from.x);
                    engine::Handle<StageActor> h(a);
                    return StageTimeline::over_tick(
                        seconds,
                        [h, from, to](float k) {
                            if (StageActor* b = h.get()) b->set_global_position(from + (to - from) * k);
                        },
                        skipped());
                }};
    }
    Step fade(int who, float to, double seconds) {
        return {"fade", [this, who, to, seconds]() -> Tick {
                    StageActor* a = puppet(who);
                    if (!a) return {};
                    // Starts from the present opacity, so a fade can follow another without a
                    // jump.
                    const float from = a->alpha;
                    engine::Handle<StageActor> h(a);
                    return StageTimeline::over_tick(
                        seconds,
                        [h, from, to](float k) {
                            if (StageActor* b = h.get()) b->alpha = from + (to - from) * k;
                        },
                        skipped());
                }};
    }
    /// The puppet's lift from `from` to `to` px.
    Step sink(int who, float from, float to, double seconds) {
        return {"sink", [this, who, from, to, seconds]() -> Tick {
                    StageActor* a = puppet(who);
                    if (!a) return {};
                    engine::Handle<StageActor> h(a);
                    return StageTimeline::over_tick(
                        seconds,
                        [h, from, to](float k) {
                            // Unlike a fade, the start is given by the caller; a lift that differs
                            // from `from` jumps there first.
                            if (StageActor* b = h.get()) b->lift = from + (to - from) * k;
                        },
                        skipped());
                }};
    }
    /// A line in a bubble over the speaker: pops in, holds, pops out and goes. A gone speaker or a
    /// blank line shows nothing and takes no time.
    Step say(int who, std::string text, double hold, float lift) {
        return {"say", [this, who, text = std::move(text), hold, lift]() -> Tick {
                    return _say(who, text, hold, lift);
                }};
    }
    /// The same, beside the play: the step goes straight on.
    Step say_beside(int who, std::string text, double hold, float lift) {
        return {"say beside", [this, who, text = std::move(text), hold, lift]() -> Tick {
                    // The branch runs the bubble's ticks apart from the main run of steps. The
                    // text is copied again because the branch may outlast this step.
                    _tl.branch([this, who, text, hold, lift]() { return _say(who, text, hold, lift); });
                    return {};
                }};
    }
    const std::string& line(const char* key) const {
        // Static, so the reference returned for an unknown key stays valid after the call.
        static const std::string NONE;
        const auto& lines = _c.scene().lines;
        auto it = lines.find(key);
        return it == lines.end() ? NONE : it->second;
    }

    void cheshire();
    void queen();
    void chess();
    void epilogue(const Epilogue& e);

private:
    std::function<bool()> skipped() const {
        // Reads the flag afresh at each call, so a skip made halfway through an action is noticed.
        return [c = &_c] { return c->_skip; };
    }

    Tick _say(int who, const std::string& text, double hold, float lift) {
        engine::PlacedNode* speaker = node(who);
        // An empty Tick means done, so the play goes on without a gap.
        if (!speaker || blank(text)) return {};
        auto b = std::make_unique<SpeechBubble>();
        b->anchor = engine::Handle<engine::PlacedNode>(speaker);
        b->lift = lift;
        SpeechBubble* raw = _c.add_child(std::move(b));
        raw->say(text);
        // Hidden before its first frame, or the bubble would show in full before popping in.
        raw->set_reveal(0.0f);
        engine::Handle<SpeechBubble> h(raw);
        // Lets the scene's _free_cast() remove a bubble that is still open at the curtain or the
        // end.
        _c._bubbles.push_back(h);
        BossCutscene* c = &_c;
        // Pop in, hold, pop out; each part counts its own frames.
        return [c, h, hold, part = 0, elapsed = 0.0](double dt) mutable {
            SpeechBubble* bub = h.get();
            // The bubble may have been freed from elsewhere, such as the curtain; the tick then
            // simply ends.
            if (!bub) return true;
            const double len[3] = {BossCutscene::POP, hold, BossCutscene::POP};
            // A skip drops the bubble in this same frame, without the pop out.
            if (c->_skip)
                part = 3;
            else {
                elapsed += dt;
                const float k = static_cast<float>(std::clamp(elapsed / len[part], 0.0, 1.0));
                if (part == 0) bub->set_reveal(k);
                if (part == 2) bub->set_reveal(1.0f - k);
                if (elapsed >= len[part] - 1e-9) {
                    ++part;
                    // Time beyond a part's end is not carried over, so each part lasts a whole
                    // number of frames.
                    elapsed = 0.0;
                }
            }
            if (part < 3) return false;
            bub->free_later();
            return true;
        };
    }

    BossCutscene& _c;
    StageTimeline& _tl;
};

// The phantom shows itself where paint lies.
void CutscenePlays::cheshire() {
    const std::string cat = "assets/enemies/cheshire_phantom.png";
    // The red goes down first, at the very point the cat walks to in step 6. In a room of 1152 by
    // 648 that is about (622, 402) from the corner.
    step("1", {paint(P(0.54f, 0.62f), PaintValue{1.0f, 0.0f, 0.0f}, 52.0f, 0.85f)});
    step("2", {walk(P(0.7f, 0.8f), 0.9)});
    // The recoil and the emote take no time of their own, so they play while the line holds the
    // step.
    step("3", {act(HER, "recoil", 0.45f, -1.0f), emote(HER, "ask", 0.85f),
               say(HER, line("in"), 1.0, BossCutscene::LIFT_RODUV)});
    step("4", {spawn(
                  cat, BossCutscene::H_PHANTOM, [p = P(0.18f, 0.62f)] { return p; },
                  [](StageActor& a) {
                      // Nearly invisible until step 7; step 9 fades back to this same value.
                      a.alpha = 0.12f;
                      a.print_gap = 34.0f;
                      a.print_color = engine::Color{0.3f, 0.28f, 0.3f, 1.0f};
                      a.print_radius = 6.0f;
                      a.face = 1.0f;
                  })});
    step("5", {pause(0.3)});
    // This target has to match the paint of step 1, since the cat is shown in full on arriving
    // there.
    step("6", {emote(CAT, "dots", 0.9f), move(CAT, P(0.54f, 0.62f), 1.5)});
    // The 0.12 s fade is the only action here that takes time, so the flash lasts about that long
    // before step 8 clears it.
    step("7", {sound("tea", 1.35f, -8.0f), shake(2.5f),
               set(CAT,
                   [](StageActor& a) {
                       a.ink_ring = 0.9f;
                       a.flash = 0.6f;
                   }),
               emote(CAT, "bang", 0.7f), fade(CAT, 1.0f, 0.12)});
    step("8", {set(CAT,
                   [](StageActor& a) {
                       a.flash = 0.0f;
                       a.ink_ring = 0.35f;
                   }),
               say(CAT, line("reveal"), 0.9, BossCutscene::LIFT_CAT)});
    // Actions run one after another: the cat fades first, then moves, and only then is its place
    // recorded, so the boss enters at (0.4, 0.62).
    step("9", {set(CAT, [](StageActor& a) { a.ink_ring = 0.0f; }), fade(CAT, 0.12f, 0.22),
               move(CAT, P(0.4f, 0.62f), 0.75), face(CAT, -1.0f), end_at(CAT)});
    step("10", {emote(CAT, "note", 1.0f), say(CAT, line("rule"), 1.1, BossCutscene::LIFT_CAT)});
}

// The queen's anger grows with each red.
void CutscenePlays::queen() {
    step("1", {walk(P(0.28f, 0.84f), 0.9)});
    step("2",
         {spawn(
             "assets/enemies/queen_of_hearts.png", BossCutscene::H_QUEEN, [p = P(0.62f, 0.46f)] { return p; },
             [](StageActor& a) {
                 // The starting level of her anger: the ring goes from 0.25 to 1.0 in step 11, and
                 // the shiver from 0.5 to 1.9 and then 2.6.
                 a.ink_ring = 0.25f;
                 a.shiver = 0.5f;
             })});
    step("3", {pause(0.25)});
    step("4", {emote(QUEEN, "angry", 1.2f), act(QUEEN, "nod", 0.5f, -1.0f),
               say(QUEEN, line("queen_in"), 1.1, BossCutscene::LIFT_QUEEN)});
    // Must stay the second spawn, because PAINTER is index 1.
    step("5",
         {spawn(
             "assets/enemies/card_painter.png", BossCutscene::H_PAINTER, [p = P(0.12f, 0.74f)] { return p; },
             [](StageActor& a) {
                 a.print_gap = 40.0f;
                 a.print_color = engine::Color{0.75f, 0.24f, 0.2f, 1.0f};
                 a.shiver = 0.8f;
             })});
    step("6", {pause(0.2)});
    // The line lasts 0.16 + 0.9 + 0.16 = 1.22 s and the move 0.95 s, so the bubble is still up
    // when the painter arrives. Step 9 frees him about 1.47 s after the line began, once the
    // bubble has gone.
    step("7", {emote(PAINTER, "bang", 0.85f),
               say_beside(PAINTER, line("painter"), 0.9, BossCutscene::LIFT_PAINTER),
               move(PAINTER, P(0.6f, 0.7f), 0.95)});
    // The splash lands where the move of step 7 ended; the two points must change together.
    step("8", {sound("crack", 0.9f, -4.0f), paint(P(0.6f, 0.7f), PaintValue{1.0f, 0.06f, 0.04f}, 74.0f, 1.0f),
               shake(3.0f), act(PAINTER, "tumble", 0.5f, 1.0f), emote(PAINTER, "dots", 0.6f)});
    // The pause and the fade together take 0.52 s, just enough for the 0.5 s tumble of step 8.
    // Freeing comes last, so he does not vanish at once.
    step("9", {pause(0.3), fade(PAINTER, 0.0f, 0.22), free(PAINTER)});
    step("10", {act(QUEEN, "recoil", 0.4f, -1.0f), emote(QUEEN, "bang", 0.7f), pause(0.35)});
    // The closing pause equals the 0.45 s shake; without it step 12 would start at once and
    // replace this look.
    step("11", {sound("caramel", 0.72f, -5.0f),
                set(QUEEN,
                    [](StageActor& a) {
                        a.shiver = 1.9f;
                        a.ink_ring = 1.0f;
                        a.flash = 0.35f;
                    }),
                act(QUEEN, "shake", 0.45f, 1.0f), emote(QUEEN, "angry", 0.9f), shake(5.0f), pause(0.45)});
    step("12", {set(QUEEN,
                    [](StageActor& a) {
                        a.flash = 0.0f;
                        a.shiver = 2.6f;
                    }),
                shake(4.0f), act(QUEEN, "shake", 0.45f, -1.0f), emote(QUEEN, "angry", 0.9f), pause(0.45)});
    step("13", {say(QUEEN, line("queen_red"), 1.0, BossCutscene::LIFT_QUEEN)});
    // She has not moved since her spawn, so the boss enters at (0.62, 0.46).
    step("14", {shake(2.0f), end_at(QUEEN)});
    step("15", {act(HER, "recoil", 0.5f, -1.0f), emote(HER, "dots", 1.0f),
                say(HER, line("roduv"), 1.1, BossCutscene::LIFT_RODUV)});
}

// The Red Queen shows a diagonal move and a straight one.
void CutscenePlays::chess() {
    // QUEEN means the Red Queen in this play, its first and only puppet.
    step("1", {spawn(
                  "assets/enemies/red_queen.png", BossCutscene::H_RQUEEN, [p = P(0.3f, 0.3f)] { return p; },
                  [](StageActor& a) { a.ink_ring = 0.35f; })});
    step("2", {walk(P(0.44f, 0.86f), 0.9)});
    step("3", {act(QUEEN, "point", 0.5f, 1.0f), say(QUEEN, line("q_in"), 0.9, BossCutscene::LIFT_RQUEEN)});
    // The diagonal: from (0.3, 0.3) to (0.82, 0.8), about 599 px across and 324 px down in a room
    // of 1152 by 648. The print fields are set before the move so that they hold for all of it.
    step("4", {sound("vine", 0.8f, -6.0f), shake(2.5f),
               set(QUEEN,
                   [](StageActor& a) {
                       a.print_gap = 30.0f;
                       a.print_color = engine::Color{0.72f, 0.18f, 0.22f, 1.0f};
                       a.print_radius = 5.5f;
                       a.begin_path();
                   }),
               fade(QUEEN, 1.0f, 0.1), move(QUEEN, P(0.82f, 0.8f), 0.85)});
    step("5", {shake(3.5f), act(HER, "recoil", 0.4f, -1.0f), emote(HER, "bang", 0.7f),
               say(HER, line("a_diag"), 1.0, BossCutscene::LIFT_RODUV)});
    // The straight move: x stays at 0.82 and only y changes. `turn` is off, so she keeps the side
    // she faced.
    step("6", {move(QUEEN, P(0.82f, 0.2f), 0.7, false)});
    step("7", {shake(3.5f), act(HER, "recoil", 0.4f, -1.0f), emote(HER, "ask", 0.9f),
               say(HER, line("a_line"), 1.0, BossCutscene::LIFT_RODUV)});
    // Turns her toward the room's middle. From x = 0.82 she is right of it and faces left.
    step("8", {set(QUEEN,
                   [mid = _c.room_origin.x + _c.room_size.x * 0.5f](StageActor& a) {
                       a.face_to(a.global_position().x < mid ? 1.0f : -1.0f);
                       a.ink_ring = 0.8f;
                   }),
               act(QUEEN, "bow", 0.6f, -1.0f), sound("crack", 0.6f, -6.0f), end_at(QUEEN),
               say(QUEEN, line("q_out"), 1.1, BossCutscene::LIFT_RQUEEN)});
    step("9", {pause(0.3)});
}

// The beaten boss appears once more beside the heroine, bows, speaks and sinks.
void CutscenePlays::epilogue(const Epilogue& e) {
    BossCutscene* c = &_c;
    // Copied so that `spot`, which runs later, does not depend on the reference `e`.
    const float lift = e.lift;
    // Worked out when the boss is spawned, after the pages, so it follows where the heroine stands
    // by then. Without her the fixed point (0.62, 0.52) is used.
    auto spot = [c, lift]() {
        Vec2 at = c->_pt(0.62f, 0.52f);
        if (Player* p = c->player.get()) at = p->global_position() + Vec2{150.0f, -18.0f};
        const Vec2 o = c->room_origin, s = c->room_size;
        // Bounds that cross (a room too small for them) leave that axis at the room's middle.
        const float x_lo = o.x + 170.0f, x_hi = o.x + s.x - 170.0f;
        // The top bound adds the bubble's lift, leaving room above the boss for his line.
        const float y_lo = o.y + lift + 80.0f, y_hi = o.y + s.y - 40.0f;
        // In a room from 0 to 1152 a heroine at x = 1000 asks for 1150 and gets 982. A room 300
        // wide has bounds 170 and 130, so the middle, 150, is taken; std::clamp must not be given
        // crossed bounds.
        at.x = x_lo <= x_hi ? std::clamp(at.x, x_lo, x_hi) : o.x + s.x * 0.5f;
        at.y = y_lo <= y_hi ? std::clamp(at.y, y_lo, y_hi) : o.y + s.y * 0.5f;
        return at;
    };
    step("1-2", {spawn(e.art, e.h, spot,
                       [c](StageActor& a) {
                           // Spawned unseen; step 3 brings the boss in.
                           a.alpha = 0.0f;
                           a.shiver = 0.0f;
                           const Player* p = c->player.get();
                           // The puppet has not entered the tree yet, so the scene node converts
                           // its position to world space.
                           const float x = c->to_global(a.position).x;
                           // Faces the heroine even when the bounds pushed the boss past her: at
                           // 982 with her at 1000 he faces right. The same x also gives right.
                           a.face = p ? sign_or(p->global_position().x - x, 1.0f) : 1.0f;
                       }),
                 end_at(BOSS)});
    step("3", {fade(BOSS, 1.0f, 0.55)});
    step("4", {sound("mist", 0.72f, -9.0f), emote(BOSS, "dots", 0.9f), pause(0.5)});
    auto boss_line = e.lines.find("boss");
    // Without a line the bow is left out as well, not just the bubble.
    if (boss_line != e.lines.end() && !blank(boss_line->second))
        step("5", {act(BOSS, "bow", 1.2f, 1.0f), say(BOSS, boss_line->second, 1.6, e.lift)});
    step("6", {sound("mist", 0.62f, -8.0f), sink(BOSS, 0.0f, -10.0f, 0.8)});
    // Her shrug likewise depends on there being a line.
    auto her_line = e.lines.find("roduv");
    if (her_line != e.lines.end() && !blank(her_line->second))
        step("7", {act(HER, "shrug", 0.9f, 1.0f), say(HER, her_line->second, 1.1, BossCutscene::LIFT_RODUV)});
}

void BossCutscene::_add_play() {
    // Kept in a member because the steps written below point back to this object long after this
    // function returns.
    _plays = std::make_shared<CutscenePlays>(*this);
    CutscenePlays& plays = *_plays;
    const CutsceneEntry& e = scene();
    // A victory with an epilogue never plays a demo. If the epilogue has no art, nothing is
    // written and the scene goes on to its finale.
    if (victory && e.epilogue) {
        if (!e.epilogue->art.empty()) plays.epilogue(*e.epilogue);
        return;
    }
    // A demo name that matches none of these adds no steps, leaving an empty play.
    if (e.demo == "cheshire")
        plays.cheshire();
    else if (e.demo == "queen")
        plays.queen();
    else if (e.demo == "chess")
        plays.chess();
}

} // namespace game
