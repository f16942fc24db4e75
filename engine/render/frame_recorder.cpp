/*
 * Turns the scene tree into recorded passes in three steps. collect() flattens a subtree into
 * entries carrying their accumulated transform, tint and order, draw_entries() sorts those and
 * lets each item draw into the pass's canvas, and record() does this for the world first and then
 * for the visible screen layers. Entries and passes hold raw pointers to nodes, so nodes must stay
 * alive while they are in use.
 */
#include "engine/render/frame_recorder.h"

#include "engine/core/scene_tree.h"
#include "engine/render/drawable.h"
#include "engine/render/screen_layer.h"
#include "engine/render/viewport.h"

#include <algorithm>

namespace engine {

void FrameRecorder::collect(Node* node, const Affine2& xf, Color mod, int z, std::vector<Entry>& out,
                            std::vector<ScreenLayer*>* layers) {
    // Returning before the children are reached drops the whole subtree, here and for hidden items
    // below.
    if (node->is_freeing()) return;
    Affine2 t = xf;
    Color m = mod;
    int order = z;
    bool by_y = false;
    if (auto* d = dynamic_cast<Drawable*>(node)) {
        if (!d->visible) return;
        t = xf * d->local_transform();
        m = mod * d->modulate;
        // Under an inherited order of 3, a draw_order of 2 gives 5 when relative and 2 when
        // absolute; the children inherit that result.
        order = d->draw_order_relative ? z + d->draw_order : d->draw_order;
        // own_modulate goes into the entry only; m is passed down without it, so children don't
        // take on that tint.
        out.push_back({d, t, m * d->own_modulate, order, _sequence++});
        by_y = d->sort_by_y;
    } else if (auto* layer = dynamic_cast<ScreenLayer*>(node)) {
        // The walk stops at a layer and only notes it, since its subtree belongs to another pass.
        if (layers) layers->push_back(layer);
        return;
    }
    const auto& kids = node->children();
    if (!by_y) {
        for (const auto& c : kids) collect(c.get(), t, m, order, out, layers);
        return;
    }
    // Keys first, so the sort compares floats rather than asking every node its type again.
    std::vector<std::pair<float, Node*>> sorted;
    sorted.reserve(kids.size());
    for (const auto& c : kids) {
        auto* d = dynamic_cast<Drawable*>(c.get());
        // Children that aren't drawables sort as y 0; the stable sort keeps tree order among equal
        // keys.
        sorted.emplace_back(d ? d->sort_y() : 0.0f, c.get());
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [y, c] : sorted) collect(c, t, m, order, out, layers);
}

void FrameRecorder::draw_entries(std::vector<Entry>& entries, const Affine2& base, RecordedPass& pass) {
    // Draw order first; tree (or y-sorted) order among equals.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& e : entries) {
        pass.canvas.begin_item(e.item, base * e.transform, e.modulate, e.item->material.get(), std::nullopt, pass.layer);
        e.item->draw(pass.canvas);
    }
}

void FrameRecorder::record(SceneTree& tree, const Viewport& viewport, float to_pixels) {
    std::size_t used = 0;
    auto next_pass = [&]() -> RecordedPass& {
        // Passes from earlier frames are reused. They are held by pointer, so growing the vector
        // leaves references to earlier passes valid.
        if (used == _passes.size()) _passes.push_back(std::make_unique<RecordedPass>());
        RecordedPass& p = *_passes[used++];
        p.canvas.clear();
        p.screen_layer = nullptr;
        p.is_world = false;
        p.layer = 0;
        return p;
    };
    const Affine2 scale = Affine2::from_scale({to_pixels, to_pixels});

    std::vector<ScreenLayer*> layers;
    _sequence = 0;
    _entries.clear();
    collect(tree.root(), Affine2::identity(), Color::white(), 0, _entries, &layers);
    RecordedPass& world = next_pass();
    world.is_world = true;
    draw_entries(_entries, scale * viewport.world_to_view(), world);

    // Each layer's subtree is walked once; layers found inside layers draw as layers of their own.
    struct Found {
        ScreenLayer* layer;
        std::vector<Entry> entries;
    };
    std::vector<Found> found;
    // Indexed on purpose: the body appends nested layers to this same vector, which would
    // invalidate iterators. The appended ones are visited in turn.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        ScreenLayer* l = layers[i];
        // A hidden layer isn't walked, so layers nested in it are never found.
        if (!l->visible) continue;
        Found f{l, {}};
        std::vector<ScreenLayer*> inner;
        for (const auto& c : l->children()) collect(c.get(), Affine2::identity(), Color::white(), 0, f.entries, &inner);
        found.push_back(std::move(f));
        layers.insert(layers.end(), inner.begin(), inner.end());
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.layer->layer != b.layer->layer) return a.layer->layer < b.layer->layer;
        return a.layer->insertion() < b.layer->insertion();
    });
    for (Found& f : found) {
        RecordedPass& pass = next_pass();
        pass.layer = f.layer->layer;
        pass.screen_layer = f.layer;
        // With to_pixels 2, a layer offset of x 10 and a view rectangle starting at x 4, the
        // layer's origin lands at pixel 12.
        draw_entries(f.entries, scale * Affine2::from_translation(f.layer->offset - viewport.view_rect().position), pass);
    }
    // Drops passes left over from a frame that had more layers.
    _passes.resize(used);
}

std::size_t FrameRecorder::command_count() const {
    std::size_t n = 0;
    for (const auto& p : _passes) n += p->canvas.commands().size();
    return n;
}

} // namespace engine
