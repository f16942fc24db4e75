#pragma once
// The discovery flourish: a round blob in the new codex entry's colour pops up at the bottom of
// the screen with a "+1", swings left and flies up to the top while it shrinks and fades, all in
// 0.9 s. A screen-space layer at 25 that runs whether or not the game is paused, so a flight
// goes on through a pause. In the expanded touch view the path lies in the 1280 × 720 frame
// centred in the view.
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/screen_layer.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class UnlockFlourish : public engine::ScreenLayer {
public:
    static constexpr int LAYER = 25;
    static constexpr double DURATION = 0.9;
    static constexpr float BLOB = 52.0f;
    static constexpr float BLOB_BORDER = 2.0f;
    static constexpr float BLOB_SHADOW = 10.0f;
    static constexpr engine::Vec2 RISE{640.0f, 620.0f};
    static constexpr engine::Vec2 TURN{300.0f, 580.0f};
    static constexpr engine::Vec2 LAND{300.0f, 60.0f};
    static constexpr engine::Vec2 LABEL_SIZE{60.0f, 30.0f};
    static constexpr engine::Vec2 LABEL_AT{34.0f, 4.0f}; ///< from the blob's top-left corner
    static constexpr float LABEL_FONT = 26.0f;
    static constexpr float LABEL_OUTLINE = 6.0f;
    static constexpr engine::Color LABEL_COLOR{0.99f, 0.95f, 0.78f, 1.0f};
    static constexpr engine::Color LABEL_OUTLINE_COLOR{0.1f, 0.09f, 0.12f, 1.0f};
    static constexpr engine::Color DEFAULT_COLOR{0.7f, 0.5f, 0.8f, 1.0f};
    static constexpr const char* LABEL_TEXT = "+1";

    UnlockFlourish();
    ~UnlockFlourish() override;

    /// The colour an entry id flies in (DEFAULT_COLOR for an unknown one).
    static engine::Color color_of(std::string_view id);

    /// Starts a flight in the colour of the first id (the default colour for none); a flight
    /// under way starts again from the bottom.
    void play(const std::vector<std::string>& ids);

    bool playing() const { return _playing; }
    double clock() const { return _t; }
    engine::Color blob_color() const { return _color; }
    bool blob_visible() const { return _shown; }
    /// The blob's centre, scale and opacity, in layer pixels.
    engine::Vec2 blob_center() const { return _center; }
    float blob_scale() const { return _scale; }
    float blob_opacity() const { return _opacity; }
    /// The "+1" label's top-left corner and opacity.
    engine::Vec2 label_position() const;
    float label_opacity() const { return _label_opacity; }
    const engine::Label* label() const { return _label; }
    /// Where the 1280 × 720 frame's corner lies in the view.
    engine::Vec2 frame_origin() const;

    void update(double dt) override;

private:
    void pose(double t);

    class Blob;
    Blob* _blob = nullptr;
    engine::Label* _label = nullptr;
    engine::Color _color = DEFAULT_COLOR;
    double _t = 0.0;
    bool _playing = false;
    bool _shown = false;
    engine::Vec2 _center = RISE;
    float _scale = 1.0f;
    float _opacity = 0.0f;
    float _label_opacity = 0.0f;
};

} // namespace game
