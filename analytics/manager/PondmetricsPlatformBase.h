/*
 * Sets out the event and user-data calls that callers can make without knowing which platform is
 * behind them. The methods declared here are pure virtual, so a derived class has to implement
 * each one before it can be created, and a new method means a change to those classes too.
 * Identification, initialization and consent changes aren't declared here; they come from
 * PlatformBase. The inherited constructors let a derived class pass its component and settings
 * straight through. Their access is the one PlatformBase gives them, not that of the protected
 * section they are named in.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/events/data/AccountRecords.h"
#include "analytics/events/data/EconomyRecords.h"
#include "analytics/events/data/EventEnums.h"
#include "analytics/events/data/GlobalData.h"
#include "analytics/events/data/LogRecords.h"
#include "analytics/events/data/UserData.h"
#include "sdk/core/PlatformBase.h"
#include "sdk/core/ads/AdEvent.h"
#include "sdk/core/settings/LogLevel.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics {

namespace Data = Events::Data;

// The contract of the analytics client's platforms: the module's, which reaches the client, and the
// stand-in without the module.
class PondmetricsPlatformBase : public Core::PlatformBase {
public:
    virtual void SetLogLevel(Core::LogLevel level) = 0;
    // The general way in, for a record the caller has already built; the methods below take
    // separate values instead.
    virtual void SendEvent(const Data::IAnalyticData& data) = 0;
    // The previous level goes first: a step from 4 to 5 is passed as 4, 5. For time, std::nullopt
    // means that no time was given, which is different from 0.
    virtual void SendLevelEvent(int64_t previousLevel, int64_t currentLevel, const std::string& levelId,
                                const std::string& levelSessionId, std::optional<float> time,
                                Data::ProgressType progressType, std::optional<std::string> progressDetail) = 0;
    // The cpm has a meaning only together with its currency, so the two should come from the same
    // source.
    virtual void SendAdImpressionEvent(const std::string& adName, Ads::AdType adType, double cpm,
                                       const std::string& cpmCurrency, const std::string& network,
                                       const std::string& placementId, const std::string& screenName) = 0;
    virtual void SendClickEvent(const std::string& screenName, const std::string& buttonName) = 0;
    // The order isGdprCountry, gdpr, cmp is the same in SendSessionEvent; keep both alike, since
    // mixed-up flags would still compile.
    virtual void SendConsentEvent(bool isGdprCountry, bool gdpr, bool cmp, const std::string& action,
                                  const std::string& type, const std::string& screen) = 0;
    // The trailing optionals have no default values, so a caller writes std::nullopt for each one
    // it lacks.
    virtual void SendDiffEvent(const std::string& itemId, const std::string& itemType, int64_t itemAmount,
                               const std::string& reason, const std::string& reasonAction, int64_t lastValue,
                               Data::DiffType diffType, std::optional<std::string> reasonId,
                               std::optional<int64_t> reasonStep, std::optional<std::string> reasonEventUuid,
                               std::optional<std::string> transactionId) = 0;
    // The total comes before the claimed count: 3 claimed out of 10 is passed as 10, 3. Nothing in
    // the signature keeps the claimed count within the total.
    virtual void SendGameEventEvent(int64_t eventId, const std::string& eventType, int64_t joinCount,
                                    const std::string& joinType, int64_t missionId, const std::string& missionStatus,
                                    const std::string& missionType, int64_t totalMissions,
                                    int64_t claimedMissions) = 0;
    // The join type comes before the event type here, the reverse of SendGameEventEvent. Both are
    // strings, so arguments copied from one call to the other would compile in the wrong order.
    virtual void SendEventJoinEvent(int64_t eventId, const std::string& joinType, const std::string& eventType) = 0;
    virtual void SendSessionEvent(const Data::Identifications& identifications, bool isNotificationLogin,
                                  const std::string& notificationId, bool isGDPRCountry, bool gdpr, bool cmp,
                                  const std::string& country, const std::string& username,
                                  const std::string& installSource, const std::string& deviceModel,
                                  const std::string& deviceName, const std::string& deviceType,
                                  const std::string& graphicsDeviceName, const std::string& processorInfo) = 0;
    virtual void SendSignUpEvent(bool isReferred, const std::string& referenceToken) = 0;
    virtual void SendSocialEvent(const std::string& type, const std::string& action, const std::string& reason,
                                 const std::string& detail) = 0;
    virtual void SendTutorialEvent(int64_t step, const std::string& stepName, const std::string& tutorialName) = 0;
    virtual void SendUpgradeEvent(const std::string& progressionType, int64_t progressionId, int64_t progressionLevel,
                                  Data::UpgradeType upgradeType) = 0;
    // Shared ownership allows an implementation to keep the message after the call returns. The
    // type permits null.
    virtual void SendAdErrorEvent(const std::string& logType,
                                  std::shared_ptr<const Data::AdErrorMessageData> message) = 0;
    virtual void SendErrorEvent(const std::string& logType, std::shared_ptr<const Data::ErrorMessageData> message) = 0;
    // The local currency and the local price are optional separately, so an implementation can
    // receive one without the other.
    virtual void SendIAPEvent(const std::string& productName, const std::string& productId,
                              const std::string& productType, double price, std::optional<std::string> localCurrency,
                              std::optional<double> localPrice, std::optional<std::string> screenName) = 0;
    // For items, std::nullopt says that no list was given, while an empty vector is a list with
    // nothing in it.
    virtual void SendBundleJoinEvent(const std::string& bundleId, const std::string& bundleType,
                                     const std::string& bundleName, const std::string& screen,
                                     std::optional<std::vector<Data::IAPItemData>> items,
                                     std::optional<std::string> bundleBackendUuid) = 0;
    virtual void SetUserData(std::shared_ptr<Data::UserData> userData,
                             std::shared_ptr<Data::UserDataLite> userDataLite) = 0;
    virtual void SetUsername(const std::string& username) = 0;
    virtual void AddOrUpdateAbTestData(const Data::ABTestData& data) = 0;
    virtual void SendAudioAdMissedOpportunityEvent(
        const std::string& key, std::shared_ptr<const Data::AudioAdMissedOpportunityMessageData> message) = 0;

protected:
    using PlatformBase::PlatformBase;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics
