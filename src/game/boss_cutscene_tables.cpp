/*
 * Builds two read-only maps of storybook pages, one for the scenes before a boss and one for those
 * after a win, both keyed by chapter number. Small helpers turn a folder, a file name and a
 * caption into a page, and two builder functions assemble the entries with them. The maps are
 * filled once during static initialisation and only read afterwards. A separate lookup tells which
 * puppet pictures face left, matching on the same full paths that the farewell entries store.
 */
#include "src/game/boss_cutscene_tables.h"

#include <array>

namespace game {
namespace {

using engine::Rect;

// Both prefixes keep their trailing slash because the page helpers join folder and file with
// nothing in between.
constexpr const char* STORY = "assets/story/";
constexpr const char* ENEMIES = "assets/enemies/";

// The empty Rect means no crop; a page that needs one has to go through contain instead.
StoryPage cover(const char* folder, const char* file, const char* text) {
    return StoryPage{std::string(folder) + file, Rect{}, std::string("cover"), text};
}

// Callers pass Rect{} when the picture needs no crop of its own.
StoryPage contain(const char* folder, const char* file, Rect crop, const char* text) {
    return StoryPage{std::string(folder) + file, crop, std::string("contain"), text};
}

// Takes a corner and a size, not two corners: crop(250, 500, 560, 350) spans x 250 to 810 and y
// 500 to 850.
Rect crop(float x, float y, float w, float h) {
    return Rect::from_xywh(x, y, w, h);
}

// Designated initialisers must follow the declaration order of CutsceneEntry, so a field moved in
// the struct has to move in each entry here too.
std::map<int, CutsceneEntry> make_scenes() {
    std::map<int, CutsceneEntry> s;
    s[0] = CutsceneEntry{
        .id = "intro",
        .focus = {0.5f, 0.5f},
        .lines = {},
        .panels = {cover(STORY, "intro2_p1_tree_reading.jpg", "平常的午后，Roduv 读着和她同名的绘本。"),
                   cover(STORY, "intro2_p2_faded.jpg", "翻到下一页，颜色全不见了，只剩黑白线条。"),
                   cover(STORY, "intro2_p3_voice.jpg", "书缝里有个懒洋洋的声音：「进来找颜色吧。」"),
                   cover(STORY, "intro2_p4_bottle.jpg", "她拿起红黄蓝三色颜料，和书里的 Roduv 一样。")},
        .finale = cover(STORY, "intro2_finale_treehole.jpg", "脚下的树洞忽然张开，她一路跌进了书里。"),
        .demo = "",
        .epilogue = std::nullopt,
    };
    // The finale's crop of the phantom is used again for the first victory page of this chapter,
    // so a redrawn picture means changing both.
    s[1] = CutsceneEntry{
        .id = "c1",
        .focus = {0.54f, 0.62f},
        .lines = {{"in", "这些脚印……是谁的？"},
                  {"reveal", "嘻嘻，被我找到啦。"},
                  {"rule", "踩上颜色，就藏不住喽。"}},
        .panels = {cover(STORY, "c1_p1_footprints.jpg", "空荡荡的房间里，一串脚印自己走了过去。"),
                   cover(STORY, "c1_p2_turn.jpg", "回头一看，她身后也多了几行脚印。"),
                   cover(STORY, "ch1_cheshire_intro.jpg", "黑暗里浮出一张笑脸，没有猫，只有笑。")},
        .finale = contain(ENEMIES, "cheshire_phantom.png", crop(250, 500, 560, 350),
                          "笑脸散去，脚印却齐齐转向了你。"),
        .demo = "cheshire",
        .epilogue = std::nullopt,
    };
    // The map sorts the speech keys, so walking it gives painter, queen_in, queen_red, roduv and
    // not the order written here. The lines are therefore to be fetched by key.
    s[2] = CutsceneEntry{
        .id = "c2",
        .focus = {0.6f, 0.58f},
        .lines = {{"queen_in", "谁把我的玫瑰弄成这样？"},
                  {"painter", "陛下饶命！我这就涂！"},
                  {"queen_red", "这是谁的红色？！"},
                  {"roduv", "她一吼，整个花园都在抖。"}},
        .panels = {contain("assets/environment/", "rose_bush.png", Rect{},
                           "花园里的白玫瑰，连最后一点颜色也褪了。"),
                   contain(ENEMIES, "queen_of_hearts.png", Rect{}, "红心王后尖叫：「我的玫瑰怎么全白了！」"),
                   cover(STORY, "c2_p3_charge.jpg", "她冲了过来，每吼一声，轮廓就抖一下。")},
        .finale = cover(STORY, "c2_finale_bottle.jpg", "Roduv 握紧了手里那瓶蓝色颜料。"),
        .demo = "queen",
        .epilogue = std::nullopt,
    };
    // With no speech lines and an empty demo, this scene consists of its pages alone, as do
    // chapters 0 and 4.
    s[3] = CutsceneEntry{
        .id = "c3",
        .focus = {0.52f, 0.6f},
        .lines = {},
        .panels = {cover(STORY, "c3_p1_cook.jpg", "灶台前的高个厨娘，慢慢转过头来看你。"),
                   cover(STORY, "c3_p2_pepper.jpg", "胡椒撒进汤里，锅盖一个个跳了起来。"),
                   cover(STORY, "c3_p3_ladles.jpg", "汤勺排成一行升起，圆影说不准落在哪。")},
        .finale = cover(STORY, "c3_finale_cook.jpg", "胡椒更浓了，厨娘提着汤勺站了起来。"),
        .demo = "",
        .epilogue = std::nullopt,
    };
    s[4] = CutsceneEntry{
        .id = "c4",
        .focus = {0.5f, 0.66f},
        .lines = {},
        .panels = {cover(STORY, "c4_p1_wall.jpg", "池塘立成了一堵水墙，墙上开着圆洞。"),
                   cover(STORY, "c4_p2_tears.jpg", "原来这场洪水，是绘本自己的眼泪。"),
                   cover(STORY, "c4_p3_tide.jpg", "潮水涨了又落，像在等着什么。")},
        .finale = cover(STORY, "c4_finale_hug.jpg", "水墙涨到最高，向她俯下身，像要拥抱。"),
        .demo = "",
        .epilogue = std::nullopt,
    };
    // One picture serves three pages here: first whole, then through two different crops. The
    // finale's crop returns in the chapter's victory scene.
    s[5] = CutsceneEntry{
        .id = "c5",
        .focus = {0.56f, 0.55f},
        .lines = {{"q_in", "站在原地，不许动！"},
                  {"a_diag", "她是斜着走的！"},
                  {"a_line", "这一步是直线！"},
                  {"q_out", "你的格子在哪里？"}},
        .panels = {cover(STORY, "c5_p1_lights.jpg", "镜廊尽头，棋盘格一格一格亮了起来。"),
                   contain(ENEMIES, "red_queen.png", Rect{}, "红皇后一动不动，比 Roduv 还高出一截。"),
                   contain(ENEMIES, "red_queen.png", crop(28, 4, 226, 168),
                           "她宣布：棋盘上的一切，都是棋子。")},
        .finale =
            contain(ENEMIES, "red_queen.png", crop(20, 415, 242, 152), "棋子纷纷转过身来——轮到你走了。"),
        .demo = "chess",
        .epilogue = std::nullopt,
    };
    return s;
}

// The calmed queen's words, shown on her finale page and spoken again in her farewell.
constexpr const char* QUEEN_CALM = "我……不……生……气……了。";

// These entries leave out id, lines and demo, which keep their empty defaults. There is no entry
// for chapter 0, so a reader must allow for a missing key.
std::map<int, CutsceneEntry> make_victories() {
    std::map<int, CutsceneEntry> v;
    // Epilogue is filled by position: picture, height, then bubble lift. The two numbers are both
    // floats, so swapping 66 and 80 would still compile.
    v[1] = CutsceneEntry{
        .panels = {contain(ENEMIES, "cheshire_phantom.png", crop(250, 500, 560, 350),
                           "笑脸被颜料洗成几道淡痕，像在道别。"),
                   contain("assets/room/", "bg_teagarden.jpg", crop(150, 640, 900, 560),
                           "安静的茶园边上，脚印一点点淡去了。")},
        .finale = contain("assets/player/", "roduv_idle.png", crop(118, 52, 296, 202),
                          "Roduv 把手按在画完的这一页上。"),
        .epilogue = Epilogue{std::string(ENEMIES) + "cheshire_phantom.png",
                             66.0f,
                             80.0f,
                             {{"boss", "下次换双彩色的鞋吧，嘻嘻。"}, {"roduv", "它……真的走了吗？"}}},
    };
    // The number of panels is free: four here, two in the other victory scenes.
    v[2] = CutsceneEntry{
        .panels = {cover(STORY, "v2_p1_rage.jpg", "王后更气了，画师的红桶也打翻了。"),
                   cover(STORY, "v2_p2_splash.jpg", "Roduv 一瓶蓝色泼了上去。"),
                   cover(STORY, "v2_p3_steam.jpg", "王后愣住了，头顶冒起白白的蒸汽。"),
                   cover(STORY, "v2_p4_yawn.jpg", "她打了个哈欠，慢慢陷进椅子里。")},
        .finale = contain(ENEMIES, "queen_of_hearts.png", crop(30, 60, 386, 200), QUEEN_CALM),
        .epilogue = Epilogue{std::string(ENEMIES) + "queen_of_hearts.png",
                             82.0f,
                             96.0f,
                             {{"boss", QUEEN_CALM}, {"roduv", "她……是睡着了吗？"}}},
    };
    // Only the boss speaks in this farewell and the next, so code reading the lines must cope with
    // an absent "roduv" key.
    v[3] = CutsceneEntry{
        .panels = {cover(STORY, "v3_p1_apron.jpg", "胡椒散尽，厨娘把围裙挂了起来。"),
                   cover(STORY, "v3_p2_pot.jpg", "她把那口锅留给了 Roduv。")},
        .finale = cover(STORY, "v3_finale_soup.jpg", "打翻的锅里，红与黄正是焦糖的比例。"),
        .epilogue =
            Epilogue{
                std::string(ENEMIES) + "cook_boss.png", 78.0f, 90.0f, {{"boss", "下回煮汤，盐可要放够。"}}},
    };
    v[4] = CutsceneEntry{
        .panels = {cover(STORY, "v4_p1_color.jpg", "洪水退去，书页本来的颜色浮了上来。"),
                   cover(STORY, "v4_p2_book.jpg", "池塘静了下来，像一本被安慰过的书。")},
        .finale = cover(STORY, "v4_finale_kneel.jpg", "水墙在三步之外，轻轻跪了下来。"),
        .epilogue = Epilogue{std::string(ENEMIES) + "flood_boss.png", 70.0f, 76.0f, {{"boss", "呜……"}}},
    };
    v[5] = CutsceneEntry{
        .panels = {cover(STORY, "v5_p1_dark.jpg", "红色的格子，一格一格暗了下去。"),
                   contain(ENEMIES, "red_queen.png", crop(20, 415, 242, 152),
                           "红皇后停在她那条直路的尽头。")},
        .finale = cover(STORY, "v5_finale_pick.jpg", "Roduv 把皇后棋子收进了口袋。"),
        .epilogue = Epilogue{std::string(ENEMIES) + "red_queen.png",
                             64.0f,
                             78.0f,
                             {{"boss", "将军。"}, {"roduv", "现在……轮到谁了？"}}},
    };
    return v;
}

// The pictures drawn looking left: the same two as the enemies' own drawings.
constexpr std::array<std::string_view, 2> LEFT_FACING = {"assets/enemies/card_guard.png",
                                                         "assets/enemies/cheshire_phantom.png"};

} // namespace

// Code that runs during static initialisation in another source file must not read these maps,
// since they may not be built yet. Being const, they also rule out operator[]; lookups go through
// find or at.
const std::map<int, CutsceneEntry> SCENES = make_scenes();
const std::map<int, CutsceneEntry> VICTORIES = make_victories();

// Compares the whole path exactly: "assets/enemies/cheshire_phantom.png" gives true, the bare file
// name gives false.
bool story_art_faces_left(std::string_view art) {
    for (std::string_view p : LEFT_FACING)
        if (p == art) return true;
    // A picture missing from the list counts as not facing left, so new left-facing art has to be
    // added there.
    return false;
}

} // namespace game
