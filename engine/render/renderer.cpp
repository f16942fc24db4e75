/*
 * Turns the canvases that the recorder collects from the scene tree into GL draw calls. init()
 * builds the batch program, vertex layout, samplers and white texture that the later calls share
 * through Impl. render() draws the world passes into an offscreen texture, lays that over the
 * cleared frame texture, draws the other passes on top and blits the result to the window.
 * capture() reads the last frame back and gives an empty image before there is one. shutdown()
 * releases everything, after which init() can build it again.
 */
#include "engine/render/renderer.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/gpu_context.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/viewport.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Must agree with the size of u_textures and the branches in BATCH_FS; init() ties array element i
// to texture unit i.
constexpr int SLOTS = 16; // texture units every GL 3.3 and GLES 3.0 fragment stage has

// One vertex as it lies in the buffer: four floats, four colour bytes and the slot, 16 + 4 + 4 =
// 24 bytes without padding. The attribute pointers in init() depend on this layout.
struct GpuVertex {
    float x, y, u, v;
    std::uint8_t rgba[4];
    float slot;
};
static_assert(sizeof(GpuVertex) == 24);

// The program of every drawing without a material: up to 16 textures per draw call, picked per
// vertex, so sprites of many pictures interleaved with shapes and text still go out together.
const char* BATCH_VS = R"glsl(
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
in float a_slot;
uniform vec4 u_projection;
out vec2 UV;
out vec4 COLOR;
flat out float v_slot;
void main() {
    UV = a_uv;
    COLOR = a_color;
    v_slot = a_slot;
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
}
)glsl";

// These GLSL versions index sampler arrays only with constant expressions, hence the branches
// instead of u_textures[s]. The slot is flat, so a whole triangle reads one texture, and adding
// 0.5 before truncation absorbs small float errors.
const char* BATCH_FS = R"glsl(
in vec2 UV;
in vec4 COLOR;
flat in float v_slot;
uniform sampler2D u_textures[16];
out vec4 o_color;
vec4 sample_slot(vec2 uv, vec2 dx, vec2 dy) {
    int s = int(v_slot + 0.5);
    if (s < 8) {
        if (s < 4) {
            if (s == 0) return textureGrad(u_textures[0], uv, dx, dy);
            if (s == 1) return textureGrad(u_textures[1], uv, dx, dy);
            if (s == 2) return textureGrad(u_textures[2], uv, dx, dy);
            return textureGrad(u_textures[3], uv, dx, dy);
        }
        if (s == 4) return textureGrad(u_textures[4], uv, dx, dy);
        if (s == 5) return textureGrad(u_textures[5], uv, dx, dy);
        if (s == 6) return textureGrad(u_textures[6], uv, dx, dy);
        return textureGrad(u_textures[7], uv, dx, dy);
    }
    if (s < 12) {
        if (s == 8) return textureGrad(u_textures[8], uv, dx, dy);
        if (s == 9) return textureGrad(u_textures[9], uv, dx, dy);
        if (s == 10) return textureGrad(u_textures[10], uv, dx, dy);
        return textureGrad(u_textures[11], uv, dx, dy);
    }
    if (s == 12) return textureGrad(u_textures[12], uv, dx, dy);
    if (s == 13) return textureGrad(u_textures[13], uv, dx, dy);
    if (s == 14) return textureGrad(u_textures[14], uv, dx, dy);
    return textureGrad(u_textures[15], uv, dx, dy);
}
void main() {
    // Derivatives taken outside the branches: implicit ones are undefined in non-uniform control flow.
    o_color = sample_slot(UV, dFdx(UV), dFdy(UV)) * COLOR;
}
)glsl";

// The version directive has to come first in the source and differs by dialect, so the shader
// bodies leave it out. ES fragment shaders have no default float precision, so it is declared here
// as well.
std::string version_line(ShaderDialect dialect) {
    return dialect == ShaderDialect::ES_300 ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                            : "#version 330 core\n";
}

// Rounds to the nearest byte rather than truncating: 0.5 becomes 127.5 and then 128.
std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Returns 0 on failure, with the shader object already deleted. When `error` is given the driver's
// log is appended to it, so several stages can report into one string; otherwise the log goes to
// log_error().
GLuint compile(GLenum type, const char* body, ShaderDialect dialect, std::string* error = nullptr) {
    const std::string text = version_line(dialect) + body;
    const char* src = text.c_str();
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error += log;
        else log_error(std::string("renderer: batch program does not compile: ") + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// A run of consecutive vertices that one draw call covers, sharing material, blend mode and clip.
// textures[i] and filters[i] describe unit i, so one texture drawn with two filters takes two
// slots. The raw pointers own nothing.
struct Batch {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    Material* material = nullptr; // non-null only when its program compiled
    BlendMode blend = BlendMode::MIX;
    std::optional<Rect> clip;
    int texture_count = 0;
    std::array<Texture*, SLOTS> textures{};
    std::array<TextureFilter, SLOTS> filters{};
};

// Two missing clips count as equal; a missing clip never equals a present one, even one that
// covers the whole target.
bool same_clip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || *a == *b;
}

} // namespace

// Holds the GL names and the working buffers. The width and height pairs record the size last
// given to each framebuffer, so that ensure_fbo() can tell when to resize. The two vectors are
// cleared rather than remade, which keeps their memory for the next submission.
struct Renderer::Impl {
    GLuint vao = 0, vbo = 0;
    GLuint batch_program = 0;
    GLint batch_projection = -1;
    GLuint world_fbo = 0, frame_fbo = 0;
    std::shared_ptr<Texture> frame_texture;
    std::shared_ptr<Texture> white;
    std::vector<GpuVertex> vertices;
    std::vector<Batch> batches;
    std::int64_t start_us = 0;
    int frame_w = 0, frame_h = 0;
    int world_w = 0, world_h = 0;
    bool has_frame = false;

    // Sampler objects, so two sprites may read one picture nearest and linear in the same draw call
    // (a texture's own parameters are shared by every unit it is bound to). Index: filter, mips, repeat.
    GLuint samplers[8] = {};

    void make_samplers() {
        glGenSamplers(8, samplers);
        for (int i = 0; i < 8; ++i) {
            // The index is a set of bits that bind() must build the same way: 4 for nearest, 2 for
            // mips, 1 for repeat. Index 5, for example, is nearest and repeating without mips.
            const bool nearest = (i & 4) != 0, mips = (i & 2) != 0, repeat = (i & 1) != 0;
            GLint mag = nearest ? GL_NEAREST : GL_LINEAR;
            GLint min = mag;
            if (mips) min = nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
            glSamplerParameteri(samplers[i], GL_TEXTURE_MAG_FILTER, mag);
            glSamplerParameteri(samplers[i], GL_TEXTURE_MIN_FILTER, min);
            GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glSamplerParameteri(samplers[i], GL_TEXTURE_WRAP_S, wrap);
            glSamplerParameteri(samplers[i], GL_TEXTURE_WRAP_T, wrap);
        }
    }

    void bind(int unit, Texture* t, TextureFilter f) {
        const TextureOptions& o = t->options();
        // Mips follow the texture's own options, not the filter asked for: a mipmapped LINEAR
        // texture drawn NEAREST gets 4 | 2 = 6, the nearest texel of the nearest level.
        const bool mips = o.mipmaps && o.filter == TextureFilter::LINEAR;
        const int i = (f == TextureFilter::NEAREST ? 4 : 0) | (mips ? 2 : 0) | (o.repeat ? 1 : 0);
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, t->is_uploaded() ? t->gl_id() : white->gl_id());
        // A sampler object bound to a unit overrides the parameters stored in the texture, so each
        // unit must get its own with every bind.
        glBindSampler(static_cast<GLuint>(unit), samplers[i]);
    }

    // Does nothing while the size stays the same; the test of fbo forces the first call through.
    // Otherwise the texture is resized before it is attached, and the framebuffer is left bound.
    // The size is recorded even when the framebuffer is incomplete, so the log line appears once
    // per size and not every frame.
    static void ensure_fbo(GLuint& fbo, Texture& tex, int w, int h, int& cur_w, int& cur_h) {
        if (fbo && cur_w == w && cur_h == h) return;
        tex.resize_target(w, h);
        if (!fbo) glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex.gl_id(), 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            log_error("renderer: framebuffer " + std::to_string(w) + "x" + std::to_string(h) + " is incomplete");
        cur_w = w;
        cur_h = h;
    }
};

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {}
Renderer::~Renderer() { shutdown(); }

// Compiles both stages without linking them and discards the results. Logs of failing stages are
// joined, so an empty string means that no error was reported.
std::string Renderer::check_batch_program(ShaderDialect dialect) {
    if (!GpuContext::is_ready()) return "no GL context";
    std::string error;
    for (auto [type, body] : {std::pair{GL_VERTEX_SHADER, BATCH_VS}, std::pair{GL_FRAGMENT_SHADER, BATCH_FS}}) {
        GLuint sh = compile(static_cast<GLenum>(type), body, dialect, &error);
        if (sh) glDeleteShader(sh);
    }
    return error;
}

// One texture object for the whole process: ensure_fbo() resizes it in place, so a material may
// take it as a parameter before the first frame and keep it through size changes.
std::shared_ptr<Texture> Renderer::world_texture() {
    static std::shared_ptr<Texture> tex = Texture::create_target(1, 1);
    return tex;
}

bool Renderer::init() {
    if (_ready) return true;
    // Each begin() is paired with an end(): the failing paths below call it themselves, and after
    // success shutdown() does.
    GpuContext::begin();
    Impl& m = *_impl;
    GLuint vs = compile(GL_VERTEX_SHADER, BATCH_VS, ShaderDialect::DESKTOP_330);
    GLuint fs = compile(GL_FRAGMENT_SHADER, BATCH_FS, ShaderDialect::DESKTOP_330);
    if (!vs || !fs) {
        GpuContext::end();
        return false;
    }
    m.batch_program = glCreateProgram();
    glAttachShader(m.batch_program, vs);
    glAttachShader(m.batch_program, fs);
    // Attribute locations take effect only at link time, so they are bound first. The numbers
    // match the attribute pointers set up below.
    glBindAttribLocation(m.batch_program, 0, "a_position");
    glBindAttribLocation(m.batch_program, 1, "a_uv");
    glBindAttribLocation(m.batch_program, 2, "a_color");
    glBindAttribLocation(m.batch_program, 3, "a_slot");
    glLinkProgram(m.batch_program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m.batch_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        log_error("renderer: batch program does not link");
        glDeleteProgram(m.batch_program);
        m.batch_program = 0;
        GpuContext::end();
        return false;
    }
    // glUniform1i writes to the program in use, so it must be current here. The sampler units are
    // stored in the program and need no setting per frame.
    glUseProgram(m.batch_program);
    for (int i = 0; i < SLOTS; ++i) {
        std::string n = "u_textures[" + std::to_string(i) + "]";
        glUniform1i(glGetUniformLocation(m.batch_program, n.c_str()), i);
    }
    m.batch_projection = glGetUniformLocation(m.batch_program, "u_projection");

    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    const GLsizei stride = sizeof(GpuVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, rgba)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, slot)));

    Image px(1, 1);
    px.fill(Color::white());
    // White times the vertex colour is the vertex colour, which lets untextured shapes share the
    // program and batches of pictures.
    m.white = Texture::create(px, TextureOptions{TextureFilter::NEAREST, false, false});
    m.make_samplers();
    m.frame_texture = Texture::create_target(1, 1);
    m.start_us = Clock::now_us();
    m.frame_w = m.frame_h = m.world_w = m.world_h = 0;
    m.has_frame = false;
    _ready = true;
    return true;
}

void Renderer::shutdown() {
    if (!_ready) return;
    Impl& m = *_impl;
    if (GpuContext::is_ready()) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteVertexArrays(1, &m.vao);
        glDeleteProgram(m.batch_program);
        if (m.world_fbo) glDeleteFramebuffers(1, &m.world_fbo);
        if (m.frame_fbo) glDeleteFramebuffers(1, &m.frame_fbo);
        glDeleteSamplers(8, m.samplers);
    }
    // Drops the textures and zeroes every GL name while the context is still held, hence before
    // GpuContext::end().
    m = Impl{};
    _ready = false;
    GpuContext::end();
}

void Renderer::render(SceneTree& tree, int drawable_w, int drawable_h, int window_w, int window_h) {
    _stats = RenderStats{};
    if (!_ready || drawable_w <= 0 || drawable_h <= 0) return;
    Impl& m = *_impl;
    Viewport& vp = tree.service<Viewport>();
    if (vp.window_size().x != static_cast<float>(drawable_w) || vp.window_size().y != static_cast<float>(drawable_h))
        vp.set_window_size(drawable_w, drawable_h, window_w, window_h);
    // The viewport learns the new size first, because recording takes both the viewport and its
    // scale.
    _recorder.record(tree, vp, vp.view_scale());

    const Rect sr = vp.screen_rect();
    const int sw = std::max(1, static_cast<int>(sr.size.x)), sh = std::max(1, static_cast<int>(sr.size.y));
    const int sx = static_cast<int>(sr.position.x), sy = static_cast<int>(sr.position.y);
    std::shared_ptr<Texture> world = world_texture();
    Impl::ensure_fbo(m.world_fbo, *world, sw, sh, m.world_w, m.world_h);
    Impl::ensure_fbo(m.frame_fbo, *m.frame_texture, drawable_w, drawable_h, m.frame_w, m.frame_h);

    // Subtraction and wrapping run in double, as a float would lose fine time steps while the
    // value grows. TIME therefore returns to 0 after 3600 seconds.
    const float time = static_cast<float>(std::fmod(static_cast<double>(Clock::now_us() - m.start_us) / 1e6, 3600.0));
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    // Draws one recorded canvas into a target area of tw × th pixels whose top-left corner sits at
    // (ox, oy) of a framebuffer fb_h pixels high.
    auto submit = [&](const Canvas& canvas, int tw, int th, int ox, int oy, int fb_h) {
        // GL counts rows from the bottom and canvases from the top: with fb_h = 100, oy = 10 and
        // th = 60 the lower edge lies at 100 - 10 - 60 = 30.
        glViewport(ox, fb_h - oy - th, tw, th);
        const auto& cmds = canvas.commands();
        const auto& verts = canvas.vertices();
        m.vertices.clear();
        m.batches.clear();
        _stats.commands += static_cast<int>(cmds.size());
        for (const DrawCommand& cmd : cmds) {
            if (cmd.vertex_count == 0) continue;
            Material* mat = cmd.material;
            if (mat && !(mat->shader() && mat->shader()->ensure_compiled())) mat = nullptr; // falls back to plain
            Texture* tex = cmd.texture ? cmd.texture.get() : m.white.get();
            tex->sync();
            // A texture still not uploaded after sync() is replaced by white, so the shape appears
            // in its vertex colours.
            if (!tex->is_uploaded()) tex = m.white.get();
            // Read from the command's material and not from mat, so the blend mode survives the
            // fallback to the plain program.
            BlendMode blend = cmd.material ? cmd.material->blend : BlendMode::MIX;
            Batch* b = m.batches.empty() ? nullptr : &m.batches.back();
            int slot = -1;
            // Only the newest batch may grow: joining an older one would draw this command beneath
            // those recorded in between.
            if (b && b->material == mat && b->blend == blend && same_clip(b->clip, cmd.clip)) {
                for (int i = 0; i < b->texture_count; ++i)
                    if (b->textures[i] == tex && b->filters[i] == cmd.filter) slot = i;
                // A material draws with one picture, so another texture or filter starts a new
                // batch; plain drawing gathers up to SLOTS. Plain sprites with pictures A, B, A
                // get slots 0, 1, 0 and need one draw call.
                if (slot < 0 && b->texture_count < (mat ? 1 : SLOTS)) {
                    slot = b->texture_count++;
                    b->textures[slot] = tex;
                    b->filters[slot] = cmd.filter;
                }
            }
            if (slot < 0) {
                Batch nb;
                nb.first = static_cast<std::uint32_t>(m.vertices.size());
                nb.material = mat;
                nb.blend = blend;
                nb.clip = cmd.clip;
                nb.texture_count = 1;
                nb.textures[0] = tex;
                nb.filters[0] = cmd.filter;
                m.batches.push_back(nb);
                // Taken after push_back, which may move the whole vector.
                b = &m.batches.back();
                slot = 0;
            }
            const float fslot = static_cast<float>(slot);
            for (std::uint32_t i = 0; i < cmd.vertex_count; ++i) {
                const CanvasVertex& v = verts[cmd.first_vertex + i];
                m.vertices.push_back({v.position.x, v.position.y, v.uv.x, v.uv.y,
                                      {to_byte(v.color.r), to_byte(v.color.g), to_byte(v.color.b), to_byte(v.color.a)},
                                      fslot});
            }
            // Batches lie back to back in the buffer, so the count is whatever was pushed since
            // `first`.
            b->count = static_cast<std::uint32_t>(m.vertices.size()) - b->first;
        }
        if (m.vertices.empty()) return;
        // Gives the buffer new storage on each submission; draws already issued still use the
        // earlier contents.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(GpuVertex)), m.vertices.data(),
                     GL_STREAM_DRAW);
        _stats.vertices += static_cast<int>(m.vertices.size());
        // Scale and offset from pixels to clip space, with y flipped. For tw = 200, x = 0 maps to
        // -1 and x = 200 to 1; y = 0 maps to 1, the top edge.
        const float proj[4] = {2.0f / tw, -2.0f / th, -1.0f, 1.0f};
        for (const Batch& b : m.batches) {
            if (b.clip) {
                const Rect& c = *b.clip;
                // Edges round outwards to keep partly covered pixels: 10.4 to 20.2 becomes 10 to
                // 21. Clamping the far edge to no less than the near one keeps sizes from going
                // negative, which glScissor rejects; a clip wholly outside gives an empty box.
                int x0 = static_cast<int>(std::floor(c.position.x)), y0 = static_cast<int>(std::floor(c.position.y));
                int x1 = static_cast<int>(std::ceil(c.end().x)), y1 = static_cast<int>(std::ceil(c.end().y));
                x0 = std::clamp(x0, 0, tw);
                x1 = std::clamp(x1, x0, tw);
                y0 = std::clamp(y0, 0, th);
                y1 = std::clamp(y1, y0, th);
                glEnable(GL_SCISSOR_TEST);
                glScissor(ox + x0, fb_h - oy - y1, x1 - x0, y1 - y0);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            if (b.blend == BlendMode::ADD) {
                // Adds colour weighted by source alpha and leaves the target's alpha as it was, so
                // glow on the transparent world does not make it more opaque.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            } else {
                // Alpha has its own factors so that coverage accumulates properly: white at alpha
                // 0.5 over transparent black stores colour 0.5 and alpha 0.5, which is
                // premultiplied colour.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            }
            bool samples_world = false;
            if (!b.material) {
                glUseProgram(m.batch_program);
                glUniform4fv(m.batch_projection, 1, proj);
                for (int i = 0; i < b.texture_count; ++i) m.bind(i, b.textures[i], b.filters[i]);
            } else {
                Shader& prog = *b.material->shader();
                glUseProgram(prog.gl_program());
                auto loc = [&](const char* n) { return prog.uniform_location(n); };
                glUniform4fv(loc("u_projection"), 1, proj);
                // The lower left corner of the target area in framebuffer pixels, computed as for
                // glViewport and in the same space as gl_FragCoord.
                glUniform2f(loc("u_screen_origin"), static_cast<float>(ox), static_cast<float>(fb_h - oy - th));
                glUniform2f(loc("SCREEN_PIXEL_SIZE"), 1.0f / tw, 1.0f / th);
                glUniform1f(loc("TIME"), time);
                Texture* t0 = b.textures[0];
                glUniform2f(loc("TEXTURE_PIXEL_SIZE"), 1.0f / std::max(1, t0->width()), 1.0f / std::max(1, t0->height()));
                m.bind(0, t0, b.filters[0]);
                // Parameters are sent for every material batch, since batches with other programs
                // or textures may have come between.
                for (const auto& [name, value] : b.material->uniforms()) {
                    int l = prog.uniform_location(name);
                    if (l < 0) {
                        prog.report_unknown(name);
                        continue;
                    }
                    if (auto* f = std::get_if<float>(&value)) {
                        glUniform1f(l, *f);
                    } else if (auto* v = std::get_if<Vec2>(&value)) {
                        glUniform2f(l, v->x, v->y);
                    } else if (auto* c = std::get_if<Color>(&value)) {
                        glUniform4f(l, c->r, c->g, c->b, c->a);
                    } else if (auto* t = std::get_if<std::shared_ptr<Texture>>(&value)) {
                        int unit = prog.sampler_unit(name);
                        glUseProgram(prog.gl_program());
                        // An unbound texture parameter reads as white.
                        Texture* bound = *t ? t->get() : m.white.get();
                        // Marks the draw as an effect pass for the statistics when a parameter is
                        // the world picture.
                        if (bound == world_texture().get()) samples_world = true;
                        bound->sync();
                        // No draw command chose a filter for a parameter texture, so its own
                        // option applies.
                        m.bind(unit, bound, bound->options().filter);
                    }
                }
            }
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
            ++_stats.draw_calls;
            if (samples_world) ++_stats.effect_passes;
        }
        glDisable(GL_SCISSOR_TEST);
        glActiveTexture(GL_TEXTURE0);
    };

    // The world, into its own framebuffer (clear, so layers under it would show; the paper covers it in play).
    glBindFramebuffer(GL_FRAMEBUFFER, m.world_fbo);
    glViewport(0, 0, sw, sh);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const auto& pass : _recorder.passes())
        if (pass->is_world) submit(pass->canvas, sw, sh, 0, 0, sh);

    // The frame: bars black, the view in the clear colour, then the world over it.
    glBindFramebuffer(GL_FRAMEBUFFER, m.frame_fbo);
    glViewport(0, 0, drawable_w, drawable_h);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The viewport does not limit glClear but the scissor box does, so the clear colour fills the
    // view alone and the bars stay black.
    glEnable(GL_SCISSOR_TEST);
    glScissor(sx, drawable_h - sy - sh, sw, sh);
    glClearColor(_clear.r, _clear.g, _clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    {
        // The world framebuffer holds premultiplied colour (blended onto transparent black).
        glViewport(sx, drawable_h - sy - sh, sw, sh);
        // Two triangles over the view. Row 0 of a framebuffer texture is its bottom, so the top
        // corners take v = 1.
        const GpuVertex quad[6] = {
            {0, 0, 0, 1, {255, 255, 255, 255}, 0},
            {static_cast<float>(sw), 0, 1, 1, {255, 255, 255, 255}, 0},
            {static_cast<float>(sw), static_cast<float>(sh), 1, 0, {255, 255, 255, 255}, 0},
            {0, 0, 0, 1, {255, 255, 255, 255}, 0},
            {static_cast<float>(sw), static_cast<float>(sh), 1, 0, {255, 255, 255, 255}, 0},
            {0, static_cast<float>(sh), 0, 0, {255, 255, 255, 255}, 0},
        };
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
        glUseProgram(m.batch_program);
        const float proj[4] = {2.0f / sw, -2.0f / sh, -1.0f, 1.0f};
        glUniform4fv(m.batch_projection, 1, proj);
        m.bind(0, world.get(), TextureFilter::NEAREST); // 1:1 onto the view
        // The source factor is ONE because the colour already carries its alpha; multiplying again
        // would turn half-transparent white from 0.5 into 0.25 over black.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        ++_stats.draw_calls;
        ++_stats.fullscreen_passes;
    }
    // Screen passes come after the world and go straight into the frame at the view's offset, so
    // they cover it and are absent from world_texture().
    for (const auto& pass : _recorder.passes())
        if (!pass->is_world) submit(pass->canvas, sw, sh, sx, sy, drawable_h);

    // The frame to the window; the frame stays readable for capture().
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.frame_fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, drawable_w, drawable_h, 0, 0, drawable_w, drawable_h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ++_stats.draw_calls;
    ++_stats.fullscreen_passes;
    m.has_frame = true;
}

Image Renderer::capture() const {
    const Impl& m = *_impl;
    if (!_ready || !m.has_frame || !GpuContext::is_ready()) return Image();
    Image img(m.frame_w, m.frame_h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.frame_fbo);
    // RGBA8 rows are multiples of 4 bytes, so this alignment adds no padding and the rows fit the
    // image exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m.frame_w, m.frame_h, GL_RGBA, GL_UNSIGNED_BYTE, img.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // glReadPixels delivers the bottom row first, while Image keeps the top row first.
    img.flip_vertically();
    // The frame is opaque; drop whatever alpha the blending left.
    for (std::size_t i = 3; i < img.byte_size(); i += 4) img.data()[i] = 255;
    return img;
}

} // namespace engine
