/*
 * Turns the record's nine fields into one JSON array text, in a fixed order, for use as a
 * comparison key.
 */
#include "sdk/core/apptracking/AppTrackingConversionData.h"

#include "engine/json/Json.h"

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

std::string AppTrackingConversionData::Key() const {
    // JSON quoting keeps neighbouring fields apart: "ab","c" and "a","bc" would be equal if simply
    // joined, but differ here.
    const Engine::Json json = Engine::Json::array(
        {Id, Name, NetworkName, CampaignName, AdSetName, AdName, IsOrganic, Segment, CustomProductPage});
    return Engine::ToJsonText(json);
}

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
