/*
 * Builds the title and one button per TEXTS entry, storing each pointer under its Item value, so
 * TEXTS must keep the order of that enum.
 */
#include "src/ui/pause_menu.h"

#include "engine/ui/column.h"
#include "engine/ui/label.h"
#include "src/ui/menu_button.h"

namespace game {

PauseMenu::PauseMenu() : MenuLayer("PauseMenu", DIM, GAP, true) {
    engine::Label* title = add_label("暂停", TITLE_SIZE, TITLE_COLOR);
    title->h_align = engine::HAlign::CENTER;
    for (int i = 0; i < ITEM_COUNT; ++i)
        _buttons[static_cast<size_t>(i)] =
            column()->add_child(std::make_unique<MenuButton>(TEXTS[static_cast<size_t>(i)]));
}

} // namespace game
