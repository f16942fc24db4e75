#pragma once
// Pepper fog over a room: gusts of 1.4 s in every 3.8 s, each turning the wind by up to 120°,
// blow light bodies and tea fogs along a 300-px band and scatter the paint along it; every 1.2 s,
// gust or lull, everything in the band sneezes and is knocked about.
#include "src/environment/room_medium_node.h"

namespace game {

class PepperFog : public RoomMediumNode {
public:
    static constexpr double GUST_ON = 1.4;
    static constexpr double GUST_OFF = 2.4;
    static constexpr double CYCLE = GUST_ON + GUST_OFF;
    static constexpr float WIND = 190.0f;
    static constexpr float LIGHT_MASS = 1.5f;
    static constexpr float DRAG_ENEMY = 0.55f;
    static constexpr float DRAG_PLAYER = 0.25f;
    static constexpr float HALF_WIDTH = 150.0f;
    static constexpr double SNEEZE_CD = 1.2;
    static constexpr float SNEEZE_PUSH = 200.0f;
    /// Enemies get this share of the sneeze push as knockback.
    static constexpr float SNEEZE_ENEMY = 0.7f;
    static constexpr float SNEEZE_SPREAD_DEG = 60.0f;
    static constexpr float TURN_DEG = 120.0f;
    static constexpr float SCATTER_STRENGTH = 0.12f;
    static constexpr float SCATTER_R = 46.0f;
    static constexpr int SCATTER_STEPS = 5;
    static constexpr float SCATTER_STEP = 74.0f;
    /// The band starts this share of the rectangle's diagonal behind its centre.
    static constexpr float ANCHOR_BACK = 0.35f;
    /// The heroine's bellows halves what the fog does to her.
    static constexpr float BELLOWS_K = 0.5f;

    PepperFog();

    bool is_gusting() const { return _gusting; }
    /// The gust direction, a unit vector.
    engine::Vec2 gust_dir() const { return _dir; }
    /// Time into the gust / GUST_ON during a gust; 1 outside one.
    float gust_phase() const;
    float half_width() const { return HALF_WIDTH; }
    /// Where the band and the scatter line start: the rectangle's centre less dir × 0.35 × its diagonal.
    engine::Vec2 anchor() const;
    /// World point p lies in the gust band.
    bool in_band(engine::Vec2 p) const;
    double clock() const { return _clock; }

    /// What a gust's start does to the paint: five washes along the band.
    void scatter();
    /// What every SNEEZE_CD does: every body in the band sneezes or is knocked about.
    void sneeze();

    void on_enter() override;
    void fixed_update(double dt) override;

private:
    void _blow();

    engine::Vec2 _dir{1.0f, 0.0f};
    double _clock = 0.0;
    double _sneeze_in = 0.0;
    bool _gusting = false;
    bool _started = false;
};

} // namespace game
