#pragma once
// The base of the game scene's menus (pause, settings, codex): a screen-space layer that keeps
// running while the game is paused, hidden at start, with a dim over the visible screen and a
// column centred on it. The dim and the column follow the screen when its size changes. A menu
// that another overlay covers gives up focus and takes none.
#include "engine/math/color.h"
#include "engine/render/screen_layer.h"

#include <string>
#include <vector>

namespace engine {
class Centered;
class Column;
class FillRect;
class Label;
class Widget;
} // namespace engine

namespace game {

class MenuLayer : public engine::ScreenLayer {
public:
    static constexpr int LAYER = 12;

    /// `passes_mouse`: the dim lets pointer events through to what lies beneath.
    MenuLayer(std::string name, engine::Color dim, float gap, bool passes_mouse);
    ~MenuLayer() override;

    /// Shows or hides the layer and its widgets (a hidden menu drops the focus it held).
    void set_shown(bool shown);
    bool shown() const { return visible; }
    /// While covered the menu's controls neither hold nor take focus.
    void set_covered(bool covered);
    bool covered() const { return _covered; }
    /// The controls that can take focus, in the column's order.
    std::vector<engine::Widget*> controls() const;
    /// Focuses the first control; false when none can take it.
    bool focus_first();
    /// True while one of this menu's controls holds the focus.
    bool holds_focus() const;

    engine::Column* column() const { return _column; }
    engine::FillRect* dim() const { return _dim; }
    /// Stretches the dim over the visible screen and centres the column on it.
    void fit_to_view();

    void on_enter() override;
    void update(double dt) override;

protected:
    /// A label in the column (or `parent`).
    engine::Label* add_label(const std::string& text, float size, engine::Color color,
                             engine::Widget* parent = nullptr);

private:
    void collect(engine::Widget* w, std::vector<engine::Widget*>& out) const;

    engine::FillRect* _dim = nullptr;
    engine::Centered* _center = nullptr;
    engine::Column* _column = nullptr;
    bool _covered = false;
};

} // namespace game
