/*
 * Carries analytics calls made on a platform object over to the static functions of the
 * Pondmetrics client. The constructor is the one place here that creates the client component, so
 * it has to run before the forwarded calls can rely on it. Initialize neither creates nor starts
 * the client. The Send and Set methods hand their arguments on in the order received, without
 * checks, queues or a look at IsInitialized. References go through as they are, while optional
 * strings, lists and shared pointers taken by value are moved on.
 */
#include "analytics/manager/PondmetricsPlatform.h"

#include "analytics/core/Pondmetrics.h"
#include "engine/objects/GameObject.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics {

namespace {
using Client = ::Kelmwick::Pondmetrics::Core::Pondmetrics;
}

// The template arguments after the two classes repeat the constructor's parameter types, so a
// change to the constructor's signature has to be made here as well.
void PondmetricsPlatform::RegisterModule() {
    ModuleRegistry::Register<PondmetricsPlatformBase, PondmetricsPlatform, Engine::Component*,
                             std::shared_ptr<Core::Settings>>(ModuleType::Analytic, PackageBundle, FullTypeName);
}

PondmetricsPlatform::PondmetricsPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
    : PondmetricsPlatformBase(monoHandler, std::move(settings)) {
    // Reads the member Settings because the parameter was given up with std::move above and may be
    // empty by now. The null test comes first, so a platform built without settings creates
    // nothing. The last test keeps a second platform from adding another client while one exists.
    if (Settings && Settings->isActivePondmetrics && Client::Instance() == nullptr)
        Engine::GameObject::Create("Pondmetrics")->AddComponent<Client>();
}

// The flag is set whether or not the constructor made a client, so IsInitialized being true says
// nothing about a client being there. The consent status is unnamed because it isn't read.
void PondmetricsPlatform::Initialize(const DataCollection::UnifiedConsentStatus&) {
    IsInitialized = true;
    SDKLog::Info("Pondmetrics initializing.", "Initialize");
}

void PondmetricsPlatform::SetLogLevel(Core::LogLevel level) { Client::SetLogLevel(level); }

// The record is passed by reference, so the caller has to keep it alive until this call returns.
void PondmetricsPlatform::SendEvent(const Data::IAnalyticData& data) { Client::SendEvent(data); }

// A missing time or detail stays std::nullopt on the way through; it isn't turned into 0 or an
// empty string. Only the detail is moved, since a float gains nothing from it.
void PondmetricsPlatform::SendLevelEvent(int64_t previousLevel, int64_t currentLevel, const std::string& levelId,
                                         const std::string& levelSessionId, std::optional<float> time,
                                         Data::ProgressType progressType, std::optional<std::string> progressDetail) {
    Client::SendLevelEvent(previousLevel, currentLevel, levelId, levelSessionId, time, progressType,
                           std::move(progressDetail));
}

// The amount isn't converted: a cpm of 2.5 with the currency "EUR" arrives as 2.5 and "EUR".
void PondmetricsPlatform::SendAdImpressionEvent(const std::string& adName, Ads::AdType adType, double cpm,
                                                const std::string& cpmCurrency, const std::string& network,
                                                const std::string& placementId, const std::string& screenName) {
    Client::SendAdImpressionEvent(adName, adType, cpm, cpmCurrency, network, placementId, screenName);
}

void PondmetricsPlatform::SendClickEvent(const std::string& screenName, const std::string& buttonName) {
    Client::SendClickEvent(screenName, buttonName);
}

// The three flags share one type, so swapping two of them still compiles; keep their order in step
// with the client's function.
void PondmetricsPlatform::SendConsentEvent(bool isGdprCountry, bool gdpr, bool cmp, const std::string& action,
                                           const std::string& type, const std::string& screen) {
    Client::SendConsentEvent(isGdprCountry, gdpr, cmp, action, type, screen);
}

// Nothing is calculated from the numbers: an itemAmount of 50 with a lastValue of 200 is passed on
// as 50 and 200, not as a sum. The three optional strings are moved and must not be read after the
// call.
void PondmetricsPlatform::SendDiffEvent(const std::string& itemId, const std::string& itemType, int64_t itemAmount,
                                        const std::string& reason, const std::string& reasonAction, int64_t lastValue,
                                        Data::DiffType diffType, std::optional<std::string> reasonId,
                                        std::optional<int64_t> reasonStep, std::optional<std::string> reasonEventUuid,
                                        std::optional<std::string> transactionId) {
    Client::SendDiffEvent(itemId, itemType, itemAmount, reason, reasonAction, lastValue, diffType, std::move(reasonId),
                          reasonStep, std::move(reasonEventUuid), std::move(transactionId));
}

void PondmetricsPlatform::SendGameEventEvent(int64_t eventId, const std::string& eventType, int64_t joinCount,
                                             const std::string& joinType, int64_t missionId,
                                             const std::string& missionStatus, const std::string& missionType,
                                             int64_t totalMissions, int64_t claimedMissions) {
    Client::SendGameEventEvent(eventId, eventType, joinCount, joinType, missionId, missionStatus, missionType,
                               totalMissions, claimedMissions);
}

void PondmetricsPlatform::SendEventJoinEvent(int64_t eventId, const std::string& joinType,
                                             const std::string& eventType) {
    Client::SendEventJoinEvent(eventId, joinType, eventType);
}

// Nine of the arguments are strings, eight of them in a row, so the compiler can't notice two that
// change places. Compare the whole list with the client's when adding one.
void PondmetricsPlatform::SendSessionEvent(const Data::Identifications& identifications, bool isNotificationLogin,
                                           const std::string& notificationId, bool isGDPRCountry, bool gdpr, bool cmp,
                                           const std::string& country, const std::string& username,
                                           const std::string& installSource, const std::string& deviceModel,
                                           const std::string& deviceName, const std::string& deviceType,
                                           const std::string& graphicsDeviceName, const std::string& processorInfo) {
    Client::SendSessionEvent(identifications, isNotificationLogin, notificationId, isGDPRCountry, gdpr, cmp, country,
                             username, installSource, deviceModel, deviceName, deviceType, graphicsDeviceName,
                             processorInfo);
}

void PondmetricsPlatform::SendSignUpEvent(bool isReferred, const std::string& referenceToken) {
    Client::SendSignUpEvent(isReferred, referenceToken);
}

void PondmetricsPlatform::SendSocialEvent(const std::string& type, const std::string& action,
                                          const std::string& reason, const std::string& detail) {
    Client::SendSocialEvent(type, action, reason, detail);
}

void PondmetricsPlatform::SendTutorialEvent(int64_t step, const std::string& stepName,
                                            const std::string& tutorialName) {
    Client::SendTutorialEvent(step, stepName, tutorialName);
}

void PondmetricsPlatform::SendUpgradeEvent(const std::string& progressionType, int64_t progressionId,
                                           int64_t progressionLevel, Data::UpgradeType upgradeType) {
    Client::SendUpgradeEvent(progressionType, progressionId, progressionLevel, upgradeType);
}

// Moving the pointer passes on this reference to the message without raising the count. A null
// message isn't caught here.
void PondmetricsPlatform::SendAdErrorEvent(const std::string& logType,
                                           std::shared_ptr<const Data::AdErrorMessageData> message) {
    Client::SendAdErrorEvent(logType, std::move(message));
}

void PondmetricsPlatform::SendErrorEvent(const std::string& logType,
                                         std::shared_ptr<const Data::ErrorMessageData> message) {
    Client::SendErrorEvent(logType, std::move(message));
}

// The price and the local price are independent values; neither is worked out from the other, and
// a missing local price stays missing.
void PondmetricsPlatform::SendIAPEvent(const std::string& productName, const std::string& productId,
                                       const std::string& productType, double price,
                                       std::optional<std::string> localCurrency, std::optional<double> localPrice,
                                       std::optional<std::string> screenName) {
    Client::SendIAPEvent(productName, productId, productType, price, std::move(localCurrency), localPrice,
                         std::move(screenName));
}

// Moving the list spares a copy of each item. A missing list and an empty one remain different
// values.
void PondmetricsPlatform::SendBundleJoinEvent(const std::string& bundleId, const std::string& bundleType,
                                              const std::string& bundleName, const std::string& screen,
                                              std::optional<std::vector<Data::IAPItemData>> items,
                                              std::optional<std::string> bundleBackendUuid) {
    Client::SendBundleJoinEvent(bundleId, bundleType, bundleName, screen, std::move(items), std::move(bundleBackendUuid));
}

// Both pointers are passed on without a null check. A caller that keeps its own copy of a pointer
// shares the same object with whoever receives it here.
void PondmetricsPlatform::SetUserData(std::shared_ptr<Data::UserData> userData,
                                      std::shared_ptr<Data::UserDataLite> userDataLite) {
    Client::SetUserData(std::move(userData), std::move(userDataLite));
}

void PondmetricsPlatform::SetUsername(const std::string& username) { Client::SetUsername(username); }

// The client's function takes a pointer, and the address of a reference isn't null. It points at
// the caller's object, which this method doesn't copy.
void PondmetricsPlatform::AddOrUpdateAbTestData(const Data::ABTestData& data) { Client::AddOrUpdateABTestData(&data); }

void PondmetricsPlatform::SendAudioAdMissedOpportunityEvent(
    const std::string& key, std::shared_ptr<const Data::AudioAdMissedOpportunityMessageData> message) {
    Client::SendAudioAdMissedOpportunityEvent(key, std::move(message));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics
