/*
 * Shapes progress for animation by clamping it, then running it through one curve formula, flipped
 * or halved to suit the chosen end.
 */
#include "engine/math/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
// Every curve is written as its "in" form; "out" and "in-out" are mirrored from it.
float ease_in(float t, Curve curve) {
    switch (curve) {
    case Curve::Linear: return t;
    case Curve::Sine: return 1.0f - std::cos(t * std::numbers::pi_v<float> * 0.5f);
    case Curve::Quad: return t * t;
    case Curve::Cubic: return t * t * t;
    case Curve::Back: {
        constexpr float S = 1.70158f;
        // Negative while t is below S / (S + 1), about 0.63: at t = 0.5 it gives about -0.088.
        return t * t * ((S + 1.0f) * t - S);
    }
    }
    return t;
}
} // namespace

float ease(float t, Curve curve, Easing easing) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t >= 1.0f) return 1.0f;
    switch (easing) {
    case Easing::In: return ease_in(t, curve);
    case Easing::Out: return 1.0f - ease_in(1.0f - t, curve);
    case Easing::InOut:
        if (t < 0.5f) return ease_in(t * 2.0f, curve) * 0.5f;
        // Quad at t = 0.75: 0.5 squared is 0.25, halved 0.125, so the result is 0.875.
        return 1.0f - ease_in((1.0f - t) * 2.0f, curve) * 0.5f;
    }
    return t;
}

} // namespace engine
