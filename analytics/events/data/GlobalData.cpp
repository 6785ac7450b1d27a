/*
 * Holds the fields common to every event and writes them as one object. The constructor normalizes
 * the system name and language and replaces a missing test registry, but checks no rule; ToJObject
 * applies them and throws at the first one broken. TwoLetterCode also serves the session record's
 * country.
 */
#include "analytics/events/data/GlobalData.h"

#include <utility>

#include "analytics/events/EnumWriters.h"
#include "analytics/events/RecordWriter.h"
#include "engine/text/Text.h"
#include "engine/text/Utf.h"
#include "engine/time/Clock.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

namespace Ev = ::Kelmwick::Pondmetrics::Events;

// A null registry becomes an empty one, which lets ToJObject dereference AbTestObj without a test.
GlobalData::GlobalData(std::string userId, int64_t sessionId, std::string eventUuid, std::string appName,
                       std::string appId, Utilities::MarketName marketName, bool isAdmin, const std::string& osName,
                       const std::string& deviceLanguage, std::string idfaGpsAdid, std::string idfv,
                       int64_t appVersion, Core::GameType gameType, std::string serverRegion, int64_t sessionTime,
                       std::shared_ptr<ABTestRegistry> abTestObj)
    : UserId(std::move(userId)),
      SessionId(sessionId),
      EventUUID(std::move(eventUuid)),
      AppName(std::move(appName)),
      AppId(std::move(appId)),
      MarketName(marketName),
      IsAdmin(isAdmin),
      OsName(Engine::Text::ToLowerInvariant(osName)),
      DeviceLanguage(TwoLetterCode(deviceLanguage)),
      IdfaGpsAdid(std::move(idfaGpsAdid)),
      Idfv(std::move(idfv)),
      AppVersion(appVersion),
      GameType(gameType),
      ServerRegion(std::move(serverRegion)),
      SessionTime(sessionTime),
      AbTestObj(abTestObj ? std::move(abTestObj) : std::make_shared<ABTestRegistry>()) {}

// Trims and lower-cases before measuring, so " EN-us " gives "en", while "e" or blank text gives
// "zz".
std::string GlobalData::TwoLetterCode(const std::string& text) {
    const std::string lower = Engine::Text::ToLowerInvariant(Engine::Text::Trim(text));
    if (Engine::Text::Utf16Length(lower) < 2) return "zz";
    return Engine::Text::Utf16Substring(lower, 0, 2);
}

// The integer division drops the fraction: 1.9 seconds after the epoch counts as 1.
int64_t GlobalData::UnixSecondsNow() {
    return (Engine::Clock::UtcNow() - Engine::DateTime::UnixEpoch).Ticks() / Engine::TimeSpan::TicksPerSecond;
}

Engine::Json GlobalData::ToJObject() const {
    // The fixed length of 36 repeats what the pattern already demands.
    const auto uuid4 = Ev::Len(36, 36, Ev::TextPattern::UuidVersion4);
    // A set EventTime wins over the clock. The value must print as 10 characters below, so
    // 999999999 is rejected and 1000000000 is accepted.
    const int64_t unixSeconds = EventTime.value_or(UnixSecondsNow());
    Engine::Json abTests = Engine::Json::object();
    // Null entries are skipped. The others get their key in the path, e.g.
    // "ab_test_obj.shop.test_id" for the key "shop".
    for (const auto& [key, entry] : *AbTestObj)
        if (entry) abTests[key] = entry->ToJObject("ab_test_obj." + key);
    // The tests were converted above, so a bad entry throws before any of these fields is checked.
    // An empty registry still writes ab_test_obj, as an empty object. A negative session_time
    // throws, whereas session_id and app_version have no minimum.
    return Ev::RecordWriter()
        .Text("user_id", UserId, uuid4)
        .Integer("session_id", SessionId)
        .Text("event_uuid", EventUUID, uuid4)
        .Text("app_name", AppName, Ev::Len(1))
        .Text("app_id", AppId, Ev::Len(1))
        .Value("market_name", Ev::MarketNameText(MarketName, "market_name"))
        .Text("event_ts", std::to_string(unixSeconds), Ev::Len(10, 10))
        .Integer("global_schema_version", kGlobalSchemaVersion)
        .Bool("is_admin", IsAdmin)
        .Text("os_name", OsName, Ev::Len(1, 10))
        .Text("device_language", DeviceLanguage, Ev::Len(2, 2))
        .Text("idfa_gps_adid", IdfaGpsAdid, Ev::Len(36, 36, Ev::TextPattern::Uuid))
        .Text("idfv", Idfv)
        .Integer("app_version", AppVersion)
        .Value("game_type", Ev::GameTypeText(GameType, "game_type"))
        .Text("server_region", ServerRegion)
        .Integer("session_time", SessionTime, 0)
        .Value("ab_test_obj", std::move(abTests))
        .Take();
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
