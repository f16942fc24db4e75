#pragma once
// A box drawn in a style with its child widgets inside the content margins; as large as its
// content needs.
#include "engine/render/box_style.h"
#include "engine/ui/ui_theme.h"
#include "engine/ui/widget.h"

namespace engine {

class Panel : public Widget {
public:
    explicit Panel(std::string name = "Panel");

    BoxStyle style = UiTheme::panel();
    float margin_left = 28.0f; ///< px between the box edge and the content
    float margin_top = 24.0f;
    float margin_right = 28.0f;
    float margin_bottom = 24.0f;

    /// Sets all four content margins.
    void set_margins(float m) { margin_left = margin_top = margin_right = margin_bottom = m; }
    /// The area the children fill, in local space.
    Rect content_rect() const;

    /// The largest child's minimum size plus the margins.
    Vec2 content_min_size() const override;
    void draw(Canvas& canvas) override;

protected:
    void arrange() override;
};

} // namespace engine
