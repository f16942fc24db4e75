/*
 * Keeps one cap and passes it to whichever display is in place, the app or a replacement. Stepping
 * and syncing both end in apply, which clamps, stores and forwards; reset only rewrites the stored
 * state, so the display hears of it at the next apply or sync.
 */
#include "src/game/video.h"

#include "engine/platform/app.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace game {

Video::Display& Video::display() {
    static Display d;
    return d;
}

std::string Video::label_of(int v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d 帧", v);
    return buf;
}

int Video::nearest_index(double rate) {
    int best = 0;
    // A rate of 144 picks 60; a rate of 45 is 15 from both caps and stays at 30.
    double best_gap = std::abs(rate - CHOICES[0]);
    for (int i = 1; i < static_cast<int>(CHOICES.size()); ++i) {
        const double gap = std::abs(rate - CHOICES[static_cast<std::size_t>(i)]);
        if (gap < best_gap) { // strictly nearer: the lower index wins a tie
            best = i;
            best_gap = gap;
        }
    }
    return best;
}

int Video::default_index() {
    const Display& d = display();
    const double rate = d.refresh_rate ? d.refresh_rate() : engine::App::refresh_rate();
    if (!(rate > 0.0)) return 1; // no rate reported (NaN included): 60
    return nearest_index(rate);
}

int Video::apply(int v) {
    _current = std::clamp(v, MIN_CAP, MAX_CAP);
    const Display& d = display();
    if (d.set_frame_limit)
        d.set_frame_limit(_current);
    else
        engine::App::set_max_fps(_current);
    return _current;
}

int Video::sync() {
    return apply(_current);
}

int Video::cycle(int dir) {
    const int n = static_cast<int>(CHOICES.size());
    const int from = nearest_index(_current);
    // Adding n - 1 instead of subtracting 1 keeps the index from going negative before the
    // remainder.
    const int to = dir >= 0 ? (from + 1) % n : (from + n - 1) % n;
    return apply(CHOICES[static_cast<std::size_t>(to)]);
}

void Video::set_display(Display d) {
    display() = std::move(d);
}

void Video::reset() {
    _current = START_CAP;
    display() = Display{};
}

} // namespace game
