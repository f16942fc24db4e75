#pragma once
// The base of the room-wide overlays drawn by a shader: one sprite over the medium's rectangle,
// fed the drawing's own clock as "time_s" every frame. A program that fails to load hides it.
#include <string>

#include "src/visual/entity_skin.h"

namespace engine {
class Sprite;
} // namespace engine

namespace game {

class MediumOverlaySkin : public EntitySkin {
public:
    /// Its size when the owner is not a room medium.
    static constexpr engine::Vec2 FALLBACK_EXTENT{1152.0f, 648.0f};

    MediumOverlaySkin(std::string name, std::string shader);

    double time_s() const { return _time_s; }
    engine::Sprite* sprite() const { return _sprite; }
    const std::string& shader_name() const { return _shader; }
    /// The owner's extent, or FALLBACK_EXTENT.
    engine::Vec2 owner_extent() const;

    void on_enter() override;
    /// Replaces the base's work: sizes the sprite, sets "time_s", and whatever `feed` adds.
    void update(double dt) override;

protected:
    /// Called once the sprite is sized, with its material; the overlay sets its own parameters.
    virtual void feed(engine::Material& m) { (void)m; }

private:
    std::string _shader;
    engine::Sprite* _sprite = nullptr;
    double _time_s = 0.0;
};

} // namespace game
