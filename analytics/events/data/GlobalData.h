#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/events/data/ABTestData.h"
#include "analytics/events/data/IAnalyticData.h"
#include "sdk/core/settings/SettingsEnums.h"
#include "sdk/core/utilities/MarketName.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

// The A/B registry in insertion order ("ab_test_1", "ab_test_2", ...), shared between the client and
// the global fields so that later updates show in later events.
using ABTestRegistry = std::vector<std::pair<std::string, std::shared_ptr<ABTestData>>>;

// The global fields that form the envelope of every event. `event_ts` is taken when the record is
// written, not when it was built.
class GlobalData final : public IAnalyticData {
public:
    GlobalData(std::string userId, int64_t sessionId, std::string eventUuid, std::string appName, std::string appId,
               Utilities::MarketName marketName, bool isAdmin, const std::string& osName,
               const std::string& deviceLanguage, std::string idfaGpsAdid, std::string idfv, int64_t appVersion,
               Core::GameType gameType, std::string serverRegion, int64_t sessionTime,
               std::shared_ptr<ABTestRegistry> abTestObj);

    static constexpr int64_t kGlobalSchemaVersion = 1;

    std::string UserId;
    int64_t SessionId;
    std::string EventUUID;
    std::string AppName;
    std::string AppId;
    Utilities::MarketName MarketName;
    bool IsAdmin;
    std::string OsName;          // lower case
    std::string DeviceLanguage;  // two lower-case letters, "zz" when unknown
    std::string IdfaGpsAdid;
    std::string Idfv;
    int64_t AppVersion;
    Core::GameType GameType;
    std::string ServerRegion;
    int64_t SessionTime;
    std::shared_ptr<ABTestRegistry> AbTestObj;
    // The Unix seconds `event_ts` gives, for an event built after it was sent; the time of writing
    // when unset.
    std::optional<int64_t> EventTime;

    Engine::Json ToJObject() const override;

    static int64_t UnixSecondsNow();

    // Lower-cased and cut to two characters; shorter than two gives "zz".
    static std::string TwoLetterCode(const std::string& text);
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
