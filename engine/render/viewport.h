#pragma once
// How the design-size view (1280 × 720) maps onto the window: letterboxed by default, or, with
// stretch-expand (touch mode), the extra aspect added to the visible area. Lives in the tree's
// service store (tree.service<Viewport>()); also maps window, view and world positions.
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/math/affine2.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace engine {

class Camera;

class Viewport {
public:
    static constexpr float DESIGN_WIDTH = 1280.0f;
    static constexpr float DESIGN_HEIGHT = 720.0f;

    Viewport();

    /// Tells the viewport the window's size in framebuffer pixels (and in window points when they differ, 0 = same).
    void set_window_size(int pixel_w, int pixel_h, int point_w = 0, int point_h = 0);
    /// Window size in framebuffer pixels.
    Vec2 window_size() const { return _window; }
    /// The design size (1280 × 720 unless changed).
    void set_design_size(Vec2 size);
    Vec2 design_size() const { return _design; }
    /// true: the visible area grows to the window's aspect instead of showing bars.
    void set_stretch_expand(bool on);
    bool is_stretch_expand() const { return _expand; }

    /// The visible area in view coordinates: (0, 0, 1280, 720) letterboxed; wider or taller when expanded.
    Rect view_rect() const { return _view; }
    /// Where the view sits in the window, in framebuffer pixels (whole pixels).
    Rect screen_rect() const { return _screen; }
    /// Framebuffer pixels per view unit.
    float view_scale() const { return _scale; }

    /// A window position (SDL window coordinates, points) in view coordinates.
    Vec2 window_to_view(Vec2 window_point) const;
    /// A view position in window coordinates (points).
    Vec2 view_to_window(Vec2 view_point) const;
    /// World → view through the current camera (identity without one).
    Affine2 world_to_view() const;
    Vec2 view_to_world(Vec2 view_point) const { return world_to_view().inverse().xform(view_point); }
    Vec2 world_to_view(Vec2 world_point) const { return world_to_view().xform(world_point); }

    /// The camera the world is drawn through, or nullptr.
    Camera* current_camera() const;
    void set_current_camera(Camera* camera);

    /// The pointer in view coordinates, as last set by the input layer.
    Vec2 mouse_position() const { return _mouse; }
    void set_mouse_position(Vec2 view_point) { _mouse = view_point; }
    /// The pointer in world coordinates through the current camera.
    Vec2 mouse_world_position() const { return view_to_world(_mouse); }

    /// Emitted with the new view rect whenever the visible area changes.
    Signal<Rect> view_resized;

private:
    void recompute();

    Vec2 _design{DESIGN_WIDTH, DESIGN_HEIGHT};
    Vec2 _window{DESIGN_WIDTH, DESIGN_HEIGHT};
    Vec2 _points_per_pixel{1.0f, 1.0f};
    bool _expand = false;
    Rect _view{{0.0f, 0.0f}, {DESIGN_WIDTH, DESIGN_HEIGHT}};
    Rect _screen{{0.0f, 0.0f}, {DESIGN_WIDTH, DESIGN_HEIGHT}};
    float _scale = 1.0f;
    Handle<Camera> _camera;
    Vec2 _mouse;
};

} // namespace engine
