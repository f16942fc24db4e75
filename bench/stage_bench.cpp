// BM_StageFrame: one frame of a told scene at its busiest: eight puppets acting with glyphs over
// 200 footprints, a storybook page and two speech bubbles, stepped and recorded (no GL). The
// pictures load for their size only, as in a headless run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/screen_layer.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "src/visual/skip_button.h"
#include "src/visual/speech_bubble.h"
#include "src/visual/stage_action.h"
#include "src/visual/stage_actor.h"
#include "src/visual/storybook_panel.h"

namespace {

using engine::Vec2;

void BM_StageFrame(benchmark::State& state) {
    engine::Resources::global().set_data_root(PAINTBOOK_BUILD_DIR);
    engine::SceneTree tree;
    const char* acts[] = {"wave", "hop", "nod", "shrug", "point", "fall", "bow", "shake"};
    const char* glyphs[] = {"ask", "bang", "dots", "note", "heart", "angry", "sleep", "ask"};
    std::vector<game::StageActor*> cast;
    for (int i = 0; i < 8; ++i) {
        auto p = std::make_unique<game::StageActor>("Puppet");
        p->tex = engine::Texture::create_headless(540, 720);
        p->target_h = 64.0f;
        p->position = {180.0f + 120.0f * static_cast<float>(i), 420.0f};
        p->ink_ring = i == 0 ? 1.0f : 0.0f;
        for (int k = 0; k < 25; ++k) // 200 prints in all, strewn behind them
            p->drop_print({60.0f + 4.5f * static_cast<float>(k + 25 * i), 430.0f}, game::StageActor::INK);
        cast.push_back(tree.root()->add_child(std::move(p)));
    }
    std::vector<game::SpeechBubble*> bubbles;
    for (int i = 0; i < 2; ++i) {
        auto b = std::make_unique<game::SpeechBubble>();
        b->anchor = cast[static_cast<size_t>(i * 4)];
        b->say(i == 0 ? "站住！谁允许你在女王的花园里乱涂乱画？把颜料交出来！" : "我只是在找回颜色。");
        bubbles.push_back(tree.root()->add_child(std::move(b)));
    }
    auto* layer = tree.root()->add_child(std::make_unique<engine::ScreenLayer>(55));
    auto* panel = layer->add_child(std::make_unique<game::StorybookPanel>());
    panel->set_content(engine::Texture::create_headless(800, 500), {}, "草地上留着一串小小的脚印，\n一直通向画框外面。");
    auto* skip = layer->add_child(std::make_unique<game::SkipButton>());
    tree.advance(1.0 / 60.0);
    panel->set_reveal(0.8f);
    skip->set_progress(0.4f);
    for (auto* b : bubbles)
        b->set_reveal(1.0f);

    engine::FrameRecorder recorder;
    const engine::Viewport& vp = tree.service<engine::Viewport>();
    int frame = 0;
    for (auto _ : state) {
        // Keep every puppet acting and every glyph showing: restart them as they run out.
        if (frame++ % 40 == 0)
            for (size_t i = 0; i < cast.size(); ++i) {
                cast[i]->act(acts[i], 0.7f, i % 2 ? -1.0f : 1.0f);
                cast[i]->emote(glyphs[i], 0.7f);
            }
        for (size_t i = 0; i < cast.size(); ++i)
            cast[i]->position.x += (frame / 60) % 2 ? 1.5f : -1.5f;
        tree.advance(1.0 / 60.0);
        recorder.record(tree, vp);
        benchmark::DoNotOptimize(recorder.command_count());
    }
    state.counters["commands"] = static_cast<double>(recorder.command_count());
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

} // namespace
