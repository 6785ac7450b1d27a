/*
 * Picks which unfound objects a helper goes to, by ordering the list and cutting it to a count.
 * The work is stateless: callers pass the list and a distance function, and get back pointers
 * taken from that same list. Two private helpers do the cutting and the sorting by distance to the
 * view.
 */
#include "gameplay/map/MapTargets.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/random/Shuffle.h"
#include "gameplay/map/SelectableItem.h"

namespace GameSystem::RevovaZevuvi::MapSystem {

namespace {

// Clamps the count to 0 up to the list's size: with 3 items, 5 gives 3 and -1 gives none. The
// clamp to 0 must come before the cast, since -1 as size_t would be huge and let the whole list
// through.
std::vector<SelectableItem*> FirstOf(std::vector<SelectableItem*> items, int32_t count) {
    items.resize(std::min(items.size(), static_cast<size_t>(std::max(count, 0))));
    return items;
}

// Calls the distance function once per item and sorts on the stored results. The comparison looks
// at the distance alone, so pointers do not decide ties and equal items keep level order.
void SortByDistance(std::vector<SelectableItem*>& items, const MapTargets::Distance& distance) {
    std::vector<std::pair<float, SelectableItem*>> keyed;
    keyed.reserve(items.size());
    for (SelectableItem* item : items) keyed.emplace_back(distance(*item), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}

}  // namespace

SelectableItem* MapTargets::HintTarget(const std::vector<SelectableItem*>& unfound, std::string_view tutorialTargetId,
                                       const Distance& distance) {
    if (!tutorialTargetId.empty()) {
        const auto target = std::ranges::find_if(
            unfound, [tutorialTargetId](const SelectableItem* item) { return item->Data().ID() == tutorialTargetId; });
        // An id that is not among the unfound objects gives null; there is no fallback to the
        // nearest one.
        return target != unfound.end() ? *target : nullptr;
    }
    std::vector<SelectableItem*> candidates;
    std::ranges::copy_if(unfound, std::back_inserter(candidates), [](const SelectableItem* item) { return !item->IsHinted(); });
    if (candidates.empty()) candidates = unfound;
    SortByDistance(candidates, distance);
    return candidates.empty() ? nullptr : candidates.front();
}

std::vector<SelectableItem*> MapTargets::FinderTargets(const std::vector<SelectableItem*>& unfound, int32_t count) {
    // Cutting before shuffling fixes which objects are chosen; only their order is random.
    std::vector<SelectableItem*> targets = FirstOf(unfound, count);
    Engine::Shuffle(targets);
    return targets;
}

std::vector<SelectableItem*> MapTargets::RocketTargets(std::vector<SelectableItem*> unfound, int32_t count,
                                                       const Distance& distance) {
    SortByDistance(unfound, distance);
    return FirstOf(std::move(unfound), count);
}

std::vector<SelectableItem*> MapTargets::ComboRocketTargets(const std::vector<SelectableItem*>& unfound,
                                                            Engine::Vector3 position, int32_t count,
                                                            const Distance& distance) {
    // Two measures are at work: distance to the view picks the group, distance to `position`
    // orders it. With objects in view at 2 and 6, others at 9 and 12, and a count of 3, the result
    // is 6, 2, 9.
    std::vector<std::pair<float, SelectableItem*>> inView;
    std::vector<std::pair<float, SelectableItem*>> outOfView;
    for (SelectableItem* item : unfound) {
        const float away = Engine::Vector3::Distance(item->GetTransform()->Position(), position);
        (distance(*item) <= 0.0f ? inView : outOfView).emplace_back(away, item);
    }
    std::ranges::stable_sort(inView, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::ranges::stable_sort(outOfView, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SelectableItem*> ordered;
    ordered.reserve(unfound.size());
    for (const auto& entry : inView) ordered.push_back(entry.second);
    for (const auto& entry : outOfView) ordered.push_back(entry.second);
    return FirstOf(std::move(ordered), count);
}

}  // namespace GameSystem::RevovaZevuvi::MapSystem
