#pragma once
// The title screen, root of "scenes/title" and the only place a run begins: the title picture,
// a column of buttons (continue when a save exists, new game, chapter choice, quit), three
// blooming ink rings, and the chapter map it owns. Each way of starting sets the run-wide state
// (run position, relics, camera effects, codex, cutscene seen-list, the rabbit's record, the
// save file) in a fixed order, then switches to the game scene. Keys, mouse, pad and touch all
// work: arrows, d-pad and stick move the focus, Enter, A or Start press it, a tap is a press;
// a pad never quits the title.
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/ui/widget.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Texture;
} // namespace engine

namespace game {

class ChapterMap;
class InkBloom;

class Title : public engine::Widget {
public:
    static constexpr engine::Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};
    static constexpr engine::Color INK{0.16f, 0.14f, 0.16f, 1.0f};
    static constexpr engine::Color DEEP_INK{0.09f, 0.08f, 0.09f, 1.0f};
    static constexpr engine::Color LIGHT_PAPER{0.97f, 0.96f, 0.93f, 1.0f};
    static constexpr engine::Color PAPER_TEXT{0.96f, 0.95f, 0.92f, 1.0f};
    static constexpr engine::Color RED{0.9f, 0.16f, 0.2f, 1.0f};
    static constexpr engine::Color BLUE{0.15f, 0.45f, 0.95f, 1.0f};
    static constexpr engine::Color YELLOW{0.95f, 0.78f, 0.1f, 1.0f};

    static constexpr float COLUMN_LEFT = 430.0f;
    static constexpr float COLUMN_RIGHT = 730.0f;
    static constexpr float COLUMN_TOP = 400.0f;
    static constexpr float COLUMN_BOTTOM = 700.0f;
    static constexpr float BUTTON_GAP = 12.0f;
    static constexpr float PRIMARY_H = 62.0f;
    static constexpr float PLAIN_H = 54.0f;
    static constexpr float BUTTON_FONT = 24.0f;
    static constexpr float BUTTON_RADIUS = 6.0f;
    static constexpr float BUTTON_BORDER = 1.5f;
    static constexpr engine::Vec2 RING_CENTERS[3] = {{180.0f, 120.0f}, {520.0f, 130.0f}, {350.0f, 200.0f}};
    static constexpr double MAP_BUILD_DELAY = 0.35;
    static constexpr float PRESS_DB = -6.0f;
    static constexpr float STICK_PUSH = 0.5f; ///< how far the stick leans to move the focus (and back under to move again)
    static constexpr float EDGE_FADE = 90.0f; ///< px over which the picture's edges fade into the paper

    static constexpr const char* BACKGROUND = "assets/title/bg_menu.jpg";
    static constexpr const char* MAIN_SCENE = "scenes/main";
    static constexpr const char* CONTINUE_TEXT = "继续 · 第 %d/%d 页";
    static constexpr const char* NEW_GAME_TEXT = "开始游戏（回车）";
    static constexpr const char* CHAPTERS_TEXT = "选择章节";
    static constexpr const char* QUIT_TEXT = "退出 · 按 Esc";

    /// How a run was started, for the trace and tests.
    enum class Way { NONE, NEW_GAME, CHAPTER, ESCAPE, CONTINUE };

    Title();
    ~Title() override;

    // The three run starts, as static steps on the run-wide state (no scene change).
    /// A new run of `pages` pages from `start_page`: relics, run position, camera effects, codex,
    /// seen-list and save are cleared; the prologue plays when starting at page 1 and the save on
    /// disk did not list "intro" (which, when listed, stays seen).
    static void start_new_run(int pages, int start_page);
    /// The escape start: as a new run, plus the rabbit's record cleared, escape flag on, last
    /// chapter and page; the save is not read.
    static void start_escape_run();
    /// Continue: loads the save into the run state and starts its page's chapter; when the save
    /// has gone, clears it and starts a new run from page 1 instead (false then).
    static bool resume_run();
    /// Whether the run-wide state counts as being in touch mode (mobile system, --touch, --mobile).
    static bool touch_mode();
    /// Tests: forces touch mode on or off; nullopt goes back to the system and the command line.
    static void set_touch_for_test(std::optional<bool> on);

    /// Called in place of switching to the game scene (tests); empty: the tree switches scenes.
    std::function<void(const std::string&)> switch_to;

    /// The shown buttons, top to bottom.
    std::vector<engine::Button*> buttons() const;
    /// The button shown first (continue with a save, else new game).
    engine::Button* first_button() const;
    /// The chapter map once built, else nullptr.
    ChapterMap* chapter_map() const { return _map; }
    InkBloom* ink_rings() const { return _rings; }
    /// True once a run start has begun: the title takes no more input.
    bool started() const { return _way != Way::NONE; }
    Way way() const { return _way; }
    /// The top-left corner of the 1280 × 720 frame the title lays out in (centred in the view).
    engine::Vec2 frame_origin() const { return _origin; }

    /// Builds the chapter map if it is not built yet (hidden).
    void ensure_chapter_map();
    /// Opens the chapter map (building it first when needed).
    void open_chapter_select();

    void on_enter() override;
    void on_ready() override;
    void update(double dt) override;
    void on_input(const engine::InputEvent& event) override;
    void on_unhandled_input(const engine::InputEvent& event) override;
    void draw(engine::Canvas& canvas) override;

private:
    void configure_touch();
    void build_buttons();
    void place();
    void style_button(engine::Button& b, bool primary);
    void press_accept();
    void step_focus(bool down);
    void quit();
    void begin(Way way);
    void on_new_game();
    void on_continue();
    void on_chapter(int start_page);
    void on_escape();
    void on_chapter_closed();
    void go();

    engine::Button* _continue = nullptr;
    engine::Button* _new_game = nullptr;
    engine::Button* _chapters = nullptr;
    engine::Button* _quit = nullptr;
    InkBloom* _rings = nullptr;
    ChapterMap* _map = nullptr;
    std::shared_ptr<engine::Texture> _background;
    engine::Vec2 _origin;
    Way _way = Way::NONE;
    float _stick_y = 0.0f;
    bool _built = false;
};

} // namespace game
