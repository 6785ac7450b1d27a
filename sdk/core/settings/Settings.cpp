#include "sdk/core/settings/Settings.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core {

namespace {

using Json = nlohmann::json;

void ReportBadMember(std::string_view member, std::string_view why) {
    SDKLog::Error(fmt::format("Settings member \"{}\" {}; the default is kept.", member, why), "FromJson");
}

// Each reader leaves the target untouched when the member is absent or unusable.
void Read(const Json& json, const char* key, std::string& target) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_string()) return ReportBadMember(key, "is not a text");
    target = it->get<std::string>();
}

void Read(const Json& json, const char* key, bool& target) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_boolean()) return ReportBadMember(key, "is not a boolean");
    target = it->get<bool>();
}

void Read(const Json& json, const char* key, float& target) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_number()) return ReportBadMember(key, "is not a number");
    // Converting a double beyond the float range is undefined.
    const auto value = it->get<double>();
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
        return ReportBadMember(key, "is out of the float range");
    }
    target = static_cast<float>(value);
}

void Read(const Json& json, const char* key, int32_t& target) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_number_integer()) return ReportBadMember(key, "is not an integer");
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    // Checked before the signed read: a huge unsigned number would wrap into range as int64.
    const bool tooLarge = it->is_number_unsigned() ? it->get<uint64_t>() > static_cast<uint64_t>(kMax)
                                                   : it->get<int64_t>() > kMax;
    if (tooLarge || it->get<int64_t>() < std::numeric_limits<int32_t>::min()) {
        return ReportBadMember(key, "is out of the 32-bit range");
    }
    target = static_cast<int32_t>(it->get<int64_t>());
}

void Read(const Json& json, const char* key, std::vector<std::string>& target) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_array()) return ReportBadMember(key, "is not a list of texts");
    std::vector<std::string> values;
    for (const auto& element : *it) {
        if (!element.is_string()) return ReportBadMember(key, "is not a list of texts");
        values.push_back(element.get<std::string>());
    }
    target = std::move(values);
}

// An enum member is written as its number or its name; a value that names no member is refused.
template <Engine::ReflectedEnum E>
void ReadEnum(const Json& json, const char* key, E& target) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    try {
        const E value = Engine::EnumFromJson<E>(*it);
        if (!Engine::IsDefined(value)) return ReportBadMember(key, fmt::format("has no member {}", it->dump()));
        target = value;
    } catch (const std::exception&) {
        ReportBadMember(key, fmt::format("has no member {}", it->dump()));
    }
}

// Flags are a number whose every bit is a member.
template <Engine::ReflectedEnum E>
void ReadFlags(const Json& json, const char* key, E& target) {
    int32_t bits = Engine::ToUnderlying(target);
    Read(json, key, bits);
    int32_t known = 0;
    for (const auto& member : Engine::EnumMembers<E>()) known |= Engine::ToUnderlying(member.value);
    if ((bits & ~known) != 0) return ReportBadMember(key, fmt::format("holds unknown flags {}", bits));
    target = static_cast<E>(bits);
}

std::optional<std::vector<uint8_t>> ParseHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = nibble(text[i]);
        const int low = nibble(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::string ToHex(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

void ReadDatabaseKey(const Json& json, std::vector<uint8_t>& target) {
    std::string text;
    Read(json, "SaveDatabaseKey", text);
    if (text.empty()) return;
    auto bytes = ParseHex(text);
    if (!bytes || bytes->size() != Settings::kSaveDatabaseKeySize) {
        // The key itself is never echoed.
        return ReportBadMember("SaveDatabaseKey", "is not 64 bytes of hexadecimal text");
    }
    target = std::move(*bytes);
}

void ReadSdkConfigs(const Json& json, SDKConfigs& c) {
    Read(json, "ABTestCohort", c.ABTestCohort);
    Read(json, "TermsOfUseURL", c.TermsOfUseURL);
    Read(json, "PrivacyPolicyURL", c.PrivacyPolicyURL);
    Read(json, "ProductionBackendUrl", c.ProductionBackendUrl);
    Read(json, "ProductionBackendApiKey", c.ProductionBackendApiKey);
    Read(json, "GDPRLocationUrl", c.GDPRLocationUrl);
    Read(json, "CurrencyServiceUrl", c.CurrencyServiceUrl);
    Read(json, "CurrencyServiceApiKey", c.CurrencyServiceApiKey);
    Read(json, "SyncedStoreAppId", c.SyncedStoreAppId);
    Read(json, "AttributionDevKey", c.AttributionDevKey);
    Read(json, "AttributionAndroidAppId", c.AttributionAndroidAppId);
    Read(json, "SocialAppId", c.SocialAppId);
    Read(json, "SocialClientToken", c.SocialClientToken);
    Read(json, "ProgressionAndroidGameKey", c.ProgressionAndroidGameKey);
    Read(json, "ProgressionAndroidSecretKey", c.ProgressionAndroidSecretKey);
    Read(json, "MediationSdkKey", c.MediationSdkKey);
    Read(json, "AndroidBannerAdUnitId", c.AndroidBannerAdUnitId);
    Read(json, "AndroidAppOpenAdUnitId", c.AndroidAppOpenAdUnitId);
    Read(json, "AndroidInterstitialAdUnitIds", c.AndroidInterstitialAdUnitIds);
    Read(json, "AndroidRewardedAdUnitIds", c.AndroidRewardedAdUnitIds);
    Read(json, "HeaderBiddingAndroidAppId", c.HeaderBiddingAndroidAppId);
    Read(json, "HeaderBiddingAndroidBannerSlotId", c.HeaderBiddingAndroidBannerSlotId);
    Read(json, "HeaderBiddingAndroidInterstitialSlotId", c.HeaderBiddingAndroidInterstitialSlotId);
    Read(json, "HeaderBiddingAndroidRewardedSlotId", c.HeaderBiddingAndroidRewardedSlotId);
}

Json SdkConfigsToJson(const SDKConfigs& c) {
    return Json{
        {"ABTestCohort", c.ABTestCohort},
        {"TermsOfUseURL", c.TermsOfUseURL},
        {"PrivacyPolicyURL", c.PrivacyPolicyURL},
        {"ProductionBackendUrl", c.ProductionBackendUrl},
        {"ProductionBackendApiKey", c.ProductionBackendApiKey},
        {"GDPRLocationUrl", c.GDPRLocationUrl},
        {"CurrencyServiceUrl", c.CurrencyServiceUrl},
        {"CurrencyServiceApiKey", c.CurrencyServiceApiKey},
        {"SyncedStoreAppId", c.SyncedStoreAppId},
        {"AttributionDevKey", c.AttributionDevKey},
        {"AttributionAndroidAppId", c.AttributionAndroidAppId},
        {"SocialAppId", c.SocialAppId},
        {"SocialClientToken", c.SocialClientToken},
        {"ProgressionAndroidGameKey", c.ProgressionAndroidGameKey},
        {"ProgressionAndroidSecretKey", c.ProgressionAndroidSecretKey},
        {"MediationSdkKey", c.MediationSdkKey},
        {"AndroidBannerAdUnitId", c.AndroidBannerAdUnitId},
        {"AndroidAppOpenAdUnitId", c.AndroidAppOpenAdUnitId},
        {"AndroidInterstitialAdUnitIds", c.AndroidInterstitialAdUnitIds},
        {"AndroidRewardedAdUnitIds", c.AndroidRewardedAdUnitIds},
        {"HeaderBiddingAndroidAppId", c.HeaderBiddingAndroidAppId},
        {"HeaderBiddingAndroidBannerSlotId", c.HeaderBiddingAndroidBannerSlotId},
        {"HeaderBiddingAndroidInterstitialSlotId", c.HeaderBiddingAndroidInterstitialSlotId},
        {"HeaderBiddingAndroidRewardedSlotId", c.HeaderBiddingAndroidRewardedSlotId},
    };
}

void ReadModules(const Json& json, PackageImportSettings& target) {
    auto it = json.find("modules");
    if (it == json.end() || it->is_null()) return;
    if (!it->is_array()) return ReportBadMember("packageImportSettings.modules", "is not a list");
    std::vector<SelectableObject> modules;
    for (const auto& entry : *it) {
        if (!entry.is_object()) return ReportBadMember("packageImportSettings.modules", "holds a non-object");
        SelectableObject module;
        Read(entry, "toggle", module.toggle);
        ReadEnum(entry, "type", module.type);
        Read(entry, "packageBundle", module.packageBundle);
        modules.push_back(std::move(module));
    }
    target.modules = std::move(modules);
}

void ReadPeriodTime(const Json& json, Notification::NotificationPeriodTime& target) {
    Read(json, "endHour", target.endHour);
    Read(json, "startHour", target.startHour);
    Read(json, "addMaxHours", target.addMaxHours);
    Read(json, "maxQueueCount", target.maxQueueCount);
}

void ReadColor(const Json& json, std::array<float, 4>& target) {
    auto it = json.find("BannerBackgroundColor");
    if (it == json.end() || it->is_null()) return;
    if (!it->is_array() || it->size() != 4) {
        return ReportBadMember("BannerBackgroundColor", "is not a list of four numbers");
    }
    std::array<float, 4> color{};
    for (size_t i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number()) return ReportBadMember("BannerBackgroundColor", "is not a list of four numbers");
        color[i] = (*it)[i].get<float>();
    }
    target = color;
}

// A nested record: absent or null leaves the defaults, anything but an object is reported.
const Json* Section(const Json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return nullptr;
    if (!it->is_object()) {
        ReportBadMember(key, "is not an object");
        return nullptr;
    }
    return &*it;
}

}  // namespace

std::shared_ptr<Settings> Settings::FromJson(const nlohmann::json& json) {
    auto settings = std::make_shared<Settings>();
    ReadInto(json, *settings);
    return settings;
}

void from_json(const nlohmann::json& json, Settings& settings) { Settings::ReadInto(json, settings); }

void Settings::ReadInto(const nlohmann::json& json, Settings& s) {
    if (!json.is_object()) return ReportBadMember("(root)", "is not an object");
    if (const Json* configs = Section(json, "SDKConfigs")) ReadSdkConfigs(*configs, s.SDKConfigs);
    Read(json, "InternetTestAddresses", s.InternetTestAddresses);
    Read(json, "SelectedKelmwickBackendServerName", s.SelectedKelmwickBackendServerName);
    Read(json, "SelectedKelmwickBackendServerUrl", s.SelectedKelmwickBackendServerUrl);
    Read(json, "SelectedKelmwickBackendServerApiKey", s.SelectedKelmwickBackendServerApiKey);
    Read(json, "InfoDialogPanelTemplate", s.InfoDialogPanelTemplate);
    Read(json, "AdminPanelTemplate", s.AdminPanelTemplate);
    Read(json, "PrivacyPolicyPanelTemplate", s.PrivacyPolicyPanelTemplate);
    Read(json, "DummyBannerTemplate", s.DummyBannerTemplate);
    Read(json, "DummyInterstitialTemplate", s.DummyInterstitialTemplate);
    Read(json, "DummyRewardedTemplate", s.DummyRewardedTemplate);
    Read(json, "DummyAppOpenTemplate", s.DummyAppOpenTemplate);
    Read(json, "OfflineAdPopupTemplate", s.OfflineAdPopupTemplate);
    Read(json, "isActivePondmetrics", s.isActivePondmetrics);
    Read(json, "GameServiceAutoLogin", s.GameServiceAutoLogin);
    Read(json, "AutoLogin", s.AutoLogin);
    ReadEnum(json, "GameType", s.GameType);
    ReadEnum(json, "LogLevel", s.LogLevel);
    ReadEnum(json, "TrackingEnvironment", s.TrackingEnvironment);
    Read(json, "InfoDialogVerticalPosition", s.InfoDialogVerticalPosition);
    Read(json, "IsRemoteConfigActiveOnEditor", s.IsRemoteConfigActiveOnEditor);
    Read(json, "IsActiveCloudSaveForAllSave", s.IsActiveCloudSaveForAllSave);
    ReadEnum(json, "StoreInfoSource", s.StoreInfoSource);
    Read(json, "InviteLinkTemplate", s.InviteLinkTemplate);
    if (json.contains("DeepLinkCustomDomains") && !json["DeepLinkCustomDomains"].is_null()) {
        std::vector<std::string> domains;
        Read(json, "DeepLinkCustomDomains", domains);
        if (json["DeepLinkCustomDomains"].is_array()) s.DeepLinkCustomDomains = std::move(domains);
    }
    Read(json, "DeepLinkUriScheme", s.DeepLinkUriScheme);
    ReadEnum(json, "ConsentRequirement", s.ConsentRequirement);

    Read(json, "isAutoRequestNotificationPermission", s.isAutoRequestNotificationPermission);
    ReadFlags(json, "notificationPresentation", s.notificationPresentation);
    Read(json, "autoBadging", s.autoBadging);
    Read(json, "defaultNotificationChannelId", s.defaultNotificationChannelId);
    Read(json, "defaultNotificationChannelName", s.defaultNotificationChannelName);
    Read(json, "defaultNotificationChannelDescription", s.defaultNotificationChannelDescription);
    if (const Json* period = Section(json, "notificationPeriodTime")) ReadPeriodTime(*period, s.notificationPeriodTime);

    Read(json, "ShowDummyAds", s.ShowDummyAds);
    Read(json, "LoadAdsOnStart", s.LoadAdsOnStart);
    Read(json, "IsBannerActive", s.IsBannerActive);
    Read(json, "IsAutoShowBanner", s.IsAutoShowBanner);
    ReadEnum(json, "BannerPosition", s.BannerPosition);
    ReadColor(json, s.BannerBackgroundColor);
    Read(json, "IsInterstitialActive", s.IsInterstitialActive);
    Read(json, "DiscardInterstitialCooldown", s.DiscardInterstitialCooldown);
    Read(json, "IsRewardedAdActive", s.IsRewardedAdActive);
    Read(json, "ShowInfoForUnavailableRewarded", s.ShowInfoForUnavailableRewarded);
    Read(json, "IsAppOpenAdActive", s.IsAppOpenAdActive);

    Read(json, "OverrideAppName", s.OverrideAppName);
    if (const Json* import = Section(json, "packageImportSettings")) ReadModules(*import, s.packageImportSettings);

    ReadDatabaseKey(json, s.SaveDatabaseKey);
    Read(json, "UserIdPassPhrase", s.UserIdPassPhrase);
    Read(json, "UserPasswordPassPhrase", s.UserPasswordPassPhrase);
    Read(json, "LegacyDataPassPhrase", s.LegacyDataPassPhrase);
    Read(json, "TokenSalt", s.TokenSalt);

    if (const Json* remote = Section(json, "RemoteConfigSimulation")) {
        Read(*remote, "source", s.RemoteConfigSimulation.source);
        Read(*remote, "fetchLatencySeconds", s.RemoteConfigSimulation.fetchLatencySeconds);
    }
    if (const Json* consent = Section(json, "ConsentSimulation")) {
        Read(*consent, "consentFormStatus", s.ConsentSimulation.consentFormStatus);
        Read(*consent, "consentFormAccepts", s.ConsentSimulation.consentFormAccepts);
        Read(*consent, "consentInfoUpdateFails", s.ConsentSimulation.consentInfoUpdateFails);
        Read(*consent, "privacyOptionsRequired", s.ConsentSimulation.privacyOptionsRequired);
        Read(*consent, "trackingPermissionStatus", s.ConsentSimulation.trackingPermissionStatus);
        Read(*consent, "answerDelaySeconds", s.ConsentSimulation.answerDelaySeconds);
    }

    Read(json, "_appVersion", s.appVersion_);
}

std::shared_ptr<Settings> Settings::FromJsonText(std::string_view text) {
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        SDKLog::Error("Settings text is not valid JSON.", "FromJsonText");
        return nullptr;
    }
    return FromJson(json);
}

std::shared_ptr<Settings> Settings::LoadFromResources(std::string_view resourceName) {
    return Engine::Resources::Load<Settings>(resourceName);
}

nlohmann::json Settings::ToJson() const {
    Json modules = Json::array();
    for (const auto& module : packageImportSettings.modules) {
        modules.push_back({{"toggle", module.toggle},
                           {"type", static_cast<int32_t>(module.type)},
                           {"packageBundle", module.packageBundle}});
    }
    Json json{
        {"SDKConfigs", SdkConfigsToJson(SDKConfigs)},
        {"InternetTestAddresses", InternetTestAddresses},
        {"SelectedKelmwickBackendServerName", SelectedKelmwickBackendServerName},
        {"SelectedKelmwickBackendServerUrl", SelectedKelmwickBackendServerUrl},
        {"SelectedKelmwickBackendServerApiKey", SelectedKelmwickBackendServerApiKey},
        {"InfoDialogPanelTemplate", InfoDialogPanelTemplate},
        {"AdminPanelTemplate", AdminPanelTemplate},
        {"PrivacyPolicyPanelTemplate", PrivacyPolicyPanelTemplate},
        {"DummyBannerTemplate", DummyBannerTemplate},
        {"DummyInterstitialTemplate", DummyInterstitialTemplate},
        {"DummyRewardedTemplate", DummyRewardedTemplate},
        {"DummyAppOpenTemplate", DummyAppOpenTemplate},
        {"OfflineAdPopupTemplate", OfflineAdPopupTemplate},
        {"isActivePondmetrics", isActivePondmetrics},
        {"GameServiceAutoLogin", GameServiceAutoLogin},
        {"AutoLogin", AutoLogin},
        {"GameType", static_cast<int32_t>(GameType)},
        {"LogLevel", static_cast<int32_t>(LogLevel)},
        {"TrackingEnvironment", static_cast<int32_t>(TrackingEnvironment)},
        {"InfoDialogVerticalPosition", InfoDialogVerticalPosition},
        {"IsRemoteConfigActiveOnEditor", IsRemoteConfigActiveOnEditor},
        {"IsActiveCloudSaveForAllSave", IsActiveCloudSaveForAllSave},
        {"StoreInfoSource", static_cast<int32_t>(StoreInfoSource)},
        {"InviteLinkTemplate", InviteLinkTemplate},
        {"DeepLinkCustomDomains", DeepLinkCustomDomains ? Json(*DeepLinkCustomDomains) : Json(nullptr)},
        {"DeepLinkUriScheme", DeepLinkUriScheme},
        {"ConsentRequirement", static_cast<int32_t>(ConsentRequirement)},
        {"isAutoRequestNotificationPermission", isAutoRequestNotificationPermission},
        {"notificationPresentation", static_cast<int32_t>(notificationPresentation)},
        {"autoBadging", autoBadging},
        {"defaultNotificationChannelId", defaultNotificationChannelId},
        {"defaultNotificationChannelName", defaultNotificationChannelName},
        {"defaultNotificationChannelDescription", defaultNotificationChannelDescription},
        {"notificationPeriodTime",
         {{"endHour", notificationPeriodTime.endHour},
          {"startHour", notificationPeriodTime.startHour},
          {"addMaxHours", notificationPeriodTime.addMaxHours},
          {"maxQueueCount", notificationPeriodTime.maxQueueCount}}},
        {"ShowDummyAds", ShowDummyAds},
        {"LoadAdsOnStart", LoadAdsOnStart},
        {"IsBannerActive", IsBannerActive},
        {"IsAutoShowBanner", IsAutoShowBanner},
        {"BannerPosition", static_cast<int32_t>(BannerPosition)},
        {"BannerBackgroundColor", BannerBackgroundColor},
        {"IsInterstitialActive", IsInterstitialActive},
        {"DiscardInterstitialCooldown", DiscardInterstitialCooldown},
        {"IsRewardedAdActive", IsRewardedAdActive},
        {"ShowInfoForUnavailableRewarded", ShowInfoForUnavailableRewarded},
        {"IsAppOpenAdActive", IsAppOpenAdActive},
        {"OverrideAppName", OverrideAppName},
        {"packageImportSettings", {{"modules", modules}}},
        {"SaveDatabaseKey", ToHex(SaveDatabaseKey)},
        {"UserIdPassPhrase", UserIdPassPhrase},
        {"UserPasswordPassPhrase", UserPasswordPassPhrase},
        {"LegacyDataPassPhrase", LegacyDataPassPhrase},
        {"TokenSalt", TokenSalt},
        {"RemoteConfigSimulation",
         {{"source", RemoteConfigSimulation.source},
          {"fetchLatencySeconds", RemoteConfigSimulation.fetchLatencySeconds}}},
        {"ConsentSimulation",
         {{"consentFormStatus", ConsentSimulation.consentFormStatus},
          {"consentFormAccepts", ConsentSimulation.consentFormAccepts},
          {"consentInfoUpdateFails", ConsentSimulation.consentInfoUpdateFails},
          {"privacyOptionsRequired", ConsentSimulation.privacyOptionsRequired},
          {"trackingPermissionStatus", ConsentSimulation.trackingPermissionStatus},
          {"answerDelaySeconds", ConsentSimulation.answerDelaySeconds}}},
        {"_appVersion", appVersion_},
    };
    return json;
}

}  // namespace Kelmwick::DaduzidozURE::Core
