/*
 * Builds the round dot texture on first use and keeps it for all callers, then fills in particle
 * emitters that draw with it. The texture belongs to one GPU context and is made again when that
 * context has been replaced.
 */
#include "src/fx/fx_lib.h"

#include "engine/render/gpu_context.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace game {

std::shared_ptr<engine::Texture> FxLib::soft_dot() {
    static std::shared_ptr<engine::Texture> dot;
    static std::uint64_t made_in = 0;
    // A changed generation means the cached texture came from an earlier context; without a ready
    // context the cached dot is left as it is.
    const bool stale = engine::GpuContext::is_ready() && made_in != engine::GpuContext::generation();
    if (!dot || dot->width() == 0 || stale) {
        engine::Image img(DOT_SIZE, DOT_SIZE);
        const float half = DOT_SIZE * 0.5f;
        for (int y = 0; y < DOT_SIZE; ++y)
            for (int x = 0; x < DOT_SIZE; ++x) {
                const float dx = x + 0.5f - half;
                const float dy = y + 0.5f - half;
                // Distance is measured from pixel centres. Halfway to the rim a is 0.5 and the
                // opacity 0.25; in the corners, beyond the rim, the clamp gives 0.
                const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy) / half, 0.0f, 1.0f);
                img.set_pixel(x, y, engine::Color{1.0f, 1.0f, 1.0f, a * a});
            }
        dot = engine::Texture::create(img);
        made_in = engine::GpuContext::generation();
    }
    return dot;
}

std::unique_ptr<engine::Particles> FxLib::make_particles(int amount, engine::Color color, float lifetime,
                                                         float radius, float up, float speed_min,
                                                         float speed_max, float size_min, float size_max,
                                                         float spread) {
    auto p = std::make_unique<engine::Particles>("FxParticles");
    p->amount = amount;
    p->lifetime = lifetime;
    p->one_shot = false;
    p->emission_radius = radius;
    p->direction = {0.0f, -1.0f};
    p->spread_degrees = spread;
    p->speed_min = speed_min;
    p->speed_max = speed_max;
    // World y grows downward, so a positive `up` becomes a negative acceleration.
    p->acceleration = {0.0f, -up};
    p->damping_min = DAMPING_MIN;
    p->damping_max = DAMPING_MAX;
    p->scale_min = size_min;
    p->scale_max = size_max;
    p->color = color;
    p->texture = soft_dot();
    p->set_emitting(true);
    return p;
}

} // namespace game
