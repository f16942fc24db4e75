/*
 * Draws the wall that is this node's parent, reading its cell size, age and shatter share at each
 * draw. Age and shatter fade the face and edge together, while shatter alone also shrinks the
 * shape. Under any other parent it draws nothing.
 */
#include "src/visual/crystal_wall_skin.h"

#include <algorithm>
#include <array>

#include "engine/render/canvas.h"
#include "src/environment/crystal_wall.h"

namespace game {

CrystalWallSkin::CrystalWallSkin() : EntitySkin("CrystalWallSkin") {
    perspective_scale = false;
}

float CrystalWallSkin::life_fade(double age) {
    const float t = static_cast<float>(age / CrystalWall::LIFETIME);
    if (t <= LIFE_FADE_FROM) return 1.0f;
    // Rescales the rest of the life to 0..1: at t = 0.8, u is 0.5 and the fade is 1 - 0.55 * 0.5 =
    // 0.725. The clamp holds LIFE_FADE_TO for a wall older than its lifetime.
    const float u = std::clamp((t - LIFE_FADE_FROM) / (1.0f - LIFE_FADE_FROM), 0.0f, 1.0f);
    return 1.0f + (LIFE_FADE_TO - 1.0f) * u;
}

void CrystalWallSkin::draw(engine::Canvas& canvas) {
    const auto* wall = dynamic_cast<const CrystalWall*>(get_parent());
    if (!wall) return;
    const float h = wall->cell_size() * 0.5f;
    const float shatter = wall->shatter();
    const float a = 1.0f - shatter;
    // With shatter at 0.5, a is 0.5 and k is 0.85; at 1 the block is at 0.7 of its size and fully
    // transparent.
    const float k = SHRINK_TO + (1.0f - SHRINK_TO) * a;
    const float fade = life_fade(wall->age());
    const engine::Color face = FACE.with_alpha(FACE.a * fade * a);
    const engine::Color edge = EDGE.with_alpha(EDGE.a * fade * a);
    // Shape coordinates are in half cells with y downwards, so -1.45 rises above the cell's top
    // edge at -1.
    auto P = [h, k](float x, float y) { return engine::Vec2{x * h * k, y * h * k}; };

    draw_contact_shadow(canvas, CELL_SHADOW, 0.55f * h, CELL_SHADOW_ALPHA);

    const std::array<engine::Vec2, 6> body{P(-0.78f, 1.0f), P(0.78f, 1.0f),  P(0.58f, -0.1f),
                                           P(0.3f, -1.45f), P(-0.3f, -1.45f), P(-0.58f, -0.1f)};
    canvas.polygon(body, std::span<const engine::Color>(&face, 1));
    canvas.polyline(body, edge, 2.0f, true);

    canvas.line(P(-0.3f, -1.45f), P(-0.16f, 0.92f), edge.with_alpha(edge.a * 0.55f), 1.6f);
    canvas.line(P(0.1f, -1.45f), P(0.34f, 0.9f), edge.with_alpha(edge.a * 0.45f), 1.4f);

    struct Spike {
        float bx, by, len;
    };
    for (const Spike& s : {Spike{-0.92f, 0.95f, 0.85f}, Spike{0.92f, 0.95f, 0.62f}}) {
        const engine::Vec2 base = P(s.bx, s.by);
        const float len = s.len * h;
        // Only the base point and the height carry k, so a cracking spike gets shorter but keeps
        // its width.
        const std::array<engine::Vec2, 3> tri{base + engine::Vec2{-0.16f * len, 0.0f},
                                              base + engine::Vec2{0.16f * len, 0.0f},
                                              base + engine::Vec2{0.0f, -1.35f * len * k}};
        canvas.polygon(tri, std::span<const engine::Color>(&face, 1));
        canvas.polyline(tri, edge, 1.6f, true);
    }

    // The cracks gain alpha as the face loses it. They start at -0.35 and 0.35 and spread to -0.56
    // and 0.56 at the foot.
    if (shatter > 0.01f) {
        for (int i = 0; i < 2; ++i) {
            const float ox = (static_cast<float>(i) - 0.5f) * 0.7f;
            canvas.line(P(ox, -1.4f), P(1.6f * ox, 1.1f), CRACK.with_alpha(shatter), 2.4f);
        }
    }
}

} // namespace game
