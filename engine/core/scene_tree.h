#pragma once
// The scene tree: owns the root node and runs the frame. One frame (advance) is
//   frame-begin hooks -> physics steps (each: step-begin hooks, fixed_update of every node in tree
//   order, physics hooks, deferred calls, free queue, step-end hooks) -> update of every node in
//   tree order -> tweens and timers -> deferred calls -> free queue -> pending scene change ->
//   frame-end hooks.
// A physics step is 1/60 s; a frame runs at most 8 of them.
//
// A scene description (scenes/NAME.json) is one JSON object naming a registered class:
//   {"class": "Main", "name": "Main", "fields": {...}, "children": [{"class": ...}, ...]}
// "fields" goes to the class's factory as it stands; "name" and "children" are optional.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/handle.h"
#include "engine/core/node.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"

namespace engine {

class SceneTree {
public:
    /// The fixed physics step in seconds.
    static constexpr double PHYSICS_STEP = 1.0 / 60.0;
    /// The most physics steps one frame runs; time beyond them is dropped.
    static constexpr int MAX_STEPS_PER_FRAME = 8;

    /// Builds a scene's root node from the description's "fields" object.
    using SceneFactory = std::function<std::unique_ptr<Node>(const nlohmann::json& fields)>;
    using Hook = std::function<void()>;
    using StepHook = std::function<void(double dt)>;
    using HookId = std::uint64_t;

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    /// The root node (always in the tree; the current scene is one of its children).
    Node* root() const { return _root.get(); }

    // --- pause ---
    /// Pauses or resumes the tree; nodes then run by their pause rule.
    void set_paused(bool paused);
    bool is_paused() const { return _paused; }

    // --- groups ---
    /// Members of `group` in scene-tree order (depth first, children in order); queued nodes left out.
    std::vector<Node*> group_members(const std::string& group);
    /// The first member of `group` in scene-tree order, or nullptr.
    Node* first_in_group(const std::string& group);
    /// Number of members of `group` (queued nodes left out).
    size_t group_count(const std::string& group);

    // --- walking ---
    /// Every node in the tree, depth first with children in order (the root first).
    std::vector<Node*> nodes_in_tree_order();
    /// Every node in the tree, the top-most (last drawn) first: input order.
    std::vector<Node*> nodes_in_reverse_tree_order();
    /// Number of nodes in the tree, the root included.
    size_t node_count();
    /// Sends `what` to on_notice of every node, in tree order.
    void notify_all(int what);

    // --- input dispatch state ---
    /// Marks the event being dispatched as handled: later receivers do not get it.
    void consume_input() { _input_consumed = true; }
    bool input_consumed() const { return _input_consumed; }
    /// Clears the consumed mark before dispatching a new event.
    void reset_input_consumed() { _input_consumed = false; }

    // --- deferred work, timers ---
    /// Runs `fn` after the current physics step or frame pass, before the free queue flushes;
    /// dropped once `owner` (if not null) is freed or queued.
    void defer(Node* owner, std::function<void()> fn);
    /// A one-shot timer of `seconds`; it dies silently with `owner` (if not null). Counts while
    /// the tree is paused unless `runs_while_paused` is false (then it counts while the owner can run).
    /// The reference stays valid until the timer has fired or stopped and the tree's next timer pass.
    Timer& timer(double seconds, Node* owner, bool runs_while_paused = true);

    // --- the frame ---
    /// One frame of `frame_dt` seconds: the game clock moves on, then 0..8 physics steps from the
    /// accumulator, then the frame pass (see the top of this file).
    void advance(double frame_dt);
    /// One physics step of PHYSICS_STEP seconds (does not move the game clock).
    void run_physics_step();
    /// The frame pass alone: moves the game clock by `dt`, runs update, tweens and timers, deferred calls,
    /// the free queue and a pending scene change (no frame hooks, no physics).
    void run_frame_pass(double dt);
    /// Frames run by advance since the tree was made.
    std::uint64_t frame_count() const { return _frame_count; }
    /// Physics steps run since the tree was made.
    std::uint64_t physics_step_count() const { return _step_count; }
    /// Physics steps run by the last advance.
    int last_frame_steps() const { return _last_frame_steps; }
    /// Fraction of a physics step left in the accumulator (0..1).
    double physics_fraction() const { return _accumulator / PHYSICS_STEP; }

    /// Runs after fixed_update in every physics step, before deferred calls (the physics world step).
    HookId add_physics_hook(StepHook hook);
    /// Runs at the start of every physics step.
    HookId add_step_begin_hook(Hook hook);
    /// Runs at the end of every physics step (after its free queue).
    HookId add_step_end_hook(Hook hook);
    /// Runs at the start of every advance.
    HookId add_frame_begin_hook(Hook hook);
    /// Runs at the end of every advance.
    HookId add_frame_end_hook(Hook hook);
    /// Removes a hook of any kind; unknown ids are ignored.
    void remove_hook(HookId id);

    // --- scenes ---
    /// Registers a scene root class under `name` for scene descriptions (process-wide).
    static void register_class(const std::string& name, SceneFactory factory);
    /// True when a class is registered under `name`.
    static bool has_class(const std::string& name);
    /// The folder scene descriptions are read from ("<root>/scenes/NAME.json"); "." by default.
    static void set_data_root(std::string root);
    static const std::string& data_root();
    /// The file a scene path names: "scenes/title", "title" and "scenes/title.json" all name <root>/scenes/title.json.
    static std::string scene_file(const std::string& path);
    /// Builds the description at `path` as a new subtree for the caller to add; nullptr and one log line
    /// when it is missing, unreadable or names an unknown class.
    std::unique_ptr<Node> build_scene(const std::string& path);
    /// Replaces the current scene with the one at `path` at the end of the frame; the pause is cleared.
    void switch_scene(const std::string& path);
    /// Replaces the current scene with `scene` at the end of the frame; the pause is cleared.
    void switch_scene_to(std::unique_ptr<Node> scene);
    /// Builds and installs the scene at `path` at once (start-up and tests, never mid-frame); false on failure.
    bool switch_scene_now(const std::string& path);
    /// Rebuilds the current scene from its description at the end of the frame.
    void reload_scene();
    /// The current scene's root, or nullptr.
    Node* current_scene() const { return _current.get(); }
    /// The path the current scene was built from (empty for one given as a node).
    const std::string& current_scene_path() const { return _current_path; }
    /// Asks the application to stop after this frame with `exit_code`.
    void quit(int exit_code = 0);
    bool quit_requested() const { return _quit; }
    int exit_code() const { return _exit_code; }

    // --- services ---
    /// The tree's single T (physics world, input, viewport...), made on first use, destroyed with the
    /// tree after its nodes, in reverse order of creation. T is built from SceneTree& when it can be.
    template <class T> T& service() {
        const void* key = service_key<T>();
        for (auto& s : _services)
            if (s.key == key) return *static_cast<T*>(s.ptr.get());
        T* made;
        if constexpr (std::is_constructible_v<T, SceneTree&>) made = new T(*this);
        else made = new T();
        _services.push_back({key, std::unique_ptr<void, void (*)(void*)>(made, [](void* p) { delete static_cast<T*>(p); })});
        return *made;
    }
    /// The tree's T if it has been made, else nullptr.
    template <class T> T* find_service() const {
        const void* key = service_key<T>();
        for (const auto& s : _services)
            if (s.key == key) return static_cast<T*>(s.ptr.get());
        return nullptr;
    }

private:
    friend class Node;
    struct OrderEntry {
        Node* node;
        std::uint32_t slot;
        std::uint32_t generation;
        PauseRule rule; // effective rule when the listing was built
    };
    struct Deferred {
        Handle<Node> owner;
        bool has_owner;
        std::function<void()> fn;
    };
    template <class F> struct HookEntry {
        HookId id;
        F fn;
    };
    struct Service {
        const void* key;
        std::unique_ptr<void, void (*)(void*)> ptr;
    };
    template <class T> static const void* service_key() {
        static const char key = 0;
        return &key;
    }

    // Called by nodes.
    void structure_changed() { ++_structure_version; }
    void enqueue_free(Node* node);
    void adopt_tween(std::unique_ptr<Tween> tween);

    std::shared_ptr<const std::vector<OrderEntry>> order();
    bool rule_runs(PauseRule rule) const;
    static void destroy_bottom_up(std::unique_ptr<Node> node);
    void rebuild_groups();
    bool entry_live(const OrderEntry& e) const;
    void frame_pass(double dt);
    void run_tweens(double dt);
    void run_timers(double dt);
    void flush_deferred();
    void flush_free_queue();
    void apply_scene_change();
    void install_scene(std::unique_ptr<Node> scene, std::string path);
    static void run_hooks(std::vector<HookEntry<Hook>>& hooks);

    std::unique_ptr<Node> _root;
    Handle<Node> _current;
    std::string _current_path;
    bool _paused = false;
    bool _input_consumed = false;
    bool _quit = false;
    int _exit_code = 0;

    std::uint64_t _structure_version = 1;
    std::uint64_t _order_version = 0;
    std::shared_ptr<std::vector<OrderEntry>> _order;
    std::vector<Node*> _walk_stack;
    std::uint64_t _groups_version = 0;
    std::unordered_map<std::string, std::vector<Node*>> _groups;

    std::vector<Deferred> _deferred;
    std::vector<Handle<Node>> _free_queue;
    std::vector<std::unique_ptr<Timer>> _timers;
    std::vector<std::unique_ptr<Tween>> _tweens;

    enum class SceneChange { None, Path, Node, Reload };
    SceneChange _scene_change = SceneChange::None;
    std::string _pending_path;
    std::unique_ptr<Node> _pending_scene;

    double _accumulator = 0.0;
    std::uint64_t _frame_count = 0;
    std::uint64_t _step_count = 0;
    int _last_frame_steps = 0;

    HookId _next_hook = 0;
    std::vector<HookEntry<StepHook>> _physics_hooks;
    std::vector<HookEntry<Hook>> _step_begin_hooks;
    std::vector<HookEntry<Hook>> _step_end_hooks;
    std::vector<HookEntry<Hook>> _frame_begin_hooks;
    std::vector<HookEntry<Hook>> _frame_end_hooks;

    std::vector<Service> _services;
};

} // namespace engine
