#include "src/environment/rabbit_foreshadow.h"

namespace game {

bool RabbitForeshadow::should_run(int chapter) {
    return chapter >= FIRST_CHAPTER && chapter <= LAST_CHAPTER && !was_shown(chapter);
}

void RabbitForeshadow::mark_shown(int chapter) { _shown.insert(chapter); }

} // namespace game
