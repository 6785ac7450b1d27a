#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/events/data/EventEnums.h"
#include "analytics/events/data/EventRecord.h"
#include "sdk/core/ads/AdEvent.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

// The `message` of a "log" event; games derive their own.
class MessageData {
public:
    virtual ~MessageData() = default;
    // Not pure, so a message that does not override it writes an empty object. The path tells
    // where the message sits in the event, and an override passes it on to its Writer.
    virtual Engine::Json ToJObject(const std::string& path) const;
};

// Shared fields of the ad messages.
class AdMessageData : public MessageData {
public:
    std::optional<std::string> network;
    // Just a starting value: a message whose type is never set is reported as a banner.
    Ads::AdType adType = Ads::AdType::Banner;
    std::string adName;
    std::optional<std::string> screenName, instanceId, instanceName;

protected:
    // Protected, so this class serves only as a base. It does not override ToJObject, so a
    // subclass must do so and call WriteAdFields, or it writes {} without these fields.
    AdMessageData() = default;
    Writer WriteAdFields(const std::string& path) const;
};

class AdErrorMessageData final : public AdMessageData {
public:
    std::string adErrorName;
    // Written even when left at 0, so an unset code and a real code of 0 look the same in the
    // output.
    int64_t adErrorCode = 0;
    Engine::Json ToJObject(const std::string& path) const override;
};

class AdSuccessMessageData final : public AdMessageData {
public:
    std::string adSuccessName;
    double cpm = 0.0;
    std::string cpmCurrency;
    Engine::Json ToJObject(const std::string& path) const override;
};

class ErrorMessageData final : public MessageData {
public:
    std::string errorType;
    std::optional<std::string> errorSubtype;
    int64_t errorCode = 0;
    std::optional<std::string> errorDetail;
    std::string screenName;
    Engine::Json ToJObject(const std::string& path) const override;
};

class ReinstallMessageData final : public MessageData {
public:
    ReinstallMessageData(bool playBeforeReclaim, std::optional<std::string> redundantUserId)
        : playBeforeReclaim(playBeforeReclaim), redundantUserId(std::move(redundantUserId)) {}
    // Has no default, since the constructor requires it.
    bool playBeforeReclaim;
    std::optional<std::string> redundantUserId;
    Engine::Json ToJObject(const std::string& path) const override;
};

// Every field optional and written, as null when empty.
class AudioAdMissedOpportunityMessageData final : public MessageData {
public:
    std::optional<std::string> adName, network, placementId, screenName, reason;
    // An AudioAdFormat, where AudioAdMediationProfitData holds an Ads::AdType. AdTypeText accepts
    // either, and both are written under "ad_type".
    std::optional<AudioAdFormat> adType;
    Engine::Json ToJObject(const std::string& path) const override;
};

class AudioAdMediationProfitData final : public MessageData {
public:
    std::optional<std::string> networkWinner, networkSecondary;
    Ads::AdType adType = Ads::AdType::Audio;
    // Plain text, kept apart from the adType enum and written under keys of its own.
    std::string audioAdType, audioAdFormat;
    double profit = 0.0, winner = 0.0, secondary = 0.0;
    bool audioAdShowFailed = false;
    Engine::Json ToJObject(const std::string& path) const override;
};

class RemoteFetchMessageData final : public MessageData {
public:
    bool inLoading = false;
    int64_t fetchTime = 0;
    std::optional<std::string> firebaseSegmentInfo;
    Engine::Json ToJObject(const std::string& path) const override;
};

// A purchase the store refused or that failed: the product, the failure reason's name and the store's
// message.
class IAPErrorMessageData final : public MessageData {
public:
    std::string productId;
    std::string failureReason;
    std::string failureMessage;
    Engine::Json ToJObject(const std::string& path) const override;
};

class AdImpressionReadyMessageData final : public MessageData {
public:
    AdImpressionReadyMessageData(std::optional<std::string> adName, std::optional<AudioAdFormat> adFormat,
                                 std::optional<double> cpm, std::optional<std::string> cpmCurrency,
                                 std::optional<std::string> network, std::optional<std::string> placementId,
                                 std::optional<std::string> screenName);
    std::optional<std::string> adName;
    std::optional<AudioAdFormat> adFormat;
    std::optional<double> cpm;
    std::optional<std::string> cpmCurrency, network, placementId, screenName;
    Engine::Json ToJObject(const std::string& path) const override;
};

class LogData final : public EventRecord {
public:
    // Without a message the event has no "message" key. The constructor is explicit, so a string
    // does not silently become a log event.
    explicit LogData(std::string logType, std::shared_ptr<const MessageData> message = nullptr);
    std::string LogType;
    // LogData cannot change the message, but another owner with a non-const pointer can. The event
    // then shows the state at the time of writing.
    std::shared_ptr<const MessageData> Message;

private:
    void WriteFields(Writer& writer) const override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
