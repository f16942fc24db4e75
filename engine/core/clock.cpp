#include "engine/core/clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {
// Extended precision, so thousands of 1/60 s frames still add up to whole milliseconds.
long double g_now_sec = 0.0L;
} // namespace

std::int64_t Clock::now_us() { return std::llround(g_now_sec * 1e6L); }
std::int64_t Clock::now_ms() { return now_us() / 1000; }
double Clock::now_sec() { return static_cast<double>(g_now_sec); }

void Clock::advance(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    g_now_sec += seconds;
}

void Clock::reset() { g_now_sec = 0.0L; }

std::int64_t Clock::real_us() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace engine
