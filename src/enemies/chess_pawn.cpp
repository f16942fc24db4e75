#include "src/enemies/chess_pawn.h"

#include <algorithm>
#include <optional>

#include "src/audio/sfx.h"
#include "src/visual/chess_pawn_skin.h"

namespace game {

using engine::Vec2;

ChessPawn::ChessPawn() : EnemyBase("ChessPawn") {
    move_speed = HOP_SPEED;
    max_hp = MAX_HP;
    hp = MAX_HP;
    paint_attach_rate = ATTACH_RATE;
    set_mass(MASS);
}

void ChessPawn::on_ready() {
    EnemyBase::on_ready();
    clear_shapes();
    add_circle(RADIUS);
}

float ChessPawn::hop_progress() const {
    if (_hop_left <= 0.0f) return 0.0f;
    return std::clamp(1.0f - _hop_left / STEP_LEN, 0.0f, 1.0f);
}

void ChessPawn::_ai_move(float delta) {
    if (_stagger > 0.0 || (_hop_left <= 0.0f && _pause > 0.0)) {
        _brake(delta);
        return;
    }
    if (_hop_left > 0.0f) {
        velocity = _hop_dir * (HOP_SPEED * _speed_mult);
        return;
    }
    _choose_hop();
}

void ChessPawn::_choose_hop() {
    const engine::PlacedNode* target = _current_target();
    const Vec2 here = global_position();
    const Vec2 want = target ? (target->global_position() - here).normalized() : Vec2{1.0f, 0.0f};
    _blocked = 0;
    // No score yet: a lone free direction wins even when it leads away (score -1).
    std::optional<float> best;
    Vec2 choice{};
    for (const Vec2 d : DIRS) {
        if (square_blocked(here + d * STEP_LEN)) {
            ++_blocked;
            continue;
        }
        const float score = d.dot(want);
        if (!best || score > *best) {
            best = score;
            choice = d;
        }
    }
    if (!best) {
        _stagger = STAGGER;
        Sfx::play("crack");
        return;
    }
    _hop_dir = choice;
    _hop_left = STEP_LEN;
}

void ChessPawn::_knockback_step(float delta) {
    EnemyBase::_knockback_step(delta);
    if (_hop_left <= 0.0f) return;
    _hop_left -= HOP_SPEED * _speed_mult * delta;
    if (_hop_left <= 0.0f) {
        _hop_left = 0.0f;
        _pause = PAUSE;
    }
}

void ChessPawn::fixed_update(double dt) {
    EnemyBase::fixed_update(dt);
    if (is_dead() || is_freeing()) return;
    _stagger = std::max(0.0, _stagger - dt);
    _pause = std::max(0.0, _pause - dt);
}

std::unique_ptr<EntitySkin> ChessPawn::_create_skin() {
    return std::make_unique<ChessPawnSkin>();
}

} // namespace game
