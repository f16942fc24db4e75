#pragma once
// The scene tree's building block: a named node owning an ordered list of children, with
// per-frame and per-physics-step callbacks, pause behaviour, groups and metadata.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/value.h"

namespace engine {

struct InputEvent;
class SceneTree;
class Tween;

/// How a node behaves while the tree is paused.
enum class PauseRule {
    Inherit,         ///< as the parent (the root behaves as StopsWhenPaused)
    StopsWhenPaused, ///< runs only while the tree is not paused
    OnlyWhenPaused,  ///< runs only while the tree is paused
    Always,          ///< runs paused or not
    Never,           ///< never runs
};

class Node {
public:
    /// Notices the tree sends to every node (`SceneTree::notify_all`).
    static constexpr int NOTICE_FOCUS_IN = 1;
    static constexpr int NOTICE_FOCUS_OUT = 2;
    static constexpr int NOTICE_APP_PAUSED = 3;
    static constexpr int NOTICE_APP_RESUMED = 4;
    static constexpr int NOTICE_CLOSE_REQUEST = 5;

    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return _name; }
    void set_name(std::string name) { _name = std::move(name); }

    /// Appends `child` (which must have no parent) and returns it; it enters the tree at once if this node is in one.
    template <class T> T* add_child(std::unique_ptr<T> child) {
        static_assert(std::is_base_of_v<Node, T>, "children are nodes");
        T* raw = child.get();
        attach_child(std::unique_ptr<Node>(std::move(child)));
        return raw;
    }
    /// Detaches `child` at once (on_exit runs if in a tree) and hands it back; nullptr when it is not a child.
    std::unique_ptr<Node> remove_child(Node* child);
    /// Moves `child` to position `index` among its siblings (clamped).
    void move_child(Node* child, size_t index);
    const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
    size_t child_count() const { return _children.size(); }
    /// The child at `index`, or nullptr.
    Node* child(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    /// The first direct child called `name`, or nullptr.
    Node* find_child(const std::string& name) const;
    /// Position among the parent's children (0 for the root or an orphan).
    size_t index_in_parent() const;
    Node* get_parent() const { return _parent; }
    /// True when `other` is this node or one of its ancestors.
    bool is_descendant_of(const Node* other) const;

    /// The tree this node is in, or nullptr.
    SceneTree* tree() const { return _tree; }
    bool is_inside_tree() const { return _tree != nullptr; }
    /// True once on_ready has run.
    bool is_ready() const { return _ready; }

    /// Called on entering the tree, parents before children.
    virtual void on_enter() {}
    /// Called once, the first time the node enters a tree, after all its children's on_ready.
    virtual void on_ready() {}
    /// Called on leaving the tree (removal or freeing), children before parents.
    virtual void on_exit() {}
    /// Per-frame logic; `dt` is the frame delta in seconds.
    virtual void update(double dt) { (void)dt; }
    /// Per-physics-step logic; `dt` is the fixed step in seconds.
    virtual void fixed_update(double dt) { (void)dt; }
    /// Input, delivered top-most node first.
    virtual void on_input(const InputEvent& event) { (void)event; }
    /// Input that neither on_input nor the GUI consumed.
    virtual void on_unhandled_input(const InputEvent& event) { (void)event; }
    /// A notice from the tree (NOTICE_* constants).
    virtual void on_notice(int what) { (void)what; }

    /// Switches this node's `update` calls (on by default).
    void set_updating(bool on) { _updating = on; }
    bool is_updating() const { return _updating; }
    /// Switches this node's `fixed_update` calls (on by default).
    void set_fixed_updating(bool on) { _fixed_updating = on; }
    bool is_fixed_updating() const { return _fixed_updating; }
    /// Switches this node's input callbacks (on by default).
    void set_input_enabled(bool on) { _input_enabled = on; }
    bool is_input_enabled() const { return _input_enabled; }

    void set_pause_rule(PauseRule rule);
    PauseRule pause_rule() const { return _pause_rule; }
    /// The rule after resolving Inherit up the parents (never Inherit).
    PauseRule effective_pause_rule() const;
    /// True when the tree's pause state lets this node run (not in a tree: as if unpaused); false while freeing.
    bool can_run() const;

    /// Joins a named group (no effect if already a member).
    void join_group(const std::string& group);
    void leave_group(const std::string& group);
    bool in_group(const std::string& group) const;
    const std::vector<std::string>& groups() const { return _groups; }

    void meta_set(const std::string& key, Value value);
    /// The value under `key`, or `fallback` when there is none.
    Value meta_get(const std::string& key, const Value& fallback = {}) const;
    bool meta_has(const std::string& key) const;
    void meta_remove(const std::string& key);

    /// Queues this node and its subtree for freeing at the next flush (after the physics step or frame).
    void free_later();
    /// True once this node or an ancestor is queued for freeing.
    bool is_freeing() const { return _freeing; }

    /// A weak reference to this node.
    Handle<Node> handle() { return Handle<Node>(this); }
    /// A new tween bound to this node (owned by the tree; it dies with the node).
    Tween& tween();
    /// A number unique to this node for the whole run.
    std::uint64_t object_id() const { return _object_id; }

private:
    friend class SceneTree;
    friend std::uint32_t detail::handle_slot(const Node*);
    friend std::uint32_t detail::handle_generation(const Node*);

    void attach_child(std::unique_ptr<Node> child);
    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();
    void mark_freeing();

    std::string _name;
    Node* _parent = nullptr;
    SceneTree* _tree = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::string> _groups;
    ValueDict _meta;
    std::vector<std::unique_ptr<Tween>> _waiting_tweens; // made before entering a tree
    std::uint64_t _object_id = 0;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
    PauseRule _pause_rule = PauseRule::Inherit;
    bool _updating = true;
    bool _fixed_updating = true;
    bool _input_enabled = true;
    bool _ready = false;
    bool _freeing = false;
    bool _queued = false;
};

} // namespace engine
