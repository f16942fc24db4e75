#pragma once
// The first boss: a grinning phantom that cannot be seen. It stalks the heroine leaving
// footprints; paint that clings to its body shows it, and shown it is slow, hurts by touch and
// the same paint dissolves it, faster in tea fog and fastest on caramel floor. Its entrance is one
// pulse in which it shows itself and fades again.
#include <deque>
#include <map>
#include <string>

#include "src/enemies/boss_base.h"

namespace game {

class CheshirePhantom : public BossBase, public RevealSource {
public:
    static constexpr double FOOT_STEP = 0.28;
    static constexpr float FOOT_DIST = 18.0f;
    static constexpr int FOOT_MAX = 16;
    static constexpr float DISSOLVE_DPS = 18.0f;
    static constexpr float REVEAL_SPEED = 2.5f;
    static constexpr float REVEAL_MIN = 0.18f;
    static constexpr float LOW_HP_FLASH = 0.3f;
    static constexpr float REVEAL_SLOW = 0.3f;
    static constexpr double INTRO_TIME = 1.1;

    /// Its stats and entrance: no shake, no sounds, the chapter's track plays on.
    static BossSpec spec_of();

    CheshirePhantom();

    /// Dissolve multiplier by what it stands in: "paint", "caramel", "fog" (1 for a missing kind).
    std::map<std::string, float, std::less<>> counter_table{
        {"paint", 1.0f}, {"caramel", 3.0f}, {"fog", 2.0f}};

    float reveal_amount() const override { return _reveal; }
    /// Its footprints, oldest first, world points.
    const std::deque<engine::Vec2>& footprints() const { return _footprints; }
    /// Its own age, advanced in its own step.
    double age() const override { return _t; }
    bool is_showing() const { return _reveal >= REVEAL_MIN; }
    float flash_threshold() const { return LOW_HP_FLASH; }
    /// The counter kind it dissolves by now: "caramel", "fog" or "paint".
    const char* counter_kind() const;

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void _boss_move(float delta) override;
    void _boss_step(double dt) override;
    void _touch_player(float delta) override;

    std::deque<engine::Vec2> _footprints;
    double _foot_t = 0.0;
    float _reveal = 0.0f;
    double _t = 0.0;

private:
    void _lay_footprint(double dt);
    void _dissolve(double dt);
};

} // namespace game
