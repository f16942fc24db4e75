/*
 * Exercises signals on their own and together with owning nodes. Listeners run in connection
 * order, and a listener tied to a node falls silent when that node is queued for freeing or
 * deleted. The remaining tests change the connections, or destroy the signal itself, while an emit
 * is under way.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/signal.h"
#include "tests/support/headless_tree.h"

using namespace engine;
using test_support::TreeTest;

namespace {

TEST(Signal, CallsInConnectionOrderAndStopsAfterDisconnect) {
    Signal<int> s;
    std::vector<std::string> got;
    const Connection a = s.connect(nullptr, [&](int v) { got.push_back("a" + std::to_string(v)); });
    s.connect(nullptr, [&](int v) { got.push_back("b" + std::to_string(v)); });
    s.emit(1);
    EXPECT_TRUE(s.disconnect(a));
    // The same connection id a second time removes nothing and reports false, leaving the other
    // listener in place.
    EXPECT_FALSE(s.disconnect(a));
    s.emit(2);
    EXPECT_EQ(got, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(s.connection_count(), 1u);
}

TEST_F(TreeTest, AConnectionGoesQuietOnceItsOwnerIsQueuedAndDiesWithIt) {
    Signal<> s;
    Node* owner = h.spawn<Node>("owner");
    int calls = 0;
    s.connect(owner, [&] { ++calls; });
    s.emit();
    EXPECT_EQ(calls, 1);

    owner->free_later();
    s.emit(); // queued: already quiet
    EXPECT_EQ(calls, 1);
    h.frames(1);
    s.emit(); // freed
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.connection_count(), 0u);

    auto outside = std::make_unique<Node>("outside");
    s.connect(outside.get(), [&] { ++calls; });
    outside.reset(); // deleted without any tree
    s.emit();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, ConnectAndDisconnectDuringEmitAreSafe) {
    Signal<> s;
    std::vector<int> got;
    // Declared ahead because the first callback captures it by reference, while its value is known
    // only once the later connect returns.
    Connection second = 0;
    s.connect(nullptr, [&] {
        got.push_back(1);
        s.disconnect(second);                           // a later one, this emit skips it
        s.connect(nullptr, [&] { got.push_back(9); }); // waits for the next emit
    });
    second = s.connect(nullptr, [&] { got.push_back(2); });
    s.connect(nullptr, [&] { got.push_back(3); });
    s.emit();
    EXPECT_EQ(got, (std::vector<int>{1, 3}));
    got.clear();
    s.emit();
    // The 9 comes from the listener added in the first emit. This emit adds another one, which
    // again has to wait, so a single 9 appears.
    EXPECT_EQ(got, (std::vector<int>{1, 3, 9}));
}

TEST(Signal, TheHolderMayBeDestroyedFromInsideACallback) {
    struct Holder {
        Signal<int> changed;
    };
    auto holder = std::make_unique<Holder>();
    int after = 0;
    // Destroys the signal that is calling this lambda. The listener after it must still receive
    // the 5.
    holder->changed.connect(nullptr, [&](int) { holder.reset(); });
    holder->changed.connect(nullptr, [&](int v) { after += v; });
    holder->changed.emit(5);
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(after, 5) << "the emit in progress finishes its listeners";
}

TEST(Signal, ARemovedNodeStillHearsWhileItLives) {
    Node n;
    Signal<> s;
    int calls = 0;
    s.connect(&n, [&] { ++calls; });
    s.emit();
    EXPECT_EQ(calls, 1) << "ownership is about freeing, not about being in a tree";
}
} // namespace
