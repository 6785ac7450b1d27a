#pragma once

#include <string>

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

// Where the install came from, as the attribution service reports it.
struct AppTrackingConversionData {
    std::string Id;    // the service's user id
    std::string Name;  // the service's fixed lower-case name
    std::string NetworkName;
    std::string CampaignName;
    std::string AdSetName;
    std::string AdName;
    bool IsOrganic = false;
    std::string Segment;
    std::string CustomProductPage;

    // A text that differs whenever any field differs.
    std::string Key() const;
    // The record as a JSON object under the field names.
    std::string ToJsonText() const;

    bool operator==(const AppTrackingConversionData&) const = default;
};

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
