#include "src/enemies/card_painter.h"

#include "src/enemies/enemy_floor_work.h"
#include "src/visual/card_painter_skin.h"

namespace game {

CardPainter::CardPainter() : Wanderer("CardPainter", {0.4f, 1.6, 0.9f}) {
    move_speed = MOVE_SPEED;
    max_hp = MAX_HP;
    hp = MAX_HP;
    paint_attach_rate = ATTACH_RATE;
    set_mass(MASS);
}

void CardPainter::on_ready() {
    Wanderer::on_ready();
    paint = PaintValue{START_RED, 0.0f, 0.0f};
}

void CardPainter::fixed_update(double dt) {
    EnemyBase::fixed_update(dt);
    if (_gone()) return;
    _patrol_bounce();
}

std::unique_ptr<EntitySkin> CardPainter::_create_skin() {
    return std::make_unique<CardPainterSkin>();
}

void CardPainter::on_death() {
    const engine::Vec2 at = global_position();
    floor_work::spill_red(*this, at, BUCKET_RADIUS, BUCKET_AMOUNT);
    floor_work::emerge("splash_r", BUCKET_SHAKE, "[涌现] 油漆匠的漆桶摔了——一大摊红", at);
}

} // namespace game
