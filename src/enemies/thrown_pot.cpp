#include "src/enemies/thrown_pot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/scene_tree.h"
#include "src/audio/sfx.h"
#include "src/core/body_protocol.h"
#include "src/paint/paint_grid.h"
#include "src/paint/paint_renderer.h"
#include "src/paint/paint_util.h"
#include "src/visual/thrown_pot_skin.h"

namespace game {

using engine::Vec2;

ThrownPot::ThrownPot() : engine::PlacedNode("ThrownPot") {}

ThrownPot* ThrownPot::lob(engine::Node& parent, Vec2 from, engine::Handle<engine::PlacedNode> by,
                          Vec2 target) {
    auto made = std::make_unique<ThrownPot>();
    made->position = from;
    made->thrower = by;
    ThrownPot* pot = parent.add_child(std::move(made));
    // The parent may itself be placed anywhere: the flight is in world points.
    pot->set_global_position(from);
    pot->lob_at(target);
    // The room under the throw is found as the pot is made, where the group walk it may need is
    // shared with the step's own lookups, rather than redone in the frame pass after the step's
    // spent shots are let go. The flight asks this room first, as it does any room found later.
    if (pot->tree()) pot->_floor_at(from);
    return pot;
}

void ThrownPot::on_ready() {
    join_group("product");
    draw_order = DRAW_ORDER;
    auto skin = std::make_unique<ThrownPotSkin>();
    skin->target = engine::Handle<ThrownPot>(this);
    add_child(std::move(skin));
}

void ThrownPot::lob_at(Vec2 target) {
    _from = global_position();
    _to = target;
    _t = 0.0;
    _returning = false;
    _spin = 0.0f;
}

void ThrownPot::update(double dt) {
    if (_landed || !tree()) return;
    _t += dt;
    _spin += SPIN_RATE * static_cast<float>(dt);
    const float k = static_cast<float>(std::clamp(_t / FLIGHT, 0.0, 1.0));
    const float arc = _returning ? RETURN_ARC : ARC;
    const Vec2 raised = _from + (_to - _from) * k - Vec2{0.0f, arc * std::sin(k * std::numbers::pi_v<float>)};
    set_global_position(raised);
    if (!_returning) {
        if (engine::PlacedNode* by = thrower.get()) {
            // The floor is read under the pot as drawn, high in its arc, not under its ground track.
            PaintRenderer* r = _floor_at(raised);
            if (r && r->terrain_at(raised).bounce > PaintColor::THRESH) {
                _returning = true;
                _from = raised;
                _to = by->global_position();
                _t = 0.0;
                Sfx::play("splash_y", 1.3f, -2.0f);
            }
        }
    }
    if (k >= 1.0f) _land();
}

PaintRenderer* ThrownPot::_floor_at(Vec2 p) {
    // The room under the pot rarely changes in its flight: the last one found is asked first.
    if (PaintRenderer* r = _floor.get()) {
        const PaintGrid* g = r->grid();
        if (g && engine::Rect{g->origin, r->room_size}.has_point(p)) return r;
    }
    PaintRenderer* r = PaintUtil::renderer_at(*tree(), p);
    _floor = engine::Handle<PaintRenderer>(r);
    return r;
}

void ThrownPot::_land() {
    if (_landed) return;
    _landed = true;
    const Vec2 at = global_position();
    if (PaintRenderer* r = _floor_at(at)) r->throw_paint(at, SPLASH_COLOR, SPLASH_R, SPLASH_AMOUNT);
    Sfx::play("caramel", 1.5f, -5.0f);
    if (_returning) {
        engine::PlacedNode* by = thrower.get();
        if (by && !by->is_freeing() && by->global_position().distance_to(at) <= HIT_R)
            if (auto* body = dynamic_cast<Damageable*>(by)) body->take_damage(RETURN_DMG);
    }
    for (engine::Node* n : tree()->group_members("player")) {
        auto* p = dynamic_cast<engine::PlacedNode*>(n);
        if (!p || p->global_position().distance_to(at) > HIT_R) continue;
        if (auto* body = dynamic_cast<Damageable*>(p)) body->take_damage(HIT_PLAYER);
    }
    free_later();
}

} // namespace game
