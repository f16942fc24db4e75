#pragma once
// Immediate drawing in an item's local space. The canvas only records: every call appends a
// command (with its triangles already placed in the target's pixels) to a list that the GL
// renderer batches by texture and material, and that tests read.
#include "engine/math/affine2.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/box_style.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/text/text_style.h"

#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Drawable;
class Font;

enum class DrawKind { LINE, DASHED_LINE, POLYLINE, ARC, CIRCLE, RECT, POLYGON, IMAGE, TEXT, STYLED_BOX, TRIANGLES };

/// One vertex in target pixels (y down), with its texture coordinate and final colour.
struct CanvasVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// One recorded drawing call.
struct DrawCommand {
    DrawKind kind = DrawKind::TRIANGLES;
    const Drawable* item = nullptr;        ///< the item whose draw() made it (nullptr outside the tree)
    int layer = 0;                         ///< screen layer number; 0 is the world
    Affine2 transform;                     ///< local space → target pixels at the time of the call
    Color color;                           ///< colour asked for (before modulate)
    Color modulate{1.0f, 1.0f, 1.0f, 1.0f};///< the item's inherited modulate times its own
    float width = 0.0f;                    ///< line width (lines, arcs, outlines)
    Vec2 a, b;                             ///< line ends, circle/arc centre in a
    float radius = 0.0f;
    Rect rect;                             ///< rectangle, image destination or text box, in local space
    Rect source;                           ///< image source region in texels
    std::string text;                      ///< TEXT: the string drawn
    int point_count = 0;                   ///< points given (polyline, polygon, arc)
    std::shared_ptr<Texture> texture;      ///< nullptr: untextured (white)
    TextureFilter filter = TextureFilter::LINEAR; ///< how the texture is sampled for this call
    Material* material = nullptr;          ///< nullptr: the plain program
    std::optional<Rect> clip;              ///< scissor rectangle in target pixels
    std::uint32_t first_vertex = 0;        ///< triangles: vertices [first, first + count) of the canvas
    std::uint32_t vertex_count = 0;
};

class Canvas {
public:
    Canvas();

    // ---- drawing (local space of the item) ----
    /// An anti-aliased line of `width` px.
    void line(Vec2 a, Vec2 b, Color color, float width = 1.0f);
    /// A line of dashes `dash` px long with gaps of `gap` px (gap < 0: same as dash).
    void dashed_line(Vec2 a, Vec2 b, Color color, float width = 1.0f, float dash = 4.0f, float gap = -1.0f);
    /// Connected segments with mitred joints; `closed` joins the last point to the first.
    void polyline(std::span<const Vec2> points, Color color, float width = 1.0f, bool closed = false);
    /// An arc from angle `from` to `to` (radians, +x towards +y) through `point_count` points.
    void arc(Vec2 center, float radius, float from, float to, int point_count, Color color, float width = 1.0f);
    /// A filled, anti-aliased disc.
    void circle(Vec2 center, float radius, Color color);
    /// A rectangle, filled or outlined with `width` px lines.
    void rect(const Rect& r, Color color, bool filled = true, float width = 1.0f);
    /// A filled polygon (convex or concave, no self-crossing); `colors` holds one colour for all points or one per point;
    /// optional `uvs` (one per point, 0..1) with `texture`.
    void polygon(std::span<const Vec2> points, std::span<const Color> colors, std::span<const Vec2> uvs = {},
                 std::shared_ptr<Texture> texture = nullptr);
    /// The whole texture with its top-left corner at `pos`, at its pixel size.
    void image(const std::shared_ptr<Texture>& texture, Vec2 pos, Color modulate = Color::white());
    /// The texture's `source` region (texels; nullopt = whole) stretched over `dst`; a negative source size flips.
    void image_rect(const std::shared_ptr<Texture>& texture, const Rect& dst, std::optional<Rect> source = std::nullopt,
                    Color modulate = Color::white(), TextureFilter filter = TextureFilter::LINEAR);
    /// A string whose first line box starts at `pos` (top-left; the baseline is `ascent` below). Returns its size.
    Vec2 text(const Font& font, Vec2 pos, std::string_view text, const TextStyle& style = {});
    /// A box drawn in `style` filling `r` (shadow outside it).
    void styled_box(const Rect& r, const BoxStyle& style);
    /// Raw triangles (three vertices each, positions in local space, colours before modulate).
    void triangles(std::span<const CanvasVertex> vertices, std::shared_ptr<Texture> texture = nullptr);

    // ---- state ----
    /// Later calls are scaled by `scale`, then rotated by `rotation` (radians), then moved by `position`, within the item.
    void set_transform(Vec2 position, float rotation = 0.0f, Vec2 scale = {1.0f, 1.0f});
    /// Later calls use `t` within the item.
    void set_transform(const Affine2& t);
    /// Back to the item's own space.
    void reset_transform();
    /// Later calls draw only inside `r` (local space under the current transform; its bounds in the target when rotated).
    void set_clip(const Rect& r);
    /// Back to the clip the item started with.
    void reset_clip();
    /// Later calls draw with `m` (nullptr: the item's material).
    void set_material(Material* m);

    // ---- for the renderer and tests ----
    /// Starts an item: its transform to target pixels, modulate, material, inherited clip and screen layer.
    void begin_item(const Drawable* item, const Affine2& base, Color modulate, Material* material,
                    std::optional<Rect> clip = std::nullopt, int layer = 0);
    /// Forgets every command and vertex (the start of a frame).
    void clear();
    const std::vector<DrawCommand>& commands() const { return _commands; }
    const std::vector<CanvasVertex>& vertices() const { return _vertices; }
    /// Target pixels per local unit at the current transform.
    float pixel_scale() const;
    /// The transform in effect: local → target pixels.
    const Affine2& current_transform() const { return _current; }

private:
    DrawCommand& begin(DrawKind kind, Color color);
    void end(DrawCommand& cmd);
    void push(Vec2 local, Vec2 uv, Color c);
    void push_target(Vec2 target, Vec2 uv, Color c);
    std::back_insert_iterator<std::vector<CanvasVertex>> grow(std::size_t count);
    void stroke(std::span<const Vec2> points, Color color, float width, bool closed);
    void fill_convex_aa(std::span<const Vec2> contour, Color color);
    void fill_fan(std::span<const Vec2> contour, Color color);
    void ring(std::span<const Vec2> outer, std::span<const Vec2> inner, Color color);
    Color mod(Color c) const;

    std::vector<DrawCommand> _commands;
    std::vector<CanvasVertex> _vertices;
    std::vector<Vec2> _scratch;
    // Working buffers of the tessellators, kept so a frame's strokes and fills allocate nothing.
    std::vector<Vec2> _points;
    std::vector<Vec2> _normals;
    const Drawable* _item = nullptr;
    int _layer = 0;
    Affine2 _base;
    Affine2 _current;
    Color _modulate{1.0f, 1.0f, 1.0f, 1.0f};
    Material* _item_material = nullptr;
    Material* _material = nullptr;
    std::optional<Rect> _item_clip;
    std::optional<Rect> _clip;
};

} // namespace engine
