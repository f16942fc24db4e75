/*
 * Builds a constant table of room plans, one per page, and hands out entries by page number. The
 * first lookup fills the whole table and later ones read the same storage, so a caller that wants
 * to alter a plan has to copy it first, as PagePlan::plan does. Room media sit outside the table
 * in a separate switch, and PagePlan joins the two. The stove rectangles are computed from the
 * header's constants and merged into three of the plans while the table is being built.
 */
#include "src/game/page_layouts.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;

// Takes the top-left corner and the size, not two corners: r(300, 120, 20, 200) covers x 300 to
// 320 and y 120 to 320.
Rect r(float x, float y, float w, float h) {
    return Rect::from_xywh(x, y, w, h);
}

// Index i holds page i + 1. Each block assigns just the lists its page uses; the rest keep
// RoomPlan's defaults. Raising COUNT without adding a block would leave a default plan at the end
// of the table.
std::array<RoomPlan, PageLayouts::COUNT> build_layouts() {
    std::array<RoomPlan, PageLayouts::COUNT> pages;
    const std::vector<Rect> kitchen = PageLayouts::kitchen_walls();

    // Chapter 1: the tea garden.
    {
        RoomPlan& p = pages[0];
        p.name = "混编教学";
        // Order matters within an enemy list. When a plan exceeds PagePlan::MAX_ENEMIES,
        // cap_enemies drops points from the back, so the first entry of a list is never removed.
        p.guards = {{820, 220}, {900, 460}};
        p.cups = {{620, 200}, {700, 258}, {450, 196}, {560, 486}, {906, 186}};
        p.walls = {r(300, 120, 20, 200), r(800, 280, 160, 20)};
    }
    {
        RoomPlan& p = pages[1];
        p.name = "逆风页";
        p.guards = {{860, 180}, {260, 300}, {540, 120}};
        p.piglets = {{740, 140}};
        p.cups = {{500, 150}, {860, 240}, {380, 310}, {700, 520}};
        // The outer braces are the list, the next level is one entry and the innermost is its
        // point, so this holds three puddles, each a point and a number.
        p.puddles = {{{300, 480}, 110}, {{880, 400}, 90}, {{620, 300}, 70}};
        p.walls = {r(160, 240, 20, 220), r(760, 180, 20, 200), r(400, 520, 220, 20)};
    }
    {
        RoomPlan& p = pages[2];
        p.name = "双胡桃";
        p.guards = {{780, 200}, {900, 500}};
        p.piglets = {{680, 560}, {200, 420}};
        p.nutcrackers = {{1000, 220}, {1000, 520}};
        p.cups = {{560, 180}, {660, 210}, {760, 240}, {474, 330}, {620, 480}, {880, 380}};
        p.puddles = {{{420, 390}, 90}, {{360, 300}, 90}, {{780, 360}, 90}};
        p.walls = {r(300, 120, 20, 200), r(800, 280, 160, 20), r(500, 320, 20, 160)};
    }
    // Chapter 2: the rose garden.
    {
        RoomPlan& p = pages[3];
        p.name = "白玫瑰园";
        p.guards = {{820, 240}, {300, 500}, {560, 160}};
        p.piglets = {{700, 520}};
        p.nutcrackers = {{980, 600}};
        p.painters = {{480, 340}};
        p.servants = {{322, 300}};
        p.cups = {{620, 220}, {450, 420}, {760, 380}};
        p.puddles = {{{360, 260}, 100}, {{820, 520}, 80}};
        p.roses = {{600, 300}, {680, 300}, {640, 380}};
        p.walls = {r(280, 140, 20, 200), r(760, 300, 160, 20)};
    }
    {
        RoomPlan& p = pages[4];
        p.name = "涂红令";
        p.guards = {{840, 200}, {920, 460}, {280, 320}};
        p.piglets = {{660, 140}, {200, 520}};
        p.nutcrackers = {{1000, 300}};
        p.painters = {{520, 420}, {760, 560}};
        p.servants = {{700, 300}};
        p.cups = {{600, 200}, {694, 240}, {420, 514}, {880, 400}};
        p.puddles = {{{380, 420}, 110}, {{820, 300}, 90}};
        p.roses = {{480, 260}, {560, 260}, {520, 340}, {600, 480}};
        p.walls = {r(200, 260, 20, 220), r(720, 200, 20, 220), r(420, 540, 200, 20)};
    }
    {
        RoomPlan& p = pages[5];
        p.name = "砍头令";
        p.guards = {{780, 180}, {880, 480}, {278, 180}, {240, 560}};
        p.piglets = {{640, 560}, {180, 340}};
        p.nutcrackers = {{1000, 240}};
        p.painters = {{500, 300}, {700, 200}};
        p.servants = {{560, 520}};
        p.cups = {{560, 160}, {660, 200}, {460, 460}, {820, 360}, {380, 620}};
        p.puddles = {{{420, 380}, 90}, {{360, 290}, 90}, {{790, 360}, 90}};
        p.roses = {{600, 320}, {660, 320}, {720, 320}, {630, 420}};
        p.walls = {r(300, 120, 20, 200), r(800, 300, 160, 20), r(520, 380, 20, 160)};
    }
    // Chapter 3: the pepper kitchen. The stove walls block without an outline.
    {
        RoomPlan& p = pages[6];
        p.name = "胡椒厨房";
        p.guards = {{880, 200}, {300, 480}};
        p.piglets = {{660, 140}};
        p.nutcrackers = {{980, 580}};
        p.ladles = {{560, 300}};
        p.babies = {{420, 520}};
        p.birds = {{860, 560}};
        p.cups = {{620, 200}, {450, 420}, {760, 400}};
        p.puddles = {{{420, 260}, 90}, {{840, 540}, 80}};
        p.corrosion = {{{60, 324}, 70}};
        p.walls = {r(280, 140, 20, 200), r(760, 300, 160, 20)};
    }
    {
        RoomPlan& p = pages[7];
        p.name = "烤炉节奏";
        p.guards = {{860, 180}, {940, 430}, {260, 300}};
        p.piglets = {{660, 150}};
        p.nutcrackers = {{1000, 260}};
        p.candles = {{560, 524}};
        p.ladles = {{560, 300}, {880, 560}};
        p.babies = {{420, 180}};
        p.birds = {{840, 330}};
        p.cups = {{600, 180}, {660, 220}, {440, 500}, {860, 380}};
        p.puddles = {{{400, 400}, 100}, {{820, 300}, 90}};
        // In a room 1152 wide, x 1092 is as far from the right edge as x 60 on the previous page
        // is from the left.
        p.corrosion = {{{1092, 560}, 70}};
        p.walls = {r(220, 240, 20, 220), r(700, 220, 20, 220), r(440, 540, 200, 20)};
    }
    {
        RoomPlan& p = pages[8];
        p.name = "厨娘·胡椒风暴";
        p.guards = {{780, 180}, {880, 480}, {280, 200}};
        p.piglets = {{640, 560}};
        p.nutcrackers = {{1000, 220}};
        p.twins = {{150, 150}};
        p.ladles = {{240, 340}};
        p.babies = {{420, 560}};
        p.birds = {{860, 600}};
        p.cups = {{560, 160}, {660, 200}, {460, 480}};
        p.puddles = {{{420, 380}, 90}, {{380, 300}, 90}};
        p.corrosion = {{{60, 80}, 60}};
        p.walls = {r(300, 140, 20, 200), r(780, 300, 160, 20), r(520, 380, 20, 140)};
    }
    // Indices 6 to 8 are pages 7 to 9. This must run after their blocks, because assigning p.walls
    // there replaces the whole list and would discard the stove. Page 7 ends with seven walls, its
    // own two followed by the five shared ones.
    for (int i = 6; i <= 8; ++i) {
        pages[i].walls.insert(pages[i].walls.end(), kitchen.begin(), kitchen.end());
        // Both lists are filled from the same vector, so every hidden wall has an exactly equal
        // rectangle in walls; a change to just one list would break that match.
        pages[i].hidden_walls = kitchen;
    }
    // Chapter 4: the pool of tears.
    {
        RoomPlan& p = pages[9];
        p.name = "眼泪池塘";
        p.guards = {{820, 240}, {300, 500}};
        p.piglets = {{700, 520}};
        p.nutcrackers = {{980, 580}};
        p.painters = {{480, 340}};
        p.servants = {{322, 300}};
        p.birds = {{700, 560}, {300, 620}};
        p.cups = {{620, 220}, {450, 420}};
        p.puddles = {{{360, 260}, 100}};
        p.corrosion = {{{60, 324}, 80}, {{576, 608}, 70}};
        p.walls = {r(280, 140, 20, 200), r(760, 300, 160, 20)};
    }
    {
        RoomPlan& p = pages[10];
        p.name = "退潮窗口";
        p.guards = {{840, 200}, {920, 460}, {280, 320}};
        p.piglets = {{660, 140}, {200, 520}};
        p.nutcrackers = {{1000, 300}};
        p.servants = {{620, 300}};
        p.ladles = {{520, 420}};
        p.babies = {{760, 560}};
        p.cups = {{600, 200}, {694, 240}, {420, 514}};
        p.puddles = {{{380, 420}, 110}, {{820, 300}, 90}};
        p.corrosion = {{{60, 560}, 80}, {{1092, 100}, 80}};
        p.walls = {r(200, 260, 20, 220), r(720, 200, 20, 220), r(420, 540, 200, 20)};
    }
    {
        RoomPlan& p = pages[11];
        p.name = "眼泪洪流";
        p.guards = {{780, 180}, {880, 480}};
        p.piglets = {{180, 340}};
        p.nutcrackers = {{1000, 240}};
        p.painters = {{500, 300}};
        p.twins = {{240, 560}};
        p.birds = {{660, 320}, {700, 600}};
        p.cups = {{560, 160}, {660, 200}, {460, 480}};
        p.puddles = {{{420, 380}, 90}, {{380, 300}, 90}, {{790, 360}, 90}};
        p.corrosion = {{{60, 100}, 80}, {{1092, 560}, 80}};
        p.walls = {r(300, 120, 20, 200), r(800, 300, 160, 20), r(520, 380, 20, 160)};
    }
    // Chapter 5: the looking-glass world.
    {
        RoomPlan& p = pages[12];
        p.name = "镜廊";
        p.guards = {{800, 220}, {880, 460}, {296, 300}};
        p.piglets = {{680, 140}, {180, 420}};
        p.nutcrackers = {{980, 600}};
        p.painters = {{520, 340}};
        p.twins = {{600, 480}};
        p.candles = {{420, 220}};
        p.pawns = {{320, 560}, {560, 200}};
        p.cups = {{600, 200}, {460, 420}, {760, 400}};
        p.puddles = {{{380, 280}, 100}, {{840, 540}, 80}};
        p.roses = {{640, 260}, {700, 260}};
        p.mirrors = {{{500, 180}, 0.7854f}, {{760, 480}, -0.7854f}};
        p.corrosion = {{{60, 324}, 90}, {{1092, 324}, 80}};
        p.walls = {r(260, 160, 20, 200), r(740, 300, 160, 20)};
        // A caramel patch laid before the fight, with a little blue on top.
        p.pre_paint = {{{576, 340}, 78, {1, 1, 0}, 0.6f}, {{576, 340}, 78, {0, 0, 1}, 0.2f}};
        // No other page sets this or pre_paint; the rest keep the RoomPlan defaults.
        p.caramel_settle = 9.0f;
    }
    {
        RoomPlan& p = pages[13];
        p.name = "双子钟摆";
        p.guards = {{820, 200}, {900, 440}, {260, 260}};
        p.piglets = {{660, 150}};
        p.nutcrackers = {{1000, 260}, {960, 560}};
        p.painters = {{540, 400}};
        p.twins = {{620, 300}};
        p.servants = {{300, 340}};
        p.candles = {{560, 524}};
        p.pawns = {{560, 420}, {340, 300}};
        p.cups = {{600, 180}, {676, 220}, {440, 500}, {860, 380}};
        p.puddles = {{{400, 400}, 100}, {{820, 300}, 90}};
        p.roses = {{520, 260}, {580, 260}, {550, 340}};
        p.mirrors = {{{480, 200}, -0.7854f}, {{780, 500}, 0.7854f}};
        p.corrosion = {{{60, 100}, 90}, {{1092, 560}, 90}, {{60, 560}, 70}};
        p.walls = {r(220, 240, 20, 220), r(700, 220, 20, 220), r(440, 540, 200, 20)};
    }
    {
        RoomPlan& p = pages[14];
        p.name = "将杀";
        // Pages past 15 start from this layout, and PagePlan appends to its guards and piglets. A
        // new guard takes the first extra spot at least 60 from every guard already listed: for
        // page 16 that is (430, 560), before the enemy cap is applied. Moving a guard here can
        // therefore shift where later ones appear.
        p.guards = {{760, 180}, {880, 460}, {280, 200}};
        p.piglets = {{640, 560}};
        p.nutcrackers = {{1000, 220}, {960, 520}};
        p.painters = {{500, 300}, {720, 200}};
        p.twins = {{600, 420}};
        p.candles = {{560, 300}};
        p.pawns = {{420, 520}, {700, 400}};
        p.cups = {{560, 160}, {660, 200}, {460, 480}, {820, 346}, {380, 600}};
        p.puddles = {{{420, 380}, 90}, {{380, 300}, 90}, {{770, 360}, 90}};
        p.roses = {{600, 300}, {660, 300}, {630, 380}};
        p.mirrors = {{{500, 200}, 0.7854f}, {{760, 480}, -0.7854f}};
        p.corrosion = {{{60, 324}, 80}, {{1092, 324}, 80}};
        p.walls = {r(300, 140, 20, 200), r(780, 300, 160, 20), r(520, 380, 20, 140)};
    }
    return pages;
}

// The local static is built once, on the first call, and lives until the program ends, which keeps
// references from layout() valid. Nothing reached from build_layouts may call back into this
// function, since re-entering the initialisation is undefined behaviour.
const std::array<RoomPlan, PageLayouts::COUNT>& layouts() {
    static const std::array<RoomPlan, PageLayouts::COUNT> table = build_layouts();
    return table;
}

} // namespace

// With the stove at (308, 229), sized 538 by 356, the back wall ends at y 229, exactly where the
// top rim begins. The side rims start below that rim at y 249 and run to 585, at x 308 to 328 and
// 826 to 846. There is no bottom rim, so the hollow between them is open downwards. The result is
// a new vector on each call.
std::vector<engine::Rect> PageLayouts::kitchen_walls() {
    const Rect& s = KITCHEN_STOVE;
    const float sx = s.position.x;
    const float sy = s.position.y;
    const float sw = s.size.x;
    const float sh = s.size.y;
    const float rim = KITCHEN_RING_W;
    return {
        r(0.0f, 0.0f, KITCHEN_ROOM_W, KITCHEN_PANEL_H),
        r(sx, 0.0f, sw, KITCHEN_BACK_H),
        r(sx, sy, sw, rim),
        r(sx, sy + rim, rim, sh - rim),
        r(sx + sw - rim, sy + rim, rim, sh - rim),
    };
}

const RoomPlan& PageLayouts::layout(int page) {
    // Clamping comes before the subtraction, so even the smallest int cannot overflow: page 0
    // gives index 0 and page 20 gives index 14.
    return layouts()[static_cast<std::size_t>(std::clamp(page, 1, COUNT) - 1)];
}

std::vector<MediumEntry> PageLayouts::media_of(int page) {
    // Cases are page numbers, not table indices, and nothing is clamped. Page 16 therefore reuses
    // the fifteenth layout through PagePlan::plan but gets no media.
    switch (page) {
    case 4:
    case 11:
    case 13:
        return {{"rain", std::nullopt}};
    case 5:
    case 14:
        return {{"wax", std::nullopt}};
    case 6:
    case 15:
        return {{"mirror", std::nullopt}};
    case 7:
        return {{"pepper", std::nullopt}};
    case 8:
        // Unlike the other media, an oven carries a point. This one and page 9's both lie at half
        // the room's width, inside the stove's hollow, so moving KITCHEN_STOVE means moving them
        // too.
        return {{"oven", Vec2{576, 480}}};
    case 9:
        return {{"oven", Vec2{576, 500}}};
    case 10:
    case 12:
        return {{"flood", std::nullopt}};
    default:
        return {};
    }
}

} // namespace game
