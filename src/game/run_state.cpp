/*
 * Looks relics up by scanning the catalogue, keeps the owned list and deals card offers from what
 * is not yet owned. Additions to the list go through grant, which restore_owned also uses, so it
 * holds catalogue kinds without duplicates. A draw reads that list but does not change it: a dealt
 * card becomes owned once it is granted.
 */
#include "src/game/run_state.h"

#include "engine/core/rng.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace game {

// The pointer refers to the static catalogue, so it stays valid for the whole process.
const RunState::Relic* RunState::find(std::string_view kind) {
    for (const Relic& relic : CATALOGUE)
        if (relic.kind == kind) return &relic;
    return nullptr;
}

bool RunState::is_page_power(std::string_view id) {
    return std::any_of(PAGE_POWERS.begin(), PAGE_POWERS.end(),
                       [id](const PagePower& power) { return power.id == id; });
}

std::string_view RunState::track_of(std::string_view kind) {
    const Relic* relic = find(kind);
    return relic ? relic->track : std::string_view{};
}

int RunState::tier_of(std::string_view kind) {
    const Relic* relic = find(kind);
    return relic ? relic->tier : 0;
}

std::string_view RunState::name_of(std::string_view id) {
    if (const Relic* relic = find(id)) return relic->name;
    for (const PagePower& power : PAGE_POWERS)
        if (power.id == id) return power.name;
    return {};
}

std::string_view RunState::desc_of(std::string_view kind) {
    const Relic* relic = find(kind);
    return relic ? relic->desc : std::string_view{};
}

std::string_view RunState::tier_name(int tier) {
    // The check keeps the array index in bounds and also turns away tier 0, whose slot is a
    // placeholder.
    if (tier < TIER_BASIC || tier > TIER_MAX) return {};
    return TIER_NAMES[static_cast<std::size_t>(tier)];
}

int RunState::max_tier_for_chapter(int chapter) {
    return std::clamp(chapter, TIER_BASIC, TIER_MAX);
}

bool RunState::has(std::string_view kind) {
    return std::find(_owned.begin(), _owned.end(), kind) != _owned.end();
}

bool RunState::grant(std::string_view kind) {
    if (kind.empty() || !is_kind(kind) || has(kind)) return false;
    // Stores its own copy of the text, so the caller's view need not outlive the call.
    _owned.emplace_back(kind);
    return true;
}

// Unknown and repeated ids are dropped silently by grant. The argument must not be the owned list
// itself, which is emptied before the loop reads it.
void RunState::restore_owned(const std::vector<std::string>& kinds) {
    _owned.clear();
    for (const std::string& kind : kinds)
        grant(kind);
}

void RunState::release_intro_lock() {
    // A release without a matching hold leaves the count at 0, so it cannot cancel a later hold.
    _intro_lock_count = std::max(0, _intro_lock_count - 1);
}

void RunState::reset() {
    _owned.clear();
    _intro_lock_count = 0;
}

std::vector<std::string> RunState::draw(int n, engine::Rng* rng, int max_tier) {
    // The draw's own generator is made on first use and kept for the whole process, so
    // successive offers in one run keep drawing from one sequence.
    static std::unique_ptr<engine::Rng> own;
    if (!rng) {
        if (!own) own = std::make_unique<engine::Rng>();
        rng = own.get();
    }

    auto unowned_up_to = [](int tier) {
        std::vector<const Relic*> found;
        for (const Relic& relic : CATALOGUE)
            if (relic.tier <= tier && !has(relic.kind)) found.push_back(&relic);
        return found;
    };

    // Widen the tier gate while too few kinds are left to make a real choice.
    int gate = std::clamp(max_tier, 1, 3);
    // An offer of three still asks for just two candidates, an offer of one asks for one, and zero
    // or less never widens the gate.
    const std::size_t wanted = static_cast<std::size_t>(std::clamp(n, 0, MIN_OFFER));
    // Tier 1 has four kinds; with three of them owned one is left, so a draw of three at gate 1
    // moves on to gate 2. At gate 3 whatever remains is accepted.
    while (gate < 3 && unowned_up_to(gate).size() < wanted)
        ++gate;
    const std::vector<const Relic*> candidates = unowned_up_to(gate);

    // One bucket per track, in catalogue order within, the buckets ordered by track id as text.
    std::vector<std::pair<std::string_view, std::vector<std::string_view>>> buckets;
    for (const Relic* relic : candidates) {
        auto it = std::find_if(buckets.begin(), buckets.end(),
                               [relic](const auto& bucket) { return bucket.first == relic->track; });
        if (it == buckets.end()) {
            buckets.emplace_back(relic->track, std::vector<std::string_view>{});
            it = std::prev(buckets.end());
        }
        it->second.push_back(relic->kind);
    }
    // Text order is color, form, move, react. Fixing it before the shuffle makes the order in
    // which random numbers are used depend on the candidates alone.
    std::stable_sort(buckets.begin(), buckets.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    for (auto& bucket : buckets) {
        std::vector<std::string_view>& entries = bucket.second;
        // Shuffles from the back, swapping each entry with one picked by index from the range 0 to
        // i; a bucket of one uses no random number.
        for (int i = static_cast<int>(entries.size()) - 1; i >= 1; --i) {
            const int j = rng->int_range(0, i);
            std::swap(entries[static_cast<std::size_t>(i)], entries[static_cast<std::size_t>(j)]);
        }
    }

    // Deal round-robin so the cards spread over the tracks before any track repeats.
    std::vector<std::string> dealt;
    const std::size_t limit = static_cast<std::size_t>(std::max(n, 0));
    // Round k takes the k-th entry of each bucket that has one. With two form and two move kinds,
    // three cards come out as form, move, form.
    for (std::size_t k = 0; dealt.size() < limit; ++k) {
        bool appended = false;
        for (const auto& bucket : buckets) {
            if (k >= bucket.second.size()) continue;
            dealt.emplace_back(bucket.second[k]);
            appended = true;
            if (dealt.size() >= limit) break;
        }
        // A round that adds nothing means the buckets are used up; without this exit, asking for
        // more cards than there are candidates would loop forever.
        if (!appended) break;
    }
    return dealt;
}

} // namespace game
