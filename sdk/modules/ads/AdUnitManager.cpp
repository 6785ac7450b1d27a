/*
 * Keeps a list of ad units with their load state and picks the loaded one that pays most. Units
 * sit in a vector in the order they were added, and a lookup maps an id to its position there;
 * updates go through the lookup, while the queries walk the vector. The queries return copies, so
 * a unit held by a caller does not follow later updates.
 */
#include "sdk/modules/ads/AdUnitManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/routines/WorkerTasks.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Modules::Ads {

using Core::SDKLog;

void AdUnitManager::AddAdUnit(const std::string& id) {
    if (id.empty()) return;
    adUnits_.push_back({id, false, 0});
    if (adUnitLookup_.contains(id)) {
        SDKLog::Warning("AdUnit " + id + " already exists.", "AddAdUnit");
        return;
    }
    // Stores a position and not a pointer, because the vector may move its units when it grows.
    // The first unit gets 1 - 1 = 0.
    adUnitLookup_.emplace(id, adUnits_.size() - 1);
}

void AdUnitManager::UpdateIsLoaded(const std::string& id, bool isLoaded, double ecpm) {
    const auto found = adUnitLookup_.find(id);
    if (found == adUnitLookup_.end()) {
        SDKLog::Warning("AdUnit " + id + " not found.", "UpdateIsLoaded");
        return;
    }
    AdUnit& unit = adUnits_[found->second];
    unit.isLoaded = isLoaded;
    unit.ecpm = ecpm;
}

bool AdUnitManager::IsAnyLoaded() const {
    return std::any_of(adUnits_.begin(), adUnits_.end(), [](const AdUnit& unit) { return unit.isLoaded; });
}

std::vector<AdUnit> AdUnitManager::GetOrderedUnLoadedList() const {
    std::vector<AdUnit> unloaded;
    std::copy_if(adUnits_.begin(), adUnits_.end(), std::back_inserter(unloaded),
                 [](const AdUnit& unit) { return !unit.isLoaded; });
    return unloaded;
}

std::optional<AdUnit> AdUnitManager::GetLoadedAdUnit() const {
    const AdUnit* best = nullptr;
    // The strict comparison lets the earlier unit win a tie: of loaded units at 2.0, 3.5 and 3.5,
    // the second is returned.
    for (const AdUnit& unit : adUnits_)
        if (unit.isLoaded && (best == nullptr || unit.ecpm > best->ecpm)) best = &unit;
    if (best == nullptr) return std::nullopt;
    return *best;
}

void AdUnitManager::LogOtherAdUnits() const {
    // The worker gets its own copy: the list keeps changing on the main thread.
    std::vector<AdUnit> loaded;
    std::copy_if(adUnits_.begin(), adUnits_.end(), std::back_inserter(loaded),
                 [](const AdUnit& unit) { return unit.isLoaded; });
    Engine::WorkerTasks::Submit([loaded = std::move(loaded)]() mutable {
        std::stable_sort(loaded.begin(), loaded.end(),
                         [](const AdUnit& a, const AdUnit& b) { return a.ecpm > b.ecpm; });
        for (const AdUnit& unit : loaded)
            SDKLog::Debug(fmt::format("Other loaded ad unit: {0} with ecpm: {1}", unit.id, unit.ecpm),
                          "LogOtherAdUnits");
    });
}

// Both must be emptied together: a position left in the lookup would point past the end of the
// cleared vector.
void AdUnitManager::ClearAdUnits() {
    adUnits_.clear();
    adUnitLookup_.clear();
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Ads
