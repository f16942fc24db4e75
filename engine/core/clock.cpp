#include "engine/core/clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {
// Whole microseconds, so long runs do not lose precision the way a summed double would.
std::int64_t g_now_us = 0;
double g_fraction_us = 0.0;
} // namespace

std::int64_t Clock::now_ms() { return g_now_us / 1000; }
std::int64_t Clock::now_us() { return g_now_us; }
double Clock::now_sec() { return (static_cast<double>(g_now_us) + g_fraction_us) * 1e-6; }

void Clock::advance(double seconds) {
    if (!(seconds > 0.0)) return;
    const double us = seconds * 1e6 + g_fraction_us;
    const double whole = std::floor(us);
    g_now_us += static_cast<std::int64_t>(whole);
    g_fraction_us = us - whole;
}

void Clock::reset() {
    g_now_us = 0;
    g_fraction_us = 0.0;
}

std::int64_t Clock::real_us() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace engine
