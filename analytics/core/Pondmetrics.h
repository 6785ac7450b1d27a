#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/adapter/PondmetricsAdapter.h"
#include "analytics/caching/EventCacherManager.h"
#include "analytics/caching/FileSystemEventCacher.h"
#include "analytics/core/PendingEvents.h"
#include "analytics/events/EventBuilder.h"
#include "analytics/events/data/AccountRecords.h"
#include "analytics/events/data/EconomyRecords.h"
#include "analytics/events/data/GlobalData.h"
#include "analytics/events/data/LogRecords.h"
#include "analytics/events/data/UserData.h"
#include "analytics/tracking/EventTrackerManager.h"
#include "analytics/utilities/SessionHelper.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "engine/reflect/EnumMacro.h"
#include "sdk/core/ads/AdEvent.h"
#include "sdk/core/settings/LogLevel.h"

namespace Kelmwick::Pondmetrics::Core {

namespace Data = DaduzidozURE::Core::Pondmetrics::Events::Data;

ENGINE_ENUM(InitializationStatus, int32_t, (None, 0), (InProgress, 1), (Successful, 2), (Failed, 3))

// The analytics client: one persistent component that counts launches and sessions, turns every event
// into one envelope (global fields, the record, its user data), caches it on disk, and once online
// fetches its configuration and runs the upload loop. Events sent before the global fields and the
// user data are set wait (PendingEvents) and are built, in order, once both are. Everyone else uses
// the static entry points, which do nothing while no component is registered. Main thread only.
class Pondmetrics final : public Engine::Component {
public:
    static constexpr int ExecutionOrder = -99;
    static constexpr std::string_view Version = "1.1.1";
    static constexpr std::string_view IsPlayedWithTempUserIdPrefKey = "Pondmetrics_IsPlayedWithTempUserId";
    static constexpr float kReachabilityPollSeconds = 2.0f;

    ~Pondmetrics() override;

    static void Initialize(std::function<void(bool)> onInitializationComplete);
    static bool Initialized();
    static Core::InitializationStatus Status();

    // The single event path; true once the event's line is written or the event waits to be built.
    // `onCached` runs once the line is written (never for an event lost before).
    static bool SendEvent(const Data::IAnalyticData& data, std::function<void()> onCached = {});
    static void SendLevelEvent(int64_t previousLevel, int64_t currentLevel, const std::string& levelId,
                               const std::string& levelSessionId, std::optional<float> time,
                               Data::ProgressType progressType, std::optional<std::string> progressDetail);
    static void SendAdImpressionEvent(const std::string& adName, DaduzidozURE::Core::Ads::AdType adType, double cpm,
                                      const std::string& cpmCurrency, const std::string& network,
                                      const std::string& placementId, const std::string& screenName);
    static bool SendClickEvent(const std::string& screenName, const std::string& buttonName);
    static void SendDiffEvent(const std::string& itemId, const std::string& itemType, int64_t itemAmount,
                              const std::string& reason, const std::string& reasonAction, int64_t lastValue,
                              Data::DiffType diffType, std::optional<std::string> reasonId,
                              std::optional<int64_t> reasonStep, std::optional<std::string> reasonEventUuid,
                              std::optional<std::string> transactionId);
    static void SendGameEventEvent(int64_t eventId, const std::string& eventType, int64_t joinCount,
                                   const std::string& joinType, int64_t missionId, const std::string& missionStatus,
                                   const std::string& missionType, int64_t totalMissions, int64_t claimedMissions);
    static void SendEventJoinEvent(int64_t eventId, const std::string& joinType, const std::string& eventType);
    static void SendSocialEvent(const std::string& type, const std::string& action, const std::string& reason,
                                std::optional<std::string> detail);
    static void SendTutorialEvent(int64_t step, const std::string& stepName, const std::string& tutorialName);
    static void SendUpgradeEvent(const std::string& progressionType, int64_t progressionId, int64_t progressionLevel,
                                 Data::UpgradeType upgradeType);
    static void SendIAPEvent(const std::string& productName, const std::string& productId,
                             const std::string& productType, double price, std::optional<std::string> localCurrency,
                             std::optional<double> localPrice, std::optional<std::string> screenName);
    static void SendBundleJoinEvent(const std::string& bundleId, const std::string& bundleType,
                                    const std::string& bundleName, const std::string& screen,
                                    std::optional<std::vector<Data::IAPItemData>> items,
                                    std::optional<std::string> bundleBackendUuid);
    // True once the event is cached or waits to be built; `onCached` as for SendEvent.
    static bool SendSignUpEvent(bool isReferred, const std::string& referenceToken,
                                std::function<void()> onCached = {});
    static void SendAdErrorEvent(const std::string& logType, std::shared_ptr<const Data::AdErrorMessageData> message);
    static void SendErrorEvent(const std::string& logType, std::shared_ptr<const Data::ErrorMessageData> message);
    static void SendAudioAdMissedOpportunityEvent(
        const std::string& key, std::shared_ptr<const Data::AudioAdMissedOpportunityMessageData> message);
    static void SendConsentEvent(bool isGdprCountry, bool gdpr, bool cmp, const std::string& action,
                                 const std::string& type, const std::string& screen);
    static void SendSessionEvent(const Data::Identifications& identifications, bool isNotificationLogin,
                                 const std::string& notificationId, bool isGDPRCountry, bool gdpr, bool cmp,
                                 const std::string& country, std::optional<std::string> username,
                                 std::optional<std::string> installSource, std::optional<std::string> deviceModel,
                                 std::optional<std::string> deviceName, std::optional<std::string> deviceType,
                                 std::optional<std::string> graphicsDeviceName,
                                 std::optional<std::string> processorInfo);

    static void SetUserData(std::shared_ptr<Data::UserData> userData,
                            std::shared_ptr<Data::UserDataLite> userDataLite);
    static void SetUsername(const std::string& username);
    static std::string Username();
    static std::string UserId();
    static void AddOrUpdateABTestData(const Data::ABTestData* entry);
    static void SetLogLevel(DaduzidozURE::Core::LogLevel level);
    static bool IsPlayedWithTempUserId();
    static void SetIsPlayedWithTempUserId(bool value);

    static inline Engine::Event<> OnNewSession;
    // An envelope as it was written to the cache (for the runner's events log): its "event_name",
    // "event_uuid" and the rest. Postponed events are announced once built; lost ones never.
    static inline Engine::Event<const Engine::Json&> OnEventCached;

    // The instance, for the SDK's adapter and tests; null without one.
    static Pondmetrics* Instance();
    const Caching::FileSystemEventCacher& Cacher() const { return *fileSystemEventCacher_; }
    const PendingEvents& Pending() const { return pendingEvents_; }
    const Utilities::SessionHelper& Sessions() const { return *sessionHelper_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Engine::Routine WaitForConnection(std::function<void(bool)> callback);
    Engine::Task<> InitializeAsync(std::function<void(bool)> callback);
    void OnConfigFetched();
    void CreateGlobalData();
    // Refreshes the advertising id of the global fields.
    void CreateGlobalDataAdvertisingId();
    bool CanBuildEvents() const;
    // Keeps the event and the envelope values of this moment until it can be built.
    bool Postpone(const Data::IAnalyticData& data, std::function<void()> onCached);
    // Builds and caches the waiting events, oldest first, once the global fields and the user data are set.
    void BuildPendingEvents();
    // The envelope values are those of `globals`; the user data's reachability becomes `reachability`.
    bool CacheEnvelope(const Data::GlobalData& globals, const Data::IAnalyticData& data,
                       Engine::NetworkReachability reachability);
    int64_t SessionTimeNow() const;
    std::optional<Engine::Json> GenerateEvent(const Data::GlobalData& globals, const Data::IAnalyticData& data) const;
    const Data::IAnalyticData* GetRequiredDataFromType(std::type_index type) const;
    void AddRequiredData(::Kelmwick::Pondmetrics::Events::EventBuilder& builder, const Data::IAnalyticData& data,
                         int depth) const;
    bool CacheEvent(const Data::IAnalyticData& data, std::function<void()> onCached);
    Engine::Routine SendReinstallNotice();
    void OnUserIdChangedTempToConstant();
    void OnSessionStarted();

    bool registered_ = false;
    bool quitting_ = false;  // no upload loop starts after the quit
    std::shared_ptr<Data::UserData> userData_;
    std::shared_ptr<Data::UserDataLite> userDataLite_;
    std::shared_ptr<Data::GlobalData> globalData_;
    std::shared_ptr<Data::ABTestRegistry> abTestDataDict_;
    std::unique_ptr<Utilities::SessionHelper> sessionHelper_;
    std::unique_ptr<Caching::FileSystemEventCacher> fileSystemEventCacher_;
    std::unique_ptr<Caching::EventCacherManager> eventCacherManager_;
    std::unique_ptr<Tracking::EventTrackerManager> eventTrackerManager_;
    std::unique_ptr<PondmetricsAdapter> pondmetricsEventHelper_;
    PendingEvents pendingEvents_;
    // Read by the upload loop before every put: the consent check of this run has finished and data
    // may be shared.
    std::shared_ptr<std::atomic<bool>> uploadAllowed_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Kelmwick::Pondmetrics::Core
