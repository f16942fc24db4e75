/*
 * Paints a flood room from its parent node's current state, in coordinates relative to that room:
 * the water first, then foam, ripples and patches over it. update() only advances the clock that
 * moves the waves, while the room's rectangle and patch list are read afresh in each draw(). The
 * patches are gathered into one quad list per kind and drawn with pictures that patch_texture()
 * computes pixel by pixel and keeps for all rooms.
 */
#include "src/visual/flood_room_skin.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/gpu_context.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "src/environment/flood_room.h"

namespace game {

using engine::Vec2;

FloodRoomSkin::FloodRoomSkin() : EntitySkin("FloodRoomSkin") {
    perspective_scale = false;
}

void FloodRoomSkin::update(double dt) {
    _time_s += dt;
    EntitySkin::update(dt);
}

void FloodRoomSkin::draw(engine::Canvas& canvas) {
    const auto* flood = dynamic_cast<const FloodRoom*>(get_parent());
    if (!flood) return;
    const Vec2 o = flood->global_position();
    engine::Rect wet = flood->submerged_rect();
    // The submerged strip comes in world coordinates; taking off the room's position makes it
    // local like everything else drawn here.
    wet.position -= o;
    canvas.rect(wet, WATER);
    const float t = static_cast<float>(_time_s);
    std::vector<Vec2> foam;
    // The small tolerance keeps the point at the far edge when the width is a multiple of the
    // step. Otherwise the line ends at the last full step: a width of 100 ends it at 96.
    for (float x = 0.0f; x <= flood->extent.x + 0.001f; x += FOAM_STEP)
        foam.push_back({x, wet.position.y + 4.0f * std::sin(0.018f * x + 1.6f * t) +
                               2.0f * std::sin(0.041f * x - 0.9f * t)});
    canvas.polyline(foam, FOAM, 2.0f);
    // Under the foam, faint ripples drifting across the water, so the strip reads as water and
    // not as a flat wash of grey.
    std::vector<Vec2> ripple;
    // Rows stop 8 px short of the bottom. Water 120 deep gets rows at 54 and 108, and water 62
    // deep or less gets none.
    for (float depth = RIPPLE_GAP; depth < wet.size.y - 8.0f; depth += RIPPLE_GAP) {
        ripple.clear();
        const float y0 = wet.position.y + depth;
        for (float x = 0.0f; x <= flood->extent.x + 0.001f; x += RIPPLE_STEP)
            ripple.push_back({x, y0 + 2.5f * std::sin(0.024f * x - 1.1f * t + 0.07f * depth)});
        canvas.polyline(ripple, FOAM.with_alpha(RIPPLE_ALPHA), 1.4f);
    }
    _draw_patches(canvas, o);
}

namespace {

// Alpha of a band of half-width `half` (texels) round radius `at`, with a one-texel soft edge.
float band(float d, float at, float half) {
    // With half = 1 the alpha is full up to 0.5 texel from the radius and falls to nothing at 1.5.
    return std::clamp(half + 0.5f - std::fabs(d - at), 0.0f, 1.0f);
}

// Corners must come in order round the quad, because it is split along the diagonal a to c into
// the triangles abc and acd.
void quad(std::vector<engine::CanvasVertex>& out, Vec2 a, Vec2 b, Vec2 c, Vec2 d, engine::Color col,
          Vec2 ua = {}, Vec2 ub = {}, Vec2 uc = {}, Vec2 ud = {}) {
    out.push_back({a, ua, col});
    out.push_back({b, ub, col});
    out.push_back({c, uc, col});
    out.push_back({a, ua, col});
    out.push_back({c, uc, col});
    out.push_back({d, ud, col});
}

} // namespace

std::shared_ptr<engine::Texture> FloodRoomSkin::patch_texture(bool ice) {
    static std::shared_ptr<engine::Texture> made[2];
    static std::uint64_t made_in[2] = {0, 0};
    const int k = ice ? 0 : 1;
    // A kept picture is made again only when a ready context has a new generation, since a texture
    // does not outlive its context. With no context ready, the kept one is returned as it is.
    if (made[k] && !(engine::GpuContext::is_ready() && made_in[k] != engine::GpuContext::generation()))
        return made[k];
    const int n = PATCH_TEX;
    // For 128 texels the radius is 63, one short of the half side, so the soft edge ends inside
    // the picture. One texel then stands for 78 / 63, about 1.24 world px.
    const float r = 0.5f * static_cast<float>(n) - 1.0f;
    const float texel = RIM_REF_RADIUS / r; // world px per texel on a reference patch
    engine::Image img(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 0.5f * static_cast<float>(n);
            const float dy = static_cast<float>(y) + 0.5f - 0.5f * static_cast<float>(n);
            const float d = std::sqrt(dx * dx + dy * dy);
            const float inside = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            float a = inside * (ice ? ICE_DISC_ALPHA : DRY_DISC_ALPHA);
            const float rim = band(d, r - 1.0f / texel, 1.0f / texel) * (ice ? ICE_RIM_ALPHA : DRY_RIM_ALPHA);
            // The larger alpha wins instead of the sum, so where rim, ring or strokes cross the
            // disc they do not add up to a brighter spot.
            a = std::max(a, rim);
            if (!ice) a = std::max(a, band(d, DRY_INNER_K * r, 0.75f / texel) * DRY_INNER_ALPHA);
            // The ice's three short strokes lie at fixed shares of the radius, so they are part of
            // its picture: stroke k from (-0.4 + 0.4 k, -0.2) by (0.22, 0.3) radii.
            if (ice)
                for (int s = 0; s < 3; ++s) {
                    const Vec2 from{(-0.4f + 0.4f * static_cast<float>(s)) * r, -0.2f * r};
                    const Vec2 along{0.22f * r, 0.3f * r};
                    const Vec2 q = Vec2{dx, dy} - from;
                    // Clamping the projection to 0..1 gives the nearest point on the stroke
                    // itself, not on its endless line, which also rounds the stroke's ends.
                    const float t = std::clamp(q.dot(along) / along.length_squared(), 0.0f, 1.0f);
                    const float off = (q - along * t).length();
                    a = std::max(a, std::clamp(0.75f / texel + 0.5f - off, 0.0f, 1.0f) * ICE_STROKE_ALPHA);
                }
            img.set_pixel(x, y, engine::Color{1.0f, 1.0f, 1.0f, a});
        }
    }
    made[k] = engine::Texture::create(img, engine::TextureOptions{.mipmaps = false});
    made_in[k] = engine::GpuContext::generation();
    return made[k];
}

void FloodRoomSkin::_draw_patches(engine::Canvas& canvas, Vec2 o) {
    // Both lists are members that are cleared rather than rebuilt, so their storage is reused from
    // frame to frame.
    _ice_quads.clear();
    _dry_quads.clear();
    const auto* flood = dynamic_cast<const FloodRoom*>(get_parent());
    if (!flood || flood->patches().empty()) return;
    for (const FloodPatch& p : flood->patches()) {
        const Vec2 c = p.pos - o;
        const float r = p.radius;
        const bool ice = p.kind == FloodRoom::KIND_ICE;
        const engine::Color tint = (ice ? ICE : DRY).with_alpha(1.0f);
        quad(ice ? _ice_quads : _dry_quads, c + Vec2{-r, -r}, c + Vec2{r, -r}, c + Vec2{r, r},
             c + Vec2{-r, r}, tint, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f});
    }
    // Ice goes out before dry, so a dry patch covers an ice patch it overlaps, whatever their
    // order in the room's list.
    if (!_ice_quads.empty()) canvas.triangles(_ice_quads, patch_texture(true));
    if (!_dry_quads.empty()) canvas.triangles(_dry_quads, patch_texture(false));
}

} // namespace game
