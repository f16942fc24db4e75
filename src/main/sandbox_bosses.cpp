/*
 * Turns the chapter bosses in the tree into readout lines: each node of the group "enemy" is tried
 * against the known boss classes, and one that matches none gives an empty text and is left out.
 */
#include "src/main/sandbox_bosses.h"

#include <cstdio>

#include "engine/core/scene_tree.h"
#include "src/enemies/cook_boss.h"
#include "src/enemies/flood_boss.h"
#include "src/enemies/queen_of_hearts.h"
#include "src/enemies/red_queen.h"

namespace game {

namespace {

// Formats into a fixed buffer, so a result longer than 199 bytes is cut there; the boss's name is
// joined outside it and is not limited.
template <class... A> std::string fmt(const char* f, A... args) {
    char buf[200];
    std::snprintf(buf, sizeof buf, f, args...);
    return buf;
}

} // namespace

std::string boss_counter_text(const EnemyBase& e) {
    const std::string head = e.name() + fmt("  生命 %.1f / %.0f", e.hp, e.max_hp);
    if (const auto* q = dynamic_cast<const QueenOfHearts*>(&e)) {
        if (q->is_calm()) return head + fmt("  平静 %.1f s", q->calm_left());
        return head + fmt("  怒气 %.2f", q->rage_amount());
    }
    if (const auto* q = dynamic_cast<const RedQueen*>(&e)) {
        // Checkmate is tested before the charge, so a queen for whom both hold reads as
        // checkmated.
        if (q->is_checkmated()) return head + fmt("  将死 %.1f s  破甲", q->stun_left());
        if (q->is_charging())
            return head + fmt("  冲锋 (%.2f, %.2f) 余 %.0f px", q->charge_dir().x, q->charge_dir().y,
                              q->charge_left());
        return head + fmt("  停顿 %.2f s%s", q->pause_left(), q->is_armor_broken() ? "  破甲" : "");
    }
    if (const auto* c = dynamic_cast<const CookBoss*>(&e)) {
        if (c->is_stunned()) return head + fmt("  眩晕 %.0f%%", c->stun_ratio() * 100.0f);
        // A negative ratio means no wind-up is running; 0 already counts as one and reads 0%, and
        // 0.25 reads 25%.
        if (c->windup_ratio() >= 0.0f) return head + fmt("  蓄力 %.0f%%", c->windup_ratio() * 100.0f);
        return head + fmt("  投锅 %.1f s  喷嚏 %.1f s", c->volley_clock(), c->sneeze_clock());
    }
    if (const auto* f = dynamic_cast<const FloodBoss*>(&e)) {
        return head +
               (f->is_surging() ? fmt("  涨潮 %.1f s", f->surge_left())
                                : fmt("  退潮 %.1f s", f->tide_clock())) +
               (f->is_dammed() ? fmt("  堤坝 %.1f s", f->dam_clock()) : std::string("  无堤"));
    }
    return {};
}

std::vector<std::string> boss_readout(engine::SceneTree& tree) {
    std::vector<std::string> lines;
    for (engine::Node* n : tree.group_members("enemy"))
        if (const auto* e = dynamic_cast<const EnemyBase*>(n))
            if (std::string line = boss_counter_text(*e); !line.empty()) lines.push_back("首领 " + line);
    return lines;
}

} // namespace game
