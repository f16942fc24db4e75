/*
 * Checks how nodes behave inside a SceneTree: callback order, groups, handles, pausing, update
 * switches and metadata. add_child takes ownership and returns a plain pointer, remove_child gives
 * ownership back, and free_later leaves the node alive until a frame flushes it, though groups
 * drop it at once. The tests change the tree, run frames where a flush or an update is needed, and
 * compare exact lists or counts.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "tests/support/headless_tree.h"

using namespace engine;
using test_support::ProbeNode;
using test_support::TreeTest;

namespace {
using Journal = std::vector<std::string>;

std::unique_ptr<ProbeNode> probe(const std::string& name, Journal& j) { return std::make_unique<ProbeNode>(name, &j); }

TEST_F(TreeTest, EnterParentsFirstReadyChildrenFirstExitChildrenFirst) {
    auto a = probe("a", j);
    // add_child returns the child it added, so c goes under b, while b and d are both children of
    // a.
    a->add_child(probe("b", j))->add_child(probe("c", j));
    a->add_child(probe("d", j));
    ProbeNode* added = h.add(std::move(a));
    // Enter runs top down, so a child finds its parent already entered; ready runs bottom up, so a
    // node becomes ready after its whole subtree.
    EXPECT_EQ(j, (Journal{"a:enter", "b:enter", "c:enter", "d:enter", "c:ready", "b:ready", "d:ready", "a:ready"}));
    EXPECT_TRUE(added->is_ready());

    j.clear();
    std::unique_ptr<Node> out = tree.root()->remove_child(added);
    ASSERT_NE(out, nullptr);
    // The exact reverse of the enter order.
    EXPECT_EQ(j, (Journal{"d:exit", "c:exit", "b:exit", "a:exit"}));
    EXPECT_FALSE(out->is_inside_tree());
    EXPECT_FALSE(out->child(0)->is_inside_tree());

    j.clear();
    tree.root()->add_child(std::move(out));
    EXPECT_EQ(j, (Journal{"a:enter", "b:enter", "c:enter", "d:enter"})) << "ready runs only once";
}

TEST_F(TreeTest, GroupMembersComeInSceneTreeOrderWhateverTheJoinOrder) {
    Node* a = h.spawn<Node>("a");
    Node* a1 = a->add_child(std::make_unique<Node>("a1"));
    Node* b = h.spawn<Node>("b");
    // Added after b yet listed before it: position in the tree decides, not age.
    Node* a2 = a->add_child(std::make_unique<Node>("a2"));
    Node* b1 = b->add_child(std::make_unique<Node>("b1"));
    for (Node* n : {b1, a2, b, a1, a}) n->join_group("enemies");
    a2->join_group("enemies"); // twice is once

    EXPECT_EQ(tree.group_members("enemies"), (std::vector<Node*>{a, a1, a2, b, b1}));
    EXPECT_EQ(tree.first_in_group("enemies"), a);

    a->move_child(a2, 0);
    EXPECT_EQ(tree.group_members("enemies"), (std::vector<Node*>{a, a2, a1, b, b1}));

    a1->free_later(); // leaves the listing at once, before the flush
    // Membership belongs to the single node, so b1 stays listed when its parent leaves the group.
    b->leave_group("enemies");
    EXPECT_EQ(tree.group_members("enemies"), (std::vector<Node*>{a, a2, b1}));
    EXPECT_TRUE(tree.group_members("nobody").empty());
    EXPECT_EQ(tree.first_in_group("nobody"), nullptr);

    a->free_later(); // the whole subtree leaves
    EXPECT_EQ(tree.group_members("enemies"), (std::vector<Node*>{b1}));
}

TEST_F(TreeTest, HandlesReadNullOnceTheNodeIsGoneEvenWhenItsSlotIsReused) {
    auto* n = h.spawn<ProbeNode>("n");
    Handle<ProbeNode> typed(n);
    Handle<Node> plain = typed;
    EXPECT_EQ(typed.get(), n);
    EXPECT_EQ(plain.cast<ProbeNode>().get(), n);

    n->free_later();
    EXPECT_TRUE(typed.alive()) << "queued nodes live until the flush";
    h.frames(1);
    EXPECT_EQ(typed.get(), nullptr);
    EXPECT_FALSE(plain.alive());

    Node* reused = h.spawn<Node>("next"); // likely takes the freed slot
    // A handle that knew only its slot could return the new node here.
    EXPECT_EQ(plain.get(), nullptr);
    EXPECT_EQ(Handle<Node>(reused).get(), reused);
    EXPECT_EQ(Handle<Node>().get(), nullptr);

    auto orphan = std::make_unique<Node>("orphan");
    Handle<Node> oh = orphan->handle();
    orphan.reset();
    EXPECT_FALSE(oh.alive()) << "deleting outside any tree also clears handles";
}

TEST_F(TreeTest, PauseRulesDecideWhoRuns) {
    struct Case {
        PauseRule parent;
        PauseRule child;
        bool runs_unpaused;
        bool runs_paused;
    };
    // A child's own rule wins over its parent's, and Inherit takes the parent's; where both
    // inherit, the child stops while paused. So StopsWhenPaused under Always runs only unpaused,
    // and Always under StopsWhenPaused runs in both states.
    const Case cases[] = {
        {PauseRule::Inherit, PauseRule::Inherit, true, false},
        {PauseRule::Always, PauseRule::Inherit, true, true},
        {PauseRule::OnlyWhenPaused, PauseRule::Inherit, false, true},
        {PauseRule::Never, PauseRule::Inherit, false, false},
        {PauseRule::Always, PauseRule::StopsWhenPaused, true, false},
        {PauseRule::StopsWhenPaused, PauseRule::Always, true, true},
        {PauseRule::Inherit, PauseRule::OnlyWhenPaused, false, true},
    };
    for (const auto& c : cases) {
        Node* parent = h.spawn<Node>("p");
        auto* child = parent->add_child(std::make_unique<ProbeNode>("c"));
        parent->set_pause_rule(c.parent);
        child->set_pause_rule(c.child);
        for (bool paused : {false, true}) {
            tree.set_paused(paused);
            // Reset for each pause state, so a count is 0 or 1 for the single frame that follows.
            child->updates = child->fixed_updates = 0;
            h.frames(1);
            const bool expected = paused ? c.runs_paused : c.runs_unpaused;
            EXPECT_EQ(child->can_run(), expected) << int(c.parent) << "/" << int(c.child) << " paused=" << paused;
            EXPECT_EQ(child->updates, expected ? 1 : 0);
            // The paused tree still runs its steps; the rule just decides whether a node is
            // called.
            EXPECT_EQ(child->fixed_updates, expected ? 1 : 0);
        }
        // The parent is freed and flushed with its child, so no node of this case runs in the
        // next.
        tree.set_paused(false);
        parent->free_later();
        h.frames(1);
    }
}

TEST_F(TreeTest, SwitchesTurnOffOnlyTheirOwnCallback) {
    auto* n = h.spawn<ProbeNode>("n");
    n->set_fixed_updating(false);
    h.frames(3);
    EXPECT_EQ(n->fixed_updates, 0);
    EXPECT_EQ(n->updates, 3);
    n->set_fixed_updating(true);
    n->set_updating(false);
    h.frames(2);
    // Two, not five: steps missed while switched off are not made up.
    EXPECT_EQ(n->fixed_updates, 2);
    EXPECT_EQ(n->updates, 3);
}

TEST(Node, MetadataKeepsTypedValues) {
    Node n;
    n.meta_set("hp", 3);
    n.meta_set("speed", 2.5);
    // A char pointer also converts to bool, but the literal has to be kept as a string.
    n.meta_set("tag", "boss");
    n.meta_set("tint", Color{1.0f, 0.0f, 0.0f, 1.0f});
    n.meta_set("path", ValueArray{Vec2{1.0f, 2.0f}, Value(4)});
    EXPECT_TRUE(n.meta_has("hp"));
    EXPECT_FALSE(n.meta_has("mp"));
    EXPECT_EQ(n.meta_get("hp").as_int(), 3);
    EXPECT_DOUBLE_EQ(n.meta_get("hp").as_double(), 3.0); // ints read as numbers
    EXPECT_FLOAT_EQ(n.meta_get("speed").as_float(), 2.5f);
    EXPECT_EQ(n.meta_get("tag").as_string(), "boss");
    EXPECT_EQ(n.meta_get("tag").as_int(7), 7) << "a string is not a number";
    EXPECT_EQ(n.meta_get("tint").as_color(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(n.meta_get("path").as_array().at(0).as_vec2(), (Vec2{1.0f, 2.0f}));
    EXPECT_TRUE(n.meta_get("mp").is_nil());
    // The second argument of meta_get is returned when the key is missing; as_int(7) above falls
    // back in a similar way when the type does not fit.
    EXPECT_EQ(n.meta_get("mp", 9).as_int(), 9);
    n.meta_remove("hp");
    EXPECT_FALSE(n.meta_has("hp"));
}
} // namespace
