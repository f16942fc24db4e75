/*
 * Keeps the node tree and the slot table behind Handle. A parent owns its children through
 * unique_ptr, while _parent and _tree are plain back pointers that attach_child, remove_child and
 * the propagate calls set. Entering runs on_enter from parent to children, then on_ready from
 * children to parent; leaving runs on_exit from children to parent. Changes to structure, groups
 * or pause rule reach the tree through structure_changed, and free_later only marks and queues,
 * leaving deletion to the tree.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"

namespace engine {
namespace {
// One entry of the handle table; node is null while the slot waits for reuse, and generation
// outlives each node.
struct Slot {
    Node* node = nullptr;
    std::uint32_t generation = 0;
};
// Leaked on purpose: nodes held in statics may be destroyed after any static registry would be.
std::vector<Slot>& slots() {
    static auto* s = new std::vector<Slot>(1); // slot 0 is the null handle
    return *s;
}
std::vector<std::uint32_t>& free_slots() {
    static auto* f = new std::vector<std::uint32_t>();
    return *f;
}
// Raised before use, so the first id is 1; unlike slots, ids are not handed out again.
std::uint64_t g_next_object_id = 0;
} // namespace

namespace detail {
Node* handle_lookup(std::uint32_t slot, std::uint32_t generation) {
    const auto& s = slots();
    // A freed slot has had its generation raised, so an old handle fails here: slot 5 with
    // generation 1 misses once the slot holds generation 2.
    if (slot >= s.size() || s[slot].generation != generation) return nullptr;
    return s[slot].node;
}
bool handle_owner_alive(std::uint32_t slot, std::uint32_t generation) {
    const Node* n = handle_lookup(slot, generation);
    return n && !n->is_freeing();
}
std::uint32_t handle_slot(const Node* node) { return node->_slot; }
std::uint32_t handle_generation(const Node* node) { return node->_generation; }
} // namespace detail

Node::Node(std::string name) : _name(std::move(name)), _object_id(++g_next_object_id) {
    auto& s = slots();
    auto& f = free_slots();
    if (!f.empty()) {
        _slot = f.back();
        f.pop_back();
    } else {
        _slot = static_cast<std::uint32_t>(s.size());
        // Generations start at 1, so a live node does not share the 0/0 pair of the null handle.
        s.push_back({nullptr, 1});
    }
    s[_slot].node = this;
    _generation = s[_slot].generation;
}

Node::~Node() {
    // Handles read null from here on, also while the children below are destroyed.
    auto& s = slots();
    s[_slot].node = nullptr;
    // After 4294967295 the count wraps to 0, which is skipped so that live generations stay
    // nonzero.
    if (++s[_slot].generation == 0) s[_slot].generation = 1;
    free_slots().push_back(_slot);
    if (_tree) _tree->structure_changed();
    while (!_children.empty()) {
        // The last child goes first; it leaves the vector and loses its parent link before it is
        // destroyed at the end of this scope.
        std::unique_ptr<Node> c = std::move(_children.back());
        _children.pop_back();
        c->_parent = nullptr;
    }
}

void Node::attach_child(std::unique_ptr<Node> child) {
    if (!child) {
        log_error("add_child: null child ignored");
        return;
    }
    ENGINE_ASSERT(child->_parent == nullptr, "add_child: the node already has a parent");
    ENGINE_ASSERT(!is_descendant_of(child.get()), "add_child: a node cannot hold its own ancestor");
    Node* c = child.get();
    c->_parent = this;
    _children.push_back(std::move(child));
    // A child added to a node being freed is marked along with it.
    if (_freeing) c->mark_freeing();
    if (_tree) {
        _tree->structure_changed();
        c->propagate_enter(_tree);
        // A second pass after the subtree has entered, so on_ready does not meet half-entered
        // descendants.
        c->propagate_ready();
    }
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == _children.end()) return nullptr;
    // Exit runs while the child is still owned and linked, so its on_exit can still reach the
    // parent.
    if (child->_tree) child->propagate_exit();
    // on_exit may have reshuffled the children; look again.
    it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == _children.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    _children.erase(it);
    out->_parent = nullptr;
    if (_tree) _tree->structure_changed();
    return out;
}

void Node::move_child(Node* child, size_t index) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == _children.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    _children.erase(it);
    // Clamped after the erase, so the index counts the remaining siblings: in A B C, moving A to 2
    // gives B C A, and 9 does the same.
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    if (_tree) _tree->structure_changed();
}

Node* Node::find_child(const std::string& name) const {
    for (const auto& c : _children)
        if (c->_name == name) return c.get();
    return nullptr;
}

size_t Node::index_in_parent() const {
    if (!_parent) return 0;
    const auto& sib = _parent->_children;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return i;
    return 0;
}

bool Node::is_descendant_of(const Node* other) const {
    for (const Node* n = this; n; n = n->_parent)
        if (n == other) return true;
    return false;
}

void Node::propagate_enter(SceneTree* tree) {
    _tree = tree;
    // A node freed while outside a tree was marked but had no queue to join; it joins here.
    if (_freeing && !_queued) {
        _queued = true;
        tree->enqueue_free(this);
    }
    for (auto& t : _waiting_tweens) tree->adopt_tween(std::move(t));
    _waiting_tweens.clear();
    on_enter();
    // Children added from on_enter have entered already; index loop because on_enter may add more.
    for (size_t i = 0; i < _children.size(); ++i) {
        Node* c = _children[i].get();
        if (c->_tree != tree) c->propagate_enter(tree);
    }
}

void Node::propagate_ready() {
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->propagate_ready();
    // _ready survives leaving the tree, so on_ready runs once even when a node is removed and
    // added again.
    if (!_ready && _tree) {
        _ready = true;
        on_ready();
    }
}

void Node::propagate_exit() {
    // Counts down and rechecks the size, because an on_exit may remove siblings.
    for (size_t i = _children.size(); i-- > 0;) {
        if (i >= _children.size()) continue;
        Node* c = _children[i].get();
        if (c->_tree) c->propagate_exit();
    }
    on_exit();
    if (_tree) _tree->structure_changed();
    _tree = nullptr;
    // Lets a node that enters a tree again while still marked for freeing be queued there.
    _queued = false;
}

void Node::mark_freeing() {
    _freeing = true;
    for (auto& c : _children) c->mark_freeing();
}

void Node::set_pause_rule(PauseRule rule) {
    _pause_rule = rule;
    if (_tree) _tree->structure_changed();
}

PauseRule Node::effective_pause_rule() const {
    for (const Node* n = this; n; n = n->_parent)
        if (n->_pause_rule != PauseRule::Inherit) return n->_pause_rule;
    return PauseRule::StopsWhenPaused;
}

bool Node::can_run() const {
    if (_freeing) return false;
    const bool paused = _tree && _tree->is_paused();
    switch (effective_pause_rule()) {
    case PauseRule::Always: return true;
    case PauseRule::Never: return false;
    case PauseRule::OnlyWhenPaused: return paused;
    case PauseRule::Inherit:
    case PauseRule::StopsWhenPaused: return !paused;
    }
    return !paused;
}

void Node::join_group(const std::string& group) {
    if (in_group(group)) return;
    _groups.push_back(group);
    if (_tree) _tree->structure_changed();
}

void Node::leave_group(const std::string& group) {
    auto it = std::find(_groups.begin(), _groups.end(), group);
    if (it == _groups.end()) return;
    _groups.erase(it);
    if (_tree) _tree->structure_changed();
}

bool Node::in_group(const std::string& group) const {
    return std::find(_groups.begin(), _groups.end(), group) != _groups.end();
}

void Node::meta_set(const std::string& key, Value value) { _meta[key] = std::move(value); }

Value Node::meta_get(const std::string& key, const Value& fallback) const {
    auto it = _meta.find(key);
    return it == _meta.end() ? fallback : it->second;
}

bool Node::meta_has(const std::string& key) const { return _meta.count(key) != 0; }

void Node::meta_remove(const std::string& key) { _meta.erase(key); }

void Node::free_later() {
    if (_tree && _tree->root() == this) {
        log_error("free_later: the root node cannot be freed");
        return;
    }
    // Tests _queued rather than _freeing: a child marked through its parent can still be queued by
    // its own call.
    if (_queued) return;
    mark_freeing();
    if (_tree) {
        _queued = true;
        _tree->enqueue_free(this);
        _tree->structure_changed(); // leaves group listings at once
    }
}

Tween& Node::tween() {
    std::unique_ptr<Tween> t(new Tween(this));
    // Taken before the move; the tween lives on the heap, so the reference still points at it when
    // ownership passes on.
    Tween& ref = *t;
    if (_tree) _tree->adopt_tween(std::move(t));
    else _waiting_tweens.push_back(std::move(t));
    return ref;
}

} // namespace engine
