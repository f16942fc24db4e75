#include "src/game/page_story.h"

#include <array>

namespace game {
namespace {

constexpr int PAGES = 15;

constexpr std::array<std::string_view, PAGES> ENTER = {
    "第一页：疯帽匠的茶园里，扑克牌卫兵正在巡逻。",
    "第二页：风从书页另一头吹来，小猪们顶着风赶路。",
    "第三页：两只胡桃夹子守在茶园尽头，树梢上有笑声。",
    "第四页：白玫瑰园下起了雨，颜料一落地就被冲淡。",
    "第五页：画牌工奉命把玫瑰涂红，蜡油滴满了小径。",
    "第六页：红心王后要砍人的头，镜面地板映出她的怒容。",
    "第七页：胡椒厨房里雾气呛人，小心别打喷嚏。",
    "第八页：烤炉咕嘟作响，热浪一阵接着一阵。",
    "第九页：厨娘挥着胡椒瓶，一场风暴正在锅里酝酿。",
    "第十页：眼泪漫过池塘，潮水会把颜色卷走。",
    "第十一页：潮水退去的片刻，正是穿过池塘的窗口。",
    "第十二页：眼泪汇成洪流，哭泣的巨人就在水中央。",
    "第十三页：镜廊里处处是倒影，地上的焦糖还没凝固。",
    "第十四页：双子钟摆左右摇晃，棋子踩着节拍前进。",
    "第十五页：红王后端坐在棋盘尽头，等着说出「将杀」。",
};

constexpr std::array<std::string_view, PAGES> CLEAR = {
    "茶杯里的颜色重新冒起了热气。",
    "风停了，书页安静下来。",
    "柴郡猫的笑悬在半空：「颜色没有死，只是忘了怎么相遇。」",
    "雨停了，白玫瑰的花瓣上留下一点淡淡的红。",
    "蜡油凝住了，小径又能走了。",
    "王后的命令碎成一地纸片，玫瑰园重新红了起来。",
    "胡椒雾散去，厨房里只剩锅碗的叮当声。",
    "烤炉熄了火，香味却还留在书页上。",
    "厨娘的胡椒瓶空了，厨房终于能好好喘口气。",
    "池水退到脚踝，涟漪里映出久违的蓝。",
    "你抓住了退潮的窗口。柴郡猫在岸边眨了眨眼：「快些，水还会回来。」",
    "洪流退去，眼泪池塘映出了天空的颜色。",
    "镜子里的你朝你点了点头。",
    "钟摆停在正中，棋子们不再前进。",
    "王后倒下了，颜色却没有回来——吞掉颜色的是书页后那片空白。快跑！",
};

// Page 16 wraps to page 1 and page 0 to page 15; C++'s % keeps the sign of a negative page,
// so the index is folded back into 0..14 by hand (in a wide type, so no page overflows).
std::size_t index_of(int p) {
    const long long i = (static_cast<long long>(p) - 1) % PAGES;
    return static_cast<std::size_t>(i < 0 ? i + PAGES : i);
}

} // namespace

std::string_view PageStory::enter(int p) {
    return ENTER[index_of(p)];
}

std::string_view PageStory::clear(int p) {
    return CLEAR[index_of(p)];
}

} // namespace game
