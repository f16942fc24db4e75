#include "engine/physics/area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/physics_scene.h"

namespace {

using engine::Area;
using engine::PhysicsBody;
using engine::Vec2;
using physics_test::PhysicsScene;

// Writes every report of an area as "in A", "out A", "area in B"..., with the step it came in.
struct Log {
    std::vector<std::string> lines;
    int step = 0;
    void watch(Area* area) {
        area->body_in.connect(nullptr, [this](PhysicsBody* b) { add("in", b->name()); });
        area->body_out.connect(nullptr, [this](PhysicsBody* b) { add("out", b->name()); });
        area->area_in.connect(nullptr, [this](Area* a) { add("area in", a->name()); });
        area->area_out.connect(nullptr, [this](Area* a) { add("area out", a->name()); });
    }
    void add(const std::string& what, const std::string& who) {
        lines.push_back(std::to_string(step) + " " + what + " " + who);
    }
};

TEST(Area, ReportsBodiesAndAreasComingInAndGoingOut) {
    PhysicsScene scene;
    Log log;
    // A circle of radius 20 at x = 100; a body of radius 5 crossing it at 10 px a step: its
    // rim comes in after step 8 (x = 80) and its last point leaves after step 13 (x = 130).
    auto* gate = scene.area({100, 0}, 20.0f, 2 | 8);
    gate->set_name("Gate");
    log.watch(gate);
    auto* runner = scene.slider({0, 0}, 5.0f, {600, 0});
    runner->set_name("Runner");
    auto* sitter = scene.slider({100, 15}, 5.0f);
    sitter->set_name("Sitter");
    for (log.step = 1; log.step <= 9; ++log.step)
        scene.step();
    EXPECT_EQ(gate->bodies_inside(), (std::vector<PhysicsBody*>{runner, sitter}));

    // An area made over standing bodies and areas reports them on its first step.
    auto* late = scene.area({100, 15}, 3.0f, 2 | 8, 8);
    late->set_name("Late");
    log.watch(late);
    for (; log.step <= 14; ++log.step)
        scene.step();
    EXPECT_EQ(gate->bodies_inside(), (std::vector<PhysicsBody*>{sitter}));
    EXPECT_EQ(gate->areas_inside(), (std::vector<Area*>{late}));
    const std::vector<std::string> expected = {
        "1 in Sitter", "8 in Runner", "10 area in Late", "10 in Sitter", "13 out Runner",
    };
    EXPECT_EQ(log.lines, expected);
}

// Handlers run after the step from a snapshot: what they free, move or add is sorted out on
// the next step, and reports about freed objects are dropped.
TEST(Area, HandlersMayFreeAndMoveBodiesAndAreas) {
    struct Case {
        const char* name;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"free the body that came in", {"1 in A", "1 in B"}},
        {"move the other body away", {"1 in A", "1 in B", "2 out B"}},
        {"free the area", {"1 in A"}},
        {"add an area over the body", {"1 in A", "1 in B", "2 in A", "2 in B"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        PhysicsScene scene;
        Log log;
        auto* area = scene.area({0, 0}, 30.0f, 2);
        log.watch(area);
        auto* a = scene.slider({-10, 0}, 5.0f);
        a->set_name("A");
        auto* b = scene.slider({10, 0}, 5.0f);
        b->set_name("B");
        engine::Handle<PhysicsBody> a_handle(a);
        area->body_in.connect(nullptr, [&, i](PhysicsBody* body) {
            if (body != a) return;
            if (i == 0) body->free_later();
            if (i == 1) b->position = {500, 0};
            if (i == 2) area->free_later();
            if (i == 3 && log.step == 1) log.watch(scene.area({0, 0}, 30.0f, 2));
        });
        for (log.step = 1; log.step <= 3; ++log.step)
            scene.step();
        EXPECT_EQ(log.lines, cases[i].expected);
        if (i == 0) {
            EXPECT_FALSE(a_handle.alive());
            EXPECT_EQ(area->bodies_inside(), (std::vector<PhysicsBody*>{b}));
        }
    }
}

} // namespace

// Behind a pause, bodies and areas that do not run stand still; one that runs while paused
// goes on reporting.
TEST(Area, PausedObjectsWaitForTheTreeToRunAgain) {
    PhysicsScene scene;
    Log still_log;
    Log awake_log;
    auto* still = scene.area({0, 0}, 20.0f, 2);
    still_log.watch(still);
    auto* awake = scene.area({0, 0}, 20.0f, 2);
    awake->set_pause_rule(engine::PauseRule::Always);
    awake_log.watch(awake);
    auto* body = scene.slider({0, 0}, 5.0f);
    body->set_name("B");
    scene.wall({0, 8}, {100, 10});
    scene.tree.set_paused(true);
    still_log.step = awake_log.step = 1;
    scene.step();
    EXPECT_EQ(body->position, (Vec2{0, 0}));
    scene.tree.set_paused(false);
    still_log.step = awake_log.step = 2;
    scene.step();
    EXPECT_NEAR(body->position.y, -2.0f - engine::PhysicsWorld::SKIN_PX, 1e-3f);
    EXPECT_EQ(still_log.lines, (std::vector<std::string>{"2 in B"}));
    EXPECT_EQ(awake_log.lines, (std::vector<std::string>{"1 in B"}));
}
