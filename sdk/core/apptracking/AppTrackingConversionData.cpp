/*
 * Turns an install's attribution record into JSON text, as a positional array for Key and as a
 * named object for ToJsonText.
 */
#include "sdk/core/apptracking/AppTrackingConversionData.h"

#include "engine/json/Json.h"

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

// Quoting keeps the field borders: Id "a" with Name "bc" starts the array differently from Id "ab"
// with Name "c", though both would join to "abc".
std::string AppTrackingConversionData::Key() const {
    const Engine::Json json = Engine::Json::array(
        {Id, Name, NetworkName, CampaignName, AdSetName, AdName, IsOrganic, Segment, CustomProductPage});
    return Engine::ToJsonText(json);
}

std::string AppTrackingConversionData::ToJsonText() const {
    const Engine::Json json{{"Id", Id},
                            {"Name", Name},
                            {"NetworkName", NetworkName},
                            {"CampaignName", CampaignName},
                            {"AdSetName", AdSetName},
                            {"AdName", AdName},
                            {"IsOrganic", IsOrganic},
                            {"Segment", Segment},
                            {"CustomProductPage", CustomProductPage}};
    return Engine::ToJsonText(json);
}

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
