/*
 * Runs a game's node tree: each frame moves the clock, takes fixed physics steps, updates nodes,
 * then settles tweens, timers, deferred calls, frees and a scene change. Walks go over a cached
 * listing keyed to _structure_version, and every entry is checked again before use because
 * callbacks may free nodes or alter the tree mid-walk. Work that would disturb a walk is queued
 * and flushed afterwards, deferred calls before frees. Scenes are built from JSON by registered
 * factories, completely and outside the tree, before the running scene is removed.
 */
#include "engine/core/scene_tree.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// Leaked on purpose: classes register from static initialisers in any order.
std::map<std::string, SceneTree::SceneFactory>& factories() {
    static auto* f = new std::map<std::string, SceneTree::SceneFactory>();
    return *f;
}
std::string& data_root_ref() {
    static auto* r = new std::string(".");
    return *r;
}

// Builds one description object (root class, fields, children); false with `error` set on failure.
std::unique_ptr<Node> build_node(const nlohmann::json& desc, std::string& error, int depth) {
    // The scene root is depth 0, so 65 levels are accepted and the next one fails, which bounds
    // the recursion.
    if (depth > 64) {
        error = "nested too deep";
        return nullptr;
    }
    if (!desc.is_object()) {
        error = "a node description is not an object";
        return nullptr;
    }
    auto cls = desc.find("class");
    if (cls == desc.end() || !cls->is_string()) {
        error = "no \"class\" name";
        return nullptr;
    }
    const std::string class_name = cls->get<std::string>();
    auto it = factories().find(class_name);
    if (it == factories().end()) {
        error = "unknown class \"" + class_name + "\"";
        return nullptr;
    }
    // Stands in when "fields" is absent, so a factory is handed an object in either case.
    static const nlohmann::json empty_fields = nlohmann::json::object();
    auto fields = desc.find("fields");
    if (fields != desc.end() && !fields->is_object()) {
        error = "\"fields\" of " + class_name + " is not an object";
        return nullptr;
    }
    std::unique_ptr<Node> node;
    // Only exceptions derived from std::exception become an error text; anything else thrown by a
    // factory leaves build_node.
    try {
        node = it->second(fields == desc.end() ? empty_fields : *fields);
    } catch (const std::exception& e) {
        error = "class " + class_name + " rejected its fields: " + e.what();
        return nullptr;
    }
    if (!node) {
        error = "class " + class_name + " could not be built from its fields";
        return nullptr;
    }
    auto name = desc.find("name");
    // A name that is not a string is ignored and the node keeps the one it was built with, while
    // malformed "fields" or "children" fail the build.
    if (name != desc.end() && name->is_string()) node->set_name(name->get<std::string>());
    auto children = desc.find("children");
    if (children != desc.end()) {
        if (!children->is_array()) {
            error = "\"children\" of " + class_name + " is not a list";
            return nullptr;
        }
        for (const auto& c : *children) {
            auto child = build_node(c, error, depth + 1);
            // One bad child fails the whole description: the partly built parent is destroyed on
            // return, and `error` keeps the text set at the innermost level.
            if (!child) return nullptr;
            node->add_child(std::move(child));
        }
    }
    return node;
}
} // namespace

SceneTree::SceneTree() : _root(std::make_unique<Node>("root")) {
    _root->propagate_enter(this);
    _root->propagate_ready();
}

// Teardown order matters. Pending work goes first, then nodes leave the tree and are destroyed
// while groups, timers and services still exist. The second clear of _deferred drops whatever
// nodes deferred on their way out. Services go last, popped from the back so that a later one,
// which may use an earlier one, is destroyed before it.
SceneTree::~SceneTree() {
    _deferred.clear();
    _pending_scene.reset();
    if (_root) {
        _root->propagate_exit();
        destroy_bottom_up(std::move(_root));
    }
    _deferred.clear();
    _free_queue.clear();
    _tweens.clear();
    _timers.clear();
    _groups.clear();
    _order.reset();
    while (!_services.empty()) _services.pop_back();
}

// Destroys descendants before their parent, last child first. Each child is taken out of the list
// and loses its parent pointer beforehand, so its destructor cannot reach a half-destroyed parent
// through it.
void SceneTree::destroy_bottom_up(std::unique_ptr<Node> node) {
    while (!node->_children.empty()) {
        std::unique_ptr<Node> c = std::move(node->_children.back());
        node->_children.pop_back();
        c->_parent = nullptr;
        destroy_bottom_up(std::move(c));
    }
    node.reset();
}

void SceneTree::set_paused(bool paused) { _paused = paused; }

// --- listings ---

std::shared_ptr<const std::vector<SceneTree::OrderEntry>> SceneTree::order() {
    // The versions start at 1 and 0, so the first call builds the listing; later calls reuse it
    // until structure_changed moves the version on.
    if (_order && _order_version == _structure_version) return _order;
    // Reuse the buffer unless a walk still holds the old listing.
    if (!_order || _order.use_count() > 1) _order = std::make_shared<std::vector<OrderEntry>>();
    auto& out = *_order;
    out.clear();
    // Depth first, children in order; the effective pause rule is carried down the walk.
    struct Frame {
        Node* node;
        PauseRule parent_rule;
    };
    std::vector<Frame> stack;
    stack.push_back({_root.get(), PauseRule::StopsWhenPaused});
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        Node* n = f.node;
        // The parent's rule is already resolved and the root starts from StopsWhenPaused, so no
        // entry stores Inherit. With an inheriting root, a child set to Always and an inheriting
        // grandchild, the entries read StopsWhenPaused, Always, Always.
        const PauseRule rule = n->_pause_rule == PauseRule::Inherit ? f.parent_rule : n->_pause_rule;
        out.push_back({n, n->_slot, n->_generation, rule});
        // Pushed in reverse because the stack pops the last one first: for children A and B, B
        // goes in before A, so A and its whole subtree are listed before B.
        for (size_t i = n->_children.size(); i-- > 0;) stack.push_back({n->_children[i].get(), rule});
    }
    _order_version = _structure_version;
    return _order;
}

// The slot and generation lookup must come first: e.node may point to a destroyed node, and only a
// match makes it valid to read _tree and _freeing.
bool SceneTree::entry_live(const OrderEntry& e) const {
    return detail::handle_lookup(e.slot, e.generation) == e.node && e.node->_tree == this && !e.node->_freeing;
}

bool SceneTree::rule_runs(PauseRule rule) const {
    switch (rule) {
    case PauseRule::Always: return true;
    case PauseRule::Never: return false;
    case PauseRule::OnlyWhenPaused: return _paused;
    case PauseRule::Inherit:
    case PauseRule::StopsWhenPaused: return !_paused;
    }
    return !_paused;
}

void SceneTree::rebuild_groups() {
    if (_groups_version == _structure_version) return;
    // Clears the lists but keeps their keys and buffers, so a group without members can still be
    // found in the map; first_in_group therefore tests for an empty list too.
    for (auto& [name, members] : _groups) members.clear();
    auto ord = order();
    for (const auto& e : *ord) {
        if (e.node->_freeing) continue;
        for (const auto& g : e.node->_groups) _groups[g].push_back(e.node);
    }
    _groups_version = _structure_version;
}

// Returns a copy, so a caller may change the tree while looping over it. The pointers are plain
// ones and do not keep nodes alive.
std::vector<Node*> SceneTree::group_members(const std::string& group) {
    rebuild_groups();
    auto it = _groups.find(group);
    return it == _groups.end() ? std::vector<Node*>{} : it->second;
}

Node* SceneTree::first_in_group(const std::string& group) {
    rebuild_groups();
    auto it = _groups.find(group);
    return it == _groups.end() || it->second.empty() ? nullptr : it->second.front();
}

size_t SceneTree::group_count(const std::string& group) {
    rebuild_groups();
    auto it = _groups.find(group);
    return it == _groups.end() ? 0 : it->second.size();
}

std::vector<Node*> SceneTree::nodes_in_tree_order() {
    auto ord = order();
    std::vector<Node*> out;
    out.reserve(ord->size());
    for (const auto& e : *ord)
        if (!e.node->_freeing) out.push_back(e.node);
    return out;
}

std::vector<Node*> SceneTree::nodes_in_reverse_tree_order() {
    std::vector<Node*> out = nodes_in_tree_order();
    std::reverse(out.begin(), out.end());
    return out;
}

// Counts listing entries, so nodes marked _freeing are included here though nodes_in_tree_order
// leaves them out.
size_t SceneTree::node_count() { return order()->size(); }

void SceneTree::notify_all(int what) {
    // Holding the listing makes order() fill a new buffer if a handler changes the tree. Nodes
    // added meanwhile are not notified in this walk.
    auto ord = order();
    for (const auto& e : *ord)
        if (entry_live(e)) e.node->on_notice(what);
}

// --- deferred work, timers, tweens ---

void SceneTree::defer(Node* owner, std::function<void()> fn) {
    if (!fn) return;
    // has_owner is stored apart from the handle to tell "no owner given" from "owner gone": the
    // first still runs, the second is dropped.
    _deferred.push_back({Handle<Node>(owner), owner != nullptr, std::move(fn)});
}

// A negative delay becomes 0 and fires on the first pass that counts it. Each Timer has its own
// allocation, so the returned reference survives growth of _timers.
Timer& SceneTree::timer(double seconds, Node* owner, bool runs_while_paused) {
    _timers.push_back(std::unique_ptr<Timer>(new Timer(std::max(0.0, seconds), owner, runs_while_paused)));
    return *_timers.back();
}

void SceneTree::adopt_tween(std::unique_ptr<Tween> tween) { _tweens.push_back(std::move(tween)); }

void SceneTree::enqueue_free(Node* node) { _free_queue.push_back(Handle<Node>(node)); }

void SceneTree::flush_deferred() {
    // Calls deferred from a deferred call run in the same flush; the cap stops a call that
    // re-defers itself forever from hanging the frame (the rest waits for the next flush).
    for (int round = 0; round < 64 && !_deferred.empty(); ++round) {
        std::vector<Deferred> batch;
        // Swapping empties _deferred before any call runs, so a nested defer() appends to the next
        // round's list and not to the vector being walked.
        batch.swap(_deferred);
        for (auto& d : batch) {
            // Tested right before each call, so a call earlier in the batch that frees this owner
            // also cancels this one.
            if (d.has_owner && !detail::handle_owner_alive(d.owner.slot(), d.owner.generation())) continue;
            d.fn();
        }
    }
}

void SceneTree::flush_free_queue() {
    // Loops until the queue stays empty, since destroying nodes may queue more.
    while (!_free_queue.empty()) {
        std::vector<Handle<Node>> batch;
        batch.swap(_free_queue);
        for (const auto& h : batch) {
            Node* n = h.get();
            // The handle gives null when the node is already gone, as when it was queued twice or
            // destroyed with an ancestor earlier in the batch. The root cannot be freed this way.
            if (!n || n == _root.get()) continue;
            Node* parent = n->_parent;
            // A node detached by remove_child belongs to whoever took it.
            if (!parent || n->_tree != this) continue;
            std::unique_ptr<Node> owned = parent->remove_child(n);
            if (owned) destroy_bottom_up(std::move(owned));
        }
    }
}

void SceneTree::run_timers(double dt) {
    const size_t count = _timers.size(); // timers made by a timeout start next pass
    for (size_t i = 0; i < count; ++i) {
        Timer& t = *_timers[i];
        if (t._done) continue;
        Node* owner = nullptr;
        if (t._has_owner) {
            owner = t._owner.get();
            if (!owner || owner->_freeing) {
                t._done = true;
                continue;
            }
        }
        // A timer with runs_while_paused counts regardless of pause; otherwise its owner's can_run
        // decides, or the tree's pause flag when it has no owner.
        const bool counts = t._runs_while_paused || (owner ? owner->can_run() : !_paused);
        if (!counts) continue;
        t._left -= dt;
        // A small slack so that 30 frames of 1/60 s make exactly half a second.
        if (t._left <= 1e-9) {
            t._left = 0.0;
            // Marked done before emitting, so a handler that looks at the timer sees it finished.
            t._done = true;
            t.timeout.emit();
        }
    }
    // Erased only after the loop, which keeps the indices and the Timer being emitted valid while
    // handlers run.
    std::erase_if(_timers, [](const std::unique_ptr<Timer>& t) { return t->_done; });
}

void SceneTree::run_tweens(double dt) {
    const size_t count = _tweens.size(); // tweens made during the pass start next frame
    for (size_t i = 0; i < count; ++i) {
        Tween& tw = *_tweens[i];
        Node* n = tw._node.get();
        if (!n || n->_freeing) {
            tw._killed = true;
            continue;
        }
        // A tween whose node is outside this tree is kept but stands still, and goes on once the
        // node is back.
        if (!tw.is_running() || n->_tree != this) continue;
        if (!tw._while_paused && !n->can_run()) continue;
        tw.advance(dt);
    }
    std::erase_if(_tweens, [](const std::unique_ptr<Tween>& t) { return t->_killed || t->_finished; });
}

// --- hooks ---

SceneTree::HookId SceneTree::add_physics_hook(StepHook hook) {
    // All five kinds of hook draw ids from one counter, so an id is unique across the lists and
    // remove_hook needs no kind.
    _physics_hooks.push_back({++_next_hook, std::move(hook)});
    return _next_hook;
}
SceneTree::HookId SceneTree::add_step_begin_hook(Hook hook) {
    _step_begin_hooks.push_back({++_next_hook, std::move(hook)});
    return _next_hook;
}
SceneTree::HookId SceneTree::add_step_end_hook(Hook hook) {
    _step_end_hooks.push_back({++_next_hook, std::move(hook)});
    return _next_hook;
}
SceneTree::HookId SceneTree::add_frame_begin_hook(Hook hook) {
    _frame_begin_hooks.push_back({++_next_hook, std::move(hook)});
    return _next_hook;
}
SceneTree::HookId SceneTree::add_frame_end_hook(Hook hook) {
    _frame_end_hooks.push_back({++_next_hook, std::move(hook)});
    return _next_hook;
}

void SceneTree::remove_hook(HookId id) {
    // Emptied, not erased: the list may be running right now.
    for (auto& h : _physics_hooks)
        if (h.id == id) h.fn = nullptr;
    for (auto* list : {&_step_begin_hooks, &_step_end_hooks, &_frame_begin_hooks, &_frame_end_hooks})
        for (auto& h : *list)
            if (h.id == id) h.fn = nullptr;
}

void SceneTree::run_hooks(std::vector<HookEntry<Hook>>& hooks) {
    // Indexed, with the size read each time, because a hook may add another and reallocate the
    // list; the added one runs in this same pass.
    for (size_t i = 0; i < hooks.size(); ++i) {
        if (!hooks[i].fn) continue;
        Hook fn = hooks[i].fn; // the hook may remove itself
        fn();
    }
    std::erase_if(hooks, [](const HookEntry<Hook>& h) { return !h.fn; });
}

// --- the frame ---

void SceneTree::advance(double frame_dt) {
    // Written as a negated comparison so that NaN fails it too. Negative, NaN and infinite times
    // become 0, and the frame still runs its hooks and frame pass.
    if (!(frame_dt > 0.0) || !std::isfinite(frame_dt)) frame_dt = 0.0;
    ++_frame_count;
    run_hooks(_frame_begin_hooks);
    Clock::advance(frame_dt);
    // A frame of 0.05 s on an empty accumulator gives 3 steps. One of 0.2 s owes 12, runs 8, and
    // the remaining 4 steps' worth of time is dropped below.
    _accumulator += frame_dt;
    int steps = 0;
    // The slack keeps a frame of exactly 1/60 s (or two of 1/120 s) from losing its step to rounding.
    while (_accumulator + 1e-9 >= PHYSICS_STEP && steps < MAX_STEPS_PER_FRAME) {
        run_physics_step();
        _accumulator -= PHYSICS_STEP;
        ++steps;
    }
    // A frame too long for its steps drops the backlog instead of spiralling.
    if (_accumulator < 0.0 || _accumulator + 1e-9 >= PHYSICS_STEP) _accumulator = 0.0;
    _last_frame_steps = steps;
    frame_pass(frame_dt);
    run_hooks(_frame_end_hooks);
}

void SceneTree::run_physics_step() {
    ++_step_count;
    run_hooks(_step_begin_hooks);
    {
        // The inner block releases the listing before hooks and flushes run, so a later rebuild
        // can reuse its buffer.
        auto ord = order();
        for (const auto& e : *ord) {
            if (!entry_live(e) || !e.node->_fixed_updating) continue;
            // The listing's rules are stale once the tree changed during the walk.
            const bool runs = _order_version == _structure_version ? rule_runs(e.rule) : e.node->can_run();
            if (runs) e.node->fixed_update(PHYSICS_STEP);
        }
    }
    for (size_t i = 0; i < _physics_hooks.size(); ++i) {
        if (!_physics_hooks[i].fn) continue;
        StepHook fn = _physics_hooks[i].fn;
        fn(PHYSICS_STEP);
    }
    std::erase_if(_physics_hooks, [](const HookEntry<StepHook>& h) { return !h.fn; });
    // Deferred calls go first, so nodes they queue for freeing are destroyed in this same step.
    flush_deferred();
    flush_free_queue();
    run_hooks(_step_end_hooks);
}

void SceneTree::run_frame_pass(double dt) {
    if (!(dt > 0.0) || !std::isfinite(dt)) dt = 0.0;
    Clock::advance(dt);
    frame_pass(dt);
}

// Does not move the clock: advance and run_frame_pass each do so before calling. The scene change
// comes last, when no walk or batch is under way, because it destroys the old scene.
void SceneTree::frame_pass(double dt) {
    {
        auto ord = order();
        for (const auto& e : *ord) {
            if (!entry_live(e) || !e.node->_updating) continue;
            const bool runs = _order_version == _structure_version ? rule_runs(e.rule) : e.node->can_run();
            if (runs) e.node->update(dt);
        }
    }
    run_tweens(dt);
    run_timers(dt);
    flush_deferred();
    flush_free_queue();
    apply_scene_change();
}

// --- scenes ---

void SceneTree::register_class(const std::string& name, SceneFactory factory) {
    // Registering a name again replaces its earlier factory.
    factories()[name] = std::move(factory);
}

bool SceneTree::has_class(const std::string& name) { return factories().count(name) != 0; }

void SceneTree::set_data_root(std::string root) {
    // With an empty root, scene_file would produce a path starting at the filesystem root.
    if (root.empty()) root = ".";
    data_root_ref() = std::move(root);
}

const std::string& SceneTree::data_root() { return data_root_ref(); }

std::string SceneTree::scene_file(const std::string& path) {
    std::string p = path;
    // "title" becomes "title.json", then "scenes/title.json", then "./scenes/title.json" under the
    // default root. The length test keeps size() - 5 from wrapping round on short names.
    if (p.size() < 5 || p.compare(p.size() - 5, 5, ".json") != 0) p += ".json";
    // An absolute path bypasses the data root and the scenes folder but still gains the extension:
    // "/a/b" gives "/a/b.json".
    if (!p.empty() && p.front() == '/') return p;
    if (p.rfind("scenes/", 0) != 0) p = "scenes/" + p;
    return data_root() + "/" + p;
}

std::unique_ptr<Node> SceneTree::build_scene(const std::string& path) {
    const std::string file = scene_file(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log_error("[scene] " + path + ": no scene description at " + file);
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The false argument turns off parse exceptions; bad input comes back as a discarded value,
    // tested next.
    const nlohmann::json desc = nlohmann::json::parse(text.str(), nullptr, false);
    if (desc.is_discarded()) {
        log_error("[scene] " + path + ": " + file + " is not valid JSON");
        return nullptr;
    }
    std::string error;
    std::unique_ptr<Node> node = build_node(desc, error, 0);
    if (!node) {
        log_error("[scene] " + path + ": " + error);
        return nullptr;
    }
    return node;
}

// Only records the request, so the last one made in a frame wins; a node waiting from
// switch_scene_to is destroyed here.
void SceneTree::switch_scene(const std::string& path) {
    _scene_change = SceneChange::Path;
    _pending_path = path;
    _pending_scene.reset();
}

void SceneTree::switch_scene_to(std::unique_ptr<Node> scene) {
    // A null scene leaves any earlier request in place.
    if (!scene) {
        log_error("[scene] switch_scene_to: no scene given");
        return;
    }
    _scene_change = SceneChange::Node;
    _pending_scene = std::move(scene);
    _pending_path.clear();
}

bool SceneTree::switch_scene_now(const std::string& path) {
    std::unique_ptr<Node> scene = build_scene(path);
    if (!scene) return false;
    install_scene(std::move(scene), path);
    return true;
}

// Stores no path: _current_path is read when the change is applied.
void SceneTree::reload_scene() {
    if (_current_path.empty()) {
        log_error("[scene] reload_scene: the current scene was not built from a description");
        return;
    }
    _scene_change = SceneChange::Reload;
    _pending_scene.reset();
}

void SceneTree::quit(int exit_code) {
    _quit = true;
    _exit_code = exit_code;
}

void SceneTree::apply_scene_change() {
    // Reset before installing, so a switch requested by the new scene while it enters the tree
    // stays pending for the next frame pass.
    const SceneChange change = std::exchange(_scene_change, SceneChange::None);
    switch (change) {
    case SceneChange::None: return;
    case SceneChange::Node: install_scene(std::move(_pending_scene), ""); return;
    case SceneChange::Path:
    case SceneChange::Reload: {
        // Copied, because installing overwrites _current_path and scene code may overwrite
        // _pending_path.
        const std::string path = change == SceneChange::Path ? _pending_path : _current_path;
        // A broken description leaves the running scene in place (build_scene has logged why).
        if (std::unique_ptr<Node> scene = build_scene(path)) install_scene(std::move(scene), path);
        return;
    }
    }
}

void SceneTree::install_scene(std::unique_ptr<Node> scene, std::string path) {
    // A scene that has been detached from its parent is left alone, as it belongs to whoever took
    // it.
    if (Node* old = _current.get(); old && old->_parent) {
        std::unique_ptr<Node> owned = old->_parent->remove_child(old);
        if (owned) destroy_bottom_up(std::move(owned));
    }
    // The pause, handle and path are set before add_child, so nodes entering the tree already see
    // an unpaused tree and themselves as the current scene. The handle must also be taken before
    // `scene` is moved from.
    _paused = false;
    _current = Handle<Node>(scene.get());
    _current_path = std::move(path);
    _root->add_child(std::move(scene));
}

} // namespace engine
