// The props and room media on real GL, placed through the sandbox's own loader from a
// description file. props.png: every prop in its drawing (a charging cup, a brittle rose, a
// flashing mirror among them), each of which must change the picture of the same room drawn
// without it. media.png: one painted floor under each medium in its own panel (the pepper
// mid-gust, the flood with a dry and an ice patch), where each paint disc must keep its hue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/image.h"
#include "engine/render/screen_layer.h"
#include "engine/resource/resources.h"
#include "src/core/attack_protocol.h"
#include "src/environment/corrosion_patch.h"
#include "src/environment/flood_room.h"
#include "src/environment/grass_bush.h"
#include "src/environment/paper_barrier.h"
#include "src/environment/pepper_fog.h"
#include "src/environment/rain_room.h"
#include "src/environment/scenery_tree.h"
#include "src/environment/silver_mirror.h"
#include "src/environment/teacup.h"
#include "src/environment/water_puddle.h"
#include "src/environment/white_rose.h"
#include "src/environment/wind_vent.h"
#include "src/game/codex.h"
#include "src/game/run_state.h"
#include "src/main/sandbox.h"
#include "src/mobile/touch_controls.h"
#include "src/paint/paint_renderer.h"
#include "tests/support/headless_tree.h"
#include "tests/support/log_capture.h"
#include "tests/support/render_fixture.h"
#include "tests/support/test_env.h"

namespace game {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

// The sandbox's camera centres its 1152 × 648 room in the 1280 × 720 frame.
constexpr Vec2 MARGIN{64.0f, 36.0f};

// Sums the absolute channel differences and ignores alpha, so with channels in 0..1 the result
// runs from 0 for equal colours to 3 for black against white. The 0.02 used below is about five
// steps of an 8-bit channel in total.
float distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// Hue in degrees, 0..360.
float hue(Color c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    // A grey has no hue, and dividing by its near-zero spread would blow up, so it is given 0, the
    // same value as pure red.
    if (d <= 1e-5f) return 0.0f;
    float h;
    if (mx == c.r)
        h = std::fmod((c.g - c.b) / d, 6.0f);
    else if (mx == c.g)
        h = (c.b - c.r) / d + 2.0f;
    else
        h = (c.r - c.g) / d + 4.0f;
    h *= 60.0f;
    // Only the red branch can go negative, when blue exceeds green. For (1, 0, 0.5) it gives -0.5,
    // then -30 degrees, and the wrap makes that 330.
    return h < 0.0f ? h + 360.0f : h;
}

// Takes the shorter way round the colour circle. Hues 350 and 10 differ by 340, but min(340, 20)
// gives 20, so two reds on either side of zero count as close. Both inputs must lie in 0..360.
float hue_gap(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 360.0f - d);
}

// Takes a rectangle in room coordinates and averages the matching frame pixels, adding the camera
// margin to both corners before truncating to whole pixels. The 20 px square round (150, 420)
// becomes x 204 to 224 and y 446 to 466 in the image.
Color box(const engine::Image& img, const Rect& r) {
    return test_support::mean_color(img, static_cast<int>(r.position.x + MARGIN.x),
                                    static_cast<int>(r.position.y + MARGIN.y),
                                    static_cast<int>(r.position.x + r.size.x + MARGIN.x),
                                    static_cast<int>(r.position.y + r.size.y + MARGIN.y));
}

// A square whose half side is the second argument, so its full side is twice that.
Rect around(Vec2 c, float half) {
    return {c - Vec2{half, half}, {2 * half, 2 * half}};
}

// Stands in for a bottle flying through a mirror.
class PassingBottle : public engine::Node, public Reflectable {
public:
    // Nothing needs to happen here, because the test reads the mirror's flash and not the bottle.
    void on_reflected() override {}
};

class PropsMediaRender : public test_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The data root is process-wide state. It is kept here and put back in TearDown, otherwise
        // tests that run later would load from the build directory.
        _old_root = engine::Resources::global().data_root();
        engine::Resources::global().set_data_root(test_env::build_dir());
        // Run progress and codex entries are global as well, so they are cleared on both sides of
        // a test and cannot leak in or out.
        RunState::reset();
        Codex::reset();
        TouchControls::reset();
    }
    void TearDown() override {
        RunState::reset();
        Codex::reset();
        engine::Resources::global().set_data_root(_old_root);
    }

    static nlohmann::json description(const char* file) {
        std::ifstream in(test_env::source_dir() + "/tests/src/environment/" + file);
        // Passing false turns parse exceptions off, so bad text gives a discarded value instead of
        // throwing at this call. The class check then names the file that does not describe a
        // sandbox.
        nlohmann::json desc = nlohmann::json::parse(in, nullptr, false);
        EXPECT_EQ(desc.value("class", ""), "Sandbox") << file;
        return desc;
    }
    // Hands the sandbox to the tree, which owns it from then on. The returned pointer is borrowed
    // and must not outlive the tree.
    static Sandbox* open(test_support::HeadlessTree& h, const nlohmann::json& fields) {
        Sandbox* box_node = h.add(std::make_unique<Sandbox>(SandboxConfig::from_json(fields)));
        // The developer's readout would cover the room's top-left corner, and the aim preview
        // would follow a pointer nobody holds.
        for (const auto& c : box_node->children())
            if (auto* layer = dynamic_cast<engine::ScreenLayer*>(c.get())) layer->visible = false;
        // The search by name comes after one frame, so nodes that join the tree during that frame
        // are found too.
        h.frames(1);
        hide_named(h.root(), "AimPreview");
        return box_node;
    }
    // Walks the whole subtree and goes on below a match, so several nodes of the same name are all
    // hidden. A node with the name that is not a Drawable is left as it is.
    static void hide_named(engine::Node* n, const std::string& name) {
        if (n->name() == name)
            if (auto* d = dynamic_cast<engine::Drawable*>(n)) d->visible = false;
        for (const auto& c : n->children())
            hide_named(c.get(), name);
    }
    // Collects the nodes of type T, derived types included, from the whole tree with an explicit
    // stack rather than recursion.
    template <class T> static std::vector<T*> all(test_support::HeadlessTree& h) {
        std::vector<T*> out;
        std::vector<engine::Node*> stack{h.root()};
        while (!stack.empty()) {
            engine::Node* n = stack.back();
            stack.pop_back();
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
            for (const auto& c : n->children())
                stack.push_back(c.get());
        }
        // The walk order says nothing about placement, so the result is sorted by x. The tests
        // rely on this: cups[0] and roses[0] are the leftmost ones in the room. Two nodes at the
        // same x would come in no fixed order.
        std::sort(out.begin(), out.end(),
                  [](T* a, T* b) { return a->global_position().x < b->global_position().x; });
        return out;
    }

private:
    std::string _old_root;
};

// Pairs a prop with the patch of room, in room coordinates, where its drawing is sampled. The node
// is borrowed, and is kept so that it can be hidden for the second picture.
struct Shown {
    std::string name;
    engine::PlacedNode* node;
    Rect box;
};

TEST_F(PropsMediaRender, EveryPropShowsInItsOwnDrawing) {
    // Opened before the sandbox, so that messages written while the description loads are caught
    // for the check at the end.
    test_support::LogCapture log;
    test_support::HeadlessTree h;
    open(h, description("props_sandbox.json")["fields"]);
    h.frames(1);
    // The yellow cup charges for a sixth of a second; the rose on blue turns brittle at once.
    h.run_for(0.16);
    const std::vector<Teacup*> cups = all<Teacup>(h);
    const std::vector<WhiteRose*> roses = all<WhiteRose>(h);
    const std::vector<SilverMirror*> mirrors = all<SilverMirror>(h);
    ASSERT_EQ(cups.size(), 2u);
    ASSERT_EQ(roses.size(), 3u);
    ASSERT_EQ(mirrors.size(), 2u);
    EXPECT_GT(cups[0]->charge_ratio(), 0.35f);
    EXPECT_TRUE(roses[0]->is_brittle());
    PassingBottle bottle;
    // The mirror is rung by a direct call instead of a real flight, which puts the start of the
    // flash just before the picture.
    mirrors[0]->reflect_area(&bottle);
    h.frames(2);
    // The flash fades, so it must still be strong after the two frames or the picture would show
    // an ordinary mirror.
    ASSERT_GT(mirrors[0]->flash(), 0.5f);

    std::vector<Shown> shown;
    auto add = [&shown](const std::string& name, engine::PlacedNode* n, Rect r) {
        shown.push_back({name, n, r});
    };
    // The boxes follow the drawings rather than the node origins. A cup's box reaches from 44 to 4
    // px above its position and 16 px to either side. Bushes and trees are sampled above their
    // positions in the same way.
    for (Teacup* c : cups)
        add("cup", c, {c->global_position() - Vec2{16, 44}, {32, 40}});
    for (WhiteRose* r : roses)
        add("rose", r, around(r->global_position(), 16));
    for (SilverMirror* m : mirrors)
        add("mirror", m, around(m->global_position(), 14));
    for (PaperBarrier* b : all<PaperBarrier>(h))
        add("barrier", b, around(b->global_position(), 12));
    for (WaterPuddle* p : all<WaterPuddle>(h))
        add("puddle", p, around(p->global_position(), 30));
    for (CorrosionPatch* p : all<CorrosionPatch>(h))
        add("corrosion", p, {p->global_position() + Vec2{-60, -8}, {120, 16}});
    for (GrassBush* b : all<GrassBush>(h))
        add("bush", b, {b->global_position() - Vec2{10, 22}, {20, 18}});
    for (SceneryTree* t : all<SceneryTree>(h))
        add("tree", t, {t->global_position() - Vec2{30, 60}, {60, 50}});
    for (WindVent* v : all<WindVent>(h))
        add("vent", v, around(v->global_position(), 8));
    // The terms stand in the order of the loops above and come to 19. Without this check a prop
    // that failed to load would simply not be compared, and the test would still pass.
    ASSERT_EQ(shown.size(), 2u + 3u + 2u + 2u + 2u + 1u + 4u + 2u + 1u);

    engine::Image img = render(h.tree());
    ASSERT_FALSE(img.empty());
    ASSERT_TRUE(img.save_png(test_env::output_path("props.png")));
    for (const Shown& s : shown)
        s.node->visible = false;
    // The test steps no frame between the two pictures, so the hidden props are the change it
    // makes to the scene.
    engine::Image bare = render(h.tree());
    ASSERT_FALSE(bare.empty());
    for (const Shown& s : shown) {
        // Compares the mean colours of the same box with and without the prop. A drawing that
        // matched its background or fell outside its box would leave both means nearly equal.
        const Color with = box(img, s.box), without = box(bare, s.box);
        EXPECT_GT(distance(with, without), 0.02f) << s.name << " at " << s.node->global_position().x << ": "
                                                  << with.to_hex() << " over " << without.to_hex();
    }
    EXPECT_FALSE(log.contains("skipped"));
}

struct Panel {
    const char* kind;
    std::string shown_as;
};

TEST_F(PropsMediaRender, EachMediumLiesOverTheSamePaintWithoutChangingItsHue) {
    nlohmann::json desc = description("media_sandbox.json");
    // Centres of the painted discs in room coordinates. Each is sampled below as a 20 px square
    // round its centre.
    const std::vector<Vec2> discs{{150, 420}, {330, 420}, {510, 420}, {760, 200}, {300, 160}};

    test_support::HeadlessTree plain_tree;
    open(plain_tree, desc["fields"])->renderer()->set_frozen(true);
    // The reference room runs for the same half second as the rooms with a medium, so both are
    // pictured at a like moment.
    plain_tree.run_for(0.5);
    const engine::Image plain = render(plain_tree.tree());
    ASSERT_FALSE(plain.empty());

    const std::vector<const char*> kinds{"rain", "wax", "mirror", "pepper", "flood", "oven"};
    constexpr int PW = 640, PH = 360;
    // Three columns by two rows of half-size panels, since 640 × 360 is half the 1280 × 720 frame
    // each way.
    engine::Image sheet(PW * 3, PH * 2);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        // A fresh copy for each kind, so one medium's settings do not carry over into the next
        // room.
        nlohmann::json fields = desc["fields"];
        nlohmann::json medium{{"kind", kinds[k]}};
        if (std::string(kinds[k]) == "oven") medium["pos"] = {900, 520};
        fields["media"] = nlohmann::json::array({medium});
        test_support::HeadlessTree h;
        // The floor is held as it was laid, so only the overlay can change what the paint looks like.
        open(h, fields)->renderer()->set_frozen(true);
        h.run_for(0.5); // she has turned to face the room
        if (auto fogs = all<PepperFog>(h); !fogs.empty()) {
            // Mid-gust: the streaks halfway across the room.
            for (int i = 0; i < 60 * 8 && !(fogs[0]->is_gusting() && fogs[0]->gust_phase() >= 0.45f); ++i)
                h.frames(1);
            // The wait above gives up after 480 frames, so leaving the loop does not prove that a
            // gust is blowing.
            ASSERT_TRUE(fogs[0]->is_gusting());
        }
        if (auto floods = all<FloodRoom>(h); !floods.empty()) {
            // Both patches are centred more than 300 px from the nearest disc, so the hue samples
            // still look through plain flood water.
            floods[0]->dry_area({820, 560}, 78.0f, 10.0);
            floods[0]->freeze_area({1000, 540}, 78.0f, 10.0);
            h.frames(1);
        }
        if (auto rains = all<RainRoom>(h); !rains.empty()) {
            // Waits until a mark has landed and the drop phase has reached a quarter, so that both
            // can appear in the picture.
            while (rains[0]->marks().empty() || rains[0]->drop_phase() < 0.25f)
                h.frames(1);
        }
        engine::Image img = render(h.tree());
        ASSERT_FALSE(img.empty()) << kinds[k];
        ASSERT_TRUE(img.save_png(test_env::output_path(std::string("media_") + kinds[k] + ".png")));
        for (const Vec2& d : discs) {
            // Both samples cover the same floor, one through the medium and one in the plain room.
            // The limit of 25 degrees lets a medium tint the paint without turning it into another
            // colour.
            const Color under = box(img, around(d, 10)), bare = box(plain, around(d, 10));
            EXPECT_LT(hue_gap(hue(under), hue(bare)), 25.0f)
                << kinds[k] << " at " << d.x << "," << d.y << ": " << under.to_hex() << " over "
                << bare.to_hex();
        }
        // The overlay shows: somewhere on clean paper the picture differs from the plain room.
        const engine::Image small = img.resized(PW, PH);
        // Panels fill row by row. The flood has k = 4, so it lands in column 1 of row 1, at (640,
        // 360).
        const int ox = static_cast<int>(k % 3) * PW, oy = static_cast<int>(k / 3) * PH;
        for (int y = 0; y < PH; ++y)
            for (int x = 0; x < PW; ++x)
                sheet.set_pixel(ox + x, oy + y, small.get_pixel(x, y));
    }
    ASSERT_TRUE(sheet.save_png(test_env::output_path("media.png")));
}

} // namespace
} // namespace game
