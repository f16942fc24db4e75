/*
 * Builds one readout line for an enemy by testing its concrete class with a chain of casts and
 * appending that class's own figures to its name. It only reads through const accessors, so
 * calling it does not disturb the enemy's step.
 */
#include "src/enemies/enemy_state_text.h"

#include <cstdio>

#include "src/enemies/candle_man.h"
#include "src/enemies/card_painter.h"
#include "src/enemies/chess_pawn.h"
#include "src/enemies/nursery_baby.h"
#include "src/enemies/paper_bird.h"
#include "src/enemies/straw_piglet.h"
#include "src/enemies/tinker_twins.h"
#include "src/enemies/water_servant.h"

namespace game {

namespace {

// Arguments go through C varargs: floats arrive as double, which %.2f expects, and text must be a
// const char*, not a std::string.
template <class... A> std::string fmt(const char* f, A... args) {
    // Holds 159 bytes plus the terminator; snprintf cuts longer text, and each Chinese character
    // takes several bytes in UTF-8.
    char buf[160];
    std::snprintf(buf, sizeof buf, f, args...);
    return buf;
}

} // namespace

std::string enemy_state_text(const EnemyBase& e) {
    const std::string kind = e.name();
    // The first matching cast returns, so a class derived from two tested types shows only the
    // earlier one's state.
    if (const auto* c = dynamic_cast<const CandleMan*>(&e))
        return kind + fmt("  蜡 %.2f  滴蜡 %.2f", c->wax_ratio(), c->sputter());
    if (const auto* s = dynamic_cast<const WaterServant*>(&e)) return kind + fmt("  水环 %.2f", s->ring());
    if (const auto* w = dynamic_cast<const Wanderer*>(&e))
        return kind + fmt("  朝向 (%.2f, %.2f)  保持 %.1f s", w->patrol_dir().x, w->patrol_dir().y,
                          w->patrol_time());
    if (const auto* t = dynamic_cast<const TinkerTwins*>(&e))
        return kind + fmt("  摆角 %.1f  %s  冷却 %.2f s", t->swing(), t->avenging() ? "反冲中" : "—",
                          t->avenge_cooldown());
    if (const auto* b = dynamic_cast<const NurseryBaby*>(&e))
        return kind + "  心情 " + std::string(b->mood()) + (b->fly_done() ? "  已弹开" : "");
    if (const auto* b = dynamic_cast<const PaperBird*>(&e))
        return kind + fmt("  挣扎 %.2f  %s  %s", b->struggle(), b->is_frozen() ? "冻住" : "—",
                          b->flood() ? "有洪水" : "无洪水");
    if (const auto* p = dynamic_cast<const ChessPawn*>(&e))
        return kind + fmt("  跳 %.2f  %s  受阻 %d", p->hop_progress(), p->is_staggered() ? "踉跄" : "—",
                          p->blocked_count());
    if (const auto* p = dynamic_cast<const StrawPiglet*>(&e)) {
        // Indexed by the numeric value of state(), so the order here must follow the enum: 0
        // walks, 1 winds up, 2 dashes.
        static constexpr const char* STATES[] = {"走", "蓄力", "冲刺"};
        return kind + "  " + STATES[static_cast<int>(p->state())] + (p->is_truck() ? "  卡车" : "") +
               (p->is_soaked() ? "  泡水" : "");
    }
    return kind;
}

} // namespace game
