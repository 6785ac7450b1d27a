#pragma once

#include <memory>
#include <string>

#include "analytics/manager/PondmetricsPlatformBase.h"
#include "sdk/core/ManagerBase.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {
class NotificationManager;
}

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics {

// The analytics client inside the SDK: one platform, the module's or the stand-in. Every send reaches
// the client at once, before the platform's initialisation too: the client caches every event itself.
class PondmetricsManager final : public ManagerBase {
public:
    // The type name as text only. IsDummy does not compare it: the flag comes from a cast on the
    // platform object, so editing this string does not affect that answer.
    static constexpr const char* DummyPlatformTypeName = "Kelmwick.DaduzidozURE.Dummy.Pondmetrics.DummyPondmetricsPlatform";

    PondmetricsManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                       Notification::NotificationManager* notificationManager);

    // Settled at construction and never changed afterwards, so the answer can be kept by the
    // caller.
    bool IsDummy() const { return isDummy_; }
    // Read from the platform at each call, so it can turn true some time after Initialize has
    // returned.
    bool IsInitialized() const { return platform_->IsInitialized; }

    // Only the consent status reaches the platform; the two first-session arguments belong to the
    // overridden signature and do not alter the start.
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    // Has an effect only after the platform is initialised; the status given to Initialize is the
    // one it starts with.
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    // Loading the remote config changes nothing in this manager, hence the empty body.
    void OnRemoteConfigLoaded() override {}

    // Not gated, so the level can be set before Initialize and already apply while the platform
    // starts.
    void SetLogLevel(Core::LogLevel level) { platform_->SetLogLevel(level); }
    // Refused with a warning until the platform is initialised.
    void SendEvent(const Data::IAnalyticData& data);
    // A "log" event of that type carrying the message record.
    void SendLogEvent(const std::string& logType, std::shared_ptr<const Data::MessageData> message);

    // Forwarded as they are, initialised or not.
    void SendLevelEvent(int64_t previousLevel, int64_t currentLevel, const std::string& levelId,
                        const std::string& levelSessionId, std::optional<float> time,
                        Data::ProgressType progressType, std::optional<std::string> progressDetail);
    void SendAdImpressionEvent(const std::string& adName, Ads::AdType adType, double cpm,
                               const std::string& cpmCurrency, const std::string& network,
                               const std::string& placementId, const std::string& screenName);
    void SendClickEvent(const std::string& screenName, const std::string& buttonName);
    void SendConsentEvent(bool isGdprCountry, bool gdpr, bool cmp, const std::string& action,
                          const std::string& type, const std::string& screen);
    // The optional arguments have no defaults: a caller without a reason id, step, event uuid or
    // transaction id must pass std::nullopt in that place.
    void SendDiffEvent(const std::string& itemId, const std::string& itemType, int64_t itemAmount,
                       const std::string& reason, const std::string& reasonAction, int64_t lastValue,
                       Data::DiffType diffType, std::optional<std::string> reasonId,
                       std::optional<int64_t> reasonStep, std::optional<std::string> reasonEventUuid,
                       std::optional<std::string> transactionId);
    void SendGameEventEvent(int64_t eventId, const std::string& eventType, int64_t joinCount,
                            const std::string& joinType, int64_t missionId, const std::string& missionStatus,
                            const std::string& missionType, int64_t totalMissions, int64_t claimedMissions);
    void SendEventJoinEvent(int64_t eventId, const std::string& joinType, const std::string& eventType);
    void SendSessionEvent(const Data::Identifications& identifications, bool isNotificationLogin,
                          const std::string& notificationId, bool isGDPRCountry, bool gdpr, bool cmp,
                          const std::string& country, const std::string& username,
                          const std::string& installSource, const std::string& deviceModel,
                          const std::string& deviceName, const std::string& deviceType,
                          const std::string& graphicsDeviceName, const std::string& processorInfo);
    void SendSignUpEvent(bool isReferred, const std::string& referenceToken);
    void SendSocialEvent(const std::string& type, const std::string& action, const std::string& reason,
                         const std::string& detail);
    void SendTutorialEvent(int64_t step, const std::string& stepName, const std::string& tutorialName);
    void SendUpgradeEvent(const std::string& progressionType, int64_t progressionId, int64_t progressionLevel,
                          Data::UpgradeType upgradeType);
    // The record is shared as const, so the platform can hold on to it but cannot change it
    // through this pointer.
    void SendAdErrorEvent(const std::string& logType,
                          std::shared_ptr<const Data::AdErrorMessageData> message);
    void SendErrorEvent(const std::string& logType, std::shared_ptr<const Data::ErrorMessageData> message);
    void SendIAPEvent(const std::string& productName, const std::string& productId,
                      const std::string& productType, double price, std::optional<std::string> localCurrency,
                      std::optional<double> localPrice, std::optional<std::string> screenName);
    // The list is taken by value: a caller that moves its vector in avoids copying the items,
    // while one that passes a named vector keeps its own.
    void SendBundleJoinEvent(const std::string& bundleId, const std::string& bundleType,
                             const std::string& bundleName, const std::string& screen,
                             std::optional<std::vector<Data::IAPItemData>> items,
                             std::optional<std::string> bundleBackendUuid);
    // Both records are shared and not const, so the platform may end up with the same objects as
    // the caller, and later changes to them can be seen on both sides.
    void SetUserData(std::shared_ptr<Data::UserData> userData,
                     std::shared_ptr<Data::UserDataLite> userDataLite);
    void SetUsername(const std::string& username);
    void AddOrUpdateAbTestData(const Data::ABTestData& data);
    void SendAudioAdMissedOpportunityEvent(
        const std::string& key, std::shared_ptr<const Data::AudioAdMissedOpportunityMessageData> message);

private:
    // Sole owner of the platform, which is destroyed with the manager. It is set in the
    // constructor and not replaced later; a null here would break every forwarding call, including
    // IsInitialized.
    std::unique_ptr<PondmetricsPlatformBase> platform_;
    bool isDummy_ = false;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics
