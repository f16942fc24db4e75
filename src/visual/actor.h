#pragma once
// The acting protocol of paper puppets: storybook scenes ask a figure for a body action or an
// emote glyph by name. Drawings that can act (the heroine's, the stage actors) answer it; the
// heroine passes the calls on to her drawing.
#include <string_view>

namespace game {

class Actor {
public:
    static constexpr float ACT_DUR = 0.4f;
    static constexpr float ACT_DIR = 1.0f;
    static constexpr float EMOTE_DUR = 0.9f;

    virtual ~Actor() = default;
    /// Starts the body action `kind` ("hop", "nod", "tumble", ...) for `dur` s; `dir` counts by its sign.
    virtual void act(std::string_view kind, float dur, float dir) = 0;
    /// Shows the emote glyph `kind` ("ask", "bang", ...) for `dur` s.
    virtual void emote(std::string_view kind, float dur) = 0;
    /// Ends the running action (a held end pose included) and the glyph.
    virtual void clear_action() = 0;
    /// Removes the glyph at once.
    virtual void clear_emote() = 0;
};

} // namespace game
