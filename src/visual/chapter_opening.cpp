/*
 * Stages the chapter's opening as a queue of timeline steps. The start call creates the timeline,
 * queues the whole scene, hooks up the finish and only then lets it run. A skip key sets one flag
 * that walks and reveals read live, so they jump to their end state instead of stopping halfway.
 * The player, puppets and timeline are held by handles and looked up again at each use, since any
 * of them may be gone by the time a step runs.
 */
#include "src/visual/chapter_opening.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/input/input_event.h"
#include "src/audio/sfx.h"
#include "src/game/boss_cutscene_tables.h"
#include "src/player/player.h"
#include "src/visual/stage_actor.h"
#include "src/visual/stage_timeline.h"

namespace game {

using engine::Vec2;
using Tick = StageTimeline::Tick;

namespace {

// One row per chapter, found at index chapter - 1. The text fields point at string literals, so
// the copies of a row captured by the steps stay valid.
const std::array<ChapterOpening::CastRow, 5> ROWS{{
    {"assets/enemies/card_guard.png", 60.0f, "", "bang", "pick"},
    {"assets/enemies/card_painter.png", 60.0f, "point", "bang", "pick"},
    {"assets/enemies/cook_boss_enemy.png", 62.0f, "wave", "bang", "swing"},
    {"assets/enemies/flood_boss_enemy.png", 66.0f, "hop", "bang", "water"},
    {"assets/enemies/chess_pawn.png", 56.0f, "hop", "bang", "dash"},
}};

} // namespace

const std::array<ChapterOpening::CastRow, 5>& ChapterOpening::cast_rows() {
    return ROWS;
}

const ChapterOpening::CastRow& ChapterOpening::row_of(int chapter) {
    // Chapters 0 and 6, for instance, both get the first row, which keeps the index below in
    // range.
    if (chapter < 1 || chapter > static_cast<int>(ROWS.size())) chapter = 1;
    return ROWS[static_cast<size_t>(chapter - 1)];
}

ChapterOpening::ChapterOpening() : engine::PlacedNode("ChapterOpening") {
    draw_order = Z_SCENE;
}

ChapterOpening::~ChapterOpening() = default;

bool ChapterOpening::is_skip_key(const engine::InputEvent& e) {
    using engine::Key;
    return e.is_key_press(Key::ESCAPE) || e.is_key_press(Key::SPACE) || e.is_key_press(Key::RETURN) ||
           e.is_key_press(Key::KP_ENTER);
}

void ChapterOpening::on_input(const engine::InputEvent& event) {
    // Keys pressed before the start or after the finish are ignored.
    if (_started && !_finished && is_skip_key(event)) _skip();
}

void ChapterOpening::_skip() {
    // Set before the timeline is told to skip, so that any step run from that call already sees
    // the flag.
    _skipped = true;
    if (StageTimeline* tl = _timeline.get()) tl->skip();
}

void ChapterOpening::start() {
    if (_started) return;
    _started = true;
    // The order matters: _build uses the timeline at once, and on_finish must be in place before
    // start, or a scene that ended during that call would go unheard.
    _timeline = add_child(std::make_unique<StageTimeline>());
    _build();
    _timeline->on_finish = [this] { _finish(); };
    _timeline->start();
}

void ChapterOpening::_build() {
    StageTimeline& tl = *_timeline.get();
    const CastRow& row = row_of(chapter);
    auto skipped = [this] { return _skipped; };

    // Her walk by position, her drawing told by her velocity that she walks until near the end.
    auto walk = [this, &tl, skipped](Vec2 to, double d) {
        // The outer function runs when the step's turn comes; the Tick it returns then runs per
        // frame until it gives true. An empty Tick means there is nothing to wait for.
        tl.then("walk", [this, skipped, to, d]() -> Tick {
            Player* p = player.get();
            if (!p) return {};
            // Read when the step begins, not when it is queued, so each walk sets out from
            // wherever the previous step left her.
            const Vec2 from = p->global_position();
            engine::Handle<Player> h = player;
            // Shared by the normal end and the skip, so both leave her exactly on the target and
            // at rest.
            auto land = [h, to] {
                if (Player* q = h.get()) {
                    q->set_global_position(to);
                    q->velocity = {};
                }
            };
            if (_skipped) {
                land();
                return {};
            }
            return [h, from, to, d, land, skipped, elapsed = 0.0](double dt) mutable {
                Player* q = h.get();
                if (!q) return true;
                if (skipped()) {
                    land();
                    return true;
                }
                elapsed += dt;
                // Position follows elapsed time linearly: from LOOK_A to LOOK_B is 52 px in 0.55
                // s, so at 0.275 s k is 0.5 and x is 444.
                const float k = static_cast<float>(std::clamp(elapsed / d, 0.0, 1.0));
                q->set_global_position(from + (to - from) * k);
                // The position is set directly above; this velocity is for her drawing. It drops
                // to zero at 94% of the walk, about 1.08 s into the 1.15 s one.
                q->velocity = k < WALK_SETTLE ? (to - from) / static_cast<float>(d) : Vec2{};
                // The small tolerance absorbs rounding in the summed steps, which could otherwise
                // cost an extra frame.
                if (elapsed >= d - 1e-9) {
                    land();
                    return true;
                }
                return false;
            };
        });
    };
    auto her = [this](std::function<void(Player&)> fn) {
        // Wraps an action on the heroine so that she is looked up when the step runs; if she is
        // gone, the step does nothing.
        return [this, fn = std::move(fn)] {
            if (Player* p = player.get()) fn(*p);
        };
    };
    // A puppet placed a step right of its spot, looking left, unseen, then faded and slid in beside
    // the timeline.
    auto spawn = [this, &tl, row, skipped](size_t spot, double reveal,
                                           std::function<void(StageActor&)> then) {
        tl.call("spawn", [this, row, skipped, spot, reveal, then = std::move(then)] {
            auto a = std::make_unique<StageActor>("CastPuppet");
            a->set_art(row.art, row.h);
            a->art_faces_left = story_art_faces_left(row.art);
            a->face = -1.0f;
            a->alpha = 0.0f;
            const Vec2 target = SPOTS[spot];
            const Vec2 from = target + Vec2{STEP, 0.0f};
            // SPOTS are world points while position is relative to this node, hence the
            // conversion. The first puppet starts at x 1078 and slides to 1052.
            a->position = to_local(from);
            // The cast holds still behind a pause menu while the timeline goes on.
            a->set_pause_rule(engine::PauseRule::StopsWhenPaused);
            StageActor* raw = add_child(std::move(a));
            engine::Handle<StageActor> h(raw);
            // The node tree owns the puppet; this list holds handles, used later to make the first
            // one call out and to clear them all at the end.
            _puppets.push_back(h);
            if (then) then(*raw);
            // Runs beside the main queue, so a 0.4 s reveal does not lengthen the 0.45 s wait
            // between puppets.
            _timeline->branch([h, from, target, reveal, skipped]() -> Tick {
                return [h, from, target, reveal, skipped, elapsed = 0.0](double dt) mutable {
                    StageActor* b = h.get();
                    if (!b) return true;
                    if (!skipped()) elapsed += dt;
                    const float k = static_cast<float>(std::clamp(elapsed / reveal, 0.0, 1.0));
                    const bool done = skipped() || k >= 1.0f;
                    // The slide starts slowly while the fade is linear: at k 0.5 the puppet is
                    // half visible but has covered only about 0.38 of its 26 px.
                    const float ease = done ? 1.0f : std::pow(k, REVEAL_EASE);
                    b->alpha = done ? 1.0f : k;
                    b->set_global_position(from + (target - from) * ease);
                    return done;
                };
            });
        });
    };

    tl.call("to the door", [this] {
        // She is moved only when more than 240 px away; nearer than that, the first walk starts
        // from where she stands.
        if (Player* p = player.get())
            if (p->global_position().distance_to(DOOR) > DOOR_NEAR) {
                p->set_global_position(DOOR);
                p->velocity = {};
            }
    });
    tl.wait(0.35);
    walk(LOOK_A, 1.15);
    tl.check();
    walk(LOOK_B, 0.55);
    tl.check();
    tl.wait(0.42);
    walk(LOOK_A, 0.55);
    tl.check();
    tl.wait(0.42);
    tl.check();
    tl.call("she wonders", her([](Player& p) {
                p.act("shrug", 0.9f, 1.0f);
                p.emote("ask", 1.0f);
            }));
    tl.wait(1.05);
    tl.check();
    spawn(0, FIRST_REVEAL, nullptr);
    tl.wait(0.55);
    tl.check();
    tl.call("the first calls out", [this, row] {
        if (!_puppets.empty())
            if (StageActor* a = _puppets.front().get()) a->emote(row.glyph, 0.9f);
        // Outside the puppet check, so the sound plays even if the first puppet is gone.
        Sfx::play(row.sound, 1.0f, -3.0f);
    });
    tl.wait(0.75);
    tl.check();
    tl.call("she starts", her([](Player& p) {
                p.act("recoil", 0.5f, -1.0f);
                p.emote("bang", 0.9f);
            }));
    tl.wait(0.8);
    tl.check();
    // Spot 0 belongs to the first puppet, so these three take spots 1 to 3.
    for (int i = 1; i <= 3; ++i) {
        tl.check();
        spawn(static_cast<size_t>(i), REVEAL, [row](StageActor& a) {
            if (row.act[0] != '\0') a.act(row.act, 0.45f, -1.0f);
        });
        tl.call("cast sound",
                [row, i] { Sfx::play(row.sound, 1.0f + 0.06f * static_cast<float>(i), -4.0f); });
        tl.wait(0.45);
    }
    tl.check();
    tl.wait(0.5);
}

void ChapterOpening::_finish() {
    if (_finished) return;
    _finished = true;
    if (Player* p = player.get()) {
        // Clears any pose, emote or speed a step left behind, so that none of it carries over into
        // play.
        p->clear_action();
        p->clear_emote();
        p->velocity = {};
    }
    for (auto& h : _puppets)
        if (StageActor* a = h.get()) {
            // A puppet whose reveal a skip cut short stands on its spot, seen.
            a->clear_action();
            a->clear_emote();
            a->free_later();
        }
    _puppets.clear();
    // Asked to be freed first, so the callback may start the next scene at once.
    free_later();
    if (on_done) {
        // Called through a copy, so the function being run stays alive even if the callback
        // replaces or clears on_done.
        auto done = on_done;
        done();
    }
}

} // namespace game
