#pragma once
// A crystal wall: a solid block the paint raises, while the heroine owns the crystal relic, where
// thick paint has lain undisturbed. It stands while thick paint stays under it, 18 s at most,
// then cracks, stops blocking at once and is gone a third of a second later.
#include "engine/core/handle.h"
#include "engine/physics/static_body.h"

namespace game {

class PaintRenderer;

class CrystalWall : public engine::StaticBody {
public:
    /// Longest it stands, s.
    static constexpr double LIFETIME = 18.0;
    /// Time between two looks at the paint under it, s.
    static constexpr double CHECK_INTERVAL = 0.5;
    /// The largest channel under it must stay at least this.
    static constexpr float MIN_HOLD = 0.5f;
    /// Side of its square, px.
    static constexpr float CELL = 26.0f;
    /// Cracking takes 1 / SHATTER_RATE s.
    static constexpr float SHATTER_RATE = 3.0f;

    CrystalWall();

    /// Time since it entered the scene, s (stops once it cracks).
    double age() const { return _life; }
    /// How far the crack has gone, 0..1.
    float shatter() const { return _shatter; }
    bool is_shattered() const { return _shattered; }
    float cell_size() const { return CELL; }
    /// Cracks now (once): it stops blocking and vanishes over 1/3 s.
    void crack();

    void on_enter() override;
    void fixed_update(double dt) override;

private:
    bool _ground_holds();

    engine::Handle<PaintRenderer> _renderer;
    double _life = 0.0;
    double _check = 0.0;
    bool _shattered = false;
    float _shatter = 0.0f;
};

} // namespace game
