/*
 * Computes sounds from sines and pseudo-random noise. build_all() runs the recipes in turn; each
 * is a function that render() calls once per sample, and to_pcm() turns the result into 16 bits.
 * Oscillators and filters keep their memory in locals captured by reference, so samples must be
 * computed in ascending order. The noisy recipes share one generator, so adding, removing or
 * moving a draw changes the noise of the recipes after it, while the same seed gives the same
 * clips.
 */
#include "src/audio/sfx_synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace game {
namespace {

constexpr double TAU = 2.0 * std::numbers::pi;
// Held as a double so that dividing a sample index by it keeps the fraction.
constexpr double RATE_D = SfxSynth::RATE;

// The one linear-congruential generator every recipe draws from, in build order.
class Noise {
public:
    explicit Noise(std::int64_t seed) : _state(seed) {}
    double next() {
        // The mask keeps the state within 31 bits, so the next product stays below 2^62 and cannot
        // overflow. From state 1 the next is 1103527590.
        _state = (_state * 1103515245LL + 12345LL) & 0x7FFFFFFFLL;
        // Maps the state onto -1 to 1; 1103527590 gives about 0.028.
        return static_cast<double>(_state) / 2147483647.0 * 2.0 - 1.0;
    }

private:
    std::int64_t _state;
};

// What a recipe sees for one sample.
struct Frame {
    int i;    // sample index
    double t; // seconds since the start
    double k; // t / length, 0 toward 1
};

// A linear attack that holds at 1 once t reaches a: 0.006 s into a 0.012 s attack gives 0.5. It
// needs a above 0.
double rise(double t, double a) {
    return std::min(t / a, 1.0);
}
// Bends loud sums instead of cutting them off: 1.0 becomes about 0.76, and the result never passes
// 0.93 either way.
double soft_clip(double x) {
    return std::tanh(1.15 * x) * 0.93;
}

// An oscillator whose phase is accumulated before each sample, so a sliding pitch stays smooth.
struct Phase {
    double value = 0.0;
    double step(double freq) {
        value += TAU * freq / RATE_D;
        return std::sin(value);
    }
};

// A one-pole low pass over the noise: p += (n - p) * c.
struct LowPass {
    double value = 0.0;
    double step(double n, double c) {
        // A smaller c follows more slowly and sounds duller; an input held at 1 with c = 0.1 gives
        // 0.1, then 0.19. At c = 1 the noise passes unchanged.
        value += (n - value) * c;
        return value;
    }
};

SfxSynth::Clip render(const char* name, double length, const std::function<double(const Frame&)>& sample) {
    SfxSynth::Clip clip{name, {}};
    // Rounds down, so the last sample lies before the full length and k stays below 1. Recipes
    // that raise 1 - k to a fractional power rely on this, as a negative base would give NaN.
    const int n = static_cast<int>(length * RATE_D);
    clip.samples.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = i / RATE_D;
        clip.samples.push_back(SfxSynth::to_pcm(sample(Frame{i, t, t / length})));
    }
    return clip;
}

// The shared recipe of the three splashes: f0 is the starting pitch, c the openness of the noise
// filter and b the loudness of the filtered noise. The pitch slides down to 0.55 of f0, from 132
// Hz to about 73 Hz.
SfxSynth::Clip splash(const char* name, Noise& noise, double f0, double c, double b) {
    Phase phase;
    LowPass low;
    return render(name, 0.26, [&](const Frame& f) {
        const double p = low.step(noise.next(), c);
        const double s = phase.step(f0 * std::pow(0.55, f.k));
        const double env = rise(f.t, 0.012) * std::exp(-13.0 * f.t);
        // A second draw per sample, kept in its own statement so that it surely follows the first;
        // C++ leaves the order of operands within one sum open.
        const double n2 = noise.next();
        return soft_clip(s * env * 0.45 + p * env * b * 2.4 + 0.6 * std::exp(-70.0 * f.t) +
                         n2 * std::pow(std::max(1.0 - f.k, 0.0), 2.2) * 0.1);
    });
}

} // namespace

std::int16_t SfxSynth::to_pcm(double value) {
    // Limits the result to 32000 either way, inside the 16-bit range; -0.5 is stored as -16000.
    const float stored = std::clamp(static_cast<float>(value), -1.0f, 1.0f);
    // float × 32000 is exact in double, so the truncation sees the true product.
    return static_cast<std::int16_t>(static_cast<double>(stored) * 32000.0);
}

std::vector<SfxSynth::Clip> SfxSynth::build_all(std::int64_t seed) {
    Noise noise(seed);
    std::vector<Clip> clips;
    clips.reserve(17);

    {
        Phase phase;
        clips.push_back(render("caramel", 0.5, [&](const Frame& f) {
            // The pitch falls by 120 Hz per second, from 110 Hz to about 50 Hz at the end of the
            // clip.
            const double s = phase.step(110.0 - 120.0 * f.t);
            return soft_clip(s * std::exp(-9.0 * f.t) * 0.6 + noise.next() * std::exp(-30.0 * f.t) * 0.35);
        }));
    }
    {
        LowPass low;
        clips.push_back(render("tea", 0.8, [&](const Frame& f) {
            const double p = low.step(noise.next(), 0.13);
            // The factor 2.2 makes up for level lost in the low pass.
            return soft_clip(p * rise(f.t, 0.08) * std::exp(-3.4 * f.t) * 2.2);
        }));
    }
    {
        Phase phase;
        clips.push_back(render("vine", 0.34, [&](const Frame& f) {
            // The arcsine of a sine is a triangle wave between -pi/2 and pi/2; 0.6366, about 2/pi,
            // brings it back to -1 to 1.
            const double w = std::asin(phase.step(150.0 + 300.0 * f.k)) * 0.6366;
            return w * rise(f.t, 0.02) * std::exp(-8.0 * f.t) * 0.55;
        }));
    }
    {
        Phase phase;
        clips.push_back(render("void", 0.95, [&](const Frame& f) {
            // Slides from 220 Hz down to about 35 Hz.
            const double s = phase.step(220.0 * std::pow(0.16, f.k));
            // Unlike an exponential decay, this envelope runs down to almost zero by the end, so
            // the clip doesn't break off audibly.
            const double env = rise(f.t, 0.05) * std::pow(1.0 - f.k, 1.6);
            return soft_clip(s * env * 0.8 + noise.next() * env * 0.12);
        }));
    }
    {
        Phase phase;
        clips.push_back(render("explode", 0.55, [&](const Frame& f) {
            const double s = phase.step(70.0);
            return soft_clip(s * std::exp(-7.0 * f.t) * 0.7 + noise.next() * std::exp(-16.0 * f.t) * 0.5);
        }));
    }
    {
        // Rustle from high-passed noise, with four short clicks on top.
        double high = 0.0;
        double previous = 0.0;
        const int clicks[] = {static_cast<int>(0.01 * RATE_D), static_cast<int>(0.05 * RATE_D),
                              static_cast<int>(0.12 * RATE_D), static_cast<int>(0.19 * RATE_D)};
        clips.push_back(render("crack", 0.3, [&](const Frame& f) {
            const double n = noise.next();
            // Keeps changes and lets steady input die away: when n stops changing, only 0.85 of
            // the previous value remains at each sample.
            high = n - previous + 0.85 * high;
            previous = n;
            double v = high * std::exp(-14.0 * f.t) * 0.5;
            // Each click covers five samples, from two before its index to two after.
            for (int p : clicks)
                if (std::abs(f.i - p) < 3) v += 0.55;
            return soft_clip(v);
        }));
    }
    {
        Phase phase;
        clips.push_back(render("chain", 0.26, [&](const Frame& f) {
            return phase.step(520.0 + 160.0 * f.k) * rise(f.t, 0.01) * std::exp(-9.0 * f.t) * 0.5;
        }));
    }
    {
        Phase phase;
        LowPass low;
        clips.push_back(render("boss", 1.3, [&](const Frame& f) {
            const double s = phase.step(180.0 * std::pow(0.5, f.k));
            const double p = low.step(noise.next(), 0.05);
            const double env = rise(f.t, 0.15) * std::exp(-1.6 * f.t);
            // Goes without soft_clip because the weights add up to 0.9, so the sum can't leave -1
            // to 1.
            return s * env * 0.55 + p * env * 0.35;
        }));
    }
    {
        Phase phase;
        clips.push_back(render("hurt", 0.2, [&](const Frame& f) {
            // The sign of the sine makes a square wave.
            const double q = phase.step(320.0) >= 0.0 ? 1.0 : -1.0;
            return (q * 0.3 + noise.next() * 0.35) * std::exp(-22.0 * f.t);
        }));
    }
    {
        Phase phase;
        clips.push_back(render("die", 1.0, [&](const Frame& f) {
            const double s = phase.step(330.0 * std::pow(0.22, f.k));
            const double env = rise(f.t, 0.02) * std::pow(1.0 - f.k, 1.3);
            return s * env * 0.6 + noise.next() * env * 0.08;
        }));
    }
    {
        // Three rising notes, each restarting its own time every 0.1 s; the last one sounds twice.
        const double notes[] = {523.25, 659.25, 783.99};
        clips.push_back(render("pick", 0.36, [&](const Frame& f) {
            // The cap keeps the index inside the table: at 0.33 s the division gives 3, which
            // becomes 2.
            const int j = std::min(static_cast<int>(f.t / 0.1), 2);
            const double u = std::fmod(f.t, 0.1);
            return std::sin(TAU * notes[j] * u) * std::exp(-12.0 * u) * std::pow(1.0 - f.t / 0.36, 0.6) * 0.5;
        }));
    }
    clips.push_back(render("win", 1.1, [&](const Frame& f) {
        // Scales the time in both sines by 0.996 to 1.004, five swings a second, so the two notes
        // waver together.
        const double d = 1.0 + 0.004 * std::sin(TAU * 5.0 * f.t);
        return (std::sin(TAU * 392.0 * d * f.t) * 0.34 + std::sin(TAU * 493.88 * d * f.t) * 0.3) *
               rise(f.t, 0.06) * std::exp(-2.4 * f.t);
    }));
    clips.push_back(splash("splash_r", noise, 132.0, 0.1, 0.55));
    clips.push_back(splash("splash_y", noise, 208.0, 0.18, 0.85));
    clips.push_back(splash("splash_b", noise, 304.0, 0.32, 1.0));
    {
        // A paper rub (band-passed noise) and, after 0.3 s, the tear.
        double band = 0.0;
        double previous = 0.0;
        double high = 0.0;
        clips.push_back(render("page", 0.55, [&](const Frame& f) {
            const double n = noise.next();
            // Low pass first, high pass next: what is left is the band between them.
            band += (n - band) * 0.22;
            high = band - previous + 0.72 * high;
            previous = band;
            const double rub = high * rise(f.t, 0.12) * std::pow(std::max(1.0 - f.k, 0.0), 1.4) * 1.5;
            double tear = 0.0;
            // The extra draw happens only past 0.3 s, so moving this point also shifts the noise
            // of the clip built next.
            if (f.t > 0.3) {
                // Runs from 0 to 1 over the last 0.25 s. At 0.425 s u is 0.5, the sine peaks at 1
                // and the noise is weighted by 0.35.
                const double u = (f.t - 0.3) / 0.25;
                tear = noise.next() * std::sin(std::numbers::pi * std::clamp(u, 0.0, 1.0)) * 0.35 * (0.5 + u);
            }
            return soft_clip(rub + tear);
        }));
    }
    {
        LowPass low;
        clips.push_back(render("mist", 0.22, [&](const Frame& f) {
            // Being the last to draw, this recipe can change without altering another clip.
            const double p = low.step(noise.next(), 0.09);
            return soft_clip(p * rise(f.t, 0.05) * std::exp(-12.0 * f.t) * 3.0);
        }));
    }
    return clips;
}

} // namespace game
