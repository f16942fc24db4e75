// What the canvas records: transforms in the right order, anti-aliased shapes, clips, and a
// tree's items in draw order, y order and layer order with their inherited tints.
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/placed_node.h"
#include "engine/render/screen_layer.h"
#include "engine/render/sprite.h"
#include "engine/render/viewport.h"
#include "tests/support/headless_tree.h"
#include "tests/support/recorded_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace engine;

namespace {

// Each test records draw calls and then inspects the resulting commands and vertices, not pixels.
// The Canvas tests drive a canvas by hand: clear it, set a transform, clip or item state, then
// draw, because a command keeps whatever state was in force when it was made. The TreeDrawing
// tests build nodes, record one frame of the tree and look commands up by node name. Expected
// values are worked out by hand from the node fields, so fields must be set before the frame is
// recorded.
constexpr float PI = std::numbers::pi_v<float>;

// Draws whatever its function draws.
class Painter : public PlacedNode {
public:
    // Without a function the node draws one plain white rect, so a test can count on exactly one
    // command per node and read its transform and tint.
    explicit Painter(std::string name, std::function<void(Canvas&)> fn = {}) : PlacedNode(std::move(name)), _fn(std::move(fn)) {}
    void draw(Canvas& c) override {
        // Calling an empty std::function throws, so the default drawing has to be chosen here.
        if (_fn) _fn(c);
        else c.rect(Rect{{0, 0}, {4, 4}}, Color::white());
    }

private:
    std::function<void(Canvas&)> _fn;
};

// Commands index into one vertex array shared by the whole canvas, so the lookup starts at
// first_vertex. The command must own at least one vertex.
Vec2 first_vertex(const Canvas& c, const DrawCommand& cmd) { return c.vertices()[cmd.first_vertex].position; }

// The tolerance is absolute and per component. It absorbs float error such as the cosine of PI / 2
// not being exactly zero; passing 0 demands equality.
void expect_near(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

} // namespace

TEST(Canvas, PerCallTransformScalesThenRotatesThenTranslates) {
    struct Case {
        Vec2 pos;
        float rot;
        Vec2 scale;
        Vec2 local;
        Vec2 expected;
    };
    // The last case traced: (3, 0) scaled by (-1, 1) is (-3, 0), a half turn makes it (3, 0), and
    // adding (5, 5) gives (8, 5). Any other order gives a different point.
    const Case cases[] = {
        {{10, 20}, 0.0f, {1, 1}, {1, 0}, {11, 20}},
        {{0, 0}, PI / 2, {1, 1}, {1, 0}, {0, 1}},
        {{0, 0}, 0.0f, {2, 3}, {1, 1}, {2, 3}},
        // Scale before rotation: the x scale stretches the local x axis, which then turns to +y.
        {{100, 0}, PI / 2, {2, 1}, {1, 0}, {100, 2}},
        // Translation last: it is not scaled or turned.
        {{5, 5}, PI, {-1, 1}, {3, 0}, {8, 5}},
    };
    for (const Case& k : cases) {
        Canvas c;
        c.clear();
        c.set_transform(k.pos, k.rot, k.scale);
        c.rect(Rect{k.local, {1, 1}}, Color::white());
        ASSERT_EQ(c.commands().size(), 1u);
        expect_near(c.commands()[0].transform.xform(k.local), k.expected);
        // The transform stays set between calls, so it must be reset before the next rect can be
        // expected at its local position.
        c.reset_transform();
        c.rect(Rect{k.local, {1, 1}}, Color::white());
        expect_near(first_vertex(c, c.commands()[1]), k.local);
        // A line's vertices go through the same transform: its midpoint lands where the local one maps to.
        c.set_transform(k.pos, k.rot, k.scale);
        // The end points lie evenly around k.local. An affine transform preserves averages, so the
        // mean of all the line's vertices, soft edges included, must be the image of k.local.
        c.line(k.local - Vec2{0, 1}, k.local + Vec2{0, 1}, Color::white(), 2.0f);
        const DrawCommand& line = c.commands()[2];
        Vec2 mid{};
        for (std::uint32_t i = 0; i < line.vertex_count; ++i) mid += c.vertices()[line.first_vertex + i].position;
        expect_near(mid / static_cast<float>(line.vertex_count), k.expected);
    }
}

TEST(Canvas, ShapesRecordTheirParametersAndSoftEdges) {
    Canvas c;
    c.clear();
    c.circle({50, 50}, 20, Color{1, 0, 0, 1});
    c.line({0, 0}, {100, 0}, Color{0, 1, 0, 1}, 4.0f);
    // The point (20, 10) pushes the bottom edge inwards, which makes the outline concave. Five
    // corners give 5 - 2 = 3 triangles, or nine vertices, with no extra ones for a soft edge.
    const Vec2 concave[] = {{0, 0}, {40, 0}, {40, 40}, {20, 10}, {0, 40}};
    const Color one[] = {Color::white()};
    c.polygon(concave, one);
    ASSERT_EQ(c.commands().size(), 3u);
    const DrawCommand& circle = c.commands()[0];
    EXPECT_EQ(circle.kind, DrawKind::CIRCLE);
    EXPECT_EQ(circle.radius, 20.0f);
    // The rim fades to nothing just outside the radius, and nothing lies further out.
    float max_r = 0.0f;
    bool has_clear_rim = false;
    for (std::uint32_t i = 0; i < circle.vertex_count; ++i) {
        const CanvasVertex& v = c.vertices()[circle.first_vertex + i];
        float r = v.position.distance_to({50, 50});
        max_r = std::max(max_r, r);
        // The alpha must be exactly zero and the vertex beyond the radius. The distance limit
        // below would also pass for a hard-edged circle, so this flag is what proves the fade.
        if (v.color.a == 0.0f && r > 20.0f) has_clear_rim = true;
    }
    EXPECT_TRUE(has_clear_rim);
    EXPECT_LT(max_r, 21.0f);
    // The line's solid core spans its width; its edges fade.
    const DrawCommand& line = c.commands()[1];
    float max_y = 0.0f;
    for (std::uint32_t i = 0; i < line.vertex_count; ++i)
        max_y = std::max(max_y, std::fabs(c.vertices()[line.first_vertex + i].position.y));
    // The line runs along y = 0, so |y| is the distance from its centre: half the width of 4 is 2,
    // plus 0.5 for the fade.
    EXPECT_NEAR(max_y, 2.5f, 1e-3f);
    // A concave pentagon by ear clipping: three triangles.
    EXPECT_EQ(c.commands()[2].vertex_count, 9u);
}


// Raw triangles (a recorded drawing replayed) are placed by the item's transform and tinted by its
// modulate like every other call, whether the transform is plain, a shift or a turn and stretch;
// a trailing incomplete triangle is dropped.
TEST(Canvas, RawTrianglesArePlacedAndTintedByTheItem) {
    struct Case {
        Affine2 base;
        Color modulate;
    };
    const Case cases[] = {
        {Affine2::identity(), Color::white()},
        {Affine2::from_translation({30, -5}), Color::white()},
        {Affine2::from_trs({7, 9}, PI / 2, {2, 3}), Color::white()},
        {Affine2::identity(), Color{0.5f, 1, 0.25f, 0.5f}},
        {Affine2::from_translation({30, -5}), Color{1, 0, 1, 0.8f}},
    };
    // Four vertices make one whole triangle and one leftover, hence the expected count of three.
    const CanvasVertex tris[] = {
        {{0, 0}, {0, 0}, Color{1, 1, 1, 1}},    {{10, 0}, {1, 0}, Color{0.5f, 0.5f, 0.5f, 1}},
        {{0, 10}, {0, 1}, Color{1, 0, 0, 0.5f}}, {{4, 4}, {}, Color::white()},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(k);
        Canvas c;
        c.clear();
        c.circle({-40, -40}, 3, Color::white()); // vertices already there are left alone
        const std::size_t before = c.vertices().size();
        c.begin_item(nullptr, cases[k].base, cases[k].modulate, nullptr);
        c.triangles(tris);
        ASSERT_EQ(c.commands().size(), 2u);
        const DrawCommand& cmd = c.commands()[1];
        // The new vertices must be appended after the circle's, so the command starts at the old
        // array size.
        EXPECT_EQ(cmd.first_vertex, before);
        ASSERT_EQ(cmd.vertex_count, 3u);
        for (std::uint32_t i = 0; i < 3; ++i) {
            const CanvasVertex& v = c.vertices()[cmd.first_vertex + i];
            expect_near(v.position, cases[k].base.xform(tris[i].position), 1e-4f);
            // Texture coordinates take no part in placement, so they must come through exactly,
            // with zero tolerance.
            expect_near(v.uv, tris[i].uv, 0.0f);
            // The tint multiplies channel by channel, alpha too: (1, 0, 0, 0.5) under (0.5, 1,
            // 0.25, 0.5) becomes (0.5, 0, 0, 0.25).
            const Color want = tris[i].color * cases[k].modulate;
            EXPECT_EQ(v.color, want);
        }
    }
}
TEST(Canvas, ClipIsKeptInTargetSpaceAndReset) {
    Canvas c;
    c.clear();
    c.begin_item(nullptr, Affine2::from_translation({100, 50}), Color::white(), nullptr);
    // The clip is given in the item's own space; the translation of (100, 50) moves its corner
    // there and leaves its size at 10 by 20.
    c.set_clip(Rect{{0, 0}, {10, 20}});
    c.rect(Rect{{0, 0}, {50, 50}}, Color::white());
    c.reset_clip();
    c.rect(Rect{{0, 0}, {50, 50}}, Color::white());
    // This has to be an ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(c.commands()[0].clip.has_value());
    EXPECT_EQ(*c.commands()[0].clip, (Rect{{100, 50}, {10, 20}}));
    EXPECT_FALSE(c.commands()[1].clip.has_value());
}

class TreeDrawing : public test_support::TreeTest {
protected:
    FrameRecorder recorder;
    // The tree owns the node through the unique_ptr; the returned raw pointer is only for setting
    // fields and checking results. T must be constructible from a name alone, which is why screen
    // layers are added through h directly.
    template <class T = Painter> T* add(const std::string& name, Node* parent = nullptr) {
        return h.add(std::make_unique<T>(name), parent);
    }
    // Records a fresh frame on each call, so it reflects the fields as they are now.
    std::vector<std::string> order() { return test_support::draw_sequence(test_support::record(tree, recorder)); }
};

TEST_F(TreeDrawing, ChildTransformsComposeWithTheParents) {
    auto* parent = add("parent");
    parent->position = {100, 0};
    parent->rotation = PI / 2;
    auto* child = add("child", parent);
    child->position = {10, 0};
    child->scale = {2, 2};
    test_support::record(tree, recorder);
    auto cmds = test_support::commands_of(recorder, "child");
    ASSERT_EQ(cmds.size(), 1u);
    // child: (1, 0) → (12, 0); parent turns it to (0, 12) and moves it to (100, 12).
    expect_near(cmds[0]->transform.xform(Vec2{1, 0}), {100, 12});
    // The parent's quarter turn takes (10, 0) to (0, 10), then its position adds 100 to x. The
    // child's own scale does not move its origin.
    expect_near(child->global_position(), {100, 10});
    // The inverse path: (100, 12) less the parent's position is (0, 12), turned back is (12, 0),
    // less the child's 10 is (2, 0), and halved by its scale is (1, 0).
    expect_near(child->to_local({100, 12}), {1, 0});
}

TEST_F(TreeDrawing, SortByYOrdersChildrenAndKeepsTreeOrderForTies) {
    // A bare PlacedNode records nothing, so "room" is absent from the expected order.
    auto* room = add<PlacedNode>("room");
    room->sort_by_y = true;
    const std::pair<const char*, float> kids[] = {{"low", 30}, {"high", 10}, {"tie_a", 20}, {"tie_b", 20}};
    for (auto [name, y] : kids) add(name, room)->position.y = y;
    // The grandchild's local y is 0, yet it does not sort ahead of the others: a child's subtree
    // moves with it.
    add("grandchild", room->children()[1].get()); // drawn with its parent "high"
    EXPECT_EQ(order(), (std::vector<std::string>{"high", "grandchild", "tie_a", "tie_b", "low"}));
}

TEST_F(TreeDrawing, DrawOrderRelativeAndAbsolute) {
    auto* a = add("a");
    a->draw_order = 5;
    auto* a_child = add("a_child", a); // 5 - 1 = 4
    a_child->draw_order = -1;
    auto* a_abs = add("a_abs", a); // absolute 3
    a_abs->draw_order = 3;
    a_abs->draw_order_relative = false;
    add("b"); // 0
    auto* c = add("c");
    c->draw_order = 10;
    // A child can draw before its parent: a_abs at 3 and a_child at 4 both come ahead of a at 5.
    EXPECT_EQ(order(), (std::vector<std::string>{"b", "a_abs", "a_child", "a", "c"}));
    EXPECT_EQ(a_child->effective_draw_order(), 4);
    EXPECT_EQ(a_abs->effective_draw_order(), 3);
}

TEST_F(TreeDrawing, ScreenLayersDrawAfterTheWorldByNumberThenInsertion) {
    auto* top = h.add(std::make_unique<ScreenLayer>(60));
    auto* first50 = h.add(std::make_unique<ScreenLayer>(50));
    auto* second50 = h.add(std::make_unique<ScreenLayer>(50));
    // Filled before first50, so the result shows that ties follow the order of the layers, not of
    // the items inside them.
    add("in60", top);
    add("in50_second", second50);
    add("in50_first", first50);
    auto* hidden = h.add(std::make_unique<ScreenLayer>(55));
    hidden->visible = false;
    add("hidden", hidden);
    auto* world = add("world");
    world->draw_order = 1000; // no draw order lifts a world item over a layer
    EXPECT_EQ(order(), (std::vector<std::string>{"world", "in50_first", "in50_second", "in60"}));
}

TEST_F(TreeDrawing, ModulateIsInheritedAndOwnModulateIsNot) {
    auto* parent = add("parent");
    parent->modulate = Color{0.5f, 1, 1, 1};
    parent->own_modulate = Color{1, 0, 0, 1};
    auto* child = add("child", parent);
    child->modulate = Color{1, 1, 1, 0.5f};
    auto* hidden = add("hidden", parent);
    hidden->visible = false;
    add("under_hidden", hidden);
    test_support::record(tree, recorder);
    auto p = test_support::commands_of(recorder, "parent");
    auto c = test_support::commands_of(recorder, "child");
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(c.size(), 1u);
    // The node's own drawing multiplies both tints: (0.5, 1, 1, 1) by (1, 0, 0, 1).
    EXPECT_EQ(p[0]->modulate, (Color{0.5f, 0, 0, 1}));
    // The child gets the parent's modulate times its own. Had own_modulate leaked down, green and
    // blue would be 0.
    EXPECT_EQ(c[0]->modulate, (Color{0.5f, 1, 1, 0.5f}));
    // The tint is already multiplied into the vertex colours, here over white, as well as being
    // kept on the command.
    EXPECT_EQ(recorder.world().canvas.vertices()[c[0]->first_vertex].color, (Color{0.5f, 1, 1, 0.5f}));
    EXPECT_EQ(c[0]->modulate, child->effective_modulate());
    // The node itself is still visible; its hidden parent is enough to drop it.
    EXPECT_TRUE(test_support::commands_of(recorder, "under_hidden").empty());
}

TEST_F(TreeDrawing, WorldIsSeenThroughTheCameraAndLayersAreNot) {
    auto* cam = add<Camera>("cam");
    cam->position = {500, 300};
    cam->zoom = {2, 2};
    auto* thing = add("thing");
    // Ten units right of the camera become 20 at zoom 2, and the view's centre is (640, 360), so
    // the origin lands at (660, 360).
    thing->position = {510, 300};
    auto* layer = h.add(std::make_unique<ScreenLayer>(10));
    layer->offset = {5, 0};
    // The layer's offset is added to the item's position, giving (25, 20); the camera's position
    // and zoom play no part.
    add("hud", layer)->position = {20, 20};
    EXPECT_TRUE(cam->is_current());
    test_support::record(tree, recorder);
    // The camera centres its position; zoom 2 doubles distances from it.
    expect_near(test_support::commands_of(recorder, "thing")[0]->transform.origin, {660, 360});
    expect_near(test_support::commands_of(recorder, "hud")[0]->transform.origin, {25, 20});
    Viewport& vp = tree.service<Viewport>();
    vp.set_mouse_position({660, 360});
    // The mouse goes back through the camera: (660 - 640) / 2 + 500 = 510. In the node's own space
    // that is its origin.
    expect_near(thing->global_mouse_position(), {510, 300});
    expect_near(thing->local_mouse_position(), {0, 0});
}

TEST_F(TreeDrawing, SpriteDrawsItsRegionCentredAndFlipped) {
    auto* s = add<Sprite>("sprite");
    s->texture = Texture::create_headless(64, 32);
    s->region = Rect{{16, 0}, {16, 16}};
    s->flip_x = true;
    s->position = {100, 100};
    test_support::record(tree, recorder);
    auto cmds = test_support::commands_of(recorder, "sprite");
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0]->kind, DrawKind::IMAGE);
    // A 16 by 16 region centred on the origin starts at -8. The flip changes only the source, so
    // this rect keeps a positive size.
    EXPECT_EQ(cmds[0]->rect, (Rect{{-8, -8}, {16, 16}}));
    // Flipped: the region is read right to left.
    EXPECT_EQ(cmds[0]->source, (Rect{{32, 0}, {-16, 16}}));
    const CanvasVertex& v0 = recorder.world().canvas.vertices()[cmds[0]->first_vertex];
    expect_near(v0.position, {92, 92});
    // The first vertex, at the top left, samples the region's right edge: 32 / 64 = 0.5. Unflipped
    // it would be 16 / 64 = 0.25.
    expect_near(v0.uv, {0.5f, 0.0f});
}
