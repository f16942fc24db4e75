/*
 * Keeps one table of maker functions indexed by ProductKind, filled with the built-in makers on
 * first use. make, can_make and install turn the kind into a slot and share that table, so an
 * installed maker serves later calls until it is replaced or reset() rebuilds the table.
 */
#include "src/environment/reaction_product.h"

#include <array>
#include <cstddef>
#include <utility>

#include "src/enemies/caramel_bomb.h"
#include "src/environment/ceramic_shard.h"
#include "src/environment/crystal_wall.h"
#include "src/environment/tea_fog.h"
#include "src/environment/vine.h"
#include "src/environment/void_hole.h"

namespace game {

namespace {

// SHARD must stay the last enumerator: a kind added after it would fall outside the table and
// could not be made.
constexpr std::size_t KIND_COUNT = static_cast<std::size_t>(ProductKind::SHARD) + 1;

using Makers = std::array<ProductFactory::Maker, KIND_COUNT>;

Makers built_in() {
    // The slots start as empty functions, so a kind left out below makes nothing.
    Makers m;
    m[static_cast<std::size_t>(ProductKind::CARAMEL)] = [] { return std::make_unique<CaramelBomb>(); };
    m[static_cast<std::size_t>(ProductKind::VINE)] = [] { return std::make_unique<Vine>(); };
    m[static_cast<std::size_t>(ProductKind::TEA_FOG)] = [] { return std::make_unique<TeaFog>(); };
    m[static_cast<std::size_t>(ProductKind::VOID)] = [] { return std::make_unique<VoidHole>(); };
    m[static_cast<std::size_t>(ProductKind::CRYSTAL)] = [] { return std::make_unique<CrystalWall>(); };
    m[static_cast<std::size_t>(ProductKind::SHARD)] = [] { return std::make_unique<CeramicShard>(); };
    return m;
}

Makers& makers() {
    static Makers table = built_in();
    return table;
}

std::size_t slot_of(ProductKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    // KIND_COUNT stands for no slot. A negative value cast to size_t turns huge and ends here too,
    // so callers must test the result before indexing.
    return i < KIND_COUNT ? i : KIND_COUNT;
}

} // namespace

std::unique_ptr<engine::PlacedNode> ProductFactory::make(ProductKind kind) {
    const std::size_t i = slot_of(kind);
    // The range test has to come first, as it guards the indexing; calling an empty function would
    // throw.
    if (i >= KIND_COUNT || !makers()[i]) return nullptr;
    return makers()[i]();
}

bool ProductFactory::can_make(ProductKind kind) {
    const std::size_t i = slot_of(kind);
    return i < KIND_COUNT && static_cast<bool>(makers()[i]);
}

void ProductFactory::install(ProductKind kind, Maker maker) {
    const std::size_t i = slot_of(kind);
    if (i < KIND_COUNT) makers()[i] = std::move(maker);
}

void ProductFactory::reset() {
    makers() = built_in();
}

} // namespace game
