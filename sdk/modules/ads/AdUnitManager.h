#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/modules/ads/AdUnit.h"

namespace Kelmwick::DaduzidozURE::Modules::Ads {

// The ad units of one full-screen format, in the order the settings list them. A show takes the
// loaded unit with the best eCPM. An id listed twice keeps two list entries but one lookup entry
// (the earlier), so the later entry is never marked loaded.
class AdUnitManager {
public:
    // An empty id is ignored.
    void AddAdUnit(const std::string& id);
    // An unknown id logs a warning and changes nothing.
    void UpdateIsLoaded(const std::string& id, bool isLoaded, double ecpm);
    bool IsAnyLoaded() const;
    // The units not loaded, in list order.
    std::vector<AdUnit> GetOrderedUnLoadedList() const;
    // The loaded unit with the highest eCPM (ties: the earlier one); none when nothing is loaded.
    std::optional<AdUnit> GetLoadedAdUnit() const;
    // Debug lines for every loaded unit, best eCPM first, written off the main thread.
    void LogOtherAdUnits() const;
    void ClearAdUnits();

    const std::vector<AdUnit>& AdUnits() const { return adUnits_; }

private:
    std::vector<AdUnit> adUnits_;
    std::map<std::string, std::size_t> adUnitLookup_;  // id -> index in adUnits_
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Ads
