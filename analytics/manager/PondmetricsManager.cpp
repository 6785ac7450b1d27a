#include "analytics/manager/PondmetricsManager.h"

#include "analytics/events/data/LogRecords.h"
#include "analytics/manager/DummyPondmetricsPlatform.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics {

PondmetricsManager::PondmetricsManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                       Notification::NotificationManager* /*notificationManager*/)
    : ManagerBase(monoHandler, std::move(settings)) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = -1.0f;
    const ModuleRegistry::Entry* entry =
        Settings ? ModuleRegistry::FindModuleClass<PondmetricsPlatformBase>(ModuleType::Analytic, *Settings) : nullptr;
    platform_ = ModuleRegistry::Create<PondmetricsPlatformBase>(entry, monoHandler, Settings);
    if (!platform_) platform_ = std::make_unique<DummyPondmetricsPlatform>(monoHandler, Settings);
    isDummy_ = dynamic_cast<DummyPondmetricsPlatform*>(platform_.get()) != nullptr;
    SDKLog::Info("Pondmetrics Manager created.", "PondmetricsManager");
}

void PondmetricsManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                    Engine::DateTime) {
    SDKLog::Info("Initializing Pondmetrics Manager.", "Initialize");
    platform_->Initialize(consentStatus);
}

void PondmetricsManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    // A change that arrives before the platform is initialised is neither forwarded nor stored
    // here.
    if (platform_->IsInitialized) platform_->DataSharableChanged(consentStatus);
}

void PondmetricsManager::SendEvent(const Data::IAnalyticData& data) {
    platform_->SendEvent(data);
}

void PondmetricsManager::SendLogEvent(const std::string& logType, std::shared_ptr<const Data::MessageData> message) {
    // The message is wrapped in a temporary LogData and sent through SendEvent, so the
    // initialisation gate applies here too. The temporary lives until that call returns, and a
    // platform that works on the event later must take its own copy of what it needs.
    SendEvent(Data::LogData(logType, std::move(message)));
}

void PondmetricsManager::SendLevelEvent(int64_t previousLevel, int64_t currentLevel,
                                        const std::string& levelId, const std::string& levelSessionId,
                                        std::optional<float> time, Data::ProgressType progressType,
                                        std::optional<std::string> progressDetail) {
    // No initialisation check, here or in the typed senders below, so a platform must accept these
    // calls before it is ready. The detail text is a by-value parameter and is moved on to avoid a
    // second copy.
    platform_->SendLevelEvent(previousLevel, currentLevel, levelId, levelSessionId, time,
                              progressType, std::move(progressDetail));
}

void PondmetricsManager::SendAdImpressionEvent(const std::string& adName, Ads::AdType adType, double cpm,
                                               const std::string& cpmCurrency, const std::string& network,
                                               const std::string& placementId,
                                               const std::string& screenName) {
    // Several neighbouring arguments are strings, so swapping two of them would still compile; the
    // order must match the platform's signature.
    platform_->SendAdImpressionEvent(adName, adType, cpm, cpmCurrency, network, placementId, screenName);
}

void PondmetricsManager::SendClickEvent(const std::string& screenName, const std::string& buttonName) {
    platform_->SendClickEvent(screenName, buttonName);
}

void PondmetricsManager::SendConsentEvent(bool isGdprCountry, bool gdpr, bool cmp, const std::string& action,
                                          const std::string& type, const std::string& screen) {
    // The three flags are all bool and the compiler cannot tell them apart, so their order
    // matters: country first, then gdpr, then cmp.
    platform_->SendConsentEvent(isGdprCountry, gdpr, cmp, action, type, screen);
}

void PondmetricsManager::SendDiffEvent(const std::string& itemId, const std::string& itemType,
                                       int64_t itemAmount, const std::string& reason,
                                       const std::string& reasonAction, int64_t lastValue,
                                       Data::DiffType diffType, std::optional<std::string> reasonId,
                                       std::optional<int64_t> reasonStep,
                                       std::optional<std::string> reasonEventUuid,
                                       std::optional<std::string> transactionId) {
    // The optional strings are moved because this method owns its copies. The step is an optional
    // integer, where moving would gain nothing over copying.
    platform_->SendDiffEvent(itemId, itemType, itemAmount, reason, reasonAction, lastValue, diffType,
                             std::move(reasonId), reasonStep, std::move(reasonEventUuid),
                             std::move(transactionId));
}

void PondmetricsManager::SendGameEventEvent(int64_t eventId, const std::string& eventType, int64_t joinCount,
                                            const std::string& joinType, int64_t missionId,
                                            const std::string& missionStatus, const std::string& missionType,
                                            int64_t totalMissions, int64_t claimedMissions) {
    // Event id, join count, mission id and the two mission totals are all int64_t, so a mix-up
    // among them would not be caught by the compiler.
    platform_->SendGameEventEvent(eventId, eventType, joinCount, joinType, missionId, missionStatus,
                                  missionType, totalMissions, claimedMissions);
}

void PondmetricsManager::SendEventJoinEvent(int64_t eventId, const std::string& joinType,
                                            const std::string& eventType) {
    platform_->SendEventJoinEvent(eventId, joinType, eventType);
}

void PondmetricsManager::SendSessionEvent(
    const Data::Identifications& identifications, bool isNotificationLogin, const std::string& notificationId,
    bool isGDPRCountry, bool gdpr, bool cmp, const std::string& country, const std::string& username,
    const std::string& installSource, const std::string& deviceModel, const std::string& deviceName,
    const std::string& deviceType, const std::string& graphicsDeviceName, const std::string& processorInfo) {
    // The identifications go on by reference and are not copied here, so they must stay alive for
    // the length of the call.
    platform_->SendSessionEvent(identifications, isNotificationLogin, notificationId, isGDPRCountry, gdpr,
                                cmp, country, username, installSource, deviceModel, deviceName, deviceType,
                                graphicsDeviceName, processorInfo);
}

void PondmetricsManager::SendSignUpEvent(bool isReferred, const std::string& referenceToken) {
    platform_->SendSignUpEvent(isReferred, referenceToken);
}

void PondmetricsManager::SendSocialEvent(const std::string& type, const std::string& action,
                                         const std::string& reason, const std::string& detail) {
    platform_->SendSocialEvent(type, action, reason, detail);
}

void PondmetricsManager::SendTutorialEvent(int64_t step, const std::string& stepName,
                                           const std::string& tutorialName) {
    platform_->SendTutorialEvent(step, stepName, tutorialName);
}

void PondmetricsManager::SendUpgradeEvent(const std::string& progressionType, int64_t progressionId,
                                          int64_t progressionLevel, Data::UpgradeType upgradeType) {
    // The level is passed on without a range check; what counts as valid is left to the platform.
    platform_->SendUpgradeEvent(progressionType, progressionId, progressionLevel, upgradeType);
}

void PondmetricsManager::SendAdErrorEvent(const std::string& logType,
                                          std::shared_ptr<const Data::AdErrorMessageData> message) {
    // Moving the pointer hands over this method's share of the record. A null message is not
    // filtered out and reaches the platform as null.
    platform_->SendAdErrorEvent(logType, std::move(message));
}

void PondmetricsManager::SendErrorEvent(const std::string& logType,
                                        std::shared_ptr<const Data::ErrorMessageData> message) {
    // Unlike SendLogEvent, which also takes a type and a message, this goes straight to the
    // platform and is not refused before initialisation.
    platform_->SendErrorEvent(logType, std::move(message));
}

void PondmetricsManager::SendIAPEvent(const std::string& productName, const std::string& productId,
                                      const std::string& productType, double price,
                                      std::optional<std::string> localCurrency,
                                      std::optional<double> localPrice,
                                      std::optional<std::string> screenName) {
    // The local price is passed separately from its currency, and nothing here requires that both
    // are present.
    platform_->SendIAPEvent(productName, productId, productType, price, std::move(localCurrency),
                            localPrice, std::move(screenName));
}

void PondmetricsManager::SendBundleJoinEvent(const std::string& bundleId, const std::string& bundleType,
                                             const std::string& bundleName, const std::string& screen,
                                             std::optional<std::vector<Data::IAPItemData>> items,
                                             std::optional<std::string> bundleBackendUuid) {
    // Moving the optional hands the item vector over without copying its elements. An absent list
    // and an empty one remain different for the platform.
    platform_->SendBundleJoinEvent(bundleId, bundleType, bundleName, screen, std::move(items),
                                   std::move(bundleBackendUuid));
}

void PondmetricsManager::SetUserData(std::shared_ptr<Data::UserData> userData,
                                     std::shared_ptr<Data::UserDataLite> userDataLite) {
    // Either pointer may be null as far as this method is concerned; both are handed on without a
    // test.
    platform_->SetUserData(std::move(userData), std::move(userDataLite));
}

void PondmetricsManager::SetUsername(const std::string& username) {
    platform_->SetUsername(username);
}

void PondmetricsManager::AddOrUpdateAbTestData(const Data::ABTestData& data) {
    // Whether the entry is added or replaces an earlier one is up to the platform, as the manager
    // keeps no list of tests.
    platform_->AddOrUpdateAbTestData(data);
}

void PondmetricsManager::SendAudioAdMissedOpportunityEvent(
    const std::string& key, std::shared_ptr<const Data::AudioAdMissedOpportunityMessageData> message) {
    // The key is only borrowed for the call, while the message is shared through its pointer and
    // can outlive it.
    platform_->SendAudioAdMissedOpportunityEvent(key, std::move(message));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics
