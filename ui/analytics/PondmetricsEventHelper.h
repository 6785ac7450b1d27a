#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/Constants.h"
#include "analytics/adapter/AdapterEnums.h"
#include "analytics/events/data/EconomyRecords.h"
#include "analytics/events/data/EventEnums.h"
#include "analytics/events/data/LogRecords.h"
#include "core/data/gameplay/ProgressDetail.h"
#include "features/live_events/LiveEventAnalyticsTypes.h"
#include "ui/analytics/RevovaZevuviLevelData.h"
#include "ui/buttons/CustomButtonType.h"
#include "ui/framework/ScreenId.h"

namespace SDKBinding::Analytics {

// The game's events for the analytics client: item changes ("diff"), level, tutorial, click, live-event
// and profile events, through the SDK's client manager. It keeps the two user-data records the client
// merges into events, made at Initialize and refreshed in place on every item change. Without the
// SDK's client manager the sends are dropped. Main thread only.
class PondmetricsEventHelper {
public:
    static constexpr std::string_view SignUpPrefKey = Kelmwick::Pondmetrics::Constants::SIGN_UP_PREF_KEY;

    // Once per run: listens to the item, reward and click signals and hands the user data to the
    // client. A second call before Dispose does nothing.
    static void Initialize();
    // Drops the listeners and the initialised flag; the next Initialize makes new user data.
    static void Dispose();
    static bool IsInitialized();
    // Reads the sign-up preference only; the client's adapter keeps its own saved flag.
    static bool IsSignedUp();

    static void SendLevelEvent(int32_t totalLife, int32_t remainingLife, int32_t totalObjectCount,
                               int32_t remainingObjectCount,
                               RevovaZevuviLevelData::ObjectSequenceList objectSequence,
                               int32_t previousLevel, int32_t currentLevel, std::string levelId, float time,
                               std::string levelSessionId, std::string progressType,
                               std::string progressDetail);
    // The client's plain level event.
    static void SendLevelEvent(
        int64_t previousLevel, int64_t currentLevel, const std::string& levelId,
        const std::string& levelSessionId, std::optional<float> time,
        Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data::ProgressType progressType,
        std::optional<std::string> progressDetail);
    // The same, the detail sent as its member name.
    static void SendLevelEvent(
        int64_t previousLevel, int64_t currentLevel, const std::string& levelId,
        const std::string& levelSessionId, std::optional<float> time,
        Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data::ProgressType progressType,
        GameSystem::LevelSystem::ProgressDetail progressDetail);
    static void SendTutorialEvent(int32_t step, const std::string& tutorialStepName,
                                  const std::string& tutorialName);

    // One click event, the screen and button names in snake case.
    static void SendClickEvent(UI::ScreenId screen, UI::Buttons::CustomButtonType button);
    static void SendClickEventWithButtonName(UI::ScreenId screen, const std::string& buttonName);
    static void SendClickEventWithButtonNameAndScreenName(const std::string& screenName,
                                                          const std::string& buttonName);

    // A tournament's or a race's start and end.
    static void SendGameEventEvent(int64_t eventId, const std::string& eventType,
                                   GameSystem::Modules::EventJoinType joinType, int64_t missionId,
                                   GameSystem::Modules::EventMissionType missionType);
    // The win-streak event's steps, with its mission counts and status.
    static void SendGameEventEvent(int64_t eventId, const std::string& eventType,
                                   GameSystem::Modules::EventJoinType joinType, int64_t missionId,
                                   const std::string& missionType, int32_t claimedMissions,
                                   int32_t totalMissions, const std::string& missionStatus,
                                   int32_t joinCount);
    // A "notification" consent event with the consent manager's current GDPR applicability and
    // data-sharing flags.
    static void SendNotificationConsentEvent(Kelmwick::Pondmetrics::Core::ConsentResult result,
                                             Kelmwick::Pondmetrics::Core::GameScreen screen);
    // A "profile_updated" log event.
    static void SendProfileUpdateEvent(bool profileNameChanged, int32_t avatarId, int32_t frameId);

    static void SendSocialEvent(const std::string& type, const std::string& action, const std::string& reason,
                                const std::string& detail);
    static void SendUpgradeEvent(
        const std::string& progressionType, int64_t progressionId, int64_t progressionLevel,
        Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data::UpgradeType upgradeType);
    static void SendErrorEvent(
        const std::string& logType,
        std::shared_ptr<const Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data::ErrorMessageData>
            message);
    static void SendIAPEvent(const std::string& productName, const std::string& productId,
                             const std::string& productType, double price,
                             std::optional<std::string> localCurrency, std::optional<double> localPrice,
                             std::optional<std::string> screenName);
    // The bundle type in snake case.
    static void SendBundleJoinEvent(
        const std::string& bundleId, const std::string& bundleType, const std::string& bundleName,
        const std::string& screen,
        std::optional<std::vector<Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data::IAPItemData>>
            items);
    // A "user_tag" log event.
    static void SendUserTagEvent(const std::string& tag);
};

}  // namespace SDKBinding::Analytics
