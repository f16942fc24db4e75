#pragma once
// The run-wide channel through which anything asks the game camera for a shake or a focus
// point without knowing the camera. Requests are plain assignments made during the frame;
// the camera takes them once a frame. Static only: it lives for the whole process.
#include "engine/math/vec2.h"

namespace game {

class CameraFx {
public:
    CameraFx() = delete;

    static constexpr double MIN_FOCUS_DURATION = 0.001;

    /// Asks for a shake of amp px; among the requests since the last take the largest wins.
    static void shake(float amp);
    /// Returns the pending shake impulse and clears it.
    static float take();
    /// Holds a focus on point for dur seconds, replacing any earlier focus.
    static void focus_on(engine::Vec2 point, double dur = 1.0);
    /// The focus weight, falling linearly from 1 to 0 over the focus time.
    static float focus_weight();
    static engine::Vec2 focus_point() { return _focus_point; }
    /// Whether focus time is left.
    static bool has_focus() { return _focus_left > 0.0; }
    /// Counts the focus time down; the game camera calls it once a frame.
    static void tick_focus(double delta);
    /// Drops the pending shake and the focus; the last focus duration stays.
    static void reset();

private:
    static inline float _pending_shake = 0.0f;
    static inline engine::Vec2 _focus_point{};
    static inline double _focus_left = 0.0;
    static inline double _focus_duration = 1.0;
};

} // namespace game
