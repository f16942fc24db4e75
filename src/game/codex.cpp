/*
 * Keeps the record of discoveries by checking each id against the fixed entry table before storing
 * it. Marking feeds both the lasting list and a queue that is emptied when taken, while restoring
 * rebuilds only the lasting list.
 */
#include "src/game/codex.h"

#include <algorithm>
#include <utility>

namespace game {

const Codex::Entry* Codex::find(std::string_view id) {
    for (const Entry& entry : ENTRIES)
        if (entry.id == id) return &entry;
    return nullptr;
}

bool Codex::has(std::string_view id) {
    return std::find(_seen.begin(), _seen.end(), id) != _seen.end();
}

// The test is against the seen list, so an id stays refused even after take_fresh has emptied the
// queue.
bool Codex::mark(std::string_view id) {
    if (id.empty() || !find(id) || has(id)) return false;
    _seen.emplace_back(id);
    _fresh.emplace_back(id);
    return true;
}

std::string_view Codex::name_of(std::string_view id) {
    const Entry* entry = find(id);
    return entry ? entry->name : std::string_view{};
}

std::string_view Codex::desc_of(std::string_view id) {
    const Entry* entry = find(id);
    return entry ? entry->desc : std::string_view{};
}

// An unknown id falls through to the reaction hint.
std::string_view Codex::hint_for(std::string_view id) {
    const Entry* entry = find(id);
    if (entry && entry->kind == Kind::MUTATION) return MUTATION_HINT;
    if (entry && !entry->hint.empty()) return entry->hint;
    return REACTION_HINT;
}

bool Codex::mark_facet() {
    if (_facet_seen) return false;
    _facet_seen = true;
    _facet_pending = true;
    return true;
}

bool Codex::take_facet_pending() {
    return std::exchange(_facet_pending, false);
}

std::vector<std::string> Codex::take_fresh() {
    return std::exchange(_fresh, {});
}

void Codex::restore(const std::vector<std::string>& ids, bool facet) {
    // A hand-edited or damaged save must not grow the record past the twelve entries.
    _seen.clear();
    // Checking against the list being rebuilt drops repeats: "tea", "tea", "vine" becomes "tea",
    // "vine".
    for (const std::string& id : ids)
        if (find(id) && !has(id)) _seen.push_back(id);
    _facet_seen = facet;
}

// Since _facet_seen survives, mark_facet keeps returning false in the new record once it has
// succeeded.
void Codex::reset() {
    _seen.clear();
    _fresh.clear();
    _facet_pending = false;
}

} // namespace game
