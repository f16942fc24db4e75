/*
 * Plays the fall from a single clock: update() adds the frame time to _t, and height, speed,
 * backdrop opacity and dark fill are worked out from _t when asked, so no error builds up from
 * frame to frame. start() has to run first, since update() does nothing before it. Within a frame
 * the due action is given before the position is set, and _finish() comes last, once _t reaches
 * 4.7 s.
 */
#include "src/game/drop_intro.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/placed_node.h"
#include "src/main/game_trace.h"
#include "src/player/player.h"
#include "src/visual/actor.h"
#include "src/visual/drop_shaft.h"
#include "src/visual/entity_skin.h"
#include "src/visual/stage_action.h"

namespace game {

namespace {

// The heroine answers the acting calls herself; a stage figure through the acting protocol.
bool act_on(engine::Node* n, const char* kind, float dur, float dir) {
    if (auto* p = dynamic_cast<Player*>(n)) {
        p->act(kind, dur, dir);
        return true;
    }
    if (auto* a = dynamic_cast<Actor*>(n)) {
        a->act(kind, dur, dir);
        return true;
    }
    return false;
}

bool can_act(engine::Node* n) { return dynamic_cast<Player*>(n) || dynamic_cast<Actor*>(n); }

void clear_action_on(engine::Node* n) {
    if (auto* p = dynamic_cast<Player*>(n)) p->clear_action();
    else if (auto* a = dynamic_cast<Actor*>(n)) a->clear_action();
}

float facing_of(engine::Node* n) {
    const auto* f = dynamic_cast<const Facing*>(n);
    return f && f->face_dir() < 0 ? -1.0f : 1.0f;
}

std::string fixed3(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

std::string whole(float v) { return std::to_string(static_cast<long>(std::lround(v))); }

} // namespace

DropIntro::DropIntro() : engine::Node("DropIntro") {}

void DropIntro::start() {
    if (_started) return;
    _started = true;
    if (!find_child("DropShaft")) add_child(std::make_unique<DropShaft>());
    // Placed here as well, so she and the camera are at the well's top before the first update().
    _place();
    GameTrace::event("fall", {{"phase", "start"}});
}

float DropIntro::body_y() const {
    if (_t < T_FADE_END) return top_y() + HOVER_AMP * static_cast<float>(std::sin(HOVER_FREQ * _t));
    // The fall runs from 0.55 s to 2.95 s. Halfway through, u is 0.5 and 0.5 to the power 1.7 is
    // about 0.31, so she has covered only about 800 of the 2600 px.
    if (_t < T_FALL_END) {
        const float u = static_cast<float>((_t - T_FADE_END) / T_FALL);
        return top_y() + (land.y - top_y()) * std::pow(u, DROP_EXP);
    }
    return land.y;
}

float DropIntro::fall_speed() const {
    if (_t < T_FADE_END || _t >= T_FALL_END) return 0.0f;
    const float u = static_cast<float>((_t - T_FADE_END) / T_FALL);
    // This is the slope of the curve in body_y(), so the two must change together. It nears 2600 *
    // 1.7 / 2.4, about 1842 px/s, at landing.
    return FALL_DIST * DROP_EXP * std::pow(std::max(u, 0.001f), DROP_EXP - 1.0f) / static_cast<float>(T_FALL);
}

float DropIntro::bg_alpha() const {
    const float r = land.y - body_y();
    if (r >= BG_FADE_DIST) return 1.0f;
    return std::clamp(r / BG_FADE_DIST, 0.0f, 1.0f);
}

float DropIntro::blackout() const {
    const float x = std::clamp(static_cast<float>(_t / T_FADE), 0.0f, 1.0f);
    return 1.0f - x * x * (3.0f - 2.0f * x);
}

void DropIntro::update(double dt) {
    if (!_started || _done) return;
    if (std::isfinite(dt) && dt > 0.0) _t += dt;
    _pose();
    _place();
    if (_t >= TOTAL_TIME) _finish();
}

void DropIntro::_pose() {
    engine::PlacedNode* p = player.get();
    if (!p || !can_act(p)) return;
    const float dir = facing_of(p);
    // The chain gives at most one action a frame, so a long frame that passes two marks still
    // gives them in order, the second on the next frame. While she cannot act, the flags stay
    // unset.
    if (!_fall_given && _t >= T_FADE_END) {
        _fall_given = true;
        act_on(p, StageAction::ACT_FALL, static_cast<float>(T_FALL), dir);
    } else if (!_tumble_given && _t >= T_FALL_END) {
        _tumble_given = true;
        act_on(p, StageAction::ACT_TUMBLE, static_cast<float>(T_LAND), dir);
    } else if (!_getup_given && _t >= T_SIT_END) {
        _getup_given = true;
        act_on(p, StageAction::ACT_GETUP, static_cast<float>(T_STAND), dir);
    }
}

void DropIntro::_place() {
    const float y = body_y();
    if (engine::PlacedNode* p = player.get()) p->set_global_position({land.x, y});
    if (engine::Camera* c = cam.get()) c->set_global_position({land.x, std::min(y, land.y)});
}

void DropIntro::_finish() {
    if (_done) return;
    _done = true;
    engine::PlacedNode* p = player.get();
    if (p) clear_action_on(p);
    const engine::Vec2 at = p ? p->global_position() : land;
    GameTrace::event("fall", {{"phase", "end"}, {"t", fixed3(_t)}, {"x", whole(at.x)}, {"y", whole(at.y)}});
    // Moved out and emptied before the call, so a callback that sets on_done anew does not
    // overwrite the function that is running.
    std::function<void()> done = std::move(on_done);
    on_done = nullptr;
    free_later();
    if (done) done();
}

} // namespace game
