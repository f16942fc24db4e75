/*
 * Builds a fixed page of rules text from three tables and keeps it fitted to the view. SECTIONS
 * joins the tables with headings and colours, and the constructor walks it once to make a heading
 * label per section and a rich-text row per entry. After that the text stays as built; entering
 * the tree and each update only reset the rectangles of the dimmer and the centring widget. The
 * constructor hands the dimmer and the box to Overlay, which the panel relies on for opening and
 * closing.
 */
#include "src/ui/rules_panel.h"

#include "engine/core/scene_tree.h"
#include "engine/render/viewport.h"
#include "engine/ui/centered.h"
#include "engine/ui/column.h"
#include "engine/ui/fill_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/rich_text.h"

#include <span>
#include <string>

namespace game {

using engine::Color;
using engine::Rect;

const std::array<RulesPanel::Line, 6> RulesPanel::CAN_DO = {{
    {"泼三原色", "左键投掷。红=火 / 蓝=水 / 黄=橡皮球，滚轮或 1/2/3 换色。"},
    {"让两色相撞", "红+黄=爆破焦糖 / 蓝+黄=魔藤 / 红+蓝=致幻茶雾 / 三色齐聚且都泼浓=虚无。"},
    {"借环境", "水洼洗掉颜色、风口把茶雾与碎片吹走、染黄的茶杯碎成一片碎片风暴。"},
    {"用走位", "Shift 或空格冲刺；走位本身就是落笔——把敌人圈进你画的颜色里。"},
    {"换武器",
     "Q 在已拥有的武器间轮换：泼洒壶（远、浓）· 扇形喷雾（点一下、一片、淡、靠叠）· "
     "喷雾器（按住不放、喷多久叠多厚，但喷满 2 秒要换 1 秒弹）· 颜料滚筒（贴脸、灌满、推开敌人）。"},
    {"翻页与重画", "清完场 → 柴郡猫现形 → 溶解它才翻页；死亡是撕掉这一页、重画同一页。"},
}};

const std::array<RulesPanel::Line, 4> RulesPanel::CANNOT_DO = {{
    {"颜料不分敌我", "你在自己泼的红色里一样会掉血——没有「只烧敌人」这回事。"},
    {"不能直接打死柴郡猫", "它全程隐身。必须先把颜料铺开，让它踩上去显形，才谈得上伤害。"},
    {"颜色落下就收不回来", "混色产物会自己扩散、自己互殴、自己长成你没写过的形状。"},
    {"重装精英不吃那两条捷径", "发条胡桃夹子：茶雾吹不起、虚无吸不动，只能喂焦糖或滑进死角。"},
}};

const std::array<RulesPanel::Line, 3> RulesPanel::TIER_ROWS = {{
    {"◆ 第一章 · 基础（4 张）", "只改「颜料落在哪 / 手里是什么色」：滴漏 · 反冲鞋跟 · 颜料脚印 · 颜料漏斗。"},
    {"◆ 第二章 · 进阶（7 张）",
     "改「落地的形态与浓度」：表面张力 · 扇形喷雾 · 喷雾器 · 颜料滚筒 · 催化笔刷 · 稀释剂 · 厨房沙漏。"},
    {"◆ 第三章 · 失控（8 张）",
     "改「反应与因果」：调色盘溢出 · 单色纯化 · 链式引信 · 延迟反应 · 两色相消 · 静置结晶 · 双蘸 · 余烬。"},
}};

// Each rows span only views its table, so the tables must be static storage, as here; a temporary
// list would leave the span dangling. A longer table needs its array size raised in the header,
// but no change here.
const std::array<RulesPanel::Section, 3> RulesPanel::SECTIONS = {{
    {"可以做 · 你的手段", {0.2f, 0.42f, 0.28f, 1.0f}, RulesPanel::CAN_DO},
    {"不可以做 · 约束（挑战就长在这里）", {0.55f, 0.2f, 0.18f, 1.0f}, RulesPanel::CANNOT_DO},
    {"画笔按章解禁 · 强度分布", {0.28f, 0.3f, 0.52f, 1.0f}, RulesPanel::TIER_ROWS},
}};

namespace {

// Marks a widget as ignoring the mouse and hands it back, so the call can wrap add_child in one
// expression.
template <class T> T* quiet(T* w) {
    w->mouse_mode = engine::MouseMode::IGNORE;
    return w;
}

// The parent owns the new label; the returned pointer is borrowed. The text is copied into a
// std::string, so the view need not outlive the call.
engine::Label* label(engine::Widget* parent, std::string_view text, float size, Color color) {
    auto* l = quiet(parent->add_child(std::make_unique<engine::Label>(std::string(text))));
    l->font_size = size;
    l->color = color;
    return l;
}

} // namespace

RulesPanel::RulesPanel() : Overlay(LAYER, "RulesPanel") {
    // The dimmer takes every press so nothing beneath gets it; a press on it does nothing.
    _dim = add_child(std::make_unique<engine::FillRect>(DIM, "Dimmer"));
    _dim->mouse_mode = engine::MouseMode::BLOCK;
    _center = quiet(add_child(std::make_unique<engine::Centered>("Center")));
    _box = _center->add_child(std::make_unique<engine::Panel>("RulesBox"));
    _box->mouse_mode = engine::MouseMode::BLOCK;
    engine::BoxStyle style;
    style.background = PAPER;
    style.set_border_width(2.0f);
    style.border_color = BORDER;
    style.corner_radius = 10.0f;
    _box->style = style;
    _box->margin_left = _box->margin_right = 26.0f;
    _box->margin_top = _box->margin_bottom = 20.0f;

    auto* col = quiet(_box->add_child(std::make_unique<engine::Column>("Rules")));
    col->separation = ENTRY_GAP;
    label(col, TITLE, TITLE_SIZE, INK);
    // The row markup takes colours as hex text, so both are converted once, outside the loops.
    const std::string ink = INK.to_hex();
    const std::string muted = MUTED.to_hex();
    for (const Section& s : SECTIONS) {
        auto* spacer = quiet(col->add_child(std::make_unique<engine::Widget>("Spacer")));
        spacer->custom_min_size = {0.0f, 6.0f};
        label(col, s.heading, HEADING_SIZE, s.color);
        for (const Line& row : s.rows) {
            // One row holds two colours: for 翻页与重画 the text is "· 翻页与重画" in INK, two spaces, then
            // the reason in MUTED.
            std::string text = "[color=" + ink + "]· " + std::string(row.item) + "[/color]  [color=" + muted +
                               "]" + std::string(row.why) + "[/color]";
            auto* rt = quiet(col->add_child(std::make_unique<engine::RichText>(std::move(text), "Row")));
            rt->font_size = ROW_SIZE;
            rt->default_color = MUTED;
            rt->autowrap = true;
            rt->line_spacing = ROW_LINE_SPACING;
            // The width gives autowrap a line length to break at; the zero height sets no minimum
            // of its own.
            rt->custom_min_size = {ROW_W, 0.0f};
        }
    }
    label(col, FOOTER, FOOTER_SIZE, MUTED);

    set_dimmer(_dim);
    set_root_element(_box);
    _dim->visible = false;
    _box->visible = false;
}

RulesPanel::~RulesPanel() = default;

void RulesPanel::on_enter() {
    Overlay::on_enter();
    fit_to_view();
}

void RulesPanel::update(double) {
    fit_to_view();
}

// Without a tree there is no viewport service to ask, so the design size stands in. Running this
// on each update lets the panel follow a view that changes size while it is open.
void RulesPanel::fit_to_view() {
    Rect view{{}, {engine::Viewport::DESIGN_WIDTH, engine::Viewport::DESIGN_HEIGHT}};
    if (tree()) view = tree()->service<engine::Viewport>().view_rect();
    _dim->set_rect(view);
    _center->set_rect(view);
}

} // namespace game
