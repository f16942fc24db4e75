// Start-up cost: `paintbook --frames 1` (the title scene, the default) against
// `paintbook --frames 1 --scene bare` (an empty root), offscreen, best of five runs each.
// Counters: best_ms for the title, bare_ms for the bare window and ratio between them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int RUNS = 5;

double run_once(const std::string& extra) {
    const std::string cmd = std::string("\"") + PAINTBOOK_EXE + "\" --frames 1" + extra + " >/dev/null 2>&1";
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = std::system(cmd.c_str());
    const auto t1 = std::chrono::steady_clock::now();
    if (rc != 0) return -1.0;
    return std::chrono::duration<double>(t1 - t0).count();
}

void prepare_env() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "paintbook-bench-title";
    std::filesystem::create_directories(data);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
}

double best_of(const std::string& extra) {
    double best = 1e9;
    for (int i = 0; i < RUNS; ++i) {
        const double t = run_once(extra);
        if (t < 0.0) return -1.0;
        best = std::min(best, t);
    }
    return best;
}

void BM_TitleStart(benchmark::State& state) {
    prepare_env();
    double title = 0.0, bare = 0.0;
    for (auto _ : state) {
        title = best_of("");
        bare = best_of(" --scene bare");
        if (title < 0.0 || bare < 0.0) {
            state.SkipWithError("paintbook did not exit cleanly");
            return;
        }
        state.SetIterationTime(title);
    }
    state.counters["best_ms"] = title * 1000.0;
    state.counters["bare_ms"] = bare * 1000.0;
    state.counters["ratio"] = bare > 0.0 ? title / bare : 0.0;
}
BENCHMARK(BM_TitleStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
