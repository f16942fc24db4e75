#pragma once
// A node that draws: visibility, tint, draw order, y-sorting of its children and a material.
// The renderer calls draw() every frame while the node and its parents are visible.
#include "engine/core/node.h"
#include "engine/math/affine2.h"
#include "engine/math/color.h"
#include "engine/render/material.h"

#include <memory>
#include <string>

namespace engine {

class Canvas;

class Drawable : public Node {
public:
    explicit Drawable(std::string name = "Drawable");

    bool visible = true;                   ///< hidden items and their subtrees neither draw nor get draw()
    Color modulate{1.0f, 1.0f, 1.0f, 1.0f};     ///< tints this item and, multiplied down, its children
    Color own_modulate{1.0f, 1.0f, 1.0f, 1.0f}; ///< tints this item only
    int draw_order = 0;                    ///< higher draws later (on top)
    bool draw_order_relative = true;       ///< draw_order adds to the parent's effective order
    bool sort_by_y = false;                ///< children draw in order of their y position (then tree order)
    std::shared_ptr<Material> material;    ///< nullptr: the plain program

    /// Records this item's drawing, in its local space. Called every frame while visible.
    virtual void draw(Canvas& canvas) { (void)canvas; }
    /// This item's transform within its parent (identity for a bare Drawable).
    virtual Affine2 local_transform() const { return Affine2::identity(); }
    /// The y its parent sorts it by when the parent sorts by y.
    virtual float sort_y() const { return 0.0f; }

    /// Local space → world (or, under a screen layer, layer) space: the product of the parents' transforms.
    Affine2 global_transform() const;
    /// True when this item and every drawable parent are visible.
    bool is_visible_in_tree() const;
    /// The modulate this item draws with: the parents' modulates, its own modulate and own_modulate.
    Color effective_modulate() const;
    /// The draw order after adding the parents' relative orders.
    int effective_draw_order() const;
    /// The screen layer this item lives in (0 for the world).
    int layer_number() const;
};

} // namespace engine
