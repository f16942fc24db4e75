#pragma once
// The narration lines of the storybook pages, shown as a banner when a chapter begins (the
// enter line of its first page) and when it is won (the clear line of its boss page).
// Static only; lines are looked up by page number, wrapping every fifteen pages.
#include <string_view>

namespace game {

class PageStory {
public:
    PageStory() = delete;

    /// The enter line of page p: a "第…页：" heading and a sentence or two about the page.
    static std::string_view enter(int p);
    /// The clear line of page p, without a heading.
    static std::string_view clear(int p);
};

} // namespace game
