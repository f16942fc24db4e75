#pragma once
// Signals: synchronous callbacks in connection order. A connection bound to a node dies with it
// (and goes quiet as soon as the node is queued for freeing); connecting or disconnecting from
// inside a callback is safe, and so is destroying the signal's holder from one.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

/// Identifies one connection of one signal; 0 is never a connection.
using Connection = std::uint64_t;

template <class... Args> class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() : _state(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    /// Takes over the connections; the moved-from signal is left empty but usable.
    Signal(Signal&& o) : _state(std::exchange(o._state, std::make_shared<State>())) {}
    Signal& operator=(Signal&& o) {
        if (this != &o) _state = std::exchange(o._state, std::make_shared<State>());
        return *this;
    }

    /// Calls `fn` on every emit until disconnected, the signal dies, or `owner` (if not null) is freed or queued.
    Connection connect(Node* owner, Callback fn) {
        auto slot = std::make_unique<Slot>();
        slot->id = ++_state->next_id;
        slot->has_owner = owner != nullptr;
        if (owner) {
            slot->owner_slot = detail::handle_slot(owner);
            slot->owner_generation = detail::handle_generation(owner);
        }
        slot->fn = std::move(fn);
        const Connection id = slot->id;
        _state->slots.push_back(std::move(slot));
        return id;
    }
    /// Removes a connection; unknown ids are ignored. Returns true when one was removed.
    bool disconnect(Connection id) {
        for (auto& s : _state->slots) {
            if (s->id == id && !s->dead) {
                s->dead = true;
                _state->dirty = true;
                compact();
                return true;
            }
        }
        return false;
    }
    /// Removes every connection.
    void disconnect_all() {
        for (auto& s : _state->slots) s->dead = true;
        _state->dirty = true;
        compact();
    }
    /// True when `id` is a live connection of this signal.
    bool is_connected(Connection id) const {
        for (const auto& s : _state->slots)
            if (s->id == id && !s->dead && owner_ok(*s)) return true;
        return false;
    }
    /// Number of live connections (owners freed or queued not counted).
    size_t connection_count() const {
        size_t n = 0;
        for (const auto& s : _state->slots)
            if (!s->dead && owner_ok(*s)) ++n;
        return n;
    }

    /// Calls every live connection in connection order; connections made during the emit wait for the next one.
    void emit(const Args&... args) {
        std::shared_ptr<State> state = _state; // keeps the slots alive if the holder dies mid-emit
        const size_t count = state->slots.size();
        ++state->emitting;
        for (size_t i = 0; i < count; ++i) {
            Slot& s = *state->slots[i];
            if (s.dead) continue;
            if (!owner_ok(s)) {
                s.dead = true;
                state->dirty = true;
                continue;
            }
            s.fn(args...);
        }
        --state->emitting;
        if (state->emitting == 0 && state->dirty) compact(*state);
    }

private:
    struct Slot {
        Connection id = 0;
        bool has_owner = false;
        bool dead = false;
        std::uint32_t owner_slot = 0;
        std::uint32_t owner_generation = 0;
        Callback fn;
    };
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        Connection next_id = 0;
        int emitting = 0;
        bool dirty = false;
    };

    static bool owner_ok(const Slot& s) {
        return !s.has_owner || detail::handle_owner_alive(s.owner_slot, s.owner_generation);
    }
    void compact() {
        if (_state->emitting == 0) compact(*_state);
    }
    static void compact(State& st) {
        std::erase_if(st.slots, [](const std::unique_ptr<Slot>& s) { return s->dead; });
        st.dirty = false;
    }

    std::shared_ptr<State> _state;
};

} // namespace engine
