#pragma once
// The rules panel: a paper box headed "这一页的规则" over a dimmed, paused game, listing what the
// player can do, what the rules forbid and which relics each chapter unlocks. Static text; it
// fits the 720-px screen in the game's font without scrolling. A screen-space layer at 20 with
// the overlay's pausing open and close.
#include "engine/math/color.h"
#include "src/ui/overlay.h"

#include <array>
#include <span>
#include <string_view>

namespace engine {
class Centered;
class FillRect;
class Panel;
} // namespace engine

namespace game {

class RulesPanel : public Overlay {
public:
    static constexpr int LAYER = 20;
    static constexpr engine::Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};
    static constexpr engine::Color INK{0.16f, 0.14f, 0.16f, 1.0f};
    static constexpr engine::Color MUTED{0.42f, 0.39f, 0.4f, 1.0f};
    static constexpr engine::Color DIM{0.06f, 0.05f, 0.08f, 0.72f};
    static constexpr engine::Color BORDER{0.55f, 0.52f, 0.48f, 1.0f};
    static constexpr float ROW_W = 620.0f;
    static constexpr float ENTRY_GAP = 6.0f;
    /// Extra px between the wrapped lines of a row (negative tightens them to fit the screen).
    static constexpr float ROW_LINE_SPACING = 0.0f;
    static constexpr float TITLE_SIZE = 24.0f;
    static constexpr float HEADING_SIZE = 16.0f;
    static constexpr float ROW_SIZE = 14.0f;
    static constexpr float FOOTER_SIZE = 13.0f;
    static constexpr const char* TITLE = "这一页的规则";
    static constexpr const char* FOOTER = "H 或 Esc 关闭 · 规则没有例外条款：你不能，敌人也不能";

    struct Line {
        std::string_view item;
        std::string_view why;
    };
    struct Section {
        std::string_view heading;
        engine::Color color;
        std::span<const Line> rows;
    };
    static const std::array<Line, 6> CAN_DO;
    static const std::array<Line, 4> CANNOT_DO;
    static const std::array<Line, 3> TIER_ROWS;
    static const std::array<Section, 3> SECTIONS;

    RulesPanel();
    ~RulesPanel() override;

    void on_enter() override;
    void update(double dt) override;

    /// The paper box (the element that collapses).
    engine::Panel* box() const { return _box; }

private:
    void fit_to_view();

    engine::Panel* _box = nullptr;
    engine::FillRect* _dim = nullptr;
    engine::Centered* _center = nullptr;
};

} // namespace game
