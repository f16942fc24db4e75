#pragma once
// The drawing of an escape mirror wall: a dark frame with three glass panes, the open one a
// shade deeper, glints across each, a dim bar on the closed ones and up to three cracks per
// bumped pane. Holds no game state.
#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/placed_node.h"

namespace game {

class EscapeMirrorWall;

class EscapeMirrorWallSkin : public engine::PlacedNode {
public:
    static constexpr engine::Color FRAME{0.24f, 0.22f, 0.28f, 1.0f};
    static constexpr engine::Color FRAME_LIT{0.44f, 0.4f, 0.52f, 1.0f};
    static constexpr engine::Color GLASS{0.72f, 0.76f, 0.84f, 1.0f};
    static constexpr engine::Color GLASS_DEEP{0.52f, 0.56f, 0.7f, 1.0f};
    static constexpr engine::Color INK{0.15f, 0.14f, 0.17f, 1.0f};
    static constexpr engine::Color CRACK{0.9f, 0.92f, 0.96f, 1.0f};
    static constexpr engine::Color BAR{0.2f, 0.19f, 0.24f, 0.3f};
    static constexpr int MAX_CRACKS = 3;

    EscapeMirrorWallSkin();

    engine::Handle<EscapeMirrorWall> target;

    /// Pane i's slot in the wall's frame.
    static engine::Rect slot_of(const EscapeMirrorWall& wall, int i);
    /// Cracks drawn on a pane bumped `bumps` times.
    static int cracks_drawn(int bumps);

    void draw(engine::Canvas& canvas) override;
};

} // namespace game
