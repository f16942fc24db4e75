/*
 * Simulates particles on the CPU and draws each as a tinted quad. update() ages and moves the live
 * ones, removes the expired and then emits, so a new particle first moves on the following update.
 * emit_one() places it through the node's transform of that moment, and draw() cancels the
 * transform so that stored positions apply as they are.
 */
#include "engine/render/particles.h"

#include "engine/render/canvas.h"
#include "engine/render/gpu_context.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

template <class T> T sample_curve(const std::vector<T>& curve, float t, T fallback) {
    if (curve.empty()) return fallback;
    if (curve.size() == 1) return curve.front();
    float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(curve.size() - 1);
    // With three points, t = 0.75 gives x = 1.5, so i = 1 and f = 0.5. At t = 1 the cap holds i at
    // 1 with f = 1, so that i + 1 stays inside the curve.
    std::size_t i = std::min(static_cast<std::size_t>(x), curve.size() - 2);
    float f = x - static_cast<float>(i);
    return curve[i] * (1.0f - f) + curve[i + 1] * f;
}

} // namespace

Particles::Particles(std::string name) : PlacedNode(std::move(name)) {}

void Particles::set_emitting(bool on) {
    // Only the change from off to on resets the counters; a repeated call with true leaves the
    // stream's timing alone.
    if (on && !_emitting) {
        _clock = 0.0;
        _emitted = 0;
    }
    _emitting = on;
}

void Particles::restart() {
    _particles.clear();
    _clock = 0.0;
    _emitted = 0;
    _emitting = true;
}

void Particles::emit_one() {
    Particle p;
    const Affine2 g = global_transform();
    // Uniform over the disc: the square root keeps the centre from crowding.
    float r = emission_radius * std::sqrt(_rng.uniform());
    float a = _rng.uniform_range(0.0f, 2.0f * std::numbers::pi_v<float>);
    p.position = g.xform(Vec2::from_angle(a) * r);
    float spread = spread_degrees * std::numbers::pi_v<float> / 180.0f;
    Vec2 dir = direction.safe_normalized({0.0f, -1.0f}).rotated(_rng.uniform_range(-spread, spread));
    p.velocity = dir * _rng.uniform_range(speed_min, speed_max);
    p.damping = _rng.uniform_range(damping_min, damping_max);
    p.scale = _rng.uniform_range(scale_min, scale_max);
    p.age = 0.0;
    _particles.push_back(p);
}

void Particles::update(double dt) {
    if (dt <= 0.0) return;
    const float fdt = static_cast<float>(dt);
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += acceleration * fdt;
        float speed = p.velocity.length();
        // Damping stops at zero instead of reversing the motion: speed 10, damping 30 and a step
        // of 0.1 s give a factor of (10 - 3) / 10 = 0.7.
        if (speed > 0.0f && p.damping > 0.0f) p.velocity *= std::max(0.0f, speed - p.damping * fdt) / speed;
        p.position += p.velocity * fdt;
    }
    std::erase_if(_particles, [&](const Particle& p) { return p.age >= lifetime; });
    if (!_emitting || amount <= 0 || lifetime <= 0.0) return;
    if (one_shot) {
        while (_emitted < amount) {
            emit_one();
            ++_emitted;
        }
        _emitting = false;
        return;
    }
    // A steady stream: `amount` particles per lifetime.
    _clock += dt;
    const double interval = lifetime / amount;
    // A lifetime of 2 s and an amount of 8 give an interval of 0.25 s; a step of 0.6 s loops twice
    // and carries 0.1 s over. An interval that finds the emitter full is spent without emitting.
    while (_clock >= interval) {
        _clock -= interval;
        if (static_cast<int>(_particles.size()) < amount) emit_one();
    }
    // Lets a stream start at once instead of after the first interval.
    if (_particles.empty()) emit_one();
}

void Particles::draw(Canvas& canvas) {
    if (_particles.empty()) return;
    std::shared_ptr<Texture> tex = texture ? texture : soft_dot();
    // Particles are stored in world space: undo this node's own transform.
    canvas.set_transform(global_transform().inverse());
    const Vec2 base_size = texture ? Vec2{static_cast<float>(tex->width()), static_cast<float>(tex->height())}
                                   : Vec2{32.0f, 32.0f};
    for (const Particle& p : _particles) {
        float t = lifetime > 0.0 ? static_cast<float>(p.age / lifetime) : 1.0f;
        float s = p.scale * sample_curve(scale_curve, t, 1.0f);
        Color c = color * sample_curve(color_ramp, t, Color::white());
        Vec2 size = base_size * s;
        canvas.image_rect(tex, Rect{p.position - size * 0.5f, size}, std::nullopt, c);
    }
    canvas.reset_transform();
}

std::shared_ptr<Texture> Particles::soft_dot() {
    static std::shared_ptr<Texture> dot;
    static std::uint64_t made_in = 0;
    if (!dot || (GpuContext::is_ready() && made_in != GpuContext::generation())) {
        constexpr int N = 64;
        Image img(N, N);
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                float dx = (x + 0.5f) / N * 2.0f - 1.0f, dy = (y + 0.5f) / N * 2.0f - 1.0f;
                float d = std::sqrt(dx * dx + dy * dy);
                float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                // The cubic is flat at both ends, so neither rim nor centre shows an edge; a = 0.5
                // gives 0.25 × 2 = 0.5.
                img.set_pixel(x, y, Color{1.0f, 1.0f, 1.0f, a * a * (3.0f - 2.0f * a)});
            }
        dot = Texture::create(img);
        made_in = GpuContext::generation();
    }
    return dot;
}

} // namespace engine
