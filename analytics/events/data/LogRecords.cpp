#include "analytics/events/data/LogRecords.h"

#include <utility>

#include "analytics/events/EnumWriters.h"
#include "analytics/events/data/UserData.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

namespace Ev = ::Kelmwick::Pondmetrics::Events;

namespace {

// Makes an unset value an explicit JSON null, so that its key stays in the object. Both branches
// are spelled as Engine::Json because the conditional needs one common type.
Engine::Json OrNull(const std::optional<std::string>& value) {
    return value ? Engine::Json(*value) : Engine::Json(nullptr);
}

}  // namespace

// There is no field to write, so the path goes unused and the result is {}.
Engine::Json MessageData::ToJObject(const std::string& /*path*/) const { return Engine::Json::object(); }

// Hands back the Writer without calling Take, so that the calling message can add its own fields
// after the shared ones and finish the object itself.
Writer AdMessageData::WriteAdFields(const std::string& path) const {
    // A named writer is needed because PathOf is called on it from within the chain.
    Writer writer(path);
    writer.OptionalText("network", network)
        .Value("ad_type", Ev::AdTypeText(adType, writer.PathOf("ad_type")))
        .Text("ad_name", adName)
        .OptionalText("screen_name", screenName)
        .OptionalText("instance_id", instanceId)
        .OptionalText("instance_name", instanceName);
    return writer;
}

Engine::Json AdErrorMessageData::ToJObject(const std::string& path) const {
    // The returned Writer is a temporary that lives until the end of this expression, so Take has
    // to be part of the same chain.
    return WriteAdFields(path).Text("ad_error_name", adErrorName).Integer("ad_error_code", adErrorCode).Take();
}

Engine::Json AdSuccessMessageData::ToJObject(const std::string& path) const {
    // Unlike the ad_impression event, no lower bound is passed for cpm and no length for the
    // currency.
    return WriteAdFields(path)
        .Text("ad_success_name", adSuccessName)
        .Number("cpm", cpm)
        .Text("cpm_currency", cpmCurrency)
        .Take();
}

Engine::Json ErrorMessageData::ToJObject(const std::string& path) const {
    return Writer(path)
        .Text("error_type", errorType)
        .OptionalText("error_subtype", errorSubtype)
        .Integer("error_code", errorCode)
        .OptionalText("error_detail", errorDetail)
        .Text("screen_name", screenName)
        .Take();
}

Engine::Json ReinstallMessageData::ToJObject(const std::string& path) const {
    return Writer(path)
        .Bool("play_before_reclaim", playBeforeReclaim)
        .OptionalText("redundant_user_id", redundantUserId)
        .Take();
}

Engine::Json AudioAdMissedOpportunityMessageData::ToJObject(const std::string& path) const {
    Writer writer(path);
    // Uses Value with OrNull in place of OptionalText: a message with just the reason set still
    // lists the other keys, each as null.
    writer.Value("ad_name", OrNull(adName))
        .Value("network", OrNull(network))
        .Value("placement_id", OrNull(placementId))
        .Value("screen_name", OrNull(screenName))
        .Value("reason", OrNull(reason));
    // The format is read only when set; otherwise nullptr becomes a JSON null, matching the text
    // fields above.
    return writer.Value("ad_type", adType ? Engine::Json(Ev::AdTypeText(*adType, writer.PathOf("ad_type"))) : nullptr)
        .Take();
}

Engine::Json AudioAdMediationProfitData::ToJObject(const std::string& path) const {
    Writer writer(path);
    writer.OptionalText("network_winner", networkWinner).OptionalText("network_secondary", networkSecondary);
    return writer.Value("ad_type", Ev::AdTypeText(adType, writer.PathOf("ad_type")))
        .Text("audio_ad_type", audioAdType)
        .Text("audio_ad_format", audioAdFormat)
        .Number("profit", profit)
        .Number("winner", winner)
        .Number("secondary", secondary)
        .Bool("audio_ad_show_failed", audioAdShowFailed)
        .Take();
}

Engine::Json RemoteFetchMessageData::ToJObject(const std::string& path) const {
    return Writer(path)
        .Bool("in_loading", inLoading)
        .Integer("fetch_time", fetchTime)
        .OptionalText("firebase_segment_info", firebaseSegmentInfo)
        .Take();
}

Engine::Json IAPErrorMessageData::ToJObject(const std::string& path) const {
    return Writer(path)
        .Text("product_id", productId)
        .Text("failure_reason", failureReason)
        .Text("failure_message", failureMessage)
        .Take();
}

// Parameters and members share their names. In adName(std::move(adName)) the outer name is the
// member and the inner one the parameter.
AdImpressionReadyMessageData::AdImpressionReadyMessageData(std::optional<std::string> adName,
                                                           std::optional<AudioAdFormat> adFormat,
                                                           std::optional<double> cpm,
                                                           std::optional<std::string> cpmCurrency,
                                                           std::optional<std::string> network,
                                                           std::optional<std::string> placementId,
                                                           std::optional<std::string> screenName)
    : adName(std::move(adName)),
      adFormat(adFormat),
      cpm(cpm),
      cpmCurrency(std::move(cpmCurrency)),
      network(std::move(network)),
      placementId(std::move(placementId)),
      screenName(std::move(screenName)) {}

Engine::Json AdImpressionReadyMessageData::ToJObject(const std::string& path) const {
    Writer writer(path);
    writer.OptionalText("ad_name", adName);
    // The adFormat field is written under the key "ad_type". When it is unset the key is left out,
    // where AudioAdMissedOpportunityMessageData would write null.
    if (adFormat) writer.Value("ad_type", Ev::AdTypeText(*adFormat, writer.PathOf("ad_type")));
    return writer.OptionalNumber("cpm", cpm)
        .OptionalText("cpm_currency", cpmCurrency)
        .OptionalText("network", network)
        .OptionalText("placement_id", placementId)
        .OptionalText("screen_name", screenName)
        .Take();
}

LogData::LogData(std::string logType, std::shared_ptr<const MessageData> message)
    : EventRecord("log", typeid(UserDataLite)), LogType(std::move(logType)), Message(std::move(message)) {}

void LogData::WriteFields(Writer& writer) const {
    writer.Text("log_type", LogType);
    // A null message leaves the key out, while a plain MessageData gives "message": {}. The
    // message gets the path of its own key, so the paths of its fields start from there.
    if (Message) writer.Value("message", Message->ToJObject(writer.PathOf("message")));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
