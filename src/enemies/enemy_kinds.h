#pragma once
// Every regular enemy kind a room plan can list, in the order rooms spawn them: the plan key,
// the maker of its class (none while the class is not built yet) and the colour of its dot in
// the room counter. Whoever fills a room walks this table, so a new kind is one maker here.
#include <array>
#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "src/enemies/candle_man.h"
#include "src/enemies/card_guard.h"
#include "src/enemies/card_painter.h"
#include "src/enemies/chess_pawn.h"
#include "src/enemies/enemy_base.h"
#include "src/enemies/nursery_baby.h"
#include "src/enemies/nutcracker.h"
#include "src/enemies/paper_bird.h"
#include "src/enemies/soup_ladle.h"
#include "src/enemies/straw_piglet.h"
#include "src/enemies/tinker_twins.h"
#include "src/enemies/water_servant.h"

namespace game {

struct EnemyKind {
    using Maker = std::unique_ptr<EnemyBase> (*)();
    std::string_view key; ///< the room plan's list of spawn points
    Maker make = nullptr; ///< a new enemy of the kind's class; nullptr while the class is missing
    engine::Color tint;   ///< its dot in the room counter
};

namespace enemy_kinds_detail {
template <class T> std::unique_ptr<EnemyBase> make() {
    return std::make_unique<T>();
}
} // namespace enemy_kinds_detail

/// The eleven kinds in spawn order.
inline const std::array<EnemyKind, 11>& enemy_kinds() {
    static const std::array<EnemyKind, 11> kinds{{
        {"guards", &enemy_kinds_detail::make<CardGuard>, {0.78f, 0.2f, 0.24f, 1.0f}},
        {"piglets", &enemy_kinds_detail::make<StrawPiglet>, {0.85f, 0.62f, 0.18f, 1.0f}},
        {"nutcrackers", &enemy_kinds_detail::make<Nutcracker>, {0.42f, 0.28f, 0.2f, 1.0f}},
        {"painters", &enemy_kinds_detail::make<CardPainter>, {0.28f, 0.4f, 0.78f, 1.0f}},
        {"twins", &enemy_kinds_detail::make<TinkerTwins>, {0.36f, 0.66f, 0.44f, 1.0f}},
        {"servants", &enemy_kinds_detail::make<WaterServant>, {0.3f, 0.56f, 0.72f, 1.0f}},
        {"candles", &enemy_kinds_detail::make<CandleMan>, {0.88f, 0.44f, 0.16f, 1.0f}},
        {"pawns", &enemy_kinds_detail::make<ChessPawn>, {0.2f, 0.2f, 0.24f, 1.0f}},
        {"ladles", &enemy_kinds_detail::make<SoupLadle>, {0.72f, 0.62f, 0.3f, 1.0f}},
        {"babies", &enemy_kinds_detail::make<NurseryBaby>, {0.8f, 0.8f, 0.84f, 1.0f}},
        {"birds", &enemy_kinds_detail::make<PaperBird>, {0.62f, 0.3f, 0.62f, 1.0f}},
    }};
    return kinds;
}

/// The kind listed under `key`, or nullptr.
inline const EnemyKind* find_enemy_kind(std::string_view key) {
    for (const EnemyKind& k : enemy_kinds())
        if (k.key == key) return &k;
    return nullptr;
}

} // namespace game
