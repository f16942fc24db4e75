#pragma once
// The emote glyphs of the storybook scenes (question mark, exclamation, dots, note, heart, angry
// hash, sleepy Zs), painted in one place so the heroine and the paper puppets show the same ones.
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {
class Canvas;
}

namespace game {

class Glyphs {
public:
    Glyphs() = delete;

    static constexpr engine::Color INK{0.16f, 0.14f, 0.16f, 1.0f};
    static constexpr engine::Color HOT{0.86f, 0.28f, 0.22f, 1.0f};

    /// True for the ids the painter draws; any other id draws nothing.
    static bool known(std::string_view kind);
    /// Paints glyph `kind` about `point` (item space), turned by `rotation` rad and scaled by `scale`,
    /// at opacity `alpha`; `t` (s since the glyph began) bobs the dots. Leaves the canvas on the
    /// item's plain transform.
    static void draw_emote(engine::Canvas& canvas, std::string_view kind, engine::Vec2 point, float scale,
                           float rotation, float alpha, float t);
};

} // namespace game
