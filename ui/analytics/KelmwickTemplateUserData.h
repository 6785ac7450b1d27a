#pragma once

#include <cstdint>
#include <optional>
#include <typeindex>

#include "analytics/events/data/UserData.h"

namespace SDKBinding::Analytics {

namespace AnalyticsData = Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data;

// The player's state merged into the full events: the level (as "tier"), the stars, gold and lives.
// The analytics client keeps the record it is given, so it is changed in place.
class KelmwickTemplateUserData final : public AnalyticsData::UserData {
public:
    KelmwickTemplateUserData(int64_t star, int64_t level, int64_t gold, int64_t health,
                             std::optional<Engine::NetworkReachability> reachability);

    AnalyticsData::UserProperties Level;
    AnalyticsData::UserProperties Star;
    AnalyticsData::Currency Gold;
    AnalyticsData::Currency Health;

private:
    void WriteFields(Kelmwick::Pondmetrics::Events::RecordWriter& writer) const override;
};

// The lighter state of the frequent events: the level (as "tier") and the stars.
class KelmwickTemplateLiteUserData final : public AnalyticsData::UserDataLite {
public:
    KelmwickTemplateLiteUserData(int64_t star, int64_t tier,
                                 std::optional<Engine::NetworkReachability> reachability);

    AnalyticsData::UserProperties Tier;
    AnalyticsData::UserProperties Star;

private:
    void WriteFields(Kelmwick::Pondmetrics::Events::RecordWriter& writer) const override;
};

}  // namespace SDKBinding::Analytics
