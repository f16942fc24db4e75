#include "src/paint/paint_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "src/game/run_state.h"

namespace game {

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

void PaintRenderer::_emerge_products() {
    // Products grow here: the reaction queue's cells are gathered into clusters per kind and the
    // crystal queue's cells into walls, each measured against the active lists. Until that step
    // exists the reports are let go, so that they never pile up across frames.
    _reaction_queue.clear();
    _crystal_queue.clear();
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
    _active_caramel.clear();
    _active_vine.clear();
    _active_tea.clear();
    _active_void.clear();
    _active_crystal.clear();
}

} // namespace game
