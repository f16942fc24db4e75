#pragma once
// The paint service of one room: owns the room's paint grid, steps it while the camera sees the
// room, draws it through the paint shader, keeps the grid's settings in line with the relics the
// heroine owns, and gathers the reactions and crystals the grid reports for the products that
// grow out of them. Everything that lays, washes, reads or kills paint goes through one of these.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/render/placed_node.h"
#include "src/core/paint_color.h"
#include "src/environment/reaction_product.h"
#include "src/paint/paint_grid.h"

namespace engine {
class Image;
class Material;
class Sprite;
class Texture;
} // namespace engine

namespace game {

class PaintRenderer : public engine::PlacedNode {
public:
    using Reaction = PaintColor::Reaction;

    /// The paint layer's draw order (set by default; the creator may set it again).
    static constexpr int DRAW_ORDER = -50;
    /// A throw's radius and amount when the caller gives none.
    static constexpr float DEFAULT_RADIUS = 56.0f;
    static constexpr float DEFAULT_AMOUNT = 1.0f;
    /// Room size and cell edge when the creator sets none.
    static constexpr engine::Vec2 DEFAULT_ROOM_SIZE{1152.0f, 648.0f};
    static constexpr float DEFAULT_CELL_SIZE = 16.0f;
    /// The shader program and its parameters.
    static constexpr const char* SHADER = "paint_visual";
    static constexpr const char* PARAM_STAIN_TEX = "stain_tex";
    static constexpr const char* PARAM_STAIN_ON = "stain_on";
    static constexpr const char* PARAM_STAIN_BOOST = "stain_boost";

    // Grid settings pushed for the owned relics (the defaults apply without them).
    static constexpr float CATALYST_DIFFUSION = 1.25f;
    static constexpr float FUSE_LOCK_LIFE = 1.8f;
    static constexpr float FUSE_LOCK_FLOOR = 0.18f;
    static constexpr float PURITY_TERRAIN = 1.7f;
    static constexpr float PURITY_PRODUCT_LIFE = 0.6f;
    static constexpr double DELAY_SECONDS = 2.0;
    static constexpr float CANCEL_SHARE = 0.55f;
    static constexpr double CRYSTAL_SECONDS = 3.0;

    // Emergence: reported cells within this many cells of a cluster's mean join it.
    static constexpr int CLUSTER_RADIUS_CELLS = 3;
    // How many products of a kind may stand in the room at once.
    static constexpr int MAX_CARAMEL = 8;
    static constexpr int MAX_VINE = 12;
    static constexpr int MAX_TEA = 3;
    static constexpr int MAX_VOID = 3;
    static constexpr int MAX_CRYSTAL = 14;
    // A new product needs this much room from the spawn points of its kind's standing ones, px.
    static constexpr float CARAMEL_MERGE_DIST = 100.0f;
    static constexpr float VINE_MERGE_DIST = 70.0f;
    static constexpr float TEA_MERGE_DIST = 130.0f;
    static constexpr float VOID_MERGE_DIST = 170.0f;
    static constexpr float CRYSTAL_MERGE_DIST = 58.0f;
    /// The relic `hourglass` lengthens a caramel bomb's fuse by this factor.
    static constexpr double HOURGLASS_FUSE = 1.5;
    /// The blend a product gets when the cell under its cluster no longer shows its reaction.
    static constexpr Blend NEUTRAL_BLEND{0.0f, 0.5f};

    /// Cells reported as newly reacting since the last flush, one list per reaction kind; kinds
    /// in the order their first cell arrived, cells in arrival order.
    using ReactionQueue = std::vector<std::pair<Reaction, std::vector<CellCoord>>>;

    explicit PaintRenderer(std::string name = "PaintRenderer");
    ~PaintRenderer() override;

    // Set before the renderer enters the scene: the area it covers, from its position to the
    // right and down, and the edge of a grid cell in pixels.
    engine::Vec2 room_size = DEFAULT_ROOM_SIZE;
    float cell_size = DEFAULT_CELL_SIZE;

    /// The room's grid, made on first entering the scene and never replaced; nullptr before.
    PaintGrid* grid() const { return _grid.get(); }

    /// Lays `color` × amount with the grid's brush around p (world px).
    void throw_paint(engine::Vec2 p, const PaintValue& color, float radius = DEFAULT_RADIUS,
                     float amount = DEFAULT_AMOUNT);
    /// Takes `strength` from every channel of the disc around p.
    void wash(engine::Vec2 p, float radius, float strength);
    /// Kills the cells of the disc around p; the number newly killed. A kill made with
    /// count_in_chain false adds nothing to the reaction chain.
    int kill_region(engine::Vec2 p, float radius, bool count_in_chain = true);
    /// Paint of the cell under p, unclamped (held product cells may exceed 1); zero outside the grid.
    PaintValue sample(engine::Vec2 p) const;
    /// What the paint under p does to a body.
    TerrainVector terrain_at(engine::Vec2 p) const;
    /// World centre of a cell given in (possibly fractional) cell units.
    engine::Vec2 cell_to_world(engine::Vec2 cell) const;
    /// The live paint texture: one texel per cell, red, yellow and blue in the first three
    /// channels, 255 in the fourth for a living cell and 0 for a dead one.
    std::shared_ptr<engine::Texture> paint_texture() const { return _paint_tex; }
    /// How much of a stroke or wash reaches the floor, 0.05..1.
    void set_attach(float mul);
    /// Settle time of caramel bombs spawned from now on, seconds (negative counts as 0).
    void set_caramel_settle(double t);
    double caramel_settle() const { return _caramel_settle; }
    /// Stops or resumes the grid's ticking; a frozen grid also refuses brushes, washes and kills.
    void set_frozen(bool v);
    bool is_frozen() const { return _frozen; }
    /// The grid's paused flag: no steps and no chain settling, brushes still taken.
    void set_paused(bool v);
    bool is_paused() const { return _paused; }
    /// How strongly the stains show, 0..1 (clamped).
    void set_stain_boost(float v);
    float stain_boost() const { return _stain_boost; }
    /// Empties the grid and the queues; the boost, the relic stamp, the settle time and the
    /// grid's settings stay.
    void reset();

    /// True when the current camera sees some area of the room (always without a camera).
    bool is_in_view() const;
    /// The material the paint sprite draws with (nullptr before entering the scene).
    const std::shared_ptr<engine::Material>& material() const { return _material; }
    /// Reactions and crystals waiting to become products.
    const ReactionQueue& queued_reactions() const { return _reaction_queue; }
    const std::vector<CellCoord>& queued_crystals() const { return _crystal_queue; }
    /// The world points at which this room's standing products of `kind` were spawned, in spawn
    /// order (void holes stay until `reset`); empty for shards, which hold no place.
    std::vector<engine::Vec2> active_points(ProductKind kind) const;

    /// Gathers reported cells into clusters: each cell, in order, joins the first cluster (in
    /// creation order) whose current mean lies within CLUSTER_RADIUS_CELLS of it, inclusive, or
    /// else starts a new one. The clusters' means in creation order, in (fractional) cell units.
    static std::vector<engine::Vec2> cluster_cells(std::span<const CellCoord> cells);

    /// Columns × rows for a room of `room` px in cells of `cell` px (at least 1 × 1).
    static CellCoord grid_size_for(engine::Vec2 room, float cell);
    /// One channel as a byte: clamped to 0..1, times 255, truncated.
    static std::uint8_t encode_channel(float v);
    /// Writes four bytes per value into `out` (4 × values): red, yellow, blue, then 0 where
    /// `dead` is non-zero and 255 elsewhere (an empty `dead` marks every cell living).
    static void encode_texels(std::span<const PaintValue> values, std::span<const std::uint8_t> dead,
                              std::span<std::uint8_t> out);

    void on_enter() override;
    void update(double dt) override;

private:
    void _make_grid();
    void _upload_paint();
    void _upload_stains();
    // Turns the queued reactions and crystals into products and empties the queues.
    void _emerge_products();
    // One product of `kind` at cluster mean `m` (cell units), within its cap and spacing.
    void _spawn_product(ProductKind kind, engine::Vec2 m);
    void _release_product(ProductKind kind, std::uint64_t id);
    void _push_relic_settings();
    void _queue_reaction(Reaction r, CellCoord cell);
    void _clear_products();

    std::unique_ptr<PaintGrid> _grid;
    std::unique_ptr<engine::Image> _paint_img;
    std::unique_ptr<engine::Image> _stain_img;
    std::shared_ptr<engine::Texture> _paint_tex;
    std::shared_ptr<engine::Texture> _stain_tex;
    std::shared_ptr<engine::Material> _material;
    engine::Sprite* _sprite = nullptr;
    int _stain_rev_uploaded = -1;
    float _stain_boost = 0.0f;
    bool _frozen = false;
    bool _paused = false;
    double _caramel_settle = 0.0;
    int _relic_stamp = -1;
    ReactionQueue _reaction_queue;
    std::vector<CellCoord> _crystal_queue;
    // A standing product's place: where it was spawned, and a number only it carries, so that
    // its going frees its own entry and never a later product's.
    struct ActiveProduct {
        engine::Vec2 at;
        std::uint64_t id = 0;
    };
    static constexpr std::size_t ACTIVE_KINDS = static_cast<std::size_t>(ProductKind::CRYSTAL) + 1;
    // One list per kind (caramel, vine, tea fog, void, crystal, in ProductKind order): what the
    // caps and spacing of new products are measured against.
    std::array<std::vector<ActiveProduct>, ACTIVE_KINDS> _active;
    std::uint64_t _next_product_id = 1;
};

} // namespace game
