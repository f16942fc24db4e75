/*
 * Draws a storybook page: a paper sheet with a shadow, a picture fitted into a window on it, ink
 * lines, and a caption held in a child label. set_page() loads the picture and passes it to
 * set_content(), which stores what draw() reads. One reveal value from 0 to 1 drives the fades and
 * the vertical offset. draw() and _sync_caption() use the same shift() and drop(), so the text
 * stays with the sheet.
 */
#include "src/visual/storybook_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/resource/resources.h"
#include "engine/ui/label.h"

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

float smoothstep(float a, float b, float x) {
    // Needs a below b: equal edges would divide by zero.
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

Color faded(Color c, float a) {
    c.a *= a;
    return c;
}

Rect moved(const Rect& r, Vec2 by) {
    return {r.position + by, r.size};
}

} // namespace

// Keeps the picture's proportions, centred on dst; modes other than cover fit it wholly inside. A
// 200x100 picture in a 100x100 window becomes 200x100 under cover, 50 px over on both sides, and
// 100x50 otherwise.
StorybookPanel::Fit StorybookPanel::fit_rect(Vec2 src, const Rect& dst, std::string_view mode) {
    // Negated so that NaN is rejected along with zero and negative sizes.
    if (!(src.x > 0.0f) || !(src.y > 0.0f)) return {dst, Rect{}};
    const float a = src.x / src.y;
    const float b = dst.size.y > 0.0f ? dst.size.x / dst.size.y : a;
    Vec2 size;
    if (mode == "cover")
        size = a > b ? Vec2{dst.size.y * a, dst.size.y} : Vec2{dst.size.x, dst.size.x / a};
    else
        size = a > b ? Vec2{dst.size.x, dst.size.x / a} : Vec2{dst.size.y * a, dst.size.y};
    return {Rect{dst.center() - size * 0.5f, size}, Rect{{}, src}};
}

Rect StorybookPanel::shown_source(Vec2 pic, const Rect& crop) {
    const Rect whole{{}, pic};
    if (!crop.has_area()) return whole;
    const Rect cut = crop.intersection(whole);
    // A crop wholly outside the picture falls back to the whole picture instead of showing
    // nothing.
    return cut.has_area() ? cut : whole;
}

StorybookPanel::StorybookPanel() : engine::Drawable("StorybookPanel") {}

StorybookPanel::~StorybookPanel() = default;

void StorybookPanel::on_enter() {
    _make_caption();
    _sync_caption();
}

void StorybookPanel::_make_caption() {
    if (_caption.get()) return;
    auto label = std::make_unique<engine::Label>(_caption_text, "Caption");
    label->font_size = CAPTION_SIZE;
    label->color = INK;
    label->outline_size = CAPTION_OUTLINE;
    label->outline_color = PAPER.with_alpha(CAPTION_OUTLINE_ALPHA);
    label->h_align = engine::HAlign::CENTER;
    label->v_align = engine::Align::CENTER;
    label->autowrap = true;
    label->mouse_mode = engine::MouseMode::IGNORE;
    label->custom_min_size = CAPTION.size;
    _caption = add_child(std::move(label));
}

engine::Label* StorybookPanel::caption() const {
    return _caption.get();
}

void StorybookPanel::set_content(std::shared_ptr<engine::Texture> tex, const Rect& crop, const std::string& caption,
                                 std::string_view fit) {
    // A texture without area counts as no picture, which keeps zero sizes out of the fitting.
    _tex = (tex && tex->width() > 0 && tex->height() > 0) ? std::move(tex) : nullptr;
    _crop = crop;
    _caption_text = caption;
    _fit = std::string(fit);
    if (engine::Label* l = _caption.get()) l->text = _caption_text;
    _sync_caption();
}

void StorybookPanel::set_page(const StoryPage& page, std::string_view default_fit) {
    std::shared_ptr<engine::Texture> tex;
    if (!page.art.empty()) tex = engine::Resources::global().load_texture(page.art);
    set_content(std::move(tex), page.crop, page.text, page.fit_or(default_fit));
}

void StorybookPanel::set_reveal(float r) {
    // clamp would pass NaN through, so non-finite values are turned into 0, a hidden panel.
    _reveal = std::isfinite(r) ? std::clamp(r, 0.0f, 1.0f) : 0.0f;
    _sync_caption();
}

Rect StorybookPanel::source() const {
    if (!_tex) return {};
    return shown_source({static_cast<float>(_tex->width()), static_cast<float>(_tex->height())}, _crop);
}

float StorybookPanel::caption_alpha() const {
    // Stays at 0 up to a reveal of 0.35 and is full from 0.85; at 0.6 it is 0.5.
    return std::clamp((_reveal - 0.35f) * 2.0f, 0.0f, 1.0f);
}

float StorybookPanel::shift() const {
    if (!tree()) return 0.0f;
    const float w = tree()->service<engine::Viewport>().view_rect().size.x;
    // Half the width beyond DESIGN_W: 200 px extra gives 100. A narrower view gives 0, not a shift
    // to the left.
    return std::max(0.0f, (w - DESIGN_W) * 0.5f);
}

float StorybookPanel::drop() const {
    // The offset shrinks from DROP to 0 at a reveal of about 0.45, the point where the sheet's
    // fade in draw() ends too.
    return DROP * (1.0f - std::clamp(2.2f * _reveal, 0.0f, 1.0f));
}

void StorybookPanel::_sync_caption() {
    engine::Label* l = _caption.get();
    if (!l) return;
    l->visible = _reveal > 0.01f && !_caption_text.empty();
    l->modulate.a = caption_alpha();
    l->position = CAPTION.position + Vec2{shift(), drop()};
    l->size = CAPTION.size;
}

void StorybookPanel::update(double) {
    _sync_caption(); // follows a view that changes width
}

void StorybookPanel::draw(engine::Canvas& canvas) {
    const float r = _reveal;
    if (r <= 0.0f) return;
    // Three overlapping ramps: a for the sheet ends near 0.45, c for the ink runs from 0.15 to
    // 0.775, and b for the picture from 0.22 to 0.92. At r = 0.5, a is 1, c is 0.56 and b is about
    // 0.35.
    const float a = std::clamp(2.2f * r, 0.0f, 1.0f);
    const float b = smoothstep(0.22f, 0.92f, r);
    const float c = std::clamp((r - 0.15f) * 1.6f, 0.0f, 1.0f);
    const Vec2 by{shift(), drop()};
    const Rect sheet = moved(SHEET, by);
    const Rect art = moved(ART, by);

    canvas.rect(moved(sheet, {6.0f, 8.0f}), faded(SHADOW, 0.16f * a));
    canvas.rect(moved(sheet, {11.0f, 14.0f}), faded(SHADOW, 0.16f * 0.55f * a));
    canvas.rect(sheet, faded(PAPER, a));
    canvas.rect(Rect::from_xywh(sheet.position.x, sheet.end().y - 6.0f, sheet.size.x, 6.0f),
                faded(DEEP_PAPER, 0.7f * a));
    canvas.rect(art, faded(DEEP_PAPER, 0.55f * a));

    if (_tex && b > 0.0f) {
        const Rect src = source();
        const Fit fit = fit_rect(src.size, art, _fit);
        // Only the part inside the window is drawn, from the matching part of the source, so a
        // cover's overflow is cut off evenly.
        const Rect shown = fit.placed.intersection(art);
        if (shown.has_area() && fit.placed.has_area()) {
            // Source pixels per drawn pixel. For a 200x100 picture covering a 100x100 window k is
            // 1, so the part begins 50 into the source and is 100 wide. The area test above guards
            // this division.
            const Vec2 k = src.size / fit.placed.size;
            const Rect part{src.position + (shown.position - fit.placed.position) * k, shown.size * k};
            canvas.image_rect(_tex, shown, part, Color{1.0f, 1.0f, 1.0f, b});
        }
        canvas.rect(art, faded(PAPER, 0.1f * b));
    }

    if (c > 0.0f) {
        canvas.rect(art, faded(INK, 0.55f * c), false, 1.5f);
        const Color corner = faded(INK, 0.85f * c);
        const Vec2 lo = art.position;
        const Vec2 hi = art.end();
        const float s = 16.0f;
        canvas.line(lo, lo - Vec2{s, 0.0f}, corner, 3.0f);
        canvas.line(lo, lo - Vec2{0.0f, s}, corner, 3.0f);
        canvas.line({hi.x, lo.y}, {hi.x + s, lo.y}, corner, 3.0f);
        canvas.line({hi.x, lo.y}, {hi.x, lo.y - s}, corner, 3.0f);
        canvas.line({lo.x, hi.y}, {lo.x - s, hi.y}, corner, 3.0f);
        canvas.line({lo.x, hi.y}, {lo.x, hi.y + s}, corner, 3.0f);
        canvas.line(hi, hi + Vec2{s, 0.0f}, corner, 3.0f);
        canvas.line(hi, hi + Vec2{0.0f, s}, corner, 3.0f);

        canvas.rect(sheet, faded(INK, 0.72f * c), false, 2.5f);
        canvas.rect(sheet.grow(-7.0f), faded(INK, 0.3f * c), false, 1.0f);
        const float y = SEPARATOR_Y + by.y;
        // The x values already include the shift through sheet; only y needs the offset added.
        canvas.line({sheet.position.x + 60.0f, y}, {sheet.end().x - 60.0f, y}, faded(INK, 0.22f * c), 1.0f);
    }
}

} // namespace game
