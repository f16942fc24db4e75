#pragma once
// The short paper dissolve left where an entity has just vanished: a copy of its drawing's
// picture at its plain size that flakes away (erase) or burns up from an ember edge (burn),
// then frees itself. The copy stands on the drawing's foot, fills a square on its centre, or keeps
// its aspect centred on it (the anchors of `SkinAnchor`).
#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/render/placed_node.h"

#include <array>
#include <memory>

namespace engine {
class Material;
class Sprite;
} // namespace engine

namespace game {

class EntitySkin;

class DeathFade : public engine::PlacedNode {
public:
    static constexpr int MODE_ERASE = 0;
    static constexpr int MODE_BURN = 1;
    static constexpr std::array<engine::Color, 2> TINT{engine::Color{1.0f, 0.86f, 0.45f, 1.0f},
                                                       engine::Color{1.0f, 0.52f, 0.16f, 1.0f}};
    static constexpr double DEFAULT_DUR = 0.38;
    static constexpr double MIN_DUR = 0.05;
    static constexpr const char* SHADER = "paper_fade";

    /// Dissolves a copy of `skin`'s snapshot under `parent`, at the drawing's world position and draw
    /// order, over `dur` s (at least MIN_DUR), drifting up `rise` px/s. nullptr, and nothing made, for a
    /// missing parent, a gone drawing or an empty snapshot.
    static DeathFade* spawn_at(engine::Node* parent, engine::Handle<EntitySkin> skin, int mode = MODE_ERASE,
                               double dur = DEFAULT_DUR, float rise = 0.0f);

    DeathFade(double dur, float rise);

    void update(double dt) override;

    double duration() const { return _duration; }
    double elapsed() const { return _elapsed; }
    float rise() const { return _rise; }
    /// 0 at the start, 1 when the node frees itself.
    float progress() const;
    /// The copy of the picture (nullptr before spawn_at fills it in).
    engine::Sprite* sprite() const { return _sprite; }
    const std::shared_ptr<engine::Material>& fade_material() const { return _material; }

private:
    double _duration;
    double _elapsed = 0.0;
    float _rise;
    engine::Sprite* _sprite = nullptr; // own child: lives as long as this node
    std::shared_ptr<engine::Material> _material;
};

} // namespace game
