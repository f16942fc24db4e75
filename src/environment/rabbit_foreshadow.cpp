/*
 * Moves a node along an eased path worked out from its total elapsed time, with a WhiteRabbit
 * child chasing a point just ahead, then frees it. The chapter is recorded on entry, so a dash cut
 * short still counts as shown.
 */
#include "src/environment/rabbit_foreshadow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "src/visual/white_rabbit.h"

namespace game {

RabbitForeshadow::RabbitForeshadow() : engine::PlacedNode("RabbitForeshadow") {}

RabbitForeshadow::~RabbitForeshadow() = default;

WhiteRabbit* RabbitForeshadow::rabbit() const {
    return _rabbit.get();
}

bool RabbitForeshadow::should_run(int chapter) {
    return chapter >= FIRST_CHAPTER && !was_shown(chapter);
}

void RabbitForeshadow::mark_shown(int chapter) {
    _shown.insert(chapter);
}

float RabbitForeshadow::cross_y(int chapter) {
    // Adding 3 and taking the remainder again keeps a negative chapter in 0..2. Chapter 3 gives
    // 160, chapter 4 gives 290 and chapter 5 gives 420.
    const int m = ((chapter % 3) + 3) % 3;
    return Y_LOW + (Y_HIGH - Y_LOW) * static_cast<float>(m) / 2.0f;
}

float RabbitForeshadow::x_at(double elapsed) {
    // Halfway, at 1.1 s, k is 0.5 and x about 308, well short of the midpoint 575; later times
    // hold at END_X.
    const double k = std::clamp(elapsed / CROSS_TIME, 0.0, 1.0);
    return START_X + (END_X - START_X) * static_cast<float>(1.0 - std::cos(std::numbers::pi / 2.0 * k));
}

void RabbitForeshadow::on_enter() {
    // Entering the tree again must not restart the path or add a second rabbit.
    if (_started) return;
    _started = true;
    mark_shown(chapter);
    position = {START_X, cross_y(chapter)};
    auto rabbit = std::make_unique<WhiteRabbit>();
    _rabbit = add_child(std::move(rabbit));
}

void RabbitForeshadow::update(double dt) {
    _elapsed += dt;
    position.x = x_at(_elapsed);
    if (WhiteRabbit* r = _rabbit.get())
        r->chase_target(global_position() + engine::Vec2{RABBIT_AHEAD, 0.0f}, static_cast<float>(dt),
                        RABBIT_TOP_SPEED);
    if (_elapsed >= CROSS_TIME && !is_freeing()) free_later();
}

} // namespace game
