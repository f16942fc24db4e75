#include "src/paint/paint_renderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/screen_layer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "src/audio/sfx.h"
#include "src/enemies/caramel_bomb.h"
#include "src/game/codex.h"
#include "src/game/run_state.h"

namespace game {

namespace {

// What each kind of product takes from the room: its cap, the room it needs from the standing
// ones, the codex entry it records and the sound it makes.
struct KindRule {
    PaintColor::Reaction reaction;
    int cap;
    float merge_dist;
    const char* codex; // nullptr: no entry
    const char* sound;
};

KindRule rule_of(ProductKind kind) {
    using R = PaintColor::Reaction;
    switch (kind) {
    case ProductKind::CARAMEL:
        return {R::CARAMEL, PaintRenderer::MAX_CARAMEL, PaintRenderer::CARAMEL_MERGE_DIST, "caramel",
                "caramel"};
    case ProductKind::VINE:
        return {R::VINE, PaintRenderer::MAX_VINE, PaintRenderer::VINE_MERGE_DIST, "vine", "vine"};
    case ProductKind::TEA_FOG:
        return {R::TEA_FOG, PaintRenderer::MAX_TEA, PaintRenderer::TEA_MERGE_DIST, "tea", "tea"};
    case ProductKind::VOID:
        return {R::VOID, PaintRenderer::MAX_VOID, PaintRenderer::VOID_MERGE_DIST, "void", "void"};
    case ProductKind::CRYSTAL:
        // Crystal walls come from standing paint, not from a reaction, and borrow caramel's sound.
        return {R::NONE, PaintRenderer::MAX_CRYSTAL, PaintRenderer::CRYSTAL_MERGE_DIST, nullptr, "caramel"};
    case ProductKind::SHARD:
        break;
    }
    return {R::NONE, 0, 0.0f, nullptr, ""};
}

bool kind_of(PaintColor::Reaction r, ProductKind& out) {
    using R = PaintColor::Reaction;
    switch (r) {
    case R::CARAMEL:
        out = ProductKind::CARAMEL;
        return true;
    case R::VINE:
        out = ProductKind::VINE;
        return true;
    case R::TEA_FOG:
        out = ProductKind::TEA_FOG;
        return true;
    case R::VOID:
        out = ProductKind::VOID;
        return true;
    case R::NONE:
        break;
    }
    return false;
}

// Local space of `host` → world, for any node: plain nodes pass their parents' transform through.
engine::Affine2 world_transform_of(const engine::Node* host) {
    engine::Affine2 t = engine::Affine2::identity();
    for (const engine::Node* n = host; n; n = n->get_parent()) {
        if (dynamic_cast<const engine::ScreenLayer*>(n)) break;
        if (const auto* d = dynamic_cast<const engine::Drawable*>(n)) t = d->local_transform() * t;
    }
    return t;
}

// Rides on a standing product and tells its renderer when the product leaves the scene. A child
// rather than a hook in every product class, so that any kind frees its place the same way.
class ProductSlot : public engine::Node {
public:
    explicit ProductSlot(std::function<void()> on_gone)
        : engine::Node("ProductSlot"), _on_gone(std::move(on_gone)) {
        set_updating(false);
        set_fixed_updating(false);
        set_input_enabled(false);
    }
    void on_exit() override {
        if (_on_gone) std::exchange(_on_gone, nullptr)();
    }

private:
    std::function<void()> _on_gone;
};

// Whole-pixel parts of a world point, truncated toward zero, for the log lines.
std::string at_text(engine::Vec2 w) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%d, %d)", static_cast<int>(w.x), static_cast<int>(w.y));
    return buf;
}

} // namespace

PaintRenderer::PaintRenderer(std::string name) : engine::PlacedNode(std::move(name)) {
    draw_order = DRAW_ORDER;
}

PaintRenderer::~PaintRenderer() = default;

CellCoord PaintRenderer::grid_size_for(engine::Vec2 room, float cell) {
    const float edge = cell > 0.0f ? cell : 1.0f;
    auto count = [edge](float extent) {
        const float n = std::ceil(extent / edge);
        // A NaN or a room smaller than a cell still gets one cell.
        return n >= 1.0f ? static_cast<int>(n) : 1;
    };
    return {count(room.x), count(room.y)};
}

std::uint8_t PaintRenderer::encode_channel(float v) {
    const float c = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    return static_cast<std::uint8_t>(c * 255.0f);
}

void PaintRenderer::encode_texels(std::span<const PaintValue> values, std::span<const std::uint8_t> dead,
                                  std::span<std::uint8_t> out) {
    const std::size_t n = std::min(values.size(), out.size() / 4);
    const bool any_dead = !dead.empty();
    for (std::size_t i = 0; i < n; ++i) {
        const PaintValue& v = values[i];
        std::uint8_t* px = out.data() + 4 * i;
        px[0] = encode_channel(v.red);
        px[1] = encode_channel(v.yellow);
        px[2] = encode_channel(v.blue);
        px[3] = (any_dead && i < dead.size() && dead[i] != 0) ? 0 : 255;
    }
}

void PaintRenderer::on_enter() {
    join_group("paint");
    // Made once: callers keep the grid and its signals across a renderer leaving and re-entering.
    if (!_grid) _make_grid();
}

void PaintRenderer::_make_grid() {
    const CellCoord size = grid_size_for(room_size, cell_size);
    _grid = std::make_unique<PaintGrid>(size, cell_size, global_position());
    _grid->set_frozen(_frozen);
    _grid->set_paused(_paused);

    _grid->reaction_triggered.connect(this, [this](Reaction r, CellCoord c) { _queue_reaction(r, c); });
    _grid->crystal_formed.connect(this, [this](CellCoord c) { _crystal_queue.push_back(c); });

    _paint_img = std::make_unique<engine::Image>(size.x, size.y);
    _paint_img->fill(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    _stain_img = std::make_unique<engine::Image>(size.x, size.y);
    // Refilled every frame: mipmaps would be rebuilt for nothing, and the sprite never shrinks much.
    const engine::TextureOptions options{
        .filter = engine::TextureFilter::LINEAR, .mipmaps = false, .repeat = false};
    _paint_tex = engine::Texture::create(*_paint_img, options);
    _stain_tex = engine::Texture::create(*_stain_img, options);

    _material = engine::Material::create(SHADER);
    _material->set_uniform(PARAM_STAIN_TEX, _stain_tex);
    _material->set_uniform(PARAM_STAIN_ON, 1.0f);
    _material->set_uniform(PARAM_STAIN_BOOST, _stain_boost);

    auto sprite = std::make_unique<engine::Sprite>("PaintSprite");
    sprite->texture = _paint_tex;
    sprite->centered = false;
    sprite->scale = {_grid->cell_size, _grid->cell_size};
    sprite->filter = engine::TextureFilter::LINEAR;
    sprite->material = _material;
    _sprite = add_child(std::move(sprite));
}

void PaintRenderer::_queue_reaction(Reaction r, CellCoord cell) {
    for (auto& [kind, cells] : _reaction_queue) {
        if (kind == r) {
            cells.push_back(cell);
            return;
        }
    }
    _reaction_queue.push_back({r, {cell}});
}

bool PaintRenderer::is_in_view() const {
    engine::SceneTree* t = tree();
    if (!t) return true;
    const engine::Viewport* vp = t->find_service<engine::Viewport>();
    if (!vp) return true;
    const engine::Camera* cam = vp->current_camera();
    const engine::Vec2 view_size = vp->view_rect().size;
    if (!cam || !(view_size.x > 1.0f) || !(view_size.y > 1.0f)) return true;
    const engine::Vec2 zoom{cam->zoom.x > 0.0f ? cam->zoom.x : 1.0f, cam->zoom.y > 0.0f ? cam->zoom.y : 1.0f};
    const engine::Vec2 half = view_size * 0.5f / zoom;
    const engine::Rect view{cam->global_position() - half, half * 2.0f};
    const engine::Rect room{global_position(), room_size};
    return view.intersects(room);
}

void PaintRenderer::update(double dt) {
    if (!_grid) return;
    // A room nobody sees costs nothing: its paint waits, unstepped, until the camera comes.
    if (!is_in_view()) return;
    if (!_frozen) _grid->tick(dt);
    _upload_paint();
    if (_grid->stain_rev != _stain_rev_uploaded) _upload_stains();
    _emerge_products();
    // After the products, so the frame that grants a relic still stepped with the old settings.
    if (static_cast<int>(RunState::owned().size()) != _relic_stamp) _push_relic_settings();
}

void PaintRenderer::_upload_paint() {
    encode_texels(_grid->cells, _grid->dead_mask(), {_paint_img->data(), _paint_img->byte_size()});
    if (_paint_tex) _paint_tex->update(*_paint_img);
}

void PaintRenderer::_upload_stains() {
    encode_texels(_grid->stains, {}, {_stain_img->data(), _stain_img->byte_size()});
    if (_stain_tex) _stain_tex->update(*_stain_img);
    _stain_rev_uploaded = _grid->stain_rev;
}

std::vector<engine::Vec2> PaintRenderer::cluster_cells(std::span<const CellCoord> cells) {
    std::vector<engine::Vec2> means;
    if (cells.empty()) return means;
    constexpr int R = CLUSTER_RADIUS_CELLS;
    constexpr float R2 = static_cast<float>(R * R);
    // Clusters are bucketed by the cell their mean lies in, so a cell looks only at the clusters
    // near it. A bucket is wider than the whole reach (with a cell to spare for rounding), so a
    // cell looks at two buckets at most along each axis. The answer is still the first cluster
    // in creation order: the lowest index among every cluster in reach.
    constexpr int B = 2 * (R + 1);
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const CellCoord& c : cells) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    const long long bw = (static_cast<long long>(x1) - x0) / B + 1;
    const long long bh = (static_cast<long long>(y1) - y0) / B + 1;
    // Cells scattered over an absurd area would need absurdly many buckets: one bucket then.
    const bool bucketed = bw * bh <= (1LL << 20);
    const int cols = bucketed ? static_cast<int>(bw) : 1;
    const int rows = bucketed ? static_cast<int>(bh) : 1;

    struct Cluster {
        long long sx = 0, sy = 0;
        int n = 0;
        int bucket = 0;
    };
    std::vector<Cluster> clusters;
    std::vector<std::vector<int>> buckets(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    auto clamp_col = [cols](long long v) { return static_cast<int>(std::clamp<long long>(v, 0, cols - 1)); };
    auto clamp_row = [rows](long long v) { return static_cast<int>(std::clamp<long long>(v, 0, rows - 1)); };
    // Means never leave the cells' bounding box, so the offsets below are never negative.
    auto bucket_of = [&](engine::Vec2 m) {
        if (!bucketed) return 0;
        const int bx = clamp_col(static_cast<long long>(std::floor((m.x - static_cast<float>(x0)) / B)));
        const int by = clamp_row(static_cast<long long>(std::floor((m.y - static_cast<float>(y0)) / B)));
        return by * cols + bx;
    };
    auto floor_div = [](long long a) { return a >= 0 ? a / B : -((-a + B - 1) / B); };

    for (const CellCoord& c : cells) {
        const engine::Vec2 p{static_cast<float>(c.x), static_cast<float>(c.y)};
        int best = INT_MAX;
        const int bx0 = bucketed ? clamp_col(floor_div(static_cast<long long>(c.x) - R - 1 - x0)) : 0;
        const int bx1 = bucketed ? clamp_col(floor_div(static_cast<long long>(c.x) + R + 1 - x0)) : 0;
        const int by0 = bucketed ? clamp_row(floor_div(static_cast<long long>(c.y) - R - 1 - y0)) : 0;
        const int by1 = bucketed ? clamp_row(floor_div(static_cast<long long>(c.y) + R + 1 - y0)) : 0;
        for (int by = by0; by <= by1; ++by) {
            for (int bx = bx0; bx <= bx1; ++bx) {
                for (int id : buckets[static_cast<std::size_t>(by * cols + bx)]) {
                    if (id >= best) continue;
                    if ((means[static_cast<std::size_t>(id)] - p).length_squared() <= R2) best = id;
                }
            }
        }
        if (best == INT_MAX) {
            Cluster k;
            k.sx = c.x;
            k.sy = c.y;
            k.n = 1;
            k.bucket = bucket_of(p);
            buckets[static_cast<std::size_t>(k.bucket)].push_back(static_cast<int>(clusters.size()));
            clusters.push_back(k);
            means.push_back(p);
            continue;
        }
        Cluster& k = clusters[static_cast<std::size_t>(best)];
        k.sx += c.x;
        k.sy += c.y;
        ++k.n;
        const engine::Vec2 m{static_cast<float>(static_cast<double>(k.sx) / k.n),
                             static_cast<float>(static_cast<double>(k.sy) / k.n)};
        means[static_cast<std::size_t>(best)] = m;
        const int moved_to = bucket_of(m);
        if (moved_to != k.bucket) {
            auto& from = buckets[static_cast<std::size_t>(k.bucket)];
            from.erase(std::find(from.begin(), from.end(), best));
            buckets[static_cast<std::size_t>(moved_to)].push_back(best);
            k.bucket = moved_to;
        }
    }
    return means;
}

void PaintRenderer::_emerge_products() {
    // Crystals first, then each kind in the order its first cell arrived. The queues are taken
    // whole before anything spawns: whatever a new product reports while entering the scene
    // waits for the next flush instead of changing the lists being walked.
    if (!_crystal_queue.empty()) {
        const std::vector<CellCoord> crystals = std::move(_crystal_queue);
        _crystal_queue.clear();
        for (const engine::Vec2& m : cluster_cells(crystals))
            _spawn_product(ProductKind::CRYSTAL, m);
    }
    if (_reaction_queue.empty()) return;
    const ReactionQueue queue = std::move(_reaction_queue);
    _reaction_queue.clear();
    // Cells of a refused cluster go with the queue: a cell reports again only once its
    // reaction has changed.
    for (const auto& [reaction, cells] : queue) {
        ProductKind kind;
        if (cells.empty() || !kind_of(reaction, kind)) continue;
        for (const engine::Vec2& m : cluster_cells(cells))
            _spawn_product(kind, m);
    }
}

void PaintRenderer::_spawn_product(ProductKind kind, engine::Vec2 m) {
    const auto slot = static_cast<std::size_t>(kind);
    if (slot >= ACTIVE_KINDS || !_grid) return;
    const KindRule rule = rule_of(kind);
    std::vector<ActiveProduct>& active = _active[slot];
    if (static_cast<int>(active.size()) >= rule.cap) return;
    const engine::Vec2 w = cell_to_world(m);
    // Spacing is measured from where the standing products grew, not from where they are now.
    const float merge2 = rule.merge_dist * rule.merge_dist;
    for (const ActiveProduct& a : active)
        if ((a.at - w).length_squared() < merge2) return;

    engine::Node* host = get_parent();
    if (!host && tree()) host = tree()->current_scene();
    if (!host) return;
    std::unique_ptr<engine::PlacedNode> product = ProductFactory::make(kind);
    // A kind this build cannot make yet leaves no trace: no place taken, no entry, no sound.
    if (!product) return;
    product->position = world_transform_of(host).inverse().xform(w);

    const bool crystal = kind == ProductKind::CRYSTAL;
    Blend blend = NEUTRAL_BLEND;
    if (!crystal) {
        // The cell under the mean, halves rounded up: a crescent of reacting cells round an
        // empty middle gets the neutral blend, and with it the plain product.
        const CellCoord under{static_cast<int>(std::floor(m.x + 0.5f)),
                              static_cast<int>(std::floor(m.y + 0.5f))};
        const PaintValue v = _grid->get_paint_at_cell(under);
        if (PaintColor::reaction_of(v) == rule.reaction) blend = PaintColor::blend_of(v);
        if (auto* fog = dynamic_cast<FogProduct*>(product.get()); fog && kind == ProductKind::TEA_FOG)
            fog->set_bounds(engine::Rect{_grid->origin, room_size});
        if (auto* p = dynamic_cast<ReactionProduct*>(product.get())) p->tune(blend.bias, blend.saturation);
        if (auto* bomb = dynamic_cast<CaramelBomb*>(product.get())) {
            if (_caramel_settle > 0.0) bomb->settle_time = _caramel_settle;
            if (RunState::has("hourglass")) bomb->fuse_time *= HOURGLASS_FUSE;
        }
    }

    const std::uint64_t id = _next_product_id++;
    active.push_back({w, id});
    engine::PlacedNode* placed = host->add_child(std::move(product));
    // A void hole holds its place until the renderer is reset, whatever becomes of the hole.
    if (kind != ProductKind::VOID) {
        engine::Handle<PaintRenderer> self(this);
        placed->add_child(std::make_unique<ProductSlot>([self, kind, id] {
            if (PaintRenderer* r = self.get()) r->_release_product(kind, id);
        }));
    }

    if (crystal) {
        Sfx::play(rule.sound);
        engine::log_line("[结晶] 一堵墙立起来了 @ " + at_text(w));
        return;
    }
    Codex::mark(rule.codex);
    Sfx::play(rule.sound);
    const std::string_view variant = PaintColor::variant_of(rule.reaction, blend.bias, blend.saturation);
    if (variant != PaintColor::reaction_name(rule.reaction)) Codex::mark_facet();
    engine::log_line("[涌现] " + std::string(variant) + " @ " + at_text(w));
}

void PaintRenderer::_release_product(ProductKind kind, std::uint64_t id) {
    const auto slot = static_cast<std::size_t>(kind);
    if (slot >= ACTIVE_KINDS) return;
    auto& active = _active[slot];
    const auto it =
        std::find_if(active.begin(), active.end(), [id](const ActiveProduct& a) { return a.id == id; });
    if (it != active.end()) active.erase(it);
}

std::vector<engine::Vec2> PaintRenderer::active_points(ProductKind kind) const {
    std::vector<engine::Vec2> out;
    const auto slot = static_cast<std::size_t>(kind);
    if (slot >= ACTIVE_KINDS) return out;
    for (const ActiveProduct& a : _active[slot])
        out.push_back(a.at);
    return out;
}

void PaintRenderer::_push_relic_settings() {
    const bool catalyst = RunState::has("catalyst");
    const bool fuse = RunState::has("fuse");
    const bool purity = RunState::has("purity");
    _grid->set_modifiers(catalyst ? CATALYST_DIFFUSION : 1.0f, fuse ? FUSE_LOCK_LIFE : 1.0f,
                         fuse ? FUSE_LOCK_FLOOR : 0.0f, purity ? PURITY_TERRAIN : 1.0f,
                         purity ? PURITY_PRODUCT_LIFE : 1.0f);
    _grid->set_rules(RunState::has("delay") ? DELAY_SECONDS : 0.0,
                     RunState::has("cancel") ? CANCEL_SHARE : 0.0f,
                     RunState::has("crystal") ? CRYSTAL_SECONDS : 0.0);
    _relic_stamp = static_cast<int>(RunState::owned().size());
}

void PaintRenderer::throw_paint(engine::Vec2 p, const PaintValue& color, float radius, float amount) {
    if (_grid) _grid->add_paint_world(p, radius, color, amount);
}

void PaintRenderer::wash(engine::Vec2 p, float radius, float strength) {
    if (_grid) _grid->wash_world(p, radius, strength);
}

int PaintRenderer::kill_region(engine::Vec2 p, float radius, bool count_in_chain) {
    return _grid ? _grid->kill_world(p, radius, count_in_chain) : 0;
}

PaintValue PaintRenderer::sample(engine::Vec2 p) const {
    return _grid ? _grid->get_paint_at_world(p) : PaintValue{};
}

TerrainVector PaintRenderer::terrain_at(engine::Vec2 p) const {
    return _grid ? _grid->terrain_at_world(p) : TerrainVector{};
}

engine::Vec2 PaintRenderer::cell_to_world(engine::Vec2 cell) const {
    const engine::Vec2 origin = _grid ? _grid->origin : global_position();
    const float edge = _grid ? _grid->cell_size : cell_size;
    return origin + (cell + engine::Vec2{0.5f, 0.5f}) * edge;
}

void PaintRenderer::set_attach(float mul) {
    if (_grid) _grid->set_attach(mul);
}

void PaintRenderer::set_caramel_settle(double t) {
    _caramel_settle = t > 0.0 ? t : 0.0;
}

void PaintRenderer::set_frozen(bool v) {
    _frozen = v;
    if (_grid) _grid->set_frozen(v);
}

void PaintRenderer::set_paused(bool v) {
    _paused = v;
    if (_grid) _grid->set_paused(v);
}

void PaintRenderer::set_stain_boost(float v) {
    _stain_boost = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    if (_material) _material->set_uniform(PARAM_STAIN_BOOST, _stain_boost);
}

void PaintRenderer::reset() {
    if (_grid) _grid->reset();
    _reaction_queue.clear();
    _crystal_queue.clear();
    _clear_products();
}

void PaintRenderer::_clear_products() {
    // Products still standing keep their slots' numbers, which no list holds any more.
    for (auto& list : _active)
        list.clear();
}

} // namespace game
