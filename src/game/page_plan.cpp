#include "src/game/page_plan.h"

#include "src/game/page_layouts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace game {
namespace {

using engine::Vec2;

constexpr std::array<const char*, 5> CHAPTER_NAMES = {
    "第一章 · 疯帽匠的茶园", "第二章 · 红心王后的玫瑰园", "第三章 · 公爵夫人的胡椒厨房",
    "第四章 · 眼泪池塘",     "第五章 · 镜中世界",
};

// Where the extra enemies of a long run's late pages stand.
constexpr std::array<Vec2, 6> EXTRA_SPOTS = {
    {{430, 560}, {620, 120}, {150, 150}, {1040, 380}, {360, 360}, {880, 120}}};
constexpr Vec2 EXTRA_FALLBACK{560, 300};
constexpr float EXTRA_SPACING = 60.0f;

void append_extra(std::vector<Vec2>& list) {
    for (const Vec2& spot : EXTRA_SPOTS) {
        const bool clear = std::all_of(list.begin(), list.end(),
                                       [&](const Vec2& q) { return (q - spot).length() >= EXTRA_SPACING; });
        if (clear) {
            list.push_back(spot);
            return;
        }
    }
    list.push_back(EXTRA_FALLBACK);
}

// The first list in this order that holds more than one point gives up its last one; nutcrackers
// are never thinned, and no list is emptied.
void cap_enemies(RoomPlan& plan) {
    std::vector<Vec2>* order[] = {&plan.servants, &plan.candles, &plan.birds, &plan.babies,  &plan.painters,
                                  &plan.twins,    &plan.ladles,  &plan.pawns, &plan.piglets, &plan.guards};
    int count = plan.enemy_count();
    while (count > PagePlan::MAX_ENEMIES) {
        auto it = std::find_if(std::begin(order), std::end(order),
                               [](const std::vector<Vec2>* l) { return l->size() > 1; });
        if (it == std::end(order)) break;
        (*it)->pop_back();
        --count;
    }
}

RoomPlan base_prologue() {
    RoomPlan p;
    // A ring of bushes that leaves the middle of the left side free for a door, and four trees.
    for (int k = 0; k <= 6; ++k) {
        const float y = 96.0f + 76.0f * static_cast<float>(k);
        if (y > 236.0f && y < 412.0f) continue;
        p.bushes.push_back({46.0f, y});
    }
    for (int k = 0; k <= 9; ++k) {
        const float x = 128.0f + 96.0f * static_cast<float>(k);
        p.bushes.push_back({x, 46.0f});
        p.bushes.push_back({x, 602.0f});
    }
    p.trees = {{152, 128}, {1000, 128}, {152, 520}, {1000, 520}};
    return p;
}

} // namespace

void PagePlan::reset() {
    page = 1;
    chapter = 1;
    total_pages = FULL_PAGES;
    prologue = false;
    escape = false;
}

void PagePlan::set_total(int n) {
    total_pages = std::max(1, n);
}

int PagePlan::chapter_of(int p) {
    return (std::max(p, 1) - 1) / PAGES_PER_CHAPTER + 1;
}

int PagePlan::chapters_in_run() {
    const int pages = std::max(1, total_pages);
    return std::max(1, (pages + PAGES_PER_CHAPTER - 1) / PAGES_PER_CHAPTER);
}

int PagePlan::chapter_first_page(int c) {
    // Computed in a wide type so that a wild chapter number cannot overflow.
    const long long first = (static_cast<long long>(c) - 1) * PAGES_PER_CHAPTER + 1;
    return static_cast<int>(std::clamp<long long>(first, 1, FULL_PAGES));
}

std::string PagePlan::chapter_name(int c) {
    if (c >= 1 && c <= 5) return CHAPTER_NAMES[static_cast<std::size_t>(c - 1)];
    char buf[32];
    std::snprintf(buf, sizeof buf, "第 %d 章", c);
    return buf;
}

int PagePlan::room_count() {
    return prologue ? PROLOGUE_ROOMS : PAGES_PER_CHAPTER;
}

int PagePlan::page_of_room(int c, int i) {
    if (prologue) return 0;
    const long long p = static_cast<long long>(chapter_first_page(c)) + i;
    return static_cast<int>(std::clamp<long long>(p, 1, std::max(1, total_pages)));
}

RoomPlan PagePlan::plan_of_room(int c, int i) {
    if (prologue) return prologue_plan(i);
    return plan(page_of_room(c, i));
}

RoomPlan PagePlan::plan(int p) {
    p = std::max(p, 1);
    RoomPlan plan = PageLayouts::layout(std::min(p, FULL_PAGES));
    plan.media.clear();

    // The cap below thins the guards last, from the end, so a guard appended past the twelfth
    // can never stay: appending at most MAX_ENEMIES of each gives the same plan for any page
    // and keeps a wild page number from running the loop for billions of rounds.
    const int extra = std::max(0, p - FULL_PAGES);
    for (int k = 0; k < std::min(extra, MAX_ENEMIES); ++k)
        append_extra(plan.guards);
    for (int k = 0; k < std::min(extra / 2, MAX_ENEMIES); ++k)
        append_extra(plan.piglets);
    cap_enemies(plan);

    const double mult = 1.0 + 0.08 * (static_cast<double>(p) - 1.0);
    plan.boss_hp_mult = static_cast<float>(std::min(mult, static_cast<double>(MAX_BOSS_MULT)));
    plan.media = PageLayouts::media_of(p);
    return plan;
}

RoomPlan PagePlan::prologue_plan(int i) {
    RoomPlan p = base_prologue();
    switch (std::clamp(i, 0, PROLOGUE_ROOMS - 1)) {
    case 0:
        p.name = "一张白纸";
        p.cups = {{430, 250}, {720, 250}};
        p.puddles = {{{576, 470}, 96}};
        p.roses = {{430, 400}, {720, 400}};
        break;
    case 1:
        p.name = "颜色落在东西上";
        p.bottles = {{{576, 340}, 1}};
        p.cups = {{1100, 282}, {1100, 324}, {1100, 366}};
        break;
    case 2:
        p.name = "颜色会相遇";
        p.bottles = {{{576, 340}, 0}};
        p.barriers = {{{1080, 324}, 0.0f}};
        break;
    default:
        p.name = "颜色的脾气";
        p.bottles = {{{576, 340}, 2}};
        p.roses = {{1100, 282}, {1100, 324}, {1100, 366}};
        break;
    }
    return p;
}

} // namespace game
