/*
 * Turns a named action and a named glyph into pose numbers as time passes. act() and emote() only
 * record what to play; step() then computes the outputs from the elapsed share of the duration, so
 * they hold no history of their own. The action and the glyph run on separate clocks and may
 * overlap. A tumble ends in a held pose that lasts until the next act() or reset(), and a getup
 * begins from the outputs as they stand when it is started.
 */
#include "src/visual/stage_action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {
constexpr float PI = std::numbers::pi_v<float>;
} // namespace

float StageAction::power_ease(float x, float c) {
    // Clamping also keeps the base of pow from going negative, which would give NaN for a
    // fractional exponent.
    x = std::clamp(x, 0.0f, 1.0f);
    if (c >= 1.0f) return std::pow(x, c);
    if (c <= 0.0f) return x;
    // Fast at first, slow at the end: x = 0.5 with c = 0.5 gives 1 - 0.25 = 0.75.
    return 1.0f - std::pow(1.0f - x, 1.0f / c);
}

void StageAction::act(std::string_view kind, float dur, float dir) {
    _kind = std::string(kind);
    _t = 0.0f;
    // A duration that is not a number lasts the shortest time rather than poisoning the pose.
    _dur = std::isfinite(dur) ? std::max(dur, MIN_ACT_DUR) : MIN_ACT_DUR;
    _dir = dir < 0.0f ? -1.0f : 1.0f;
    // A getup eases out of whatever pose shows now, as a rule the held fall.
    if (_kind == ACT_GETUP) {
        // Only these three are carried over; tilt, slide and arm start the getup from its own
        // formula or from zero.
        _start_lift = lift;
        _start_rot = rot;
        _start_squash = squash;
    }
    _terminal = false;
}

void StageAction::emote(std::string_view kind, float dur) {
    _em_id = std::string(kind);
    _em_running = true;
    _em_elapsed = 0.0f;
    _em_dur = std::isfinite(dur) ? std::max(dur, MIN_EMOTE_DUR) : MIN_EMOTE_DUR;
}

void StageAction::clear_emote() {
    _em_running = false;
    _em_id.clear();
    em_kind.clear();
    em_pop = 0.0f;
    em_alpha = 0.0f;
    em_t = 0.0f;
}

void StageAction::reset() {
    _kind.clear();
    _terminal = false;
    lift = tilt = rot = slide = squash = arm = 0.0f;
    alpha = 1.0f;
    clear_emote();
}

void StageAction::step(float delta) {
    // A frame time that is not a number (or runs backwards) advances nothing.
    if (!std::isfinite(delta) || delta < 0.0f) delta = 0.0f;
    _step_action(delta);
    _step_glyph(delta);
}

void StageAction::_step_action(float delta) {
    // The held pose is written again at each step, so a caller that changed an output gets it
    // back.
    if (_kind.empty() && _terminal) {
        lift = _held_lift;
        rot = _held_rot;
        squash = _held_squash;
        tilt = slide = arm = 0.0f;
        alpha = 1.0f;
        return;
    }
    // Everything returns to neutral first, so each branch below sets only the outputs it moves.
    lift = tilt = rot = slide = squash = arm = 0.0f;
    alpha = 1.0f;
    if (_kind.empty()) return;

    _t += delta;
    const float p = std::clamp(_t / _dur, 0.0f, 1.0f);
    // Cubic ease-out: halfway through the time it has already reached 0.875.
    const float out = 1.0f - (1.0f - p) * (1.0f - p) * (1.0f - p);
    const float d = _dir;
    // Zero at both ends and 1 in the middle, so motions scaled by it start and finish at rest.
    const float s1 = std::sin(PI * p);

    if (_kind == ACT_HOP) {
        lift = 14.0f * s1;
        // The landing squash begins at 82% of the time and reaches 0.28 on the last step.
        squash = 0.28f * std::max(0.0f, (p - 0.82f) / 0.18f);
    } else if (_kind == ACT_NOD) {
        // Two full swings, the strength falling to 40% by the end.
        tilt = 0.16f * std::sin(4.0f * PI * p) * (1.0f - 0.6f * p);
    } else if (_kind == ACT_SHAKE) {
        slide = 7.0f * std::sin(4.0f * PI * p) * (1.0f - 0.6f * p);
    } else if (_kind == ACT_RECOIL) {
        // Slides against the given direction, up to 26 px.
        slide = -d * 26.0f * power_ease(out, 1.4f);
        tilt = 0.1f * s1;
        lift = 2.0f * s1;
    } else if (_kind == ACT_TUMBLE) {
        const float f = power_ease(p, 2.2f);
        // The early wobble fades out as f grows, so the figure ends at exactly 1.15 rad against
        // the direction, the angle that is then held.
        rot = -d * (0.1f * std::sin(2.0f * PI * p) * (1.0f - f) + 1.15f * f);
        lift = -14.0f * f;
        squash = 0.35f * f;
    } else if (_kind == ACT_WAVE) {
        arm = std::sin(6.0f * PI * p) * (1.0f - 0.5f * p);
        tilt = 0.05f * s1;
    } else if (_kind == ACT_POINT) {
        // The arm is fully up after 22% of the time and stays there.
        const float rise = std::min(p / 0.22f, 1.0f);
        arm = rise;
        tilt = 0.12f * rise;
        slide = 4.0f * d * out;
    } else if (_kind == ACT_BOW) {
        tilt = 0.3f * s1;
        lift = -3.0f * s1;
    } else if (_kind == ACT_SHRUG) {
        // Up by 30% of the time, held to 75%, then lowered to zero at the end.
        arm = std::min(p / 0.3f, 1.0f) * (p < 0.75f ? 1.0f : 1.0f - (p - 0.75f) / 0.25f);
        lift = 1.5f * s1;
        tilt = 0.04f * std::sin(2.0f * PI * p);
    } else if (_kind == ACT_FALL) {
        // The sway grows from 0.35 to 1.35 times its base while the body stretches.
        rot = -d * 0.11f * (0.35f + p) * std::sin(4.0f * PI * p);
        squash = -0.55f * power_ease(p, 1.7f);
    } else if (_kind == ACT_GETUP) {
        // u reaches 1 at the end, so whatever pose was captured is brought fully back to neutral.
        const float u = power_ease(out, 0.7f);
        rot = _start_rot * (1.0f - u);
        lift = _start_lift * (1.0f - u);
        squash = _start_squash * (1.0f - u);
        tilt = 0.14f * s1;
    }
    // Any other id runs its time with neutral outputs.

    if (p >= 1.0f) {
        // The final pose has been computed above, even if one long frame ran the whole action, so
        // it can be captured here.
        if (_kind == ACT_TUMBLE) {
            _terminal = true;
            _held_lift = lift;
            _held_rot = rot;
            _held_squash = squash;
        }
        // This step's outputs still show the last pose; the next step goes neutral, or to the held
        // pose after a tumble.
        _kind.clear();
    }
}

void StageAction::_step_glyph(float delta) {
    em_pop = 0.0f;
    em_kind.clear();
    if (!_em_running) {
        em_alpha = 0.0f;
        return;
    }
    _em_elapsed += delta;
    const float p = std::clamp(_em_elapsed / _em_dur, 0.0f, 1.0f);
    em_t = _em_elapsed;
    em_kind = _em_id;
    if (p < EM_POP_END) {
        const float k = p / EM_POP_END;
        // Overshoots to 1.35 halfway through the pop and settles at 1, where the next phase takes
        // over.
        em_pop = 1.0f + 0.35f * std::sin(PI * k);
        em_alpha = k;
    } else if (p < EM_FADE_START) {
        em_pop = 1.0f;
        em_alpha = 1.0f;
    } else {
        // At 89% of the time k is 0.5: the glyph is half faded and 1.06 times its size.
        const float k = (p - EM_FADE_START) / (1.0f - EM_FADE_START);
        em_pop = 1.0f + 0.12f * k;
        em_alpha = 1.0f - k;
    }
    // The step that reaches the end already reports no glyph, so the full duration is never drawn.
    if (p >= 1.0f) {
        _em_running = false;
        em_kind.clear();
        em_alpha = 0.0f;
    }
}

} // namespace game
