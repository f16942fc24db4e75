#pragma once
// The card painter's drawing: its card figure with the bucket, standing on its foot, with the
// soak tint, the status marks over the card and the hit flash. No overlays.
#include "src/visual/enemy_skin.h"

namespace game {

class CardPainterSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/card_painter.png";
    static constexpr engine::Vec2 SRC{453.0f, 473.0f};
    static constexpr float TARGET_H = 58.0f;

    CardPainterSkin();

protected:
    bool accepts(const EnemyBase& enemy) const override;
};

} // namespace game
