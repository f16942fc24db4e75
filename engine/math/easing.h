#pragma once
// Easing curves for tweens and hand-written animation.

namespace engine {

/// The shape of an eased transition.
enum class Curve { Linear, Sine, Quad, Cubic, Back };
/// Which end of the transition the curve shapes.
enum class Easing { In, Out, InOut };

/// Eased progress for t in 0..1 (clamped): 0 at t = 0 and 1 at t = 1; Back overshoots on its way.
float ease(float t, Curve curve, Easing easing);

/// Linear blend of two floats.
constexpr float lerpf(float from, float to, float t) { return from + (to - from) * t; }

} // namespace engine
