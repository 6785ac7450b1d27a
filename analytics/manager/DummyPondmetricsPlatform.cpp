/*
 * Stands in for a real analytics platform by turning each call into one log entry with the
 * method's name and its arguments. Plain values go straight to Log, while optionals, records and
 * user data first pass through the Text overloads, which choose the conversion by type and turn an
 * absent value into empty text. No argument is kept between calls, so the methods can be called in
 * whatever order the caller likes. Initialisation finishes inside the Initialize call itself.
 */
#include "analytics/manager/DummyPondmetricsPlatform.h"

#include "engine/numbers/NumberFormat.h"
#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics {

namespace {

using DummyCallLog::Log;

// The text an absent value shows: empty, as a null argument is formatted.
template <class T>
std::string Text(const std::optional<T>& value) {
    // The test is for presence, not for the value: an optional holding 0 still goes through
    // ArgumentText, and only an empty optional gives empty text.
    return value ? DummyCallLog::ArgumentText(*value) : std::string();
}
// Takes the interface by reference, so the event's own ToJson decides the text and there is no
// null case to handle.
std::string Text(const Data::IAnalyticData& data) { return data.ToJson(); }
template <class Record>
std::string Text(const std::shared_ptr<Record>& record) {
    // Null is checked before the record is used. Record may be a const type, which is how the
    // pointers to const message records below match this template.
    return record ? Engine::ToJsonText(record->ToJObject("")) : std::string();
}
// This overload and the next are not templates, so they win over the shared_ptr template for an
// exact match. User data is therefore written with its own ToJson and not through ToJObject.
std::string Text(const std::shared_ptr<Data::UserData>& data) { return data ? data->ToJson() : std::string(); }
std::string Text(const std::shared_ptr<Data::UserDataLite>& data) { return data ? data->ToJson() : std::string(); }

}  // namespace

void DummyPondmetricsPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    // The entry is written before completion is reported, so it comes ahead of whatever
    // InitializeFinished sets off. There is no outside service to wait for, and completion is
    // reported before this method returns.
    Log("Initialize", consentStatus);
    InitializeFinished();
}

void DummyPondmetricsPlatform::DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    // The new consent status is only logged; it does not change how later calls behave.
    Log("DataSharableChanged", consentStatus);
}

// The level is recorded as an argument and does not filter the entries this class writes.
void DummyPondmetricsPlatform::SetLogLevel(Core::LogLevel level) { Log("SetLogLevel", level); }

void DummyPondmetricsPlatform::SendEvent(const Data::IAnalyticData& data) { Log("SendEvent", Text(data)); }

void DummyPondmetricsPlatform::SendLevelEvent(int64_t previousLevel, int64_t currentLevel, const std::string& levelId,
                                              const std::string& levelSessionId, std::optional<float> time,
                                              Data::ProgressType progressType,
                                              std::optional<std::string> progressDetail) {
    // Only time and progressDetail can be absent, so only they need Text. Absent ones still take
    // their place as empty text, which keeps the number and order of arguments the same for every
    // call.
    Log("SendLevelEvent", previousLevel, currentLevel, levelId, levelSessionId, Text(time), progressType,
        Text(progressDetail));
}

void DummyPondmetricsPlatform::SendAdImpressionEvent(const std::string& adName, Ads::AdType adType, double cpm,
                                                     const std::string& cpmCurrency, const std::string& network,
                                                     const std::string& placementId, const std::string& screenName) {
    // None of these arguments is optional, so all go to Log in the order of the signature.
    Log("SendAdImpressionEvent", adName, adType, cpm, cpmCurrency, network, placementId, screenName);
}

void DummyPondmetricsPlatform::SendClickEvent(const std::string& screenName, const std::string& buttonName) {
    // The name is a plain literal here and in the other methods, so renaming a method leaves the
    // logged name as it was until the literal is edited too.
    Log("SendClickEvent", screenName, buttonName);
}

void DummyPondmetricsPlatform::SendConsentEvent(bool isGdprCountry, bool gdpr, bool cmp, const std::string& action,
                                                const std::string& type, const std::string& screen) {
    Log("SendConsentEvent", isGdprCountry, gdpr, cmp, action, type, screen);
}

void DummyPondmetricsPlatform::SendDiffEvent(const std::string& itemId, const std::string& itemType,
                                             int64_t itemAmount, const std::string& reason,
                                             const std::string& reasonAction, int64_t lastValue,
                                             Data::DiffType diffType, std::optional<std::string> reasonId,
                                             std::optional<int64_t> reasonStep,
                                             std::optional<std::string> reasonEventUuid,
                                             std::optional<std::string> transactionId) {
    // The last four arguments are optional. With a reasonStep of 3 and no reasonId, the entry has
    // an empty text for the id followed by the 3, so the step is not mistaken for the id.
    Log("SendDiffEvent", itemId, itemType, itemAmount, reason, reasonAction, lastValue, diffType, Text(reasonId),
        Text(reasonStep), Text(reasonEventUuid), Text(transactionId));
}

void DummyPondmetricsPlatform::SendGameEventEvent(int64_t eventId, const std::string& eventType, int64_t joinCount,
                                                  const std::string& joinType, int64_t missionId,
                                                  const std::string& missionStatus, const std::string& missionType,
                                                  int64_t totalMissions, int64_t claimedMissions) {
    // The event, join and mission numbers are plain integers: a zero is logged as a value, as
    // there is no absent state for them.
    Log("SendGameEventEvent", eventId, eventType, joinCount, joinType, missionId, missionStatus, missionType,
        totalMissions, claimedMissions);
}

void DummyPondmetricsPlatform::SendEventJoinEvent(int64_t eventId, const std::string& joinType,
                                                  const std::string& eventType) {
    Log("SendEventJoinEvent", eventId, joinType, eventType);
}

void DummyPondmetricsPlatform::SendSessionEvent(const Data::Identifications& identifications, bool isNotificationLogin,
                                                const std::string& notificationId, bool isGDPRCountry, bool gdpr,
                                                bool cmp, const std::string& country, const std::string& username,
                                                const std::string& installSource, const std::string& deviceModel,
                                                const std::string& deviceName, const std::string& deviceType,
                                                const std::string& graphicsDeviceName,
                                                const std::string& processorInfo) {
    // The identifications come by reference and so need no null check; they are turned into a JSON
    // object and then into one text, which makes the whole record a single argument of the entry.
    Log("SendSessionEvent", Engine::ToJsonText(identifications.ToJObject("")), isNotificationLogin, notificationId,
        isGDPRCountry, gdpr, cmp, country, username, installSource, deviceModel, deviceName, deviceType,
        graphicsDeviceName, processorInfo);
}

void DummyPondmetricsPlatform::SendSignUpEvent(bool isReferred, const std::string& referenceToken) {
    Log("SendSignUpEvent", isReferred, referenceToken);
}

void DummyPondmetricsPlatform::SendSocialEvent(const std::string& type, const std::string& action,
                                               const std::string& reason, const std::string& detail) {
    Log("SendSocialEvent", type, action, reason, detail);
}

void DummyPondmetricsPlatform::SendTutorialEvent(int64_t step, const std::string& stepName,
                                                 const std::string& tutorialName) {
    Log("SendTutorialEvent", step, stepName, tutorialName);
}

void DummyPondmetricsPlatform::SendUpgradeEvent(const std::string& progressionType, int64_t progressionId,
                                                int64_t progressionLevel, Data::UpgradeType upgradeType) {
    Log("SendUpgradeEvent", progressionType, progressionId, progressionLevel, upgradeType);
}

void DummyPondmetricsPlatform::SendAdErrorEvent(const std::string& logType,
                                                std::shared_ptr<const Data::AdErrorMessageData> message) {
    // A null message gives empty text, and the entry is still written with its logType.
    Log("SendAdErrorEvent", logType, Text(message));
}

void DummyPondmetricsPlatform::SendErrorEvent(const std::string& logType,
                                              std::shared_ptr<const Data::ErrorMessageData> message) {
    Log("SendErrorEvent", logType, Text(message));
}

void DummyPondmetricsPlatform::SendIAPEvent(const std::string& productName, const std::string& productId,
                                            const std::string& productType, double price,
                                            std::optional<std::string> localCurrency, std::optional<double> localPrice,
                                            std::optional<std::string> screenName) {
    // The main price is required, while the local currency and local price are separate optionals:
    // one can be present and the other empty, and no check ties them together.
    Log("SendIAPEvent", productName, productId, productType, price, Text(localCurrency), Text(localPrice),
        Text(screenName));
}

void DummyPondmetricsPlatform::SendBundleJoinEvent(const std::string& bundleId, const std::string& bundleType,
                                                   const std::string& bundleName, const std::string& screen,
                                                   std::optional<std::vector<Data::IAPItemData>> items,
                                                   std::optional<std::string> bundleBackendUuid) {
    // Only the number of items is logged, not their contents. Three items give "3", an empty list
    // gives "0" and an absent list gives empty text, so the last two cases stay distinct.
    Log("SendBundleJoinEvent", bundleId, bundleType, bundleName, screen, items ? std::to_string(items->size()) : "",
        Text(bundleBackendUuid));
}

void DummyPondmetricsPlatform::SetUserData(std::shared_ptr<Data::UserData> userData,
                                           std::shared_ptr<Data::UserDataLite> userDataLite) {
    // The two records are converted independently, so either can be null while the other still
    // shows its JSON.
    Log("SetUserData", Text(userData), Text(userDataLite));
}

void DummyPondmetricsPlatform::SetUsername(const std::string& username) { Log("SetUsername", username); }

void DummyPondmetricsPlatform::AddOrUpdateAbTestData(const Data::ABTestData& data) {
    // The test data has no overload of its own for a plain reference, so it is converted here by
    // the same two steps the record template uses.
    Log("AddOrUpdateAbTestData", Engine::ToJsonText(data.ToJObject("")));
}

void DummyPondmetricsPlatform::SendAudioAdMissedOpportunityEvent(
    const std::string& key, std::shared_ptr<const Data::AudioAdMissedOpportunityMessageData> message) {
    // The pointer is to a const record and may be null, in which case the key is logged beside an
    // empty text.
    Log("SendAudioAdMissedOpportunityEvent", key, Text(message));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics
