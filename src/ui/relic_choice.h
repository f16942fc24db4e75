#pragma once
// The relic card choice: after a cleared room, up to three relic cards over a dimmed screen;
// the player picks one by its number key, a click or tap, or the gamepad (d-pad or stick to
// move a highlight, A to take it), and the overlay reports the kind. It pauses the game
// itself while open and keeps running while paused. A screen-space layer at 30.
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/render/screen_layer.h"
#include "engine/ui/button.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Column;
class FillRect;
class Centered;
class Label;
class Rng;
class Row;
class Texture;
} // namespace engine

namespace game {

/// One relic card: a paper button with the kind's icon, name and effect text and its number.
/// Its border takes the colour of the kind's track; the gamepad highlight shows the hover look.
class RelicCard : public engine::Button {
public:
    static constexpr float RADIUS = 14.0f;
    static constexpr float BORDER = 2.0f;
    static constexpr float BORDER_HOT = 3.0f;
    static constexpr float BORDER_ALPHA = 0.72f;
    static constexpr float BG_INSET = 3.0f;
    static constexpr float INSET = 18.0f;
    static constexpr float INSET_BOTTOM = 16.0f;
    static constexpr float GAP = 8.0f;
    static constexpr float NAME_SIZE = 22.0f;
    static constexpr float DESC_SIZE = 15.0f;
    static constexpr float DESC_MIN_W = 256.0f;
    static constexpr float NUMBER_SIZE = 17.0f;
    static constexpr engine::Vec2 NUMBER_AT{14.0f, 10.0f};
    static constexpr engine::Color PAPER{0.945f, 0.93f, 0.905f, 1.0f};
    static constexpr engine::Color PAPER_HOVER{0.988f, 0.975f, 0.952f, 1.0f};
    static constexpr engine::Color PAPER_PRESSED{0.898f, 0.884f, 0.862f, 1.0f};
    static constexpr engine::Color INK{0.26f, 0.22f, 0.3f, 1.0f};
    static constexpr engine::Color GREY{0.42f, 0.39f, 0.4f, 1.0f};
    static constexpr engine::Color NO_TRACK{0.5f, 0.47f, 0.45f, 1.0f};

    /// A card for `kind`, numbered `number` (1..3), on `background` (nullptr: plain paper) with
    /// `icon` (nullptr: the track's placeholder glyph).
    RelicCard(std::string kind, int number, std::shared_ptr<engine::Texture> background,
              std::shared_ptr<engine::Texture> icon);

    const std::string& kind() const { return _kind; }
    /// The gamepad highlight: drawn as if hovered.
    bool highlighted = false;
    /// The look drawn now: HOVER while hovered or highlighted.
    engine::ButtonState look() const;
    /// The texts the card shows: its number, display name and effect text.
    std::string number_text() const;
    std::string name_text() const;
    std::string desc_text() const;
    /// Whether the card shows the card picture and the kind's icon (else paper and the track's glyph).
    bool has_background() const { return _has_background; }
    bool has_icon() const { return _has_icon; }
    /// The border colour of a kind's track (grey for a kind without one).
    static engine::Color track_color(std::string_view kind);

    engine::Vec2 content_min_size() const override;
    void draw(engine::Canvas& canvas) override;

protected:
    void arrange() override;

private:
    std::string _kind;
    bool _has_background;
    bool _has_icon;
    engine::Widget* _background = nullptr;
    engine::Widget* _content = nullptr;
    engine::Label* _number = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _desc = nullptr;
};

class RelicChoice : public engine::ScreenLayer {
public:
    static constexpr int LAYER = 30;
    static constexpr int MAX_OFFER = 3;
    static constexpr float CARD_W = 300.0f;
    static constexpr float CARD_H = 322.0f;
    static constexpr float CARD_GAP = 26.0f;
    static constexpr float ICON_SLOT = 120.0f;
    static constexpr float COLUMN_GAP = 18.0f;
    static constexpr float TITLE_SIZE = 24.0f;
    static constexpr engine::Color DIM{0.07f, 0.05f, 0.1f, 0.86f};
    static constexpr engine::Color TITLE_COLOR{0.95f, 0.9f, 0.78f, 1.0f};
    static constexpr const char* CARD_BG = "assets/ui/card_bg.png";
    static constexpr const char* ICON_DIR = "assets/ui/card_icons/";
    /// How far the left stick must lean to move the highlight (and come back under to move again).
    static constexpr float STICK_PUSH = 0.5f;

    RelicChoice();
    ~RelicChoice() override;

    /// Emitted with the picked kind, after the overlay has closed and unpaused the game.
    engine::Signal<std::string> picked;

    /// The generator the offer is drawn with (nullptr: the run state's own).
    engine::Rng* rng = nullptr;

    /// Draws up to three kinds at max_tier (TIER_MAX when 0 or less), shows them and pauses the
    /// game; true. Already open: true, nothing changes. Nothing to offer: false, nothing changes.
    bool open(int max_tier);
    bool is_open() const { return _open; }
    /// Takes card `index` (0-based): closes, unpauses, then emits picked. Ignored when closed or
    /// when no card has that index.
    void choose(int index);

    /// The offered kinds in card order (empty when never opened).
    const std::vector<std::string>& offered() const { return _offered; }
    /// The requested tier of the last open.
    int requested_tier() const { return _tier; }
    /// The title line of the open overlay.
    std::string title_text() const;
    /// Where the dim lies: the whole visible area, whatever its aspect.
    engine::Rect dim_rect() const;
    /// The card widget of offered card `index`, or nullptr.
    RelicCard* card(int index) const;
    /// The card the gamepad highlight is on, -1 when none shows.
    int highlight() const { return _highlight; }

    void on_enter() override;
    void update(double dt) override;
    void on_input(const engine::InputEvent& event) override;

private:
    void build();
    void build_cards();
    void set_shown(bool shown);
    void fit_to_view();
    void move_highlight(int step);
    void swallow(const engine::InputEvent* event);
    std::shared_ptr<engine::Texture> icon_of(const std::string& kind);
    std::shared_ptr<engine::Texture> background();

    bool _open = false;
    int _tier = 0;
    int _highlight = -1;
    float _stick_x = 0.0f;
    std::vector<std::string> _offered;
    std::vector<RelicCard*> _cards;
    engine::FillRect* _dim = nullptr;
    engine::Centered* _center = nullptr;
    engine::Column* _column = nullptr;
    engine::Label* _title = nullptr;
    engine::Row* _row = nullptr;
    // Looked up once for the overlay's life: a missing picture is not asked for again.
    std::map<std::string, std::shared_ptr<engine::Texture>> _icons;
    bool _background_looked_up = false;
    std::shared_ptr<engine::Texture> _background;
};

} // namespace game
