#pragma once
// A mirror frame across the escape corridor: three panes, of which only one is open glass she
// can walk through. Bumping a closed pane only cracks it; closed panes never break.
#include <array>

#include "engine/core/handle.h"
#include "engine/physics/static_body.h"
#include "engine/render/placed_node.h"

namespace game {

class EscapeMirrorWall : public engine::PlacedNode {
public:
    static constexpr int GAPS = 3;
    static constexpr float GAP_H = 150.0f;
    static constexpr float BUMP_PAD = 46.0f;
    static constexpr float REACH_PAD = 6.0f;
    static constexpr double BUMP_COOLDOWN = 0.55;
    static constexpr int DRAW_ORDER = 6;
    static constexpr std::uint32_t LAYER = 1;

    EscapeMirrorWall();

    // Set before it enters the scene.
    float width = 608.0f;
    float height = 26.0f;
    /// The open pane (0 the top one).
    int real_gap = 0;
    engine::Handle<engine::PlacedNode> chaser;

    /// Pane i's centre from the wall's centre, px along y.
    float gap_offset(int i) const { return static_cast<float>(i - 1) * width / 3.0f; }
    /// World y of pane i's centre.
    float gap_center_y(int i) const;
    /// World y of the open pane's centre.
    float passable_y() const { return gap_center_y(real_gap); }
    bool is_real(int i) const { return i == real_gap; }
    int bump_count(int i) const;
    engine::StaticBody* body() const { return _body.get(); }

    void on_enter() override;
    void update(double dt) override;

private:
    engine::Handle<engine::StaticBody> _body;
    std::array<int, GAPS> _bumps{};
    std::array<double, GAPS> _cooldown{};
};

} // namespace game
