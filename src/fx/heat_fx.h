#pragma once
// Red paint on the floor shimmers and smoulders: a heat haze over the whole screen that ripples
// the picture only where the current room's paint is hot, and six ember emitters kept over the
// hottest red spots of that room. On touch devices only the embers are made.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/placed_node.h"

namespace engine {
class Material;
class Particles;
class ScreenLayer;
} // namespace engine

namespace game {

class PaintGrid;
class PaintRenderer;
struct PaintValue;

class HeatFx : public engine::PlacedNode {
public:
    static constexpr double SAMPLE_INTERVAL = 0.22;
    static constexpr int EMBER_SLOTS = 6;
    static constexpr float HOT_MIN = 0.3f;
    static constexpr float SEPARATION = 110.0f;
    /// Yellow or blue in a cell cools its red by this share.
    static constexpr float COOLING = 0.85f;
    static constexpr float EMBER_ALPHA_GAIN = 1.4f;
    static constexpr float EMBER_ALPHA_MAX = 0.9f;
    static constexpr int Z_OVERLAY = 100;
    static constexpr const char* SHADER = "heat_haze";

    /// A hot sample: where it is in the world and how hot.
    struct Ember {
        engine::Vec2 pos;
        float heat = 0.0f;
        bool operator==(const Ember&) const = default;
    };

    HeatFx();
    ~HeatFx() override;

    engine::Vec2 viewport_size{1280.0f, 720.0f};
    /// The room's corner on screen with the camera at rest on it; the haze follows the camera from there.
    engine::Vec2 paper_origin{64.0f, 36.0f};
    engine::Vec2 room_size{1152.0f, 648.0f};
    /// The renderer of the room the heroine is in (set by the scene); empty: the first paint renderer.
    std::function<PaintRenderer*()> current_room;

    /// max(0, red - 0.85 × max(yellow, blue)).
    static float heat_of(const PaintValue& v);
    /// Every second cell both ways, row by row, at least HOT_MIN hot: the first six, then every
    /// later one hotter than the coolest of those, hottest first, ties in scan order.
    static std::vector<Ember> ember_list(const PaintGrid& grid,
                                         const std::function<engine::Vec2(engine::Vec2)>& to_world);
    /// From the hottest down, the entries at least SEPARATION px from every one taken, up to six.
    static std::vector<Ember> choose(const std::vector<Ember>& list);
    /// An ember's opacity for its heat.
    static float ember_alpha(float heat);

    /// Samples the followed room now and moves the embers.
    void refresh();

    /// The haze layer (nullptr in touch mode or before entering).
    engine::ScreenLayer* haze_layer() const { return _layer.get(); }
    engine::PlacedNode* haze_rect() const { return _rect.get(); }
    const std::shared_ptr<engine::Material>& haze_material() const { return _material; }
    engine::Particles* emitter(int k) const;
    PaintRenderer* bound() const;
    /// The corner of the followed room on screen this frame.
    engine::Vec2 haze_origin() const { return _haze_origin; }

    void on_enter() override;
    void update(double dt) override;

private:
    void _build_haze();
    void _build_embers();
    void _place_haze(PaintRenderer* r);

    engine::Handle<engine::ScreenLayer> _layer;
    engine::Handle<engine::PlacedNode> _rect;
    std::shared_ptr<engine::Material> _material;
    std::array<engine::Handle<engine::Particles>, EMBER_SLOTS> _emitters{};
    engine::Handle<PaintRenderer> _followed;
    engine::Handle<PaintRenderer> _bound;
    engine::Vec2 _haze_origin{64.0f, 36.0f};
    double _clock = SAMPLE_INTERVAL;
    bool _built = false;
};

} // namespace game
