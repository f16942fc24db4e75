// Cost of the heroine's share of a frame in touch mode on a painted floor: her physics step with
// the aim and the preview's feed (its reaction prediction included), the frame pass of her
// drawing and the touch controls, and recording the drawing, the preview and the controls.
// The paint grid is held still so its own step is not counted here.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <tuple>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/game/run_state.h"
#include "src/mobile/mobile_env.h"
#include "src/mobile/touch_controls.h"
#include "src/paint/paint_renderer.h"
#include "src/player/player.h"
#include "src/visual/aim_preview.h"

namespace {

using engine::Vec2;

struct Scene {
    engine::SceneTree tree;
    game::Player* hero = nullptr;
    game::TouchControls* touch = nullptr;

    explicit Scene(bool with_heroine = true) {
        engine::Resources::global().set_data_root(PAINTBOOK_BUILD_DIR);
        game::RunState::reset();
        game::MobileEnv::set_touch_override(true);
        for (const char* a : {"throw", "dash", "ui_cancel"})
            tree.service<engine::Input>().action_map().add_action(a);
        auto r = std::make_unique<game::PaintRenderer>();
        r->room_size = {1152.0f, 648.0f};
        r->cell_size = 12.0f;
        game::PaintRenderer* paint = tree.root()->add_child(std::move(r));
        tree.advance(1.0 / 60.0);
        paint->throw_paint({760.0f, 300.0f}, game::PaintColor::YELLOW, 80.0f, 1.0f);
        paint->throw_paint({520.0f, 420.0f}, game::PaintColor::BLUE, 60.0f, 1.0f);
        paint->set_frozen(true);
        if (!with_heroine) return;
        auto p = std::make_unique<game::Player>();
        p->position = {480.0f, 320.0f};
        hero = tree.root()->add_child(std::move(p));
        touch = tree.root()->add_child(std::make_unique<game::TouchControls>());
        tree.advance(1.0 / 60.0);
        // A thumb on the move stick and one on the fire pad, aiming at the yellow.
        engine::Input& in = tree.service<engine::Input>();
        const Vec2 pad = touch->buttons()[game::TouchControls::FIRE].center;
        in.feed_event(engine::InputEvent::make_touch(0, true, {200.0f, 450.0f}));
        in.feed_event(engine::InputEvent::make_touch(1, true, pad));
        tree.advance(1.0 / 60.0);
        // The move thumb rests inside the dead zone, so she stands on the painted floor throughout.
        in.feed_event(engine::InputEvent::make_drag(0, {202.0f, 450.0f}, {}));
        in.feed_event(engine::InputEvent::make_drag(1, pad + Vec2{60.0f, -10.0f}, {}));
        tree.advance(1.0 / 60.0);
    }
    ~Scene() { game::MobileEnv::set_touch_override(std::nullopt); }
};

// Batches the renderer would need for the preview and the touch overlay: a new one wherever the
// texture, material or clip changes between their consecutive commands.
int overlay_batches(const engine::FrameRecorder& rec, const engine::Drawable* preview,
                    const engine::Drawable* painter) {
    int batches = 0;
    for (const auto& pass : rec.passes()) {
        const void* tex = nullptr;
        const void* mat = nullptr;
        bool open = false;
        for (const engine::DrawCommand& c : pass->canvas.commands()) {
            if (c.item != preview && c.item != painter) {
                open = false;
                continue;
            }
            if (!open || c.texture.get() != tex || c.material != mat) ++batches;
            open = true;
            tex = c.texture.get();
            mat = c.material;
        }
    }
    return batches;
}

void BM_HeroineFrame(benchmark::State& state) {
    Scene scene;
    engine::FrameRecorder recorder;
    const engine::Viewport& vp = scene.tree.service<engine::Viewport>();
    for (auto _ : state) {
        scene.tree.advance(1.0 / 60.0);
        recorder.record(scene.tree, vp);
        benchmark::DoNotOptimize(recorder.command_count());
    }
    state.counters["draw_calls"] =
        overlay_batches(recorder, scene.hero->aim_preview(), scene.touch->painter());
    state.counters["reaction"] = scene.hero->aim_preview()->reaction;
}
BENCHMARK(BM_HeroineFrame)->Unit(benchmark::kMicrosecond);

// The same room without her and the controls: what the tree and the paint cost on their own.
void BM_RoomAlone(benchmark::State& state) {
    Scene scene(false);
    engine::FrameRecorder recorder;
    const engine::Viewport& vp = scene.tree.service<engine::Viewport>();
    for (auto _ : state) {
        scene.tree.advance(1.0 / 60.0);
        recorder.record(scene.tree, vp);
        benchmark::DoNotOptimize(recorder.command_count());
    }
}
BENCHMARK(BM_RoomAlone)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The pieces alone on a bare canvas: the touch overlay and the preview.
void BM_TouchPainterDraw(benchmark::State& state) {
    Scene scene;
    engine::Canvas canvas;
    for (auto _ : state) {
        canvas.clear();
        scene.touch->painter()->draw(canvas);
        benchmark::DoNotOptimize(canvas.commands().size());
    }
    state.counters["vertices"] = static_cast<double>(canvas.vertices().size());
}
BENCHMARK(BM_TouchPainterDraw)->Unit(benchmark::kMicrosecond);

void BM_AimPreviewDraw(benchmark::State& state) {
    Scene scene;
    engine::Canvas canvas;
    for (auto _ : state) {
        canvas.clear();
        scene.hero->aim_preview()->draw(canvas);
        benchmark::DoNotOptimize(canvas.commands().size());
    }
    state.counters["vertices"] = static_cast<double>(canvas.vertices().size());
}
BENCHMARK(BM_AimPreviewDraw)->Unit(benchmark::kMicrosecond);

} // namespace
