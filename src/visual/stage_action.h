#pragma once
// The timing core of acting: storybook scenes start a named body action or an emote glyph on a
// drawing that can act, the drawing steps its StageAction once per frame and lays the pose
// numbers over its own motion. A plain object owned by its drawing; it draws nothing and knows
// nothing of facing beyond the direction sign a caller passes.
#include <string>
#include <string_view>

namespace game {

class StageAction {
public:
    static constexpr const char* ACT_NONE = "";
    static constexpr const char* ACT_HOP = "hop";
    static constexpr const char* ACT_NOD = "nod";
    static constexpr const char* ACT_SHAKE = "shake";
    static constexpr const char* ACT_RECOIL = "recoil";
    static constexpr const char* ACT_TUMBLE = "tumble";
    static constexpr const char* ACT_WAVE = "wave";
    static constexpr const char* ACT_POINT = "point";
    static constexpr const char* ACT_BOW = "bow";
    static constexpr const char* ACT_SHRUG = "shrug";
    static constexpr const char* ACT_FALL = "fall";
    static constexpr const char* ACT_GETUP = "getup";

    static constexpr const char* EM_ASK = "ask";
    static constexpr const char* EM_BANG = "bang";
    static constexpr const char* EM_DOTS = "dots";
    static constexpr const char* EM_NOTE = "note";
    static constexpr const char* EM_HEART = "heart";
    static constexpr const char* EM_ANGRY = "angry";
    static constexpr const char* EM_SLEEP = "sleep";

    static constexpr float MIN_ACT_DUR = 0.05f;
    static constexpr float MIN_EMOTE_DUR = 0.15f;
    /// Shares of a glyph's time: popping in until the first, fading from the second.
    static constexpr float EM_POP_END = 0.18f;
    static constexpr float EM_FADE_START = 0.78f;

    // Pose outputs, rewritten by every step.
    float lift = 0.0f;   ///< px upward; negative sinks the figure
    float tilt = 0.0f;   ///< lean, rad, for a figure facing right
    float rot = 0.0f;    ///< rotation, rad, already signed by the action's direction
    float slide = 0.0f;  ///< px along x
    float squash = 0.0f; ///< positive flattens and widens, negative stretches
    float arm = 0.0f;    ///< swing of a puppet's arm, -1..1
    float alpha = 1.0f;  ///< body opacity factor
    // Emote outputs.
    std::string em_kind; ///< running glyph id; empty when none
    float em_pop = 0.0f;
    float em_alpha = 0.0f;
    float em_t = 0.0f; ///< seconds since the glyph began

    /// Starts body action `kind` for max(dur, 0.05) s (a non-finite dur: 0.05 s), replacing a running
    /// one and a held lying pose; `dir` counts by its sign (0 and NaN as +1). A getup captures the pose
    /// shown now as its start. The outputs change at the next step.
    void act(std::string_view kind, float dur = 0.4f, float dir = 1.0f);
    /// Starts glyph `kind` for max(dur, 0.15) s (a non-finite dur: 0.15 s), replacing a running one.
    void emote(std::string_view kind, float dur = 0.9f);
    /// Ends the glyph at once and empties its outputs.
    void clear_emote();
    /// Ends the action, the held lying pose and the glyph; every output neutral.
    void reset();
    /// Advances the action, then the glyph, by `delta` s and rewrites the outputs; a non-finite or
    /// negative delta advances nothing.
    void step(float delta);

    /// The running action's id ("" when none).
    const std::string& kind() const { return _kind; }
    /// True while the fallen pose of a finished tumble is held.
    bool lying() const { return _terminal; }

    /// x^c for c >= 1, 1 - (1 - x)^(1/c) for 0 < c < 1, x clamped to 0..1.
    static float power_ease(float x, float c);

private:
    void _step_action(float delta);
    void _step_glyph(float delta);

    std::string _kind;
    float _t = 0.0f;
    float _dur = 0.4f;
    float _dir = 1.0f;
    bool _terminal = false;
    float _held_lift = 0.0f, _held_rot = 0.0f, _held_squash = 0.0f;
    float _start_lift = 0.0f, _start_rot = 0.0f, _start_squash = 0.0f;
    std::string _em_id;
    bool _em_running = false;
    float _em_elapsed = 0.0f;
    float _em_dur = 0.9f;
};

} // namespace game
