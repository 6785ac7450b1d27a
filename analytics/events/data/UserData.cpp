/*
 * Writes the player's state as JSON. UserData::ToJObject lays down the common fields and then
 * calls the virtual WriteFields, where a derived record adds its own.
 */
#include "analytics/events/data/UserData.h"

#include "analytics/events/EnumWriters.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

using ::Kelmwick::Pondmetrics::Events::RecordWriter;

Engine::Json UserData::ToJObject() const {
    RecordWriter writer;
    writer.Text("user_data_app_name", userDataAppName_).Integer("user_data_version", userDataVersion_);
    // Left out for a record that holds no reachability.
    if (NetworkReachability)
        writer.Value("network_reachability", ::Kelmwick::Pondmetrics::Events::ReachabilityText(*NetworkReachability));
    WriteFields(writer);
    return writer.Take();
}

Engine::Json UserProperties::ToJObject() const {
    return RecordWriter().Text("property_name", propertyName).Integer("property_amount", propertyAmount).Take();
}

Engine::Json Currency::ToJObject() const {
    return RecordWriter().Text("currency_name", currencyName).Integer("currency_amount", currencyAmount).Take();
}

// The reachability is read at once, so the key is present from the start. Level 7 is written as
// "level": {"property_name": "level", "property_amount": 7}.
HyperCasualUserData::HyperCasualUserData(int64_t level)
    : UserData("hyper_casual", 1, Engine::Network::Reachability()), level_{"level", level} {}

void HyperCasualUserData::WriteFields(RecordWriter& writer) const { writer.Value("level", level_.ToJObject()); }

// Differs from the full record in its name and in deriving from UserDataLite, which sets its
// dependency kind.
HyperCasualLiteUserData::HyperCasualLiteUserData(int64_t level)
    : UserDataLite("hyper_casual_lite", 1, Engine::Network::Reachability()), level_{"level", level} {}

void HyperCasualLiteUserData::WriteFields(RecordWriter& writer) const { writer.Value("level", level_.ToJObject()); }

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
