/*
 * Fits the design-size view into the window and converts positions between window points, view
 * units and world units. The setters store their input and then run recompute(), which derives the
 * view rect, the screen rect and the scale together; the conversions only read those results.
 * World mapping adds the current camera, which is looked up on each call, so camera changes need
 * no recompute.
 */
#include "engine/render/viewport.h"

#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport::Viewport() { recompute(); }

void Viewport::set_window_size(int pixel_w, int pixel_h, int point_w, int point_h) {
    // At least one pixel per side, so a window reported as 0 × 0 cannot give a zero scale.
    _window = Vec2{static_cast<float>(std::max(pixel_w, 1)), static_cast<float>(std::max(pixel_h, 1))};
    _points_per_pixel = Vec2{point_w > 0 ? static_cast<float>(point_w) / _window.x : 1.0f,
                             point_h > 0 ? static_cast<float>(point_h) / _window.y : 1.0f};
    recompute();
}

void Viewport::set_design_size(Vec2 size) {
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    _design = size;
    recompute();
}

void Viewport::set_stretch_expand(bool on) {
    _expand = on;
    recompute();
}

void Viewport::recompute() {
    // Kept for the comparison at the end: listeners hear only of a changed visible area, so
    // resizing a letterboxed window emits nothing.
    const Rect old = _view;
    _scale = std::min(_window.x / _design.x, _window.y / _design.y);
    if (!(_scale > 0.0f)) _scale = 1.0f;
    if (_expand) {
        _view = Rect{{0.0f, 0.0f}, {_window.x / _scale, _window.y / _scale}};
        _screen = Rect{{0.0f, 0.0f}, _window};
    } else {
        _view = Rect{{0.0f, 0.0f}, _design};
        // Whole pixels, so the world framebuffer maps 1:1 onto the window.
        Vec2 size{std::round(_design.x * _scale), std::round(_design.y * _scale)};
        // A 1000 × 720 window gives scale 0.78125, size 1000 × 563 and position (0, 78).
        Vec2 pos{std::floor((_window.x - size.x) * 0.5f), std::floor((_window.y - size.y) * 0.5f)};
        _screen = Rect{pos, size};
        _scale = size.x / _design.x;
    }
    if (!(old == _view)) view_resized.emit(_view);
}

Vec2 Viewport::window_to_view(Vec2 p) const {
    // Points become framebuffer pixels first, because _screen and _scale are in pixels.
    const Vec2 px{p.x / _points_per_pixel.x, p.y / _points_per_pixel.y};
    return (px - _screen.position) / _scale + _view.position;
}

Vec2 Viewport::view_to_window(Vec2 v) const {
    const Vec2 px = (v - _view.position) * _scale + _screen.position;
    return Vec2{px.x * _points_per_pixel.x, px.y * _points_per_pixel.y};
}

Affine2 Viewport::world_to_view() const {
    Camera* cam = current_camera();
    if (!cam) return Affine2::identity();
    // view = (world - centre) * zoom + half the visible size
    const Vec2 zoom{cam->zoom.x > 0.0f ? cam->zoom.x : 1.0f, cam->zoom.y > 0.0f ? cam->zoom.y : 1.0f};
    const Vec2 center = cam->view_center();
    const Vec2 half = _view.size * 0.5f + _view.position;
    // With zoom 2, centre x 100 and a 1280-wide view the origin is 640 - 200 = 440, so world x 100
    // lands on 640.
    return Affine2{{zoom.x, 0.0f}, {0.0f, zoom.y}, half - center * zoom};
}

Camera* Viewport::current_camera() const { return _camera.get(); }
void Viewport::set_current_camera(Camera* camera) { _camera = Handle<Camera>(camera); }

} // namespace engine
