#pragma once
// The title screen's chapter select: a parchment page headed "绘本目录" with the five chapters
// and the escape corridor as six round regions along a dotted path. The pointer is hidden and
// replaced by the heroine on a rod (PuppetCursor) whose feet follow it; the region under her
// feet is hovered, a left press (or accept, A, Start) sends her hopping there and, 0.55 s later,
// reports the choice. Arrows, d-pad and stick step her through the regions. Every region can be
// chosen at any time; the save only marks the regions reached. A screen-space layer at 30,
// built once hidden by the title and opened on demand; it pauses nothing.
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/screen_layer.h"

#include <array>
#include <string>

namespace engine {
class FillRect;
class Label;
} // namespace engine

namespace game {

class MapBoard;
class PuppetCursor;

class ChapterMap : public engine::ScreenLayer {
public:
    struct Region {
        engine::Vec2 pos; ///< centre in map pixels
        const char* icon;
        bool escape;
    };
    static constexpr float PAD = 45.0f;
    static constexpr float HALF_TEXT = 130.0f;
    static constexpr float STEP_X = 186.0f;
    static constexpr int REGION_COUNT = 6;
    static constexpr std::array<Region, REGION_COUNT> REGIONS = {{
        {{175.0f, 420.0f}, "assets/environment/teacup.png", false},
        {{361.0f, 320.0f}, "assets/environment/white_rose.png", false},
        {{547.0f, 410.0f}, "assets/environment/chapter_map_kitchen.png", false},
        {{733.0f, 320.0f}, "assets/environment/chapter_map_tear.png", false},
        {{919.0f, 420.0f}, "assets/environment/silver_mirror.png", false},
        {{1105.0f, 310.0f}, "assets/environment/chapter_map_rabbit.png", true},
    }};
    static constexpr float REGION_R = 96.0f;
    static constexpr float ICON_H = 96.0f;
    static constexpr float ICON_RISE = 10.0f;
    static constexpr float DOT_GAP = 15.0f;
    static constexpr float ANT_IDLE = 7.0f;
    static constexpr float ANT_HOVER = 42.0f;
    static constexpr double CONFIRM_TIME = 0.55;
    static constexpr int LAYER = 30;
    static constexpr float PAGE_W = 1280.0f;
    static constexpr float PAGE_H = 720.0f;
    static constexpr float STICK_PUSH = 0.5f;

    static constexpr const char* ESCAPE_LABEL = "终章 · 逃出绘本";
    static constexpr const char* HEADING = "绘本目录";
    static constexpr const char* SUBTITLE = " Roduv 站在杆头——送她去想去的那一章（终章走廊可直接预览） ";
    static constexpr const char* FOOTER = "左键出发 · 右键 / Esc 返回";
    static constexpr const char* TOUCH_FOOTER = "轻点出发 · 点此返回";
    static constexpr const char* CHAPTER_LABEL = "%s（第 %d 页起）%s";
    static constexpr const char* ESCAPE_REGION_LABEL = "%s · 走廊追逐%s";
    static constexpr const char* REACHED = " · 已到达";

    static constexpr engine::Color PARCHMENT{0.87f, 0.81f, 0.68f, 1.0f};
    static constexpr engine::Color INK{0.24f, 0.19f, 0.15f, 1.0f};
    static constexpr engine::Color MUTED{0.42f, 0.36f, 0.28f, 1.0f};
    static constexpr engine::Color BANNER_OUTLINE{0.95f, 0.9f, 0.78f, 0.9f};

    /// What the board draws from.
    struct DrawState {
        int hover = -1;
        float ant = 0.0f;
        bool confirming = false;
    };

    /// `touch`: the footer reads the touch text.
    explicit ChapterMap(bool touch = false);
    ~ChapterMap() override;

    engine::Signal<int> picked; ///< a chapter region: its first page
    engine::Signal<> picked_escape;
    engine::Signal<> closed;

    void open();
    void close();
    bool is_open() const { return _open; }
    DrawState draw_state() const { return {_hover, _ant, _confirming}; }
    static bool is_escape(int i);
    static std::string region_name(int i);
    /// The label text of region `i` for a save whose farthest chapter is `reached` (0: none).
    static std::string region_label(int i, int reached);
    /// The farthest chapter the save on disk reached (0 for no save).
    static int reached_from_save();

    /// The top-left corner of the 1280 × 720 page in layer pixels (centred in the view).
    engine::Vec2 origin() const { return _origin; }
    /// A region's centre on screen.
    engine::Vec2 region_center(int i) const;
    /// The region whose centre lies within REGION_R of `p` (on screen), the last in table order; -1 for none.
    int region_at(engine::Vec2 p) const;
    int hovered() const { return _hover; }
    bool confirming() const { return _confirming; }
    PuppetCursor* cursor() const { return _cursor; }
    MapBoard* board() const { return _board; }
    const engine::Label* banner() const { return _banner; }
    const engine::Label* label(int i) const { return _labels[static_cast<std::size_t>(i)]; }
    const engine::Label* footer() const { return _footer; }
    /// The footer row on screen (a click or tap there closes the map).
    engine::Rect footer_rect() const;

    void on_enter() override;
    void on_exit() override;
    void update(double dt) override;
    void on_input(const engine::InputEvent& event) override;

private:
    void build();
    void place();
    void refresh_labels();
    void set_hover(int h);
    void confirm();
    void step_region(int step);
    void set_pointer_visible(bool on);

    bool _touch;
    bool _open = false;
    bool _confirming = false;
    double _confirm_left = 0.0;
    int _confirmed = -1;
    int _hover = -1;
    int _stepped = -1;
    bool _steering = false; // keys or pad lead her feet until the pointer moves
    float _ant = 0.0f;
    float _stick = 0.0f;
    engine::Vec2 _pointer; // the last place the mouse or a finger pointed at
    engine::Vec2 _origin;
    engine::FillRect* _parchment = nullptr;
    MapBoard* _board = nullptr;
    engine::Label* _banner = nullptr;
    engine::Label* _heading = nullptr;
    engine::Label* _subtitle = nullptr;
    std::array<engine::Label*, REGION_COUNT> _labels{};
    engine::Label* _footer = nullptr;
    PuppetCursor* _cursor = nullptr;
};

} // namespace game
