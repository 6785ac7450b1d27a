#pragma once

#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/services/ProgressionServiceResource.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/ads/BannerPosition.h"
#include "sdk/core/datacollection/ConsentRequirement.h"
#include "sdk/core/notification/NotificationPeriodTime.h"
#include "sdk/core/settings/AdNetworkSimulationSettings.h"
#include "sdk/core/settings/LogLevel.h"
#include "sdk/core/settings/SettingsEnums.h"
#include "sdk/core/settings/StoreSimulationSettings.h"

namespace Kelmwick::DaduzidozURE::Core {

// Service ids, keys and addresses of the modules. Secrets live here (and in the asset), never in code.
struct SDKConfigs {
    std::string ABTestCohort;  // copied from the local A/B cohort at start

    std::string TermsOfUseURL;
    std::string PrivacyPolicyURL;

    // The maker's backend; the selected server is set from these at start.
    std::string ProductionBackendUrl;
    std::string ProductionBackendApiKey;

    // GET answers {"gdpr_applies": bool, "country_code": text}.
    std::string GDPRLocationUrl;

    // Currency conversion service, asked with the "kelm-api-key" header.
    std::string CurrencyServiceUrl;
    std::string CurrencyServiceApiKey;

    // Synced object store; empty turns synced storage off.
    std::string SyncedStoreAppId;

    std::string AttributionDevKey;
    std::string AttributionAndroidAppId;

    std::string SocialAppId;
    std::string SocialClientToken;

    std::string ProgressionAndroidGameKey;
    std::string ProgressionAndroidSecretKey;

    // Mediation service (Android entries). The two id lists are comma-separated.
    std::string MediationSdkKey;
    std::string AndroidBannerAdUnitId;
    std::string AndroidAppOpenAdUnitId;
    std::string AndroidInterstitialAdUnitIds;
    std::string AndroidRewardedAdUnitIds;

    // Header bidding (Android entries).
    std::string HeaderBiddingAndroidAppId;
    std::string HeaderBiddingAndroidBannerSlotId;
    std::string HeaderBiddingAndroidInterstitialSlotId;
    std::string HeaderBiddingAndroidRewardedSlotId;
};

// One entry of the module import selection: the packages of `type` that are installed when toggled.
struct SelectableObject {
    bool toggle = false;
    ModuleType type = ModuleType::Base;
    std::vector<std::string> packageBundle;
};

struct PackageImportSettings {
    std::vector<SelectableObject> modules;
};

// What the simulated consent-management form and tracking permission answer on this machine.
// Texts are member names of the services' enums; tests steer the services directly.
struct ConsentSimulationSettings {
    std::string consentFormStatus = "NotRequired";  // Unknown, NotRequired, Required, Obtained
    bool consentFormAccepts = true;                 // the player's answer when the form is shown
    bool consentInfoUpdateFails = false;
    bool privacyOptionsRequired = false;
    std::string trackingPermissionStatus = "NotAvailable";  // NotAvailable, NotDetermined, ...
    float answerDelaySeconds = 0.0f;
};

// Where the simulated remote configuration service reads its fetched values: a JSON object of
// key -> value text, from a file (absolute, or relative to the assets folder) or an http(s) URL.
struct RemoteConfigSimulationSettings {
    std::string source;
    float fetchLatencySeconds = 0.0f;
};

// The SDK settings asset, loaded from the resource "MarketingSettings". Field names are the asset's
// JSON names. Managers share one instance and may change it at run time (backend selection, quiet hours).
class Settings {
public:
    Core::SDKConfigs SDKConfigs;
    std::vector<std::string> InternetTestAddresses;

    std::string SelectedKelmwickBackendServerName;
    std::string SelectedKelmwickBackendServerUrl;
    std::string SelectedKelmwickBackendServerApiKey;

    // Templates are registered builder names.
    std::string InfoDialogPanelTemplate;
    std::string AdminPanelTemplate;
    std::string PrivacyPolicyPanelTemplate;
    std::string DummyBannerTemplate;
    std::string DummyInterstitialTemplate;
    std::string DummyRewardedTemplate;
    std::string DummyAppOpenTemplate;
    std::string OfflineAdPopupTemplate;

    bool isActivePondmetrics = false;
    // The analytics client's configuration endpoints (HTTPS, or http to this machine); empty: no fetch.
    std::string PondmetricsConfigUrl;
    std::string PondmetricsDevConfigUrl;
    // Region name -> base url of its ingestion endpoint.
    std::map<std::string, std::string> PondmetricsRegionEndpoints;
    // The event cache's size limit; the oldest batch files go first.
    int64_t PondmetricsCacheMaxBytes = 8 * 1024 * 1024;
    bool GameServiceAutoLogin = false;
    bool AutoLogin = false;

    Core::GameType GameType = Core::GameType::Casual;
    Core::LogLevel LogLevel = Core::LogLevel::Error;
    KWTrackingEnvironment TrackingEnvironment = KWTrackingEnvironment::Sandbox;

    float InfoDialogVerticalPosition = 0.0f;
    bool IsRemoteConfigActiveOnEditor = false;
    bool IsActiveCloudSaveForAllSave = false;
    Core::StoreInfoSource StoreInfoSource = Core::StoreInfoSource::RemoteConfig;

    std::string InviteLinkTemplate;
    std::optional<std::vector<std::string>> DeepLinkCustomDomains;  // absent: the service's own
    std::string DeepLinkUriScheme;

    DataCollection::ConsentRequirement ConsentRequirement = DataCollection::ConsentRequirement::None;

    // Notifications.
    bool isAutoRequestNotificationPermission = false;
    Notification::NotificationPresentation notificationPresentation =
        Notification::NotificationPresentation::None;  // flags
    bool autoBadging = false;
    std::string defaultNotificationChannelId;
    std::string defaultNotificationChannelName;
    std::string defaultNotificationChannelDescription;
    Notification::NotificationPeriodTime notificationPeriodTime;

    // Ads.
    bool ShowDummyAds = false;
    bool LoadAdsOnStart = false;
    bool IsBannerActive = false;
    bool IsAutoShowBanner = false;
    Ads::BannerPosition BannerPosition = Ads::BannerPosition::BottomCenter;
    std::array<float, 4> BannerBackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};  // r, g, b, a in [0, 1]
    bool IsInterstitialActive = false;
    bool DiscardInterstitialCooldown = false;
    bool IsRewardedAdActive = false;
    bool ShowInfoForUnavailableRewarded = false;
    bool IsAppOpenAdActive = false;

    std::string OverrideAppName;  // empty: the application's product name
    PackageImportSettings packageImportSettings;

    // Secrets of the save store and the string cipher. Kept here so no key is built into the code.
    std::vector<uint8_t> SaveDatabaseKey;   // exactly 64 bytes; hex text in the asset
    std::string UserIdPassPhrase;           // 25 characters
    std::string UserPasswordPassPhrase;     // 20 characters
    std::string LegacyDataPassPhrase;       // 17 characters: legacy saves and the event cache
    std::string TokenSalt;                  // 86 characters
    std::string IAPCatalogPassPhrase;       // 16 characters: the store catalogue file

    // Simulated platform services of this machine.
    RemoteConfigSimulationSettings RemoteConfigSimulation;
    ConsentSimulationSettings ConsentSimulation;
    AdNetworkSimulationSettings AdNetworkSimulation;
    StoreSimulationSettings StoreSimulation;

    // The progression analytics service's own settings resource (its keys per build platform); absent
    // when the asset has none, which the module's integration check reports.
    std::optional<Engine::ProgressionServiceResource> ProgressionServiceResource;

    int32_t AppVersion() const { return appVersion_; }
    void SetAppVersion(int32_t version) { appVersion_ = version; }

    static constexpr size_t kSaveDatabaseKeySize = 64;

    // Reads the asset. A missing or null member keeps its default; a member of the wrong type or value
    // logs an error naming it and keeps its default. Throws nothing.
    static std::shared_ptr<Settings> FromJson(const nlohmann::json& json);
    static void ReadInto(const nlohmann::json& json, Settings& settings);
    // FromJson of the text; an unparsable text logs an error and gives null.
    static std::shared_ptr<Settings> FromJsonText(std::string_view text);
    // The resource "MarketingSettings" (assets/MarketingSettings.json), shared by every caller; null,
    // after an error line, when it is missing or unreadable.
    static std::shared_ptr<Settings> LoadFromResources(std::string_view resourceName = "MarketingSettings");

    nlohmann::json ToJson() const;

private:
    // Every member of the asset under its JSON name, listed once for reading and writing.
    template <class Self, class Visitor>
    static void VisitMembers(Self& self, Visitor& visit);

    int32_t appVersion_ = 0;  // "_appVersion" in the asset
};

// For the resource loader; the same tolerant reading as Settings::FromJson.
void from_json(const nlohmann::json& json, Settings& settings);

}  // namespace Kelmwick::DaduzidozURE::Core
