#pragma once
// The fixed layouts of the fifteen storybook pages of a run: who stands where, the props,
// the inner walls and, by page number, the room media. Constant data; PagePlan copies a
// layout into a fresh room plan.
#include "engine/math/rect.h"
#include "src/game/room_plan.h"

#include <vector>

namespace game {

class PageLayouts {
public:
    PageLayouts() = delete;

    static constexpr int COUNT = 15;

    // The pepper kitchen's stove, shared by pages 7 to 9.
    static constexpr engine::Rect KITCHEN_STOVE = engine::Rect::from_xywh(308.0f, 229.0f, 538.0f, 356.0f);
    static constexpr float KITCHEN_RING_W = 20.0f;
    static constexpr float KITCHEN_BACK_H = 229.0f;
    static constexpr float KITCHEN_PANEL_H = 86.0f;
    static constexpr float KITCHEN_ROOM_W = 1152.0f;

    /// The layout of page p (1..15; others are clamped into that range). Its `media` is empty and
    /// its `boss_hp_mult` 1: a layout holds neither.
    static const RoomPlan& layout(int page);
    /// The media of page p: a copy, empty for pages without one (1-3 and past 15).
    static std::vector<MediumEntry> media_of(int page);
    /// The five kitchen walls: the top panel, the back wall, the stove's top, left and right rims.
    static std::vector<engine::Rect> kitchen_walls();
};

} // namespace game
