#pragma once
// The nursery baby: crawls about and takes its mood from the paint on its body. Blue sends it to
// sleep, red makes it cry, flee the heroine and pull light enemies to itself, yellow shoves it
// away once until it has calmed down again.
#include <string_view>

#include "src/enemies/enemy_base.h"

namespace game {

class NurseryBaby : public EnemyBase {
public:
    static constexpr float CRAWL_SPEED = 34.0f;
    static constexpr float PANIC_SPEED = 92.0f;
    static constexpr float MAX_HP = 34.0f;
    static constexpr float MASS = 0.8f;
    static constexpr float ATTACH_RATE = 1.6f;
    static constexpr float CRY_RADIUS = 210.0f;
    static constexpr float CRY_PULL = 120.0f;
    /// Enemies up to this mass are pulled by the cry.
    static constexpr float CRY_MASS = 1.5f;
    static constexpr float YELLOW_SHOVE = 520.0f;
    static constexpr float YELLOW_MARK = 0.45f;
    static constexpr double WANDER_HOLD = 1.6;
    static constexpr float WANDER_TURN = 0.9f;
    static constexpr float TOUCH_DPS = 2.0f;
    static constexpr float BLINK_RATE = 2.2f;

    static constexpr std::string_view CALM = "calm";
    static constexpr std::string_view SLEEP = "sleep";
    static constexpr std::string_view CRY = "cry";
    static constexpr std::string_view FLY = "fly";

    NurseryBaby();

    std::string_view mood() const { return _mood; }
    /// 0..1, the opening of the eyes.
    float blink() const;
    /// The yellow shove has been given since the baby was last calm.
    bool fly_done() const { return _fly_done; }

    void on_ready() override;
    void fixed_update(double dt) override;

protected:
    std::unique_ptr<EntitySkin> _create_skin() override;
    void _ai_move(float delta) override;
    void _touch_player(float delta) override;

    std::string_view _mood = CALM;
    bool _fly_done = false;
    engine::Vec2 _wander{1.0f, 0.0f};
    double _wander_t = 0.0;
    double _blink = 0.0;

private:
    void _cry_pull();
    /// Away from the heroine; `fallback` without her or with her within 1 px.
    engine::Vec2 _away_from_heroine(engine::Vec2 fallback) const;
};

} // namespace game
