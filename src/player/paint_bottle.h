#pragma once
// One bottle of the heroine's paint in flight, or one puff of aerosol mist. It flies straight at
// a constant speed and splashes onto the floor of the room under it when it has flown its
// distance or when it enters a body: an optional wash, the paint, a copy into a mirror floor and
// sometimes a dab of a second colour. Two bottles thrown as a pair merge where they meet, so
// both colours land together. It splashes or merges once; then it is gone.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/physics/area.h"
#include "src/core/attack_protocol.h"
#include "src/core/paint_color.h"

namespace engine {
class SceneTree;
class PhysicsBody;
} // namespace engine

namespace game {

class PaintBottle : public engine::Area, public Reflectable {
public:
    static constexpr const char* SCENE = "scenes/player/paint_bottle";
    static constexpr const char* CLASS_NAME = "PaintBottle";
    /// Flying paint bottles lie on layer 8 and meet world and solid things (1) and enemies (4).
    static constexpr std::uint32_t LAYER = 8;
    static constexpr std::uint32_t MASK = 1 | 4;
    static constexpr float RADIUS = 8.0f;
    static constexpr float ARC_MAX = 30.0f;
    static constexpr float DEFAULT_SPEED = 420.0f;
    static constexpr float DEFAULT_MAX_DISTANCE = 520.0f;
    static constexpr float DEFAULT_SPLASH_RADIUS = 64.0f;
    static constexpr float DILUTE_STRENGTH = 0.45f;
    static constexpr float MERGE_DIST = 22.0f;
    // A merged pair lays both colours on a smaller disc, and washes less.
    static constexpr float MERGE_RADIUS_MUL = 0.8f;
    static constexpr float MERGE_WASH_RADIUS_MUL = 0.7f;
    static constexpr float MERGE_WASH_STRENGTH = 0.35f;
    static constexpr float DILUTE_RADIUS_MUL = 0.9f;
    static constexpr float DOUBLE_DIP_CHANCE = 0.25f;
    static constexpr float DOUBLE_DIP_RADIUS_MUL = 0.7f;
    static constexpr float DOUBLE_DIP_AMOUNT_MUL = 0.6f;
    // Splash sounds: a mist puff, and the three colours' splashes, each throttled.
    static constexpr double MIST_GAP = 0.12;
    static constexpr float MIST_DB = -5.0f;
    static constexpr double SPLASH_GAP = 0.06;
    /// The amount from which a splash is heard at full level.
    static constexpr float FULL_LEVEL_AMOUNT = 0.45f;

    PaintBottle();
    ~PaintBottle() override;

    /// A bottle built from the bottle scene description (read once per data root); when that is
    /// missing or broken, one log line says why and the bottle is built in code.
    static std::unique_ptr<PaintBottle> create(engine::SceneTree& tree);
    /// Forgets the description read by `create` (tests).
    static void forget_scene();

    float speed = DEFAULT_SPEED;
    float splash_radius = DEFAULT_SPLASH_RADIUS;
    float paint_amount = 1.0f;
    bool dilute = false;
    PaintValue paint_color = PaintColor::RED;
    engine::Handle<PaintBottle> twin;
    std::optional<PaintValue> twin_color;
    bool double_dip = false;
    bool mist = false;

    void on_reflected() override { _traveled = 0.0f; }

    /// Height of the drawn flight arc, px: 0 at both ends, ARC_MAX halfway.
    float arc_height() const;
    /// Share of the flight flown, 0..1 (0 while max_distance ≤ 0).
    float flight_ratio() const;
    float traveled() const { return _traveled; }
    bool merged() const { return _merged; }
    /// It has splashed or merged and waits to be freed.
    bool spent() const { return _spent; }

    /// The splash sound of a non-mist bottle of this colour: "splash_r", "splash_y" or "splash_b".
    static const char* splash_sound(const PaintValue& c);
    /// Its level for an amount, dB: -12 at nothing, 0 from FULL_LEVEL_AMOUNT up.
    static float splash_db(float amount);

    void on_enter() override;
    void fixed_update(double dt) override;

    /// Splashes where it is now (once; later calls do nothing).
    void splash();

private:
    void _on_body(engine::PhysicsBody* body);
    bool _try_merge();

    float _traveled = 0.0f;
    bool _merged = false;
    bool _spent = false;
    bool _built = false;
};

} // namespace game
