/*
 * Declares the platform that RegisterModule offers to the module registry under the two name
 * constants below. An object is built from a component and the settings, and is then used through
 * the base interface. The class adds no data members, so the state it works with is inherited or
 * belongs to the client. It is final, and its methods are marked override, so a signature that
 * drifts from the base stops the build instead of quietly adding an overload.
 */
#pragma once

#include "analytics/manager/PondmetricsPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics {

// The platform of the client's module: every call goes to the client's static entry points. With the
// settings' switch off no client exists and the calls have no effect.
class PondmetricsPlatform final : public PondmetricsPlatformBase {
public:
    // A plain literal that the compiler doesn't tie to the class: renaming the class or its
    // namespace leaves it unchanged. It already differs from the C++ name, which has Core before
    // Pondmetrics.
    static constexpr const char* FullTypeName = "Kelmwick.DaduzidozURE.Pondmetrics.PondmetricsPlatform";
    // Goes to the registry together with FullTypeName when the module is registered.
    static constexpr const char* PackageBundle = "com.kelmwick.daduzidozure.pondmetrics";
    // Static because registration names the class and its constructor arguments and needs no
    // platform object.
    static void RegisterModule();

    // Creates the client's object when the settings switch it on and none exists yet.
    PondmetricsPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    // Returns the same text whatever the settings say, as a new string for each call.
    std::string PlatformID() const override { return "Pondmetrics"; }
    // May be called again: the flag simply stays true and the message is logged once more.
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    // Stores nothing and passes nothing on, so a consent change doesn't reach the client by this
    // path.
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {}
    void SetLogLevel(Core::LogLevel level) override;
    // Taking the interface by reference keeps the record's real type, which a by-value parameter
    // would slice off.
    void SendEvent(const Data::IAnalyticData& data) override;
    void SendLevelEvent(int64_t previousLevel, int64_t currentLevel, const std::string& levelId,
                        const std::string& levelSessionId, std::optional<float> time, Data::ProgressType progressType,
                        std::optional<std::string> progressDetail) override;
    void SendAdImpressionEvent(const std::string& adName, Ads::AdType adType, double cpm, const std::string& cpmCurrency,
                               const std::string& network, const std::string& placementId,
                               const std::string& screenName) override;
    void SendClickEvent(const std::string& screenName, const std::string& buttonName) override;
    void SendConsentEvent(bool isGdprCountry, bool gdpr, bool cmp, const std::string& action, const std::string& type,
                          const std::string& screen) override;
    // The optionals come by value so that the implementation can move their strings on; a caller
    // that passes a temporary then pays for no copy.
    void SendDiffEvent(const std::string& itemId, const std::string& itemType, int64_t itemAmount,
                       const std::string& reason, const std::string& reasonAction, int64_t lastValue,
                       Data::DiffType diffType, std::optional<std::string> reasonId, std::optional<int64_t> reasonStep,
                       std::optional<std::string> reasonEventUuid, std::optional<std::string> transactionId) override;
    void SendGameEventEvent(int64_t eventId, const std::string& eventType, int64_t joinCount,
                            const std::string& joinType, int64_t missionId, const std::string& missionStatus,
                            const std::string& missionType, int64_t totalMissions, int64_t claimedMissions) override;
    void SendEventJoinEvent(int64_t eventId, const std::string& joinType, const std::string& eventType) override;
    void SendSessionEvent(const Data::Identifications& identifications, bool isNotificationLogin,
                          const std::string& notificationId, bool isGDPRCountry, bool gdpr, bool cmp,
                          const std::string& country, const std::string& username, const std::string& installSource,
                          const std::string& deviceModel, const std::string& deviceName, const std::string& deviceType,
                          const std::string& graphicsDeviceName, const std::string& processorInfo) override;
    void SendSignUpEvent(bool isReferred, const std::string& referenceToken) override;
    void SendSocialEvent(const std::string& type, const std::string& action, const std::string& reason,
                         const std::string& detail) override;
    void SendTutorialEvent(int64_t step, const std::string& stepName, const std::string& tutorialName) override;
    void SendUpgradeEvent(const std::string& progressionType, int64_t progressionId, int64_t progressionLevel,
                          Data::UpgradeType upgradeType) override;
    // The message is const through this pointer, but another holder of a non-const pointer could
    // still change it.
    void SendAdErrorEvent(const std::string& logType, std::shared_ptr<const Data::AdErrorMessageData> message) override;
    void SendErrorEvent(const std::string& logType, std::shared_ptr<const Data::ErrorMessageData> message) override;
    void SendIAPEvent(const std::string& productName, const std::string& productId, const std::string& productType,
                      double price, std::optional<std::string> localCurrency, std::optional<double> localPrice,
                      std::optional<std::string> screenName) override;
    void SendBundleJoinEvent(const std::string& bundleId, const std::string& bundleType, const std::string& bundleName,
                             const std::string& screen, std::optional<std::vector<Data::IAPItemData>> items,
                             std::optional<std::string> bundleBackendUuid) override;
    // Unlike the error messages, these objects aren't const, so a receiver is able to change data
    // the caller also holds.
    void SetUserData(std::shared_ptr<Data::UserData> userData,
                     std::shared_ptr<Data::UserDataLite> userDataLite) override;
    void SetUsername(const std::string& username) override;
    // Takes a reference, so callers can't pass null, although the client's function behind it
    // works with a pointer.
    void AddOrUpdateAbTestData(const Data::ABTestData& data) override;
    void SendAudioAdMissedOpportunityEvent(
        const std::string& key, std::shared_ptr<const Data::AudioAdMissedOpportunityMessageData> message) override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics
