#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/services/ServiceCallLog.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

ENGINE_ENUM(AttributionDeepLinkStatus, int, (Found, 0), (NotFound, 1), (Error, 2))

// The mediation services the attribution service knows revenue reports from.
ENGINE_ENUM(AttributionMediationNetwork, int, (PrimaryMediation, 0), (SecondaryMediation, 1))

// A deep link the service resolved: its status, whether it was deferred (the install came through the
// link) and the link's parameters (text, numbers or flags).
struct AttributionDeepLink {
    AttributionDeepLinkStatus status = AttributionDeepLinkStatus::Found;
    bool deferred = false;
    Json parameters = Json::object();
};

// The consent handed to the service: a user under GDPR with the two consents, or a user outside GDPR.
struct AttributionConsent {
    bool gdprApplies = false;
    bool dataUsage = false;
    bool adsPersonalization = false;

    static AttributionConsent ForGdprUser(bool dataUsage, bool adsPersonalization) {
        return {true, dataUsage, adsPersonalization};
    }
    static AttributionConsent ForNonGdprUser() { return {}; }
};

struct AttributionAdRevenue {
    std::string networkName;
    AttributionMediationNetwork mediationNetwork = AttributionMediationNetwork::PrimaryMediation;
    double revenue = 0;
    std::string currency;
    std::map<std::string, std::string> parameters;
};

// The object the service calls back by method name with a text, as the device's native bridge does:
// "onConversionDataSuccess" and "onConversionDataFail" with the conversion data or the error.
using AttributionCallbackReceiver = std::function<void(const std::string& method, const std::string& text)>;

// The simulated install-attribution service. It never contacts a host: the conversion data is
// organic unless a campaign is steered; "is_first_launch" is true on the first start in this data
// folder, remembered by a marker file there. Answers arrive on the main thread through ServiceScheduler
// after the latency; a reset drops them. Every call is recorded in CallLog() ("Attribution") with
// whether the consent in force lets the service use the data.
//
// Rules: the conversion data is delivered once after the start and again at each
// RequestConversionData(); it fails while the device is offline (Network::Reachability) or while a
// failure is steered. An early deep link is delivered at the start, before the conversion data.
class AttributionService : public SimulatedService<AttributionService> {
public:
    static constexpr std::string_view kResetName = "Engine.AttributionService";
    static constexpr std::string_view kServiceName = "Attribution";
    // Written at the first start in a data folder; its presence means "not the first launch".
    static constexpr std::string_view kInstallMarkerFile = "SimulatedAttribution/Install.json";
    static constexpr std::string_view kCampaignMediaSource = "simulated_network";
    static constexpr std::string_view kOfflineError = "Network error: the device is offline";
    static constexpr std::string_view kConversionSuccessMethod = "onConversionDataSuccess";
    static constexpr std::string_view kConversionFailMethod = "onConversionDataFail";

    // ---- client side ----
    void InitSdk(const std::string& devKey, const std::string& appId, AttributionCallbackReceiver receiver);
    void SetIsDebug(bool isDebug);
    void SetCustomerUserId(const std::string& userId);
    void SetCustomLinkDomains(const std::vector<std::string>& domains);
    void SetDeepLinkListener(std::function<void(const AttributionDeepLink&)> listener);
    void StartAdRevenue(bool isDebug);
    // Starts attribution: the early deep link (if steered), then the conversion data.
    void StartSdk();
    // Delivers the conversion data to the receiver again.
    void RequestConversionData();
    void SetConsent(const AttributionConsent& consent);
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);
    void LogAdRevenue(const AttributionAdRevenue& report);
    // The id the service assigned to this install; empty before the start.
    const std::string& UserId() const { return userId_; }
    // The service's identifier of a mediation service, as its revenue reports name it.
    static std::string MediationNetworkIdentifier(AttributionMediationNetwork network);

    // A callback text as a map: the members of a JSON object text. Anything else gives an empty map and
    // an error line.
    static Json ParseCallbackText(std::string_view text);

    // ---- steering (tests, the runner) ----
    // A non-organic install of that campaign through kCampaignMediaSource; empty: organic again.
    void SetCampaign(const std::string& campaignName);
    // Further members of the conversion answer (an ad set, a store page, deep-link values).
    void SetConversionExtras(Json extras);
    // The conversion data fails with this error until set back to none.
    void SetConversionFailure(std::optional<std::string> error) { conversionFailure_ = std::move(error); }
    // The text delivered as the conversion data instead of the built answer (an unparsable one).
    void SetConversionText(std::optional<std::string> text) { conversionText_ = std::move(text); }
    // A deep link delivered at the start, before the conversion data.
    void SetStartDeepLink(std::optional<AttributionDeepLink> link) { startDeepLink_ = std::move(link); }
    // Delivers a deep link now (a link opened while the application runs).
    void DeliverDeepLink(const AttributionDeepLink& link);

    // ---- records ----
    const ServiceCallLog& CallLog() const { return callLog_; }
    const std::string& CustomerUserId() const { return customerUserId_; }

private:
    friend class SimulatedService<AttributionService>;
    AttributionService() = default;

    // Whether the consent in force lets the service use the user's data.
    bool DataUsageAllowed() const { return !consent_.gdprApplies || consent_.dataUsage; }
    void Record(std::string name, ServiceCall::Arguments arguments = {});
    // Reads the install marker (writing it at the first start) and assigns the user id.
    void LoadInstall();
    void DeliverConversionData();
    std::string ConversionAnswerText() const;

    ServiceCallLog callLog_{kServiceName};
    AttributionCallbackReceiver receiver_;
    std::function<void(const AttributionDeepLink&)> deepLinkListener_;
    std::string appId_;
    std::string customerUserId_;
    AttributionConsent consent_;
    bool installLoaded_ = false;
    bool firstLaunch_ = false;
    std::string userId_;

    std::string campaign_;
    Json extras_ = Json::object();
    std::optional<std::string> conversionFailure_;
    std::optional<std::string> conversionText_;
    std::optional<AttributionDeepLink> startDeepLink_;
};

}  // namespace Engine
