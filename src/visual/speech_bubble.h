#pragma once
// A paper speech bubble in world space that follows its speaker, sizes itself to its line and pops
// out of its tail. The owner sets the anchor and lift, adds it, calls say(), animates the reveal up,
// holds it, animates it down and frees it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"

namespace engine {
class Canvas;
class Font;
} // namespace engine

namespace game {

class SpeechBubble : public engine::PlacedNode {
public:
    static constexpr engine::Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};
    static constexpr engine::Color DEEP_PAPER{0.86f, 0.83f, 0.78f, 1.0f};
    static constexpr engine::Color INK{0.16f, 0.14f, 0.16f, 1.0f};
    static constexpr engine::Color SHADOW{0.06f, 0.05f, 0.08f, 1.0f};
    static constexpr float FONT_SIZE = 17.0f;
    static constexpr float MARGIN_X = 12.0f;
    static constexpr float MARGIN_Y = 8.0f;
    static constexpr float MAX_W = 300.0f;
    /// The widest line kept on one line: the greatest width less both side margins.
    static constexpr float LINE_W = MAX_W - 2.0f * MARGIN_X;
    static constexpr float DEFAULT_LIFT = 66.0f;
    static constexpr float TAIL_DROP = 8.0f;
    static constexpr float TAIL_HALF = 9.0f;
    static constexpr int DRAW_ORDER = 6;

    SpeechBubble();
    ~SpeechBubble() override;

    engine::Handle<engine::PlacedNode> anchor; ///< the speaker; none or gone hides the bubble
    float lift = DEFAULT_LIFT;                 ///< px from the anchor's origin up to the box's lower edge

    /// Keeps the line; lays the box out now when in the scene, else on entering.
    void say(const std::string& text);
    const std::string& text() const { return _text; }

    /// 0..1; clamped, a non-finite value reads 0.
    void set_reveal(float r);
    float reveal() const { return _reveal; }

    /// The box size for a line that measures `one_line` on one line and `wrapped_h` high when
    /// wrapped to LINE_W: one line up to LINE_W wide, else the greatest width.
    static engine::Vec2 box_size(engine::Vec2 one_line, float wrapped_h);
    /// The box for `text` in `font`, in the bubble's space (centred over the anchor, its lower edge
    /// `lift` above it); no area for blank text.
    static engine::Rect layout_box(const engine::Font& font, std::string_view text, float lift);
    /// The laid-out box (no area while there is nothing to show).
    const engine::Rect& box() const { return _box; }
    /// True when the laid-out line wraps.
    bool wraps() const { return _wraps; }

    void on_enter() override;
    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    void _layout();

    std::string _text;
    float _reveal = 0.0f;
    engine::Rect _box;
    bool _wraps = false;
    std::shared_ptr<engine::Font> _font;
};

} // namespace game
