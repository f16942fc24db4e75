#pragma once
// The card guard's drawing: its card figure standing on its foot, facing left as painted, with
// the status marks tucked under the card, the soak tint and the hit flash. No overlays.
#include "src/visual/enemy_skin.h"

namespace game {

class CardGuardSkin : public EnemySkin {
public:
    static constexpr const char* TEX = "assets/enemies/card_guard.png";
    static constexpr engine::Vec2 SRC{538.0f, 703.0f};
    static constexpr float TARGET_H = 64.0f;
    static constexpr float ART_DX = -5.7f;

    CardGuardSkin();

protected:
    bool accepts(const EnemyBase& enemy) const override;
};

} // namespace game
