/*
 * Lays out a title, a list and a close button once, then refills the title and the list from the
 * codex whenever refresh is called. The constructor leaves the title and list empty, so refresh
 * has to run before there is anything to read.
 */
#include "src/ui/codex_window.h"

#include "engine/ui/centered.h"
#include "engine/ui/column.h"
#include "engine/ui/label.h"
#include "engine/ui/row.h"
#include "src/game/codex.h"
#include "src/ui/codex_sample.h"
#include "src/ui/menu_button.h"

#include <cstdio>

namespace game {

CodexWindow::CodexWindow() : MenuLayer("Codex", DIM, GAP, false) {
    _title = add_label("", 25.0f, TITLE_COLOR);
    _title->h_align = engine::HAlign::CENTER;
    // The column owns the new list; _list is a plain pointer kept so that refresh can empty and
    // refill it.
    _list = column()->add_child(std::make_unique<engine::Column>("List"));
    _list->mouse_mode = engine::MouseMode::IGNORE;
    _list->separation = LIST_GAP;
    auto* holder = column()->add_child(std::make_unique<engine::Centered>("CloseHolder"));
    holder->mouse_mode = engine::MouseMode::IGNORE;
    _close = holder->add_child(std::make_unique<MenuButton>("合上图鉴（Esc / C）", 220.0f));
}

std::string CodexWindow::title_text() const {
    return _title->text;
}

// Pointers to earlier rows do not survive this call. The new thumbnails all start their loops from
// zero, so they run in step.
void CodexWindow::refresh() {
    // The old rows go at once, out of the next layout, not at the frame's end.
    while (_list->child_count() > 0)
        _list->remove_child(_list->child(_list->child_count() - 1));
    // Room for the longest result: 18 bytes of fixed UTF-8 text, two ints of at most 11 characters
    // and the terminator make 41.
    char buf[64];
    std::snprintf(buf, sizeof buf, "涌现图鉴\u3000%d / %d", Codex::count(), Codex::total());
    _title->text = buf;
    for (const Codex::Entry& e : Codex::ENTRIES) {
        const bool seen = Codex::has(e.id);
        auto* row = _list->add_child(std::make_unique<engine::Row>("Entry"));
        row->mouse_mode = engine::MouseMode::IGNORE;
        row->separation = ROW_GAP;
        engine::Label* name =
            add_label(seen ? std::string(e.name) : UNSEEN_NAME, 15.0f, seen ? NAME_SEEN : NAME_UNSEEN, row);
        // The fixed widths line the rows up as columns: 230 + 14 + 58 + 14 + 560 = 876 px with
        // both gaps.
        name->custom_min_size = {NAME_W, 0.0f};
        name->v_align = engine::Align::CENTER;
        if (seen) {
            auto* sample = row->add_child(std::make_unique<CodexSample>(std::string(e.id)));
            sample->mouse_mode = engine::MouseMode::IGNORE;
        } else {
            // An empty slot of the thumbnail's width keeps the descriptions in one column.
            auto* slot = row->add_child(std::make_unique<engine::Widget>("NoSample"));
            slot->mouse_mode = engine::MouseMode::IGNORE;
            slot->custom_min_size = {CodexSample::MIN_SIZE.x, 0.0f};
        }
        engine::Label* desc = add_label(seen ? std::string(e.desc) : std::string(Codex::hint_for(e.id)),
                                        14.0f, seen ? DESC_SEEN : DESC_UNSEEN, row);
        // Wrapping needs a width to break lines at; the zero height leaves the label free to grow
        // with its text.
        desc->custom_min_size = {DESC_W, 0.0f};
        desc->autowrap = true;
        desc->line_spacing = DESC_LINE_SPACING;
        desc->v_align = engine::Align::CENTER;
    }
}

} // namespace game
