/*
 * Builds a dim and a centred column, and manages when they show, take input and hold the keyboard
 * focus. Hiding or covering the menu first gives up any focus inside it, and controls() walks the
 * column afresh on each call, so widgets added later are found. Geometry is refreshed on entering
 * the tree, on showing and on every update while visible.
 */
#include "src/ui/menu_layer.h"

#include "engine/core/scene_tree.h"
#include "engine/render/viewport.h"
#include "engine/ui/centered.h"
#include "engine/ui/column.h"
#include "engine/ui/fill_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"

namespace game {

using engine::Rect;

MenuLayer::MenuLayer(std::string name, engine::Color dim, float gap, bool passes_mouse)
    : engine::ScreenLayer(LAYER, std::move(name)) {
    set_pause_rule(engine::PauseRule::Always);
    _dim = add_child(std::make_unique<engine::FillRect>(dim, "Dim"));
    _dim->mouse_mode = passes_mouse ? engine::MouseMode::IGNORE : engine::MouseMode::BLOCK;
    _center = add_child(std::make_unique<engine::Centered>("Center"));
    // The centring box and the column ignore the pointer themselves, so the space around the
    // controls does not catch clicks meant for the dim or for what lies beneath it.
    _center->mouse_mode = engine::MouseMode::IGNORE;
    _column = _center->add_child(std::make_unique<engine::Column>("Column"));
    _column->mouse_mode = engine::MouseMode::IGNORE;
    _column->separation = gap;
    // Must come last, because it uses the dim and the centring box created above.
    set_shown(false);
}

MenuLayer::~MenuLayer() = default;

engine::Label* MenuLayer::add_label(const std::string& text, float size, engine::Color color,
                                    engine::Widget* parent) {
    auto* l = (parent ? parent : _column)->add_child(std::make_unique<engine::Label>(text));
    l->font_size = size;
    l->color = color;
    l->mouse_mode = engine::MouseMode::IGNORE;
    return l;
}

// Focus is dropped before the widgets are hidden, so keys do not keep going to an invisible
// control. Showing refits at once, since update() skips a hidden menu and the screen may have
// changed meanwhile.
void MenuLayer::set_shown(bool shown) {
    if (!shown && holds_focus())
        if (engine::Gui* gui = tree() ? tree()->find_service<engine::Gui>() : nullptr)
            gui->set_focus(nullptr);
    visible = shown;
    _dim->visible = shown;
    _center->visible = shown;
    if (shown) fit_to_view();
}

// Walks depth first, a parent before its children, which gives reading order. A widget being freed
// is skipped with its whole subtree.
void MenuLayer::collect(engine::Widget* w, std::vector<engine::Widget*>& out) const {
    for (const auto& c : w->children()) {
        auto* cw = dynamic_cast<engine::Widget*>(c.get());
        if (!cw || cw->is_freeing()) continue;
        if (cw->focusable) out.push_back(cw);
        collect(cw, out);
    }
}

std::vector<engine::Widget*> MenuLayer::controls() const {
    std::vector<engine::Widget*> out;
    collect(_column, out);
    return out;
}

// Uncovering enables input again but does not restore the focus; call focus_first() for that. Only
// controls present at the time of the call are switched one by one.
void MenuLayer::set_covered(bool covered) {
    _covered = covered;
    if (covered && holds_focus())
        if (engine::Gui* gui = tree() ? tree()->find_service<engine::Gui>() : nullptr)
            gui->set_focus(nullptr);
    _center->set_input_enabled(!covered);
    for (engine::Widget* w : controls())
        w->set_input_enabled(!covered);
}

bool MenuLayer::focus_first() {
    if (_covered || !visible) return false;
    // Controls that refuse the focus are passed over, so the first one that accepts wins.
    for (engine::Widget* w : controls())
        if (w->take_focus()) return true;
    return false;
}

bool MenuLayer::holds_focus() const {
    if (!tree()) return false;
    engine::Gui* gui = tree()->find_service<engine::Gui>();
    engine::Widget* f = gui ? gui->focused() : nullptr;
    return f && f->is_descendant_of(this);
}

void MenuLayer::fit_to_view() {
    // Outside a tree there is no viewport to ask, so the design size stands in until on_enter()
    // fits again.
    Rect view{{}, {engine::Viewport::DESIGN_WIDTH, engine::Viewport::DESIGN_HEIGHT}};
    if (tree()) view = tree()->service<engine::Viewport>().view_rect();
    _dim->set_rect(view);
    _center->set_rect(view);
}

void MenuLayer::on_enter() {
    engine::ScreenLayer::on_enter();
    fit_to_view();
}

void MenuLayer::update(double) {
    if (visible) fit_to_view();
}

} // namespace game
