#pragma once
// Weak references to nodes by slot and generation: a handle to a freed node reads as null,
// even when a new node has reused its memory or its slot.
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

class Node;

namespace detail {
/// The node living in `slot` with `generation`, or nullptr.
Node* handle_lookup(std::uint32_t slot, std::uint32_t generation);
/// True when the node in `slot`/`generation` still exists and is not queued for freeing.
bool handle_owner_alive(std::uint32_t slot, std::uint32_t generation);
/// The slot and generation of a live node.
std::uint32_t handle_slot(const Node* node);
std::uint32_t handle_generation(const Node* node);
} // namespace detail

template <class T> class Handle {
public:
    /// The null handle.
    Handle() = default;
    /// A handle to `node` (null for nullptr).
    Handle(T* node) { // NOLINT: implicit on purpose, Handle<T> h = ptr;
        if (node) {
            const Node* n = static_cast<const Node*>(node);
            _slot = detail::handle_slot(n);
            _generation = detail::handle_generation(n);
        }
    }
    /// Up-cast from a handle of a derived class.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : _slot(o.slot()), _generation(o.generation()) {}

    /// The node, or nullptr once it has been deleted. A node queued for freeing still reads as live.
    T* get() const {
        if (_slot == 0) return nullptr;
        return static_cast<T*>(detail::handle_lookup(_slot, _generation));
    }
    /// True while the node exists.
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return get(); }
    /// A handle to the same node as a derived type; null when the node is not a U.
    template <class U> Handle<U> cast() const { return Handle<U>(dynamic_cast<U*>(get())); }
    /// Forgets the node.
    void reset() { _slot = _generation = 0; }

    std::uint32_t slot() const { return _slot; }
    std::uint32_t generation() const { return _generation; }
    template <class U> bool operator==(const Handle<U>& o) const {
        return _slot == o.slot() && _generation == o.generation();
    }

private:
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// A handle to `node`, typed as the pointer is.
template <class T> Handle<T> make_handle(T* node) { return Handle<T>(node); }

} // namespace engine

template <class T> struct std::hash<engine::Handle<T>> {
    size_t operator()(const engine::Handle<T>& h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{h.slot()} << 32u) | h.generation());
    }
};
