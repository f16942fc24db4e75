#pragma once
// What the on-screen controls call on the heroine. Each operation says whether the body answers
// it (an empty result or false means "not answered"), so a stand-in body, or one that lacks an
// operation, leaves the controls a reason to log instead of a crash.
#include <optional>

namespace game {

class TouchOperable {
public:
    virtual ~TouchOperable() = default;
    /// The selected colour index.
    virtual std::optional<int> touch_color_index() const { return std::nullopt; }
    /// Whether colour `i` (0..2) is unlocked.
    virtual std::optional<bool> touch_color_unlocked(int i) const {
        (void)i;
        return std::nullopt;
    }
    /// How many weapons she owns.
    virtual std::optional<int> touch_weapon_count() const { return std::nullopt; }
    /// Selects colour `i`; false when the body has no such operation.
    virtual bool touch_choose_color(int i) {
        (void)i;
        return false;
    }
    /// Changes to the next weapon; false when the body has no such operation.
    virtual bool touch_cycle_weapon() { return false; }
};

} // namespace game
