#pragma once
// Draws a tree each frame: the world through the camera into the world framebuffer, that onto
// the frame (letterboxed or expanded), the screen layers on top, then the frame to the window.
// Batches the recorded commands by texture (up to 16 per draw call), material, clip and blend.
#include "engine/math/color.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/image.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

#include <memory>
#include <string>

namespace engine {

class SceneTree;

/// What the last frame cost.
struct RenderStats {
    int draw_calls = 0;        ///< glDraw* calls, full-screen passes included
    int fullscreen_passes = 0; ///< world composite and the final copy to the window
    int effect_passes = 0;     ///< draw calls whose material samples the world picture (screen effects)
    int commands = 0;          ///< canvas commands recorded
    int vertices = 0;          ///< vertices sent
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Sets up GL objects; call once with a current GL 3.3 core context. False (and a log line) on failure.
    bool init();
    /// Frees GL objects and marks the context gone; call before the context is destroyed (the destructor does too).
    void shutdown();
    bool is_ready() const { return _ready; }

    /// Draws `tree` into the window's default framebuffer of drawable_w × drawable_h pixels. The window's size in
    /// points (0 = same as pixels) lets the viewport map mouse positions.
    void render(SceneTree& tree, int drawable_w, int drawable_h, int window_w = 0, int window_h = 0);
    /// The colour the view is cleared to (letterbox bars stay black).
    void set_clear_color(Color c) { _clear = c; }
    Color clear_color() const { return _clear; }

    /// The last rendered frame, the whole window, top row first. Empty before the first frame.
    Image capture() const;
    /// Counters of the last frame.
    const RenderStats& stats() const { return _stats; }
    /// What the last frame recorded (for tools and tests).
    const FrameRecorder& recorder() const { return _recorder; }

    /// The world as drawn this frame (viewport-sized), to bind to a screen-layer material; re-sized in place on resize.
    /// Its v axis runs bottom-up: sample it with SCREEN_UV.
    static std::shared_ptr<Texture> world_texture();
    /// Compiles the built-in program of drawings without a material in `dialect`; the error log, or empty.
    static std::string check_batch_program(ShaderDialect dialect);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    FrameRecorder _recorder;
    RenderStats _stats;
    Color _clear{0.93f, 0.91f, 0.87f, 1.0f};
    bool _ready = false;
};

} // namespace engine
