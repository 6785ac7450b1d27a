/*
 * Connects app tracking to the attribution service. The constructor reads the keys and sets the
 * event tokens; Initialize subscribes to the event handler, hands the service its callbacks and
 * starts it. Answers come back through eventHandler_ or the deep link listener, are turned into
 * conversion records and parameter maps, and go on to the base class. Events and revenue travel
 * the other way and are dropped until IsInitialized is set. Both inbound paths share
 * deferredDeepLinkProcessedFlag_, so conversion data does not repeat a deferred link that was
 * already announced.
 */
#include "sdk/modules/attribution/AttributionPlatform.h"

#include <fmt/format.h>

#include <cctype>
#include <optional>
#include <utility>

#include "engine/crypto/PercentEncoding.h"
#include "engine/log/Log.h"
#include "engine/numbers/NumberFormat.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/text/Text.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/UserUtils.h"
#include "sdk/modules/ads/MediationAdPlatform.h"
#include "sdk/modules/attribution/AttributionPlatformSave.h"

namespace Kelmwick::DaduzidozURE::Modules::Attribution {

namespace {

using Core::SDKLog;
using Core::AppTracking::AppTrackingConversionData;
using Core::AppTracking::TrackParameters;
using Engine::Json;

constexpr std::string_view kUsd = "USD";
// These 36 characters need no percent-encoding, so the token reads the same inside a link as it
// does in the save.
constexpr std::string_view kReferralTokenAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

// A member of the service's answer as text: texts as they are, other values as JSON, absent as empty.
std::string TextOf(const Json& answer, std::string_view key) {
    const auto found = answer.find(key);
    if (found == answer.end() || found->is_null()) return {};
    // Dumping a text would put quotes around it, so texts are taken out directly. The number 42
    // becomes "42".
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::string RevenueText(double revenue) {
    // Five decimals: 0.0012345 gives "0.00123". The text is for events and log lines, while the
    // revenue report carries the full number.
    return Engine::Numbers::Format(revenue, "F5");
}

std::optional<Engine::AttributionMediationNetwork> MediationNetworkOf(const std::string& platformId) {
    if (platformId == Ads::MediationAdPlatform::kPlatformId)
        return Engine::AttributionMediationNetwork::PrimaryMediation;
    if (platformId == AttributionPlatform::kSecondaryMediationId)
        return Engine::AttributionMediationNetwork::SecondaryMediation;
    // An unknown id yields no value, which TrackAdRevenueEvent answers with an error line instead
    // of a wrong network.
    return std::nullopt;
}

bool IsWhiteSpace(char c) {
    // std::isspace is undefined for negative values other than EOF, and a plain char can be
    // negative for bytes outside ASCII, hence the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

void AttributionPlatform::RegisterModule() {
    // The types after AttributionPlatform are those of its constructor's parameters, in the same
    // order, so a change to that constructor has to be made here too.
    Core::ModuleRegistry::Register<AppTrackingPlatformBase, AttributionPlatform, Engine::Component*,
                                   std::shared_ptr<Core::Settings>,
                                   Core::DataCollection::DataCollectionManager*>(
        Core::ModuleType::AppTracking, PackageBundle, FullTypeName);
}

AttributionPlatform::AttributionPlatform(Engine::Component* monoHandler,
                                         std::shared_ptr<Core::Settings> settings,
                                         Core::DataCollection::DataCollectionManager* dataCollectionManager)
    : AppTrackingPlatformBase(monoHandler, std::move(settings), dataCollectionManager) {
    // The parameter has been moved into the base class by now, so the body must read the member
    // Settings. Without settings, the key, the app id and the debug flag are not filled in here.
    if (Settings) {
        AttributionDevKey = Settings->SDKConfigs.AttributionDevKey;
        AttributionAppId = Settings->SDKConfigs.AttributionAndroidAppId;
        AttributionIsDebug = Settings->LogLevel == Core::LogLevel::Debug;
    }
    // The Track methods send these tokens unchanged as event names, so editing one renames the
    // event that the service receives.
    InterstitialClickEventToken = "kw_inter_click";
    InterstitialImpressionEventToken = "kw_inter_imp";
    InterstitialMissedOpportunityEventToken = "kw_inter_miss_opp";
    RewardedImpressionEventToken = "kw_rew_imp";
    RewardedMissedOpportunityEventToken = "kw_rew_miss_opp";
    BannerImpressionEventToken = "kw_banner_imp";
    AppOpenImpressionEventToken = "kw_appopen_imp";
    AppOpenMissedOpportunityEventToken = "kw_appopen_miss_opp";
    AppOpenClickEventToken = "kw_appopen_click";
    AudioAdRewardedImpression = "audio_rew_imp";
    AudioAdSkippableImpression = "audio_skp_imp";
    AudioRewardedMissedOpportunityEventToken = "audio_rew_miss_opp";
    AudioSkippableMissedOpportunityEventToken = "audio_skp_miss_opp";
}

std::string AttributionPlatform::AppTrackingUserId() const {
    return Service().UserId();
}

// ---- start ----

void AttributionPlatform::Initialize(const Core::DataCollection::UnifiedConsentStatus& consentStatus) {
    // Returning here leaves IsInitialized unset. Later events, revenue, data requests and user id
    // changes then do nothing, while invite links can still be made.
    if (AttributionDevKey.empty() || AttributionAppId.empty()) {
        SDKLog::Warning(
            "The attribution dev key or app id is empty: app tracking initialisation is cancelled.",
            "Initialize");
        return;
    }
    // The listeners are added before InitSdk passes on the callback, so the first answer finds
    // them in place. The handler's three link-generation events get no listener from this class.
    eventHandler_.OnConversionDataSuccess.Add(this, &AttributionPlatform::OnConversionDataSuccess);
    eventHandler_.OnConversionDataFail.Add(this, &AttributionPlatform::OnConversionDataFail);
    eventHandler_.OnAppOpenAttribution.Add(this, &AttributionPlatform::OnAppOpenAttribution);
    eventHandler_.OnAppOpenAttributionFailure.Add(this, &AttributionPlatform::OnAppOpenAttributionFailure);

    auto& service = Service();
    service.InitSdk(AttributionDevKey, AttributionAppId,
                    guard_.Wrap([this](const std::string& method, const std::string& text) {
                        eventHandler_.HandleMessage(method, text);
                    }));
    service.SetIsDebug(AttributionIsDebug);
    service.SetCustomerUserId(Core::Utilities::UserUtils::UserId());
    if (Settings && Settings->DeepLinkCustomDomains)
        service.SetCustomLinkDomains(*Settings->DeepLinkCustomDomains);
    // Set before StartSdk because a deferred deep link can arrive with the start, ahead of the
    // conversion data.
    service.SetDeepLinkListener(
        guard_.Wrap([this](const Engine::AttributionDeepLink& link) { OnDeepLink(link); }));
    service.StartAdRevenue(AttributionIsDebug);
    service.StartSdk();

    // From here on TrackEvent, the revenue methods, RequestConversionData and SetCustomerUserId
    // stop returning early.
    IsInitialized = true;
    DataSharableChanged(consentStatus);
    SDKLog::Info("App tracking initialized.", "Initialize");
}

void AttributionPlatform::RequestConversionData() {
    if (IsInitialized) Service().RequestConversionData();
}

// ---- conversion data ----

void AttributionPlatform::OnConversionDataSuccess(const std::string& text) {
    SDKLog::Info("Conversion data received: " + text, "OnConversionDataSuccess");
    const Json answer = Engine::AttributionService::ParseCallbackText(text);
    // An unreadable text and an empty object are treated alike: both go out as the organic failure
    // record, and conversionData_ stays as it was.
    if (answer.empty()) {
        OnConversionDataFail("the conversion data could not be read");
        return;
    }
    const AppTrackingConversionData record = RecordOf(answer);
    // Stored before any listener runs, so code that reads the field while handling the deep link
    // or the record finds this answer and not the previous one.
    conversionData_ = record;
    SDKLog::Info("_appTrackingConversionData : " + record.ToJsonText(), "OnConversionDataSuccess");

    const auto firstLaunch = answer.find("is_first_launch");
    // A missing is_first_launch, or one that is not a boolean, such as the text "true", counts as
    // false.
    const bool isFirstLaunch =
        firstLaunch != answer.end() && firstLaunch->is_boolean() && firstLaunch->get<bool>();
    // A re-delivered answer raises no second deferred deep link.
    if (!deferredDeepLinkProcessedFlag_ && isFirstLaunch && !record.IsOrganic) {
        // Set before DeepLinkReceived, so an answer that comes in again cannot enter this block.
        deferredDeepLinkProcessedFlag_ = true;
        Json parameters = Json::object();
        parameters[kDeferredIdKey] = false;
        // Picks the link parameters out of the full answer by key. With deep_link_sub10 "friend7"
        // and adset "x", the map becomes is_deferred false and deep_link_sub10 "friend7".
        for (const auto& [key, value] : answer.items())
            if (key.find("deep_link") != std::string::npos) parameters[key] = value;
        // DeepLinkReceived takes no argument, so the map has to be in place before it is called.
        deepLinkParams_ = std::move(parameters);
        DeepLinkReceived();
    }
    // The record goes out last, after any deep link from the same answer. It is sent for repeated
    // answers too.
    ReceiveConversionData(record);
}

AppTrackingConversionData AttributionPlatform::RecordOf(const Json& answer) const {
    AppTrackingConversionData record;
    // The id is the service's user id, unlike the failure record, which carries the app id.
    record.Id = AppTrackingUserId();
    record.Name = kServiceName;
    record.NetworkName = TextOf(answer, "media_source");
    record.CampaignName = TextOf(answer, "campaign");
    record.AdSetName = TextOf(answer, "adset");
    record.AdName = TextOf(answer, "adgroup_id");
    // Case does not matter, so "Organic" matches. An answer without af_status gives an empty text
    // and so counts as not organic.
    record.IsOrganic = Engine::Text::ToLowerInvariant(TextOf(answer, "af_status")) == "organic";
    // Derived from CampaignName, which must be filled in before this line.
    record.Segment = SegmentOf(record.CampaignName);
    record.CustomProductPage =
        TextOf(answer, Engine::Platform::IsAndroid() ? "af_android_store_csl" : "af_ios_store_cpp");
    return record;
}

std::string AttributionPlatform::SegmentOf(const std::string& campaignName) {
    if (campaignName.empty()) return {};
    // One separator is chosen for the whole name. A bar anywhere wins, and a double underscore is
    // looked for only when there is no bar.
    const std::string_view separator = campaignName.find('|') != std::string::npos ? "|" : "__";
    const auto first = campaignName.find(separator);
    if (first == std::string::npos) return {};
    // For "a|b|c" the first bar is at 1, the start is 2 and the second bar is at 3, which gives
    // one character, "b". For "summer|" the start is 7, equal to the length, which substr accepts
    // and answers with an empty text.
    const auto start = first + separator.size();
    const auto second = campaignName.find(separator, start);
    return campaignName.substr(start, second == std::string::npos ? std::string::npos : second - start);
}

// Reached both from the service's failure callback and from OnConversionDataSuccess when the text
// cannot be used. Listeners still get a record, so code that waits for one is not left waiting.
// conversionData_ is not written here.
void AttributionPlatform::OnConversionDataFail(const std::string& error) {
    AppTrackingConversionData record;
    record.Id = AttributionAppId;
    record.Name = kServiceName;
    record.IsOrganic = true;
    ReceiveConversionData(record);
    SDKLog::Warning("Conversion data could not be fetched: " + error, "OnConversionDataFail");
}

void AttributionPlatform::OnAppOpenAttribution(const std::string& text) {
    SDKLog::Info("App open attribution: " + text, "OnAppOpenAttribution");
    Engine::AttributionService::ParseCallbackText(text);
}

void AttributionPlatform::OnAppOpenAttributionFailure(const std::string& error) {
    SDKLog::Warning("App open attribution failed: " + error, "OnAppOpenAttributionFailure");
}

// ---- deep links ----

void AttributionPlatform::OnDeepLink(const Engine::AttributionDeepLink& link) {
    // The first two outcomes replace the map, so parameters of an earlier link do not linger, and
    // return before DeepLinkReceived, so no listener hears of them.
    switch (link.status) {
        case Engine::AttributionDeepLinkStatus::NotFound:
            deepLinkParams_ = Json{{"deep_link_not_found", true}};
            SDKLog::Info("OnDeepLink - Deep link not found", "OnDeepLink");
            return;
        case Engine::AttributionDeepLinkStatus::Error:
            deepLinkParams_ = Json{{"deep_link_error", true}};
            SDKLog::Info("OnDeepLink - Deep link error", "OnDeepLink");
            return;
        case Engine::AttributionDeepLinkStatus::Found:
            break;
    }
    if (link.deferred) {
        SDKLog::Info("OnDeepLink - This is a deferred deep link", "OnDeepLink");
        // Tells OnConversionDataSuccess that the first launch's link has been dealt with, so the
        // same link is not raised again from the conversion data.
        deferredDeepLinkProcessedFlag_ = true;
    } else {
        SDKLog::Info("OnDeepLink - This is a direct deep link", "OnDeepLink");
    }
    // The next lines write a member by key, which needs an object. Anything else leaves the stored
    // map alone and raises nothing.
    if (!link.parameters.is_object()) return;
    Json parameters = link.parameters;
    parameters[kDeferredIdKey] = deferredDeepLinkProcessedFlag_;
    deepLinkParams_ = std::move(parameters);
    // Spares turning the map into text when the log level would drop the line anyway.
    if (SDKLog::LogLevel() > Core::LogLevel::Warning)
        SDKLog::Info("OnDeepLink - " + Engine::ToJsonText(deepLinkParams_), "OnDeepLink");
    DeepLinkReceived();
}

// ---- consent and user ----

void AttributionPlatform::DataSharableChanged(
    const Core::DataCollection::UnifiedConsentStatus& consentStatus) {
    // A missing consent manager is treated as the GDPR not applying.
    const bool gdprApplies = DataCollectionManager != nullptr && DataCollectionManager->GDPRApplies();
    // The two values come from different places: data usage from the overall status, ads
    // personalisation from the consent form. An overall yes with a refused form gives data usage
    // true and ads personalisation false.
    const auto consent = gdprApplies
                             ? Engine::AttributionConsent::ForGdprUser(
                                   consentStatus.dataSharable, consentStatus.cmpConsentResult.DataSharable())
                             : Engine::AttributionConsent::ForNonGdprUser();
    SDKLog::Info(fmt::format("Attribution consent: GDPR applies {}, data usage {}, ads personalisation {}",
                             consent.gdprApplies, consent.dataUsage, consent.adsPersonalization),
                 "DataSharableChanged");
    Service().SetConsent(consent);
}

void AttributionPlatform::SetCustomerUserId(const std::string& userId) {
    // An id passed before the start is dropped, not kept for later; Initialize sends
    // UserUtils::UserId() itself.
    if (IsInitialized) Service().SetCustomerUserId(userId);
}

// ---- events ----

void AttributionPlatform::TrackEvent(const std::string& eventToken, const TrackParameters* parameters) {
    if (!IsInitialized) return;
    // Only a null pointer brings in the af_quantity default. A map that is given but empty is sent
    // as it is.
    const TrackParameters values =
        parameters != nullptr ? *parameters : TrackParameters{{"af_quantity", "1"}};
    Service().SendEvent(eventToken, values);
    SDKLog::Info(fmt::format("Tracked event {} {}", eventToken, Engine::ToJsonText(Json(values))),
                 "TrackEvent");
}

void AttributionPlatform::TrackInterstitialClickEvent() {
    TrackEvent(InterstitialClickEventToken, nullptr);
}

void AttributionPlatform::TrackInterstitialImpressionEvent() {
    TrackEvent(InterstitialImpressionEventToken, nullptr);
}

void AttributionPlatform::TrackInterstitialFifthEvent(int count) {
    // The number becomes part of the event name, so 5 gives "interstitial_count_5". The count is
    // not checked here; choosing the milestones is up to the caller, as in the other count
    // methods.
    TrackEvent(fmt::format("interstitial_count_{0}", count), nullptr);
}

void AttributionPlatform::TrackInterstitialMissedOpportunityEvent() {
    TrackEvent(InterstitialMissedOpportunityEventToken, nullptr);
}

void AttributionPlatform::TrackRewardedImpressionEvent() {
    TrackEvent(RewardedImpressionEventToken, nullptr);
}

void AttributionPlatform::TrackRewardedFifthEvent(int count) {
    TrackEvent(fmt::format("rewarded_count_{0}", count), nullptr);
}

void AttributionPlatform::TrackRewardedMissedOpportunityEvent() {
    TrackEvent(RewardedMissedOpportunityEventToken, nullptr);
}

// Banner impressions are too many to send one by one; the count milestones stand for them.
void AttributionPlatform::TrackBannerImpressionEvent() {
    SDKLog::Debug("Banner impressions are not sent one by one.", "TrackBannerImpressionEvent");
}

void AttributionPlatform::TrackBannerFifteenthEvent(int count) {
    TrackEvent(fmt::format("banner_count_{0}", count), nullptr);
}

void AttributionPlatform::TrackAppOpenImpressionEvent() {
    TrackEvent(AppOpenImpressionEventToken, nullptr);
}

void AttributionPlatform::TrackAppOpenFifthEvent(int count) {
    TrackEvent(fmt::format("appopen_count_{0}", count), nullptr);
}

void AttributionPlatform::TrackAppOpenMissedOpportunityEvent() {
    TrackEvent(AppOpenMissedOpportunityEventToken, nullptr);
}

void AttributionPlatform::TrackAppOpenClickEvent() {
    TrackEvent(AppOpenClickEventToken, nullptr);
}

void AttributionPlatform::TrackAudioRewardedImpressionEvent() {
    TrackEvent(AudioAdRewardedImpression, nullptr);
}

void AttributionPlatform::TrackAudioSkippableImpressionEvent() {
    TrackEvent(AudioAdSkippableImpression, nullptr);
}

void AttributionPlatform::TrackAudioAdMissedOpportunityEvent(Core::AudioAd::AudioAdFormat format) {
    // A format other than these two sends nothing.
    switch (format) {
        case Core::AudioAd::AudioAdFormat::Rewarded:
            TrackEvent(AudioRewardedMissedOpportunityEventToken, nullptr);
            return;
        case Core::AudioAd::AudioAdFormat::Skippable:
            TrackEvent(AudioSkippableMissedOpportunityEventToken, nullptr);
            return;
    }
}

// The service counts purchases from the store itself.
void AttributionPlatform::TrackPurchaseRevenueEvent(const std::string&, const std::string&, double,
                                                    const std::string&, const std::string&) {}

void AttributionPlatform::UpdateConversionValue(int conversionValue) {
    SDKLog::Debug(
        fmt::format("The attribution service keeps the conversion value itself ({}).", conversionValue),
        "UpdateConversionValue");
}

// ---- revenue ----

std::string AttributionPlatform::NetworkNameOf(const std::string& networkName) {
    std::string name;
    // Lower-cases the name, turns spaces into underscores and drops other white space: "Simulated
    // Net" followed by a line break becomes "simulated_net".
    for (const char c : Engine::Text::ToLowerInvariant(networkName)) {
        if (c == ' ')
            name += '_';
        else if (!IsWhiteSpace(c))
            name += c;
    }
    return name;
}

void AttributionPlatform::TrackAdRevenueEvent(const std::string& platformId, double revenue,
                                              const std::string& networkName, const std::string& adUnitId,
                                              const std::string& placement, const std::string& adType) {
    // Checked ahead of the platform id, so an unknown id writes no error line before the start.
    if (!IsInitialized) return;
    const auto mediation = MediationNetworkOf(platformId);
    if (!mediation) {
        SDKLog::Error(kUndefinedAdPlatformLine, "TrackAdRevenueEvent");
        return;
    }
    // Sent straight to the service, not through TrackEvent, which would write its own log line.
    // Here the placement keeps its case and the ad type is lower-cased.
    const TrackParameters values{
        {"af_currency", std::string(kUsd)},
        {"af_revenue", RevenueText(revenue)},
        {"af_adrev_placement_id", placement},
        {"ad_unit_id", adUnitId},
        {"af_adrev_network_name", NetworkNameOf(networkName)},
        {"af_adrev_mediated_network_name",
         Engine::AttributionService::MediationNetworkIdentifier(*mediation)},
        {"af_adrev_ad_type", Engine::Text::ToLowerInvariant(adType)},
    };
    Service().SendEvent("ad_revenue", values);
    SDKLog::Warning("Ad revenue event sent: " + Engine::ToJsonText(Json(values)), "TrackAdRevenueEvent");

    // The same revenue goes out a second time as a typed report with its own spelling: the network
    // name is lower-cased without further changes, the placement is lower-cased, and the ad type
    // stays as given.
    Engine::AttributionAdRevenue report;
    report.networkName = Engine::Text::ToLowerInvariant(networkName);
    report.mediationNetwork = *mediation;
    report.revenue = revenue;
    report.currency = kUsd;
    report.parameters = {
        {"ad_type", adType}, {"ad_unit", adUnitId}, {"placement", Engine::Text::ToLowerInvariant(placement)}};
    SDKLog::Warning(
        fmt::format("Reporting ad revenue: network {}, mediation {}, revenue {}, currency {}, {}",
                    report.networkName, Engine::ToString(report.mediationNetwork), RevenueText(revenue),
                    report.currency, Engine::ToJsonText(Json(report.parameters))),
        "TrackAdRevenueEvent");
    Service().LogAdRevenue(report);
}

void AttributionPlatform::TrackAudioAdRevenueEvent(Core::AudioAd::AudioAdPlatform platform, double revenue,
                                                   Core::AudioAd::AudioAdFormat format) {
    if (!IsInitialized) return;
    const TrackParameters values{
        {"af_currency", std::string(kUsd)},
        {"af_revenue", RevenueText(revenue)},
        {"audio_ad_rev_network_name", Engine::ToString(platform)},
        {"audio_ad_rev_ad_type", Engine::Text::ToLowerInvariant(Engine::ToString(format))}};
    // TrackEvent copies the map during the call, so passing the address of a local is enough. No
    // LogAdRevenue report follows for audio.
    TrackEvent("audio_ad_revenue", &values);
}

// ---- invite links ----

std::string AttributionPlatform::ReferralToken() {
    std::string token = AttributionPlatformSave::ReferralToken;
    // A saved token is reused, so links made in different runs carry the same one.
    if (!token.empty()) return token;
    // The alphabet has 36 characters, so each index has to lie between 0 and 35.
    for (std::size_t i = 0; i < kReferralTokenLength; ++i)
        token += kReferralTokenAlphabet[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<int>(kReferralTokenAlphabet.size())))];
    // The field is set before the save is asked for, so the new token is part of what gets
    // written.
    AttributionPlatformSave::ReferralToken = token;
    Core::SaveSystem::SaveManager::SaveClassMainThread<AttributionPlatformSave>();
    return token;
}

std::string AttributionPlatform::GenerateInviteLink(const TrackParameters& parameters,
                                                    std::string& referenceToken) {
    const std::string configured = Settings ? Settings->InviteLinkTemplate : std::string();
    // Without a template the caller gets an empty link, referenceToken is left as it was and no
    // token is created.
    if (configured.empty()) {
        SDKLog::Error("The settings hold no InviteLinkTemplate: no invite link is made.",
                      "GenerateInviteLink");
        return {};
    }
    // Lower-casing comes before the scheme test, so a scheme in capitals is recognised and not
    // prefixed again. The parameters are added later and keep their case.
    std::string link = Engine::Text::ToLowerInvariant(configured);
    if (!link.starts_with("https://") && !link.starts_with("http://")) link = "https://" + link;
    // Also hands the token back to the caller, who needs it along with the link.
    referenceToken = ReferralToken();
    link += std::string("?") + kReferrerIdKey + "=" + Engine::Crypto::PercentEncode(referenceToken);
    for (const auto& [key, value] : parameters) {
        // This key already holds the token. A caller's value for it is reported and skipped, and
        // the remaining parameters are still added.
        if (key == kReferrerIdKey) {
            Engine::Log::Error("Don't use " + key + " parameter!");
            continue;
        }
        // Keys are encoded as well as values, so "x y" becomes "x%20y" and an ampersand inside a
        // value cannot start a new parameter.
        link += "&" + Engine::Crypto::PercentEncode(key) + "=" + Engine::Crypto::PercentEncode(value);
    }
    return link;
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Attribution
