#pragma once
// The frame-rate cap, one of the player's settings: two caps to choose from, a default
// picked from the screen's refresh rate, and the chosen cap handed to the display's frame
// limit. It lives in memory only. Static only.
#include <array>
#include <functional>
#include <string>

namespace game {

class Video {
public:
    Video() = delete;

    /// The caps offered, in frames per second.
    static constexpr std::array<int, 2> CHOICES = {30, 60};
    static constexpr int MIN_CAP = 10;
    static constexpr int MAX_CAP = 1000;
    static constexpr int START_CAP = 60;

    /// What the cap talks to: the display's frame limit and the refresh rate of the window's
    /// screen (0 or less when none is reported). Tests put a fake in.
    struct Display {
        std::function<void(int fps)> set_frame_limit;
        std::function<double()> refresh_rate;
    };

    /// The current cap (60 at program start).
    static int current() { return _current; }
    /// "%d 帧" filled with v.
    static std::string label_of(int v);
    /// Index in CHOICES of the cap nearest the refresh rate (the lower on a tie); 1 when none is reported.
    static int default_index();
    /// Sets the cap to clamp(v, 10, 1000), hands it to the display and returns it.
    static int apply(int v);
    /// Applies the current cap again and returns it.
    static int sync();
    /// Steps to the next choice (dir >= 0) or the previous one, wrapping; a cap that is not a
    /// choice steps from the nearest one. Applies and returns it.
    static int cycle(int dir);

    /// Replaces the display (tests); a Display with empty functions restores the app's.
    static void set_display(Display display);
    /// Back to program start: cap 60, the app's display.
    static void reset();

private:
    static int nearest_index(double rate);
    static Display& display();

    static inline int _current = START_CAP;
};

} // namespace game
