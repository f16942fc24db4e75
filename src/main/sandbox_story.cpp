/*
 * Plays a list of story scenes one after another inside the sandbox room. update() is the clock:
 * during a scene it counts time and may feed one Esc press, and between scenes it runs down the
 * gap and hands the next item to _begin(). _begin() builds the scene as a child, and the scene's
 * on_done callback leads to _end(), which frees it and sets the next gap. The heroine is let go
 * after each scene, while the enemies stay held until the list is finished. _next already points
 * past the playing item, so _end() finds that item at _next - 1.
 */
#include "src/main/sandbox_story.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/platform/app.h"
#include "engine/render/screen_layer.h"
#include "src/game/boss_cutscene.h"
#include "src/main/dev_options.h"
#include "src/main/game_trace.h"
#include "src/player/player.h"
#include "src/visual/chapter_opening.h"
#include "src/visual/page_tear.h"
#include "src/visual/roduv_art_skin.h"

namespace game {

using engine::Vec2;

namespace {

std::string seconds(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", t);
    return buf;
}

// Whole pixels, rounded by printf, so 12.6 prints as 13; an end without a point, as an opening
// gives, prints "none".
std::string point(std::optional<Vec2> p) {
    if (!p) return "none";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f,%.0f", p->x, p->y);
    return buf;
}

// Counts the node itself and all its descendants; null counts as 0, so a heroine who is gone still
// gives a number for the trace.
std::size_t subtree_size(const engine::Node* n) {
    if (!n) return 0;
    std::size_t k = 1;
    for (const auto& ch : n->children())
        k += subtree_size(ch.get());
    return k;
}

// Looks through direct children only and takes the first match; null when there is no heroine or
// no such skin.
const RoduvArtSkin* skin_of(const Player* p) {
    if (!p) return nullptr;
    for (const auto& ch : p->children())
        if (auto* s = dynamic_cast<const RoduvArtSkin*>(ch.get())) return s;
    return nullptr;
}

} // namespace

// The full list is built in play order (intro, o1, c1, v1, o2 and so on), then searched for a
// single id. With 5 chapters it holds 1 + 5 * 3 = 16 items.
std::vector<SandboxStory::Item> SandboxStory::items_for(std::string_view id) {
    std::vector<Item> all{{"intro", Kind::PROLOGUE, 0}};
    for (int c = 1; c <= BossCutscene::LAST_CHAPTER; ++c) {
        const std::string n = std::to_string(c);
        all.push_back({"o" + n, Kind::OPENING, c});
        all.push_back({"c" + n, Kind::BOSS, c});
        all.push_back({"v" + n, Kind::VICTORY, c});
    }
    if (id == "all") return all;
    for (const Item& i : all)
        if (i.id == id) return {i};
    return {};
}

SandboxStory::SandboxStory(engine::Handle<Player> heroine, std::vector<Item> items,
                           std::optional<double> skip_after, Vec2 room_size)
    : engine::PlacedNode("SandboxStory"), _heroine(std::move(heroine)), _items(std::move(items)),
      _skip_after(skip_after), _room_size(room_size) {
    // The prologue's pages play with the game held, and their presses come through here.
    set_pause_rule(engine::PauseRule::Always);
}

// Only the fixed updates are switched. Velocity is zeroed on holding and on release alike, so no
// speed from before the scene carries over.
void SandboxStory::_hold_heroine(bool held) {
    if (Player* p = _heroine.get()) {
        p->set_fixed_updating(!held);
        p->velocity = {};
    }
}

// Holding records each enemy's state before changing it, and letting go writes that record back,
// so an enemy that was already hidden or asleep stays so.
void SandboxStory::_hold_enemies(bool held) {
    if (!held) {
        // A handle can come back null if the enemy was freed in the meantime; that entry is
        // skipped.
        for (const Held& h : _held)
            if (engine::Node* n = h.node.get()) {
                if (auto* d = dynamic_cast<engine::Drawable*>(n)) d->visible = h.visible;
                n->set_updating(h.updating);
                n->set_fixed_updating(h.fixed);
            }
        _held.clear();
        return;
    }
    if (!tree()) return;
    for (engine::Node* n : tree()->group_members("enemy")) {
        auto* d = dynamic_cast<engine::Drawable*>(n);
        // A node that is not drawable records visible as true, a filler that is not used, since
        // the same cast fails again on restore.
        _held.push_back({n->handle(), d ? d->visible : true, n->is_updating(), n->is_fixed_updating()});
        if (d) d->visible = false;
        n->set_updating(false);
        n->set_fixed_updating(false);
    }
}

void SandboxStory::update(double dt) {
    if (_done || !tree()) return;
    if (_playing) {
        _t += dt;
        // The tolerance covers rounding in the summed steps: ten steps of 0.1 add up to just under
        // 1.0 and would otherwise miss a skip at 1.0 by one frame.
        if (_skip_after && !_pressed && _t >= *_skip_after - 1e-9) {
            // A real press through the game's input, as a player's would come.
            engine::Input& in = tree()->service<engine::Input>();
            in.feed_event(
                engine::InputEvent::make_key(engine::Key::ESCAPE, true, false, engine::Key::ESCAPE));
            in.feed_event(
                engine::InputEvent::make_key(engine::Key::ESCAPE, false, false, engine::Key::ESCAPE));
            // One press per scene; _begin() clears the flag along with _t, so the skip time counts
            // from each scene's own start.
            _pressed = true;
        }
        return;
    }
    // The counts are taken once, before the first scene adds anything, so the "done" trace can set
    // them beside the counts at the end.
    if (_next == 0 && _nodes_at_start == 0) {
        _nodes_at_start = tree()->node_count();
        _own_at_start = subtree_size(this);
        _hero_at_start = subtree_size(_heroine.get());
    }
    // _gap starts at 0, so the first scene begins on the first update.
    _gap -= dt;
    if (_gap > 0.0) return;
    if (_next >= _items.size()) {
        _done = true;
        // The heroine was already let go in _end(); the enemies come back here, before the trace
        // reads the final state.
        _hold_enemies(false);
        const Player* p = _heroine.get();
        const RoduvArtSkin* s = skin_of(p);
        GameTrace::event("story", {{"at", "done"},
                                   {"nodes", std::to_string(_nodes_at_start)},
                                   {"nodes_now", std::to_string(tree()->node_count())},
                                   {"own", std::to_string(_own_at_start)},
                                   {"own_now", std::to_string(subtree_size(this))},
                                   {"hero", std::to_string(_hero_at_start)},
                                   {"hero_now", std::to_string(subtree_size(p))},
                                   {"physics", p && p->is_fixed_updating() ? "1" : "0"},
                                   {"act", s ? s->stage().kind() : ""},
                                   {"glyph", s ? s->stage().em_kind : ""}});
        if (quit_when_done) tree()->quit(0);
        return;
    }
    // _next moves on before _begin() runs, because _end() reads the item at _next - 1.
    _begin(_items[_next++]);
}

// The flags are set before the scene is built, since _end() ignores any call made while _playing
// is false.
void SandboxStory::_begin(const Item& item) {
    _playing = true;
    _pressed = false;
    _t = 0.0;
    GameTrace::event("story", {{"id", item.id}, {"at", "begin"}});
    _hold_heroine(true);
    // Held from the first scene to the last, gaps included: the room stands still for the show.
    if (_held.empty()) _hold_enemies(true);
    if (item.kind == Kind::OPENING) {
        auto o = std::make_unique<ChapterOpening>();
        o->chapter = item.chapter;
        o->player = _heroine;
        // An opening has no end point to report, so it passes nullopt and the trace shows "none".
        o->on_done = [this] { _end(std::nullopt); };
        ChapterOpening* raw = add_child(std::move(o));
        _scene = raw;
        raw->start();
        return;
    }
    auto c = std::make_unique<BossCutscene>();
    c->chapter = item.chapter;
    c->room_origin = {};
    c->room_size = _room_size;
    c->player = _heroine;
    if (item.kind == Kind::PROLOGUE) {
        c->panels_only = true;
        c->click_advance = true;
    } else if (item.kind == Kind::VICTORY) {
        c->victory = true;
        c->input_grace = VICTORY_GRACE;
    } else {
        // The closed page the boss room shuts behind; the scene frees it when its play begins.
        auto layer = std::make_unique<engine::ScreenLayer>(BACKDROP_LAYER, "ClosedPage");
        auto tear = std::make_unique<PageTear>();
        tear->mode = PageTear::Mode::CLOSE;
        layer->add_child(std::move(tear));
        engine::ScreenLayer* l = add_child(std::move(layer));
        // The handle is kept here as well as in the cutscene, so _end() can free the page if the
        // cutscene has left it.
        _backdrop = l;
        c->backdrop = l;
    }
    BossCutscene* raw = add_child(std::move(c));
    _scene = raw;
    raw->on_done = [this](std::optional<Vec2> at) { _end(at); };
    raw->start();
    // The pause starts only after start(); _end() lifts it again for this kind alone.
    if (item.kind == Kind::PROLOGUE) tree()->set_paused(true);
}

// A second call for the same scene finds _playing false and does nothing, so the trace line and
// the gap are not repeated.
void SandboxStory::_end(std::optional<Vec2> at) {
    if (!_playing) return;
    _playing = false;
    const Item& item = _items[_next - 1];
    GameTrace::event("story", {{"id", item.id}, {"at", "end"}, {"t", seconds(_t)}, {"point", point(at)}});
    if (item.kind == Kind::PROLOGUE && tree()) tree()->set_paused(false);
    // The opening frees itself; the cutscene and a backdrop it left are ours to free.
    if (engine::Node* n = _scene.get(); n && !n->is_freeing()) n->free_later();
    if (engine::Node* b = _backdrop.get(); b && !b->is_freeing()) b->free_later();
    _scene = {};
    _backdrop = {};
    _hold_heroine(false);
    // After the last item there is no gap, so the next update finishes the show; otherwise the
    // next scene waits GAP.
    _gap = _next >= _items.size() ? 0.0 : GAP;
}

void SandboxStory::on_unhandled_input(const engine::InputEvent& event) {
    // An opening is not a BossCutscene, so the cast fails and its events pass through untouched.
    auto* cs = dynamic_cast<BossCutscene*>(_scene.get());
    if (!cs || cs->is_freeing() || !tree()) return;
    // As the game scene does: fresh presses and taps go to the cutscene, nothing else acts.
    const bool tap = event.kind == engine::InputEventKind::TOUCH && event.pressed && !event.emulated;
    if (event.is_fresh_press() || tap) cs->input(event);
    // Consumed even when it was not handed on, so releases and drags do not reach other handlers
    // either.
    tree()->consume_input();
}

// Without a story option nothing is added. An unknown id gives an empty list, which is logged and
// dropped before a player is built.
void add_sandbox_story(engine::Node& sandbox, engine::Handle<Player> heroine, Vec2 room_size) {
    const DevOptions o = DevOptions::parse(engine::App::args());
    if (!o.story) return;
    std::vector<SandboxStory::Item> items = SandboxStory::items_for(*o.story);
    if (items.empty()) {
        engine::log_error("paintbook: --story wants intro, o1..o5, c1..c5, v1..v5 or all, got \"" + *o.story +
                          "\"; ignored");
        return;
    }
    auto story = std::make_unique<SandboxStory>(std::move(heroine), std::move(items), o.story_skip, room_size);
    story->quit_when_done = o.story_quit;
    sandbox.add_child(std::move(story));
}

} // namespace game
