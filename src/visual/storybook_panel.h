#pragma once
// A full-screen storybook page: a paper sheet with an art window and a caption line, whose whole
// look is a function of one number, its reveal, so its owner only animates that number. It also
// defines the page record the cutscene tables and the ending are written in. Drawn in screen
// space, on its owner's layer.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/render/drawable.h"

namespace engine {
class Canvas;
class Label;
class Texture;
} // namespace engine

namespace game {

/// One storybook page.
struct StoryPage {
    std::string art;                ///< picture path (e.g. under "assets/story/"); empty: no picture
    engine::Rect crop;              ///< source rectangle in picture px; zero or negative size: the whole picture
    std::optional<std::string> fit; ///< "cover" or "contain"; absent: the reader's own default
    std::string text;               ///< caption; may be empty

    /// The fit to show the page with: its own, else `fallback` (the player reads "contain", the
    /// ending "cover").
    std::string_view fit_or(std::string_view fallback) const { return fit ? std::string_view(*fit) : fallback; }
};

class StorybookPanel : public engine::Drawable {
public:
    static constexpr engine::Color PAPER{0.93f, 0.91f, 0.87f, 1.0f};
    static constexpr engine::Color DEEP_PAPER{0.86f, 0.83f, 0.78f, 1.0f};
    static constexpr engine::Color INK{0.16f, 0.14f, 0.16f, 1.0f};
    static constexpr engine::Color SHADOW{0.06f, 0.05f, 0.08f, 1.0f};
    /// Geometry in the 1280 × 720 design frame.
    static constexpr float DESIGN_W = 1280.0f;
    static constexpr engine::Rect SHEET = engine::Rect::from_xywh(206.0f, 44.0f, 868.0f, 632.0f);
    static constexpr engine::Rect ART = engine::Rect::from_xywh(240.0f, 78.0f, 800.0f, 500.0f);
    static constexpr engine::Rect CAPTION = engine::Rect::from_xywh(240.0f, 592.0f, 800.0f, 74.0f);
    static constexpr float SEPARATOR_Y = 580.0f;
    static constexpr float DROP = 14.0f;
    static constexpr float CAPTION_SIZE = 21.0f;
    static constexpr float CAPTION_OUTLINE = 4.0f;
    static constexpr float CAPTION_OUTLINE_ALPHA = 0.85f;

    /// Where a source of size `src` lands in `dst`, and the source rectangle (0, 0, src).
    struct Fit {
        engine::Rect placed;
        engine::Rect source;
    };
    /// "cover" fills `dst` (overflow centred), any other mode fits inside it, centred. A source
    /// without area gives `dst` and an empty source.
    static Fit fit_rect(engine::Vec2 src, const engine::Rect& dst, std::string_view mode);
    /// The part of a picture of size `pic` that `crop` shows: cut to the picture; the whole picture
    /// when the crop has no area or lies wholly outside.
    static engine::Rect shown_source(engine::Vec2 pic, const engine::Rect& crop);

    StorybookPanel();
    ~StorybookPanel() override;

    /// Sets the picture (may be none), crop, caption and fit, and redraws. Add the panel to its
    /// layer first: the caption line exists from then on.
    void set_content(std::shared_ptr<engine::Texture> tex, const engine::Rect& crop, const std::string& caption,
                     std::string_view fit = "contain");
    /// Loads the page's picture (none for an empty or missing path) and shows it with the page's fit,
    /// else `default_fit`.
    void set_page(const StoryPage& page, std::string_view default_fit = "contain");

    /// 0..1; clamped, a non-finite value reads 0. 0 draws nothing.
    void set_reveal(float r);
    float reveal() const { return _reveal; }

    const std::shared_ptr<engine::Texture>& texture() const { return _tex; }
    /// The source part shown (already cut to the picture); empty without a picture.
    engine::Rect source() const;
    const std::string& fit() const { return _fit; }
    const std::string& caption_text() const { return _caption_text; }
    /// The caption line (nullptr before the panel entered the scene).
    engine::Label* caption() const;
    /// The caption's opacity for the current reveal.
    float caption_alpha() const;
    /// How far everything is moved right in a view wider than the design: (view w - 1280) / 2.
    float shift() const;
    /// The sheet's drop for the current reveal, px.
    float drop() const;

    void on_enter() override;
    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    void _make_caption();
    void _sync_caption();

    std::shared_ptr<engine::Texture> _tex;
    engine::Rect _crop;
    std::string _fit = "contain";
    std::string _caption_text;
    float _reveal = 0.0f;
    engine::Handle<engine::Label> _caption;
};

} // namespace game
