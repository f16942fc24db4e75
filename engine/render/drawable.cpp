/*
 * Works out what an item inherits by climbing its parent chain at each call; nothing is cached, so
 * a parent's change shows at once. Nodes that are neither drawables nor layers are passed over. A
 * walk that reaches a ScreenLayer stops there, so nothing above a layer affects the items inside
 * it.
 */
#include "engine/render/drawable.h"

#include "engine/render/screen_layer.h"

namespace engine {

Drawable::Drawable(std::string name) : Node(std::move(name)) {}

Affine2 Drawable::global_transform() const {
    Affine2 t = local_transform();
    for (Node* p = get_parent(); p; p = p->get_parent()) {
        if (dynamic_cast<ScreenLayer*>(p)) break;
        // Parents multiply on the left: a point goes through the item's own transform first and
        // the outermost parent's last.
        if (auto* d = dynamic_cast<Drawable*>(p)) t = d->local_transform() * t;
    }
    return t;
}

bool Drawable::is_visible_in_tree() const {
    if (!visible) return false;
    for (Node* p = get_parent(); p; p = p->get_parent()) {
        if (auto* l = dynamic_cast<ScreenLayer*>(p)) return l->visible;
        if (auto* d = dynamic_cast<Drawable*>(p); d && !d->visible) return false;
    }
    return true;
}

Color Drawable::effective_modulate() const {
    Color m = modulate * own_modulate;
    for (Node* p = get_parent(); p; p = p->get_parent()) {
        if (dynamic_cast<ScreenLayer*>(p)) break;
        if (auto* d = dynamic_cast<Drawable*>(p)) m = d->modulate * m;
    }
    return m;
}

int Drawable::effective_draw_order() const {
    if (!draw_order_relative) return draw_order;
    int z = draw_order;
    for (Node* p = get_parent(); p; p = p->get_parent()) {
        if (dynamic_cast<ScreenLayer*>(p)) break;
        if (auto* d = dynamic_cast<Drawable*>(p)) {
            z += d->draw_order;
            // An absolute order shuts out everything above it: 2 (relative) under 10 (absolute)
            // under 5 gives 12.
            if (!d->draw_order_relative) break;
        }
    }
    return z;
}

int Drawable::layer_number() const {
    for (Node* p = get_parent(); p; p = p->get_parent())
        if (auto* l = dynamic_cast<ScreenLayer*>(p)) return l->layer;
    return 0;
}

} // namespace engine
