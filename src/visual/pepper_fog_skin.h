#pragma once
// Pepper fog's drawing: a slow drift of pepper motes over the room and, during a gust, five pale
// streaks sweeping along the gust through the room's centre.
#include "engine/math/color.h"
#include "src/visual/entity_skin.h"

namespace game {

class PepperFogSkin : public EntitySkin {
public:
    static constexpr int MOTES_X = 13;
    static constexpr int MOTES_Y = 8;
    static constexpr engine::Color MOTE{0.32f, 0.26f, 0.22f, 1.0f};
    static constexpr engine::Color STREAK{0.86f, 0.8f, 0.62f, 1.0f};
    static constexpr int STREAKS = 5;
    static constexpr float STREAK_LEN = 96.0f;

    PepperFogSkin();

    double time_s() const { return _time_s; }

    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    double _time_s = 0.0;
};

} // namespace game
