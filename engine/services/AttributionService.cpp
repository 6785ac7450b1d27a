/*
 * Simulates an install-attribution service: client calls go into a call log, and deep links and
 * conversion data are handed back through Answer(). StartSdk() ties the parts together by settling
 * the install id and first-launch flag from a marker file, then queuing the early deep link and
 * the conversion data. The conversion text is fixed when its answer is queued, while the receiver
 * and the deep-link listener are looked up when it runs. A receiver replaced in between therefore
 * gets the pending text, but a campaign changed in between does not alter it.
 */
#include "engine/services/AttributionService.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/crypto/Guid.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/json/JsonParse.h"
#include "engine/log/Log.h"
#include "engine/platform/NetworkReachability.h"

namespace Engine {

namespace {

std::filesystem::path MarkerPath() {
    return Paths::PersistentDataPath() / AttributionService::kInstallMarkerFile;
}

}  // namespace

// ---- client side ----

void AttributionService::InitSdk(const std::string& devKey, const std::string& appId,
                                 AttributionCallbackReceiver receiver) {
    // The key only as given or not: the runner's events log shows every recorded argument.
    Record("InitSdk", {{"appId", appId}, {"devKeyGiven", !devKey.empty()}});
    appId_ = appId;
    receiver_ = std::move(receiver);
}

void AttributionService::SetIsDebug(bool isDebug) {
    Record("SetIsDebug", {{"", isDebug}});
}

void AttributionService::SetCustomerUserId(const std::string& userId) {
    Record("SetCustomerUserId", {{"", userId}});
    customerUserId_ = userId;
}

// Records one unnamed argument per domain, in the given order; an empty list records the call
// without arguments.
void AttributionService::SetCustomLinkDomains(const std::vector<std::string>& domains) {
    ServiceCall::Arguments arguments;
    for (const auto& domain : domains) arguments.emplace_back("", domain);
    Record("SetCustomLinkDomains", std::move(arguments));
}

void AttributionService::SetDeepLinkListener(std::function<void(const AttributionDeepLink&)> listener) {
    deepLinkListener_ = std::move(listener);
}

void AttributionService::StartAdRevenue(bool isDebug) {
    Record("StartAdRevenue", {{"isDebug", isDebug}});
}

void AttributionService::StartSdk() {
    Record("StartSdk");
    // Must precede the conversion data, whose text is built at once from firstLaunch_. That flag
    // is false until the marker has been looked for, so a request before the start reports
    // is_first_launch as false even in a fresh data folder.
    LoadInstall();
    if (startDeepLink_) DeliverDeepLink(*startDeepLink_);
    DeliverConversionData();
}

void AttributionService::RequestConversionData() {
    Record("RequestConversionData");
    DeliverConversionData();
}

void AttributionService::SetConsent(const AttributionConsent& consent) {
    // Stored before recording, so the call's own entry already carries the new consent:
    // ForGdprUser(false, true) is itself logged with data use not allowed.
    consent_ = consent;
    Record("SetConsent", {{"gdprApplies", consent.gdprApplies},
                          {"dataUsage", consent.dataUsage},
                          {"adsPersonalization", consent.adsPersonalization}});
}

void AttributionService::SendEvent(const std::string& name,
                                   const std::map<std::string, std::string>& values) {
    ServiceCall::Arguments arguments{{"", name}};
    for (const auto& [key, value] : values) arguments.emplace_back(key, value);
    Record("SendEvent", std::move(arguments));
}

void AttributionService::LogAdRevenue(const AttributionAdRevenue& report) {
    ServiceCall::Arguments arguments{{"network", report.networkName},
                                     {"mediation", MediationNetworkIdentifier(report.mediationNetwork)},
                                     {"revenue", report.revenue},
                                     {"currency", report.currency}};
    // Appended after the four fixed arguments, in key order; a parameter named "revenue" adds a
    // second entry and does not replace the first.
    for (const auto& [key, value] : report.parameters) arguments.emplace_back(key, value);
    Record("LogAdRevenue", std::move(arguments));
}

std::string AttributionService::MediationNetworkIdentifier(AttributionMediationNetwork network) {
    switch (network) {
        case AttributionMediationNetwork::PrimaryMediation:
            return "simulated_mediation";
        case AttributionMediationNetwork::SecondaryMediation:
            return "simulated_secondary_mediation";
    }
    return "unknown";
}

Json AttributionService::ParseCallbackText(std::string_view text) {
    // Stays as the reason when the text parses to something else, such as [1]; a parse exception
    // replaces it.
    std::string error = "not an object";
    try {
        Json parsed = ParseJson(text);
        if (parsed.is_object()) return parsed;
    } catch (const std::exception& e) {
        error = e.what();
    }
    Log::Error("AttributionService: the callback text is not a JSON object. " + JsonErrorLine(text, error));
    return Json::object();
}

// ---- steering ----

void AttributionService::SetCampaign(const std::string& campaignName) {
    campaign_ = campaignName;
}

void AttributionService::SetConversionExtras(Json extras) {
    // ConversionAnswerText() walks the extras as key and value pairs, so anything but an object is
    // stored as an empty one, which also clears earlier extras.
    extras_ = extras.is_object() ? std::move(extras) : Json::object();
}

void AttributionService::DeliverDeepLink(const AttributionDeepLink& link) {
    // The link is captured by copy because the caller's object may be gone or changed when the
    // answer runs. With no listener set by then, the link is dropped.
    Answer([this, link] {
        if (deepLinkListener_) deepLinkListener_(link);
    });
}

// ---- inside ----

void AttributionService::Record(std::string name, ServiceCall::Arguments arguments) {
    callLog_.Record(ServiceCall(std::move(name), std::move(arguments), DataUsageAllowed()));
}

void AttributionService::LoadInstall() {
    if (installLoaded_) return;
    // Set before any file work, so a failure is not retried and a second start keeps the same id
    // and first-launch flag.
    installLoaded_ = true;
    const auto path = MarkerPath();
    if (auto removed = FileSystem::RemoveStaleTemporaries(path); !removed)
        Log::Error(fmt::format("AttributionService: leftover temporary files of the install marker stay: {}",
                               removed.Error()));
    if (FileSystem::FileExists(path)) {
        const auto text = FileSystem::ReadAllText(path);
        const auto stored = text ? TryParseJson(text.Value()) : std::nullopt;
        if (stored && stored->is_object() && stored->contains("uid") && (*stored)["uid"].is_string()) {
            userId_ = (*stored)["uid"].get<std::string>();
            return;
        }
        // firstLaunch_ stays false here: a damaged marker still shows that an earlier start took
        // place.
        Log::Error("AttributionService: the install marker is unreadable, a new install id is used");
    } else {
        firstLaunch_ = true;
    }
    userId_ = Crypto::Guid::NewGuid();
    auto created = FileSystem::CreateDirectory(path.parent_path());
    // A failed directory creation is passed on as the result, so the check below reports either
    // error. The new id still serves this run.
    auto written = created ? FileSystem::WriteAtomic(path, Json{{"uid", userId_}}.dump()) : created;
    if (!written)
        Log::Error(
            fmt::format("AttributionService: could not store the install marker: {}", written.Error()));
}

void AttributionService::DeliverConversionData() {
    std::string method(kConversionSuccessMethod);
    std::string text;
    // The first match wins: offline, steered failure, steered text, built answer. A steered text
    // is thus not delivered while a failure is set.
    if (Network::Reachability() == NetworkReachability::NotReachable) {
        method = kConversionFailMethod;
        text = kOfflineError;
    } else if (conversionFailure_) {
        method = kConversionFailMethod;
        text = *conversionFailure_;
    } else {
        text = conversionText_ ? *conversionText_ : ConversionAnswerText();
    }
    Answer([this, method = std::move(method), text = std::move(text)] {
        if (receiver_) receiver_(method, text);
    });
}

std::string AttributionService::ConversionAnswerText() const {
    Json answer = Json::object();
    if (campaign_.empty()) {
        answer["af_status"] = "Organic";
        answer["af_message"] = "organic install";
    } else {
        answer["af_status"] = "Non-organic";
        answer["media_source"] = kCampaignMediaSource;
        answer["campaign"] = campaign_;
    }
    answer["is_first_launch"] = firstLaunch_;
    // Copied last, so an extra replaces a built member of the same name: {"is_first_launch": true}
    // overrides the marker's result.
    for (const auto& [key, value] : extras_.items()) answer[key] = value;
    return answer.dump();
}

}  // namespace Engine
