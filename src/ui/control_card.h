#pragma once
// The controls card: a 980 × 600 paper card of six framed pictograms (moving, throwing, dashing,
// what to do with an enemy, where to go once the room is clear, and the colour recipes) over a
// dimmed, paused game, without a word on it. Any fresh press closes it; a mouse press anywhere
// on the screen does so here. Laid out once, centred on the screen as it enters; the dimmer
// follows the visible screen. Pictures that fail to load leave their boxes empty. A
// screen-space layer at 30 with the overlay's pausing open and close.
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "src/ui/overlay.h"

#include <array>
#include <memory>
#include <optional>

namespace engine {
class Texture;
}

namespace game {

class ControlCard : public Overlay {
public:
    static constexpr int LAYER = 30;
    static constexpr engine::Vec2 CARD{980.0f, 600.0f};
    static constexpr engine::Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};
    static constexpr engine::Color INK{0.16f, 0.14f, 0.16f, 1.0f};
    static constexpr engine::Color MUTED{0.42f, 0.39f, 0.4f, 1.0f};
    static constexpr engine::Color KEY_BG{0.88f, 0.86f, 0.82f, 1.0f};
    static constexpr engine::Color KEY_EDGE{0.45f, 0.42f, 0.4f, 1.0f};
    static constexpr engine::Color RED{0.9f, 0.16f, 0.2f, 1.0f};
    static constexpr engine::Color BLUE{0.15f, 0.45f, 0.95f, 1.0f};
    static constexpr engine::Color YELLOW{0.95f, 0.78f, 0.1f, 1.0f};
    static constexpr engine::Color PURPLE{0.62f, 0.28f, 0.85f, 1.0f};
    static constexpr engine::Color GREEN{0.32f, 0.62f, 0.24f, 1.0f};
    static constexpr engine::Color CARAMEL{0.72f, 0.45f, 0.15f, 1.0f};
    static constexpr engine::Color VOID{0.14f, 0.12f, 0.16f, 1.0f};
    static constexpr engine::Color DIM{0.06f, 0.05f, 0.08f, 0.74f};

    /// One picture of the card: its file and the texels of it that hold the figure.
    struct Art {
        const char* path;
        std::optional<engine::Rect> region;
    };
    static constexpr Art IDLE{"assets/player/roduv_idle.png", engine::Rect{{95.0f, 0.0f}, {270.0f, 420.0f}}};
    static constexpr Art WALK{"assets/player/roduv_walk.png", engine::Rect{{100.0f, 0.0f}, {270.0f, 420.0f}}};
    static constexpr Art GUARD{"assets/enemies/card_guard.png",
                               engine::Rect{{160.0f, 15.0f}, {330.0f, 688.0f}}};
    static constexpr Art BOTTLE{"assets/items/paint_bottle_red.png", std::nullopt};

    /// The six frames in card coordinates, in reading order.
    static constexpr std::array<engine::Rect, 6> FRAMES = {{
        {{36.0f, 28.0f}, {272.0f, 206.0f}},
        {{336.0f, 28.0f}, {272.0f, 206.0f}},
        {{636.0f, 28.0f}, {272.0f, 206.0f}},
        {{36.0f, 240.0f}, {448.0f, 156.0f}},
        {{496.0f, 240.0f}, {404.0f, 156.0f}},
        {{36.0f, 412.0f}, {880.0f, 150.0f}},
    }};

    ControlCard();
    ~ControlCard() override;

    void on_enter() override;
    void update(double dt) override;

    /// Where the card lies on the screen (laid out once, as the card entered).
    engine::Rect card_rect() const;
    /// Whether a picture loaded (tests).
    bool has_art(const char* path) const;

    class Face;
    class Veil;

private:
    void fit_dimmer();

    Face* _face = nullptr;
    Veil* _veil = nullptr;
};

} // namespace game
