/*
 * Shows heat in the followed room in two ways: a full-screen haze that reads the paint texture,
 * and a fixed pool of ember emitters set on the hottest spots. `refresh` runs at the sampling
 * interval, finds the room's renderer, scans its grid through `ember_list` and `choose`, and moves
 * the emitters. The haze's place on screen is worked out every frame, since the camera moves
 * between samples.
 */
#include "src/fx/heat_fx.h"

#include <algorithm>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/gpu_context.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_layer.h"
#include "engine/render/viewport.h"
#include "src/core/paint_color.h"
#include "src/fx/fx_lib.h"
#include "src/mobile/mobile_env.h"
#include "src/paint/paint_grid.h"
#include "src/paint/paint_renderer.h"

namespace game {

using engine::Vec2;

namespace {

constexpr engine::Color EMBER{1.0f, 0.5f, 0.14f, 0.95f};

// The full-screen quad the haze program draws; a program that cannot be built hides the haze
// rather than covering the game in white.
class HazeRect : public engine::PlacedNode {
public:
    HazeRect() : engine::PlacedNode("Haze") {}
    void draw(engine::Canvas& canvas) override {
        if (material && engine::GpuContext::is_ready() && material->shader() &&
            !material->shader()->ensure_compiled()) {
            if (auto* layer = dynamic_cast<engine::ScreenLayer*>(get_parent())) layer->visible = false;
            return;
        }
        if (!tree()) return;
        canvas.rect(tree()->service<engine::Viewport>().view_rect(), engine::Color::white());
    }
};

} // namespace

HeatFx::HeatFx() : engine::PlacedNode("HeatFx") {
    draw_order = Z_OVERLAY;
}

HeatFx::~HeatFx() = default;

float HeatFx::heat_of(const PaintValue& v) {
    // Only the stronger of yellow and blue cools the red; they do not add up. The floor at 0 keeps
    // well-cooled paint from giving negative heat.
    return std::max(0.0f, v.red - COOLING * std::max(v.yellow, v.blue));
}

float HeatFx::ember_alpha(float heat) {
    return std::clamp(EMBER_ALPHA_GAIN * heat, 0.0f, EMBER_ALPHA_MAX);
}

std::vector<HeatFx::Ember> HeatFx::ember_list(const PaintGrid& grid,
                                              const std::function<Vec2(Vec2)>& to_world) {
    // Once six samples are in, the coolest of them is the bar every later one must beat: hotter
    // ones only ever go in ahead of it, so it stays the coolest.
    std::vector<Ember> list;
    float bar = 0.0f;
    int taken = 0;
    // Stepping by two in both directions reads a quarter of the cells.
    for (int row = 0; row < grid.size.y; row += 2) {
        for (int col = 0; col < grid.size.x; col += 2) {
            const float heat = heat_of(grid.cells[static_cast<size_t>(grid.index_of({col, row}))]);
            if (heat < HOT_MIN) continue;
            // If the first six samples have a minimum of 0.4, a later 0.4 is dropped and a 0.5 is
            // kept. The list can therefore grow past the number of slots, which gives `choose`
            // spares when hot spots lie close together.
            if (taken >= EMBER_SLOTS && !(heat > bar)) continue;
            if (taken < EMBER_SLOTS) bar = taken == 0 ? heat : std::min(bar, heat);
            ++taken;
            list.push_back({to_world(Vec2{static_cast<float>(col), static_cast<float>(row)}), heat});
        }
    }
    // A stable sort keeps equally hot spots in scan order, so the same grid gives the same order
    // at each refresh.
    std::stable_sort(list.begin(), list.end(),
                     [](const Ember& a, const Ember& b) { return a.heat > b.heat; });
    return list;
}

// Greedy pick that relies on the list being sorted hottest first: each spot is taken unless it
// lies closer than `SEPARATION` to one already taken. Fewer spots than slots may come back, or
// none.
std::vector<HeatFx::Ember> HeatFx::choose(const std::vector<Ember>& list) {
    std::vector<Ember> out;
    const float min2 = SEPARATION * SEPARATION;
    for (const Ember& e : list) {
        if (static_cast<int>(out.size()) >= EMBER_SLOTS) break;
        const bool clear = std::all_of(
            out.begin(), out.end(), [&](const Ember& o) { return o.pos.distance_squared_to(e.pos) >= min2; });
        if (clear) out.push_back(e);
    }
    return out;
}

PaintRenderer* HeatFx::bound() const {
    return _bound.get();
}

engine::Particles* HeatFx::emitter(int k) const {
    if (k < 0 || k >= EMBER_SLOTS) return nullptr;
    return _emitters[static_cast<size_t>(k)].get();
}

void HeatFx::on_enter() {
    if (_built) return;
    _built = true;
    // On touch devices the haze is never built and `_material` stays null, which is why later code
    // tests it before setting a uniform. Embers are built either way.
    if (!MobileEnv::is_touch()) _build_haze();
    _build_embers();
}

void HeatFx::_build_haze() {
    auto layer = std::make_unique<engine::ScreenLayer>(1, "HeatHaze");
    engine::ScreenLayer* l = add_child(std::move(layer));
    _layer = l;
    _material = engine::Material::create(SHADER);
    _material->set_uniform("world_tex", engine::Renderer::world_texture());
    _material->set_uniform("viewport_size", viewport_size);
    _material->set_uniform("paper_origin", paper_origin);
    _material->set_uniform("room_size", room_size);
    auto rect = std::make_unique<HazeRect>();
    rect->material = _material;
    _rect = l->add_child(std::move(rect));
}

void HeatFx::_build_embers() {
    for (int k = 0; k < EMBER_SLOTS; ++k) {
        std::unique_ptr<engine::Particles> p =
            FxLib::make_particles(10, EMBER, 0.95f, 20.0f, 90.0f, 40.0f, 110.0f, 0.1f, 0.3f);
        // The factory hands emitters over already emitting; they stay off until `refresh` gives
        // them a hot spot.
        p->set_emitting(false);
        _emitters[static_cast<size_t>(k)] = add_child(std::move(p));
    }
}

void HeatFx::update(double dt) {
    _clock += dt;
    if (_clock >= SAMPLE_INTERVAL) {
        _clock = 0.0;
        refresh();
    }
    // Runs after `refresh`, so a newly bound room is used for the haze in the same frame.
    _place_haze(_bound.get());
}

void HeatFx::_place_haze(PaintRenderer* r) {
    // The haze maps the screen onto the room's texture through the room's corner on screen,
    // which moves with every pan and shake of the camera.
    Vec2 corner = paper_origin;
    if (tree()) {
        const Vec2 view = tree()->service<engine::Viewport>().view_rect().size;
        // A view of a pixel or less is ignored, and the last usable size stays in force.
        if (view.x > 1.0f && view.y > 1.0f && view != viewport_size) {
            viewport_size = view;
            if (_material) _material->set_uniform("viewport_size", viewport_size);
        }
    }
    if (r && tree()) {
        const engine::Viewport& vp = tree()->service<engine::Viewport>();
        if (const engine::Camera* cam = vp.current_camera()) {
            const Vec2 zoom{cam->zoom.x > 0.0f ? cam->zoom.x : 1.0f, cam->zoom.y > 0.0f ? cam->zoom.y : 1.0f};
            // World offset from the camera, scaled by zoom, then moved from the screen's centre to
            // its corner. With the room at (100, 50), the view centre at (400, 300), zoom 2 and a
            // 1280 × 720 view this gives (-600, -500) + (640, 360) = (40, -140).
            corner = (r->global_position() - cam->view_center()) * zoom + viewport_size * 0.5f;
        }
    }
    _haze_origin = corner;
    if (_material) {
        // The uniform is written only when the corner differs from the stored value, so a still
        // camera causes no writes.
        const engine::UniformValue* now = _material->uniform("paper_origin");
        if (!now || !std::holds_alternative<Vec2>(*now) || std::get<Vec2>(*now) != corner)
            _material->set_uniform("paper_origin", corner);
    }
}

void HeatFx::refresh() {
    PaintRenderer* r = current_room ? current_room() : nullptr;
    // The `current_room` callback has priority; the first member of the "paint" group stands in
    // when it is unset or returns null.
    if (!r && tree()) r = dynamic_cast<PaintRenderer*>(tree()->first_in_group("paint"));
    _followed = r;
    if (!r || !r->grid()) return;
    // The paint texture is handed to the haze only when the followed renderer changes; without a
    // haze the binding alone is updated.
    if (_material && _bound.get() != r) {
        _material->set_uniform("paint_tex", r->paint_texture());
        _bound = r;
    } else if (!_material) {
        _bound = r;
    }
    const std::vector<Ember> taken =
        choose(ember_list(*r->grid(), [r](Vec2 cell) { return r->cell_to_world(cell); }));
    for (int k = 0; k < EMBER_SLOTS; ++k) {
        engine::Particles* p = emitter(k);
        if (!p) continue;
        // Slot k takes the k-th hottest chosen spot, so an emitter may jump elsewhere when the
        // ranking changes. Slots beyond the chosen spots stop emitting but remain in the scene for
        // reuse.
        if (k < static_cast<int>(taken.size())) {
            const Ember& e = taken[static_cast<size_t>(k)];
            p->set_global_position(e.pos);
            p->color.a = ember_alpha(e.heat);
            if (!p->is_emitting()) p->set_emitting(true);
        } else if (p->is_emitting()) {
            p->set_emitting(false);
        }
    }
}

} // namespace game
