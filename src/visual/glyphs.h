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

class StageAction;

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
    /// Paints the running glyph of `stage` above a figure: with s = em_pop × `unit` / 66 its centre
    /// is `base` + (0, -`rise` × s) plus a slow wobble, turned by 0.06 sin(2t) and scaled by s.
    /// Nothing for an empty id or an opacity of 0.01 or less. Never mirrored: `base` is the caller's.
    static void draw_stage_emote(engine::Canvas& canvas, const StageAction& stage, engine::Vec2 base, float unit,
                                 float rise);
};

} // namespace game
