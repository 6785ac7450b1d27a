/*
 * Stands between the game and the install-attribution platform, forwarding most calls unchanged
 * and adding its own state where the platform has none. Ad impressions first pass through
 * UpdateConversionValue, which raises a saved counter, adds a factor from the remote configuration
 * to the saved value and sends the rounded result on; the impression event then goes out in any
 * case. The counters and the value live in AppTrackingManagerSave, so they are shared static
 * state, not members. In the other direction, the platform's deep links and conversion data arrive
 * through handlers added in the constructor. Initialize has to supply the first-session time
 * before impressions can be judged against it.
 */
#include "sdk/core/apptracking/AppTrackingManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/numbers/Rounding.h"
#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"
#include "sdk/core/apptracking/AppTrackingManagerSave.h"
#include "sdk/core/apptracking/DummyAppTrackingPlatform.h"
#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/remoteconfig/DaduzidozURERemoteConfigs.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

namespace {

using RemoteConfigs = RemoteConfig::DaduzidozURERemoteConfigs;

// Assigns a saved field and then requests a save of the whole class, so the setters cannot change
// a value without saving it. T is deduced from both arguments, so the value must have exactly the
// field's type: a double passed for a float field does not compile.
template <class T>
void Store(Engine::StaticField<T>& field, T value) {
    field = value;
    SaveSystem::SaveManager::SaveClassMainThread<AppTrackingManagerSave>();
}

}  // namespace

// `settings` is copied into the base and not moved, because ChoosePlatform needs it again right
// after. The platform exists before the body runs, which lets the body subscribe to its events at
// once.
AppTrackingManager::AppTrackingManager(Engine::Component* monoHandler,
                                       std::shared_ptr<Core::Settings> settings,
                                       DataCollection::DataCollectionManager* dataCollectionManager)
    : ManagerBase(monoHandler, settings),
      platform_(ChoosePlatform<AppTrackingPlatformBase, DummyAppTrackingPlatform>(
          ModuleType::AppTracking, monoHandler, settings, dataCollectionManager)) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = -3.0f;
    // Both subscriptions sit in events of the platform this manager owns, and they capture `this`.
    // Deep links go through a handler that reads the referrer first, while conversion data is
    // relayed as it comes.
    platform_->OnDeepLinkReceived.Add(this, &AppTrackingManager::Platform_OnDeepLinkReceived);
    platform_->OnConversionDataReceived.Add(this, "relay", [this](const AppTrackingConversionData& data) {
        OnConversionDataReceived.Invoke(data);
    });
    SDKLog::Info("App Tracking Manager created.", "AppTrackingManager");
}

AppTrackingManager::~AppTrackingManager() = default;

// Keeps the first-session time that IsConversionValueUpdatable measures from, then starts the
// platform with the consent status.
void AppTrackingManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus,
                                    bool isFirstSession, Engine::DateTime firstSessionDateTime) {
    isFirstSession_ = isFirstSession;
    firstSessionTime_ = firstSessionDateTime;
    SDKLog::Info("Initializing App Tracking Manager.", "Initialize");
    platform_->Initialize(consentStatus);
    // This is the platform's method, not the private one of the same name here: the 0 goes out
    // without the iPhone check, without touching the saved value and without raising
    // OnConversionValueUpdated.
    if (isFirstSession_) platform_->UpdateConversionValue(0);
}

// A change that arrives before the platform is initialized is not forwarded or remembered here;
// the platform gets its first status from Initialize.
void AppTrackingManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    if (platform_->IsInitialized) platform_->DataSharableChanged(consentStatus);
}

// ---- pass-through ----

std::string AppTrackingManager::PlatformId() const {
    return platform_->PlatformID();
}

std::string AppTrackingManager::AppTrackingUserId() const {
    return platform_->AppTrackingUserId();
}

// Hands on the platform's own reference without a copy, so it must not be kept longer than this
// manager, which owns the platform.
const std::optional<AppTrackingConversionData>& AppTrackingManager::ConversionData() const {
    return platform_->ConversionData();
}

const Engine::Json& AppTrackingManager::DeepLinkParams() const {
    return platform_->DeepLinkParamsDictionary();
}

std::string AppTrackingManager::DeepLinkReferrerIdKey() const {
    return platform_->DeepLinkReferrerIdKey();
}

void AppTrackingManager::RequestConversionData() {
    platform_->RequestConversionData();
}

// ---- saved counters ----

float AppTrackingManager::ConversionValue() const {
    return AppTrackingManagerSave::ConversionValue;
}

// Stores the raw value with its fraction and without limits; the 0 to 63 range is applied only in
// ToConversionValueInt. Neither the platform nor OnConversionValueUpdated hears of a value set
// this way.
void AppTrackingManager::SetConversionValue(float value) {
    Store(AppTrackingManagerSave::ConversionValue, value);
}

int AppTrackingManager::ShownBannerCount() const {
    return AppTrackingManagerSave::ShownBannerCount;
}

void AppTrackingManager::SetShownBannerCount(int count) {
    Store(AppTrackingManagerSave::ShownBannerCount, count);
}

int AppTrackingManager::ShownInterstitialCount() const {
    return AppTrackingManagerSave::ShownInterstitialCount;
}

void AppTrackingManager::SetShownInterstitialCount(int count) {
    Store(AppTrackingManagerSave::ShownInterstitialCount, count);
}

int AppTrackingManager::ShownRewardedCount() const {
    return AppTrackingManagerSave::ShownRewardedCount;
}

void AppTrackingManager::SetShownRewardedCount(int count) {
    Store(AppTrackingManagerSave::ShownRewardedCount, count);
}

int AppTrackingManager::ShownAppOpenCount() const {
    return AppTrackingManagerSave::ShownAppOpenCount;
}

void AppTrackingManager::SetShownAppOpenCount(int count) {
    Store(AppTrackingManagerSave::ShownAppOpenCount, count);
}

int AppTrackingManager::ConversionValueInt() const {
    return ToConversionValueInt(ConversionValue());
}

int AppTrackingManager::ToConversionValueInt(float value) {
    const double rounded = Engine::Numbers::RoundHalfToEven(static_cast<double>(value));
    return static_cast<int>(std::clamp(rounded, 0.0, static_cast<double>(kMaxConversionValue)));
}

// ---- tracking ----

void AppTrackingManager::SetCustomerUserId(const std::string& userId) {
    platform_->SetCustomerUserId(userId);
}

// Passes the address of the caller's map, so a platform that needs the parameters after the call
// returns must copy them. An empty map still arrives as a non-null pointer, unlike in the overload
// below.
void AppTrackingManager::TrackEvent(const std::string& eventToken, const TrackParameters& parameters) {
    platform_->TrackEvent(eventToken, &parameters);
}

void AppTrackingManager::TrackEvent(const std::string& eventToken) {
    platform_->TrackEvent(eventToken, nullptr);
}

void AppTrackingManager::TrackPurchaseRevenueEvent(const std::string& productId,
                                                   const std::string& productType, double revenue,
                                                   const std::string& currency,
                                                   const std::string& transactionId) {
    platform_->TrackPurchaseRevenueEvent(productId, productType, revenue, currency, transactionId);
}

void AppTrackingManager::TrackInterstitialClickEvent() {
    SDKLog::Info("Tracking interstitial click event.", "TrackInterstitialClickEvent");
    platform_->TrackInterstitialClickEvent();
}

void AppTrackingManager::TrackInterstitialMissedOpportunityEvent() {
    SDKLog::Info("Tracking interstitial missed opportunity event.",
                 "TrackInterstitialMissedOpportunityEvent");
    platform_->TrackInterstitialMissedOpportunityEvent();
}

void AppTrackingManager::TrackRewardedMissedOpportunityEvent() {
    SDKLog::Info("Tracking rewarded missed opportunity event.", "TrackRewardedMissedOpportunityEvent");
    platform_->TrackRewardedMissedOpportunityEvent();
}

void AppTrackingManager::TrackAppOpenMissedOpportunityEvent() {
    SDKLog::Info("Tracking app open missed opportunity event.", "TrackAppOpenMissedOpportunityEvent");
    platform_->TrackAppOpenMissedOpportunityEvent();
}

void AppTrackingManager::TrackAppOpenClickEvent() {
    SDKLog::Info("Tracking app open click event.", "TrackAppOpenClickEvent");
    platform_->TrackAppOpenClickEvent();
}

void AppTrackingManager::TrackAudioRewardedImpressionEvent() {
    SDKLog::Info("Tracking audio rewarded impression event.", "TrackAudioRewardedImpressionEvent");
    platform_->TrackAudioRewardedImpressionEvent();
}

void AppTrackingManager::TrackAudioSkippableImpressionEvent() {
    SDKLog::Info("Tracking audio skippable impression event.", "TrackAudioSkippableImpressionEvent");
    platform_->TrackAudioSkippableImpressionEvent();
}

void AppTrackingManager::TrackAudioMissedOpportunityEvent(AudioAd::AudioAdFormat format) {
    SDKLog::Info("Tracking audio missed opportunity event.", "TrackAudioMissedOpportunityEvent");
    platform_->TrackAudioAdMissedOpportunityEvent(format);
}

// The conversion value comes first, so listeners of OnConversionValueUpdated run before the
// platform learns of the impression. When the value may not change, UpdateConversionValue returns
// early and the impression event is still sent. The other three impression methods follow the same
// order.
void AppTrackingManager::TrackInterstitialImpressionEvent() {
    UpdateConversionValue(Impression::Interstitial);
    SDKLog::Info("Tracking interstitial impression event.", "TrackInterstitialImpressionEvent");
    platform_->TrackInterstitialImpressionEvent();
}

void AppTrackingManager::TrackRewardedImpressionEvent() {
    UpdateConversionValue(Impression::Rewarded);
    SDKLog::Info("Tracking rewarded impression event.", "TrackRewardedImpressionEvent");
    platform_->TrackRewardedImpressionEvent();
}

void AppTrackingManager::TrackBannerImpressionEvent() {
    UpdateConversionValue(Impression::Banner);
    SDKLog::Info("Tracking banner impression event.", "TrackBannerImpressionEvent");
    platform_->TrackBannerImpressionEvent();
}

void AppTrackingManager::TrackAppOpenImpressionEvent() {
    UpdateConversionValue(Impression::AppOpen);
    SDKLog::Info("Tracking app open impression event.", "TrackAppOpenImpressionEvent");
    platform_->TrackAppOpenImpressionEvent();
}

// The count is the caller's: it is neither compared with a multiple of five here nor read from or
// written to the saved counters.
void AppTrackingManager::TrackInterstitialCountEvent(int count) {
    SDKLog::Info(fmt::format("Tracking interstitial impression count: {0}", count),
                 "TrackInterstitialCountEvent");
    platform_->TrackInterstitialFifthEvent(count);
}

void AppTrackingManager::TrackRewardedCountEvent(int count) {
    SDKLog::Info(fmt::format("Tracking rewarded impression count: {0}", count), "TrackRewardedCountEvent");
    platform_->TrackRewardedFifthEvent(count);
}

void AppTrackingManager::TrackAppOpenCountEvent(int count) {
    SDKLog::Info(fmt::format("Tracking app open impression count: {0}", count), "TrackAppOpenCountEvent");
    platform_->TrackAppOpenFifthEvent(count);
}

// The log line is written before the remote switch is checked, so it shows up even when the
// platform is not called.
void AppTrackingManager::TrackBannerCountEvent(int count) {
    SDKLog::Info(fmt::format("Tracking banner impression count: {0}", count), "TrackBannerCountEvent");
    if (RemoteConfigs::BannerCountTrackingEnabled) platform_->TrackBannerFifteenthEvent(count);
}

void AppTrackingManager::TrackAdRevenueEvent(const std::string& platformId, double revenue,
                                             const std::string& networkName, const std::string& adUnitId,
                                             const std::string& placement, const std::string& adType) {
    SDKLog::Info("Tracking revenue event.", "TrackAdRevenueEvent");
    // Only the lower bound is enforced: -0.5 is sent as 0, while 0.25 passes unchanged.
    platform_->TrackAdRevenueEvent(platformId, std::max(revenue, 0.0), networkName, adUnitId, placement,
                                   adType);
}

void AppTrackingManager::TrackAudioAdRevenueEvent(AudioAd::AudioAdPlatform platform, double revenue,
                                                  AudioAd::AudioAdFormat format) {
    SDKLog::Info("Tracking audio revenue event.", "TrackAudioAdRevenueEvent");
    platform_->TrackAudioAdRevenueEvent(platform, revenue, format);
}

// The platform fills `referenceToken` while it builds the link, so the link must be generated
// before the event is raised. `source` never reaches the platform; it only tells listeners where
// the invitation came from.
std::string AppTrackingManager::GenerateInviteLink(const std::string& source,
                                                   const TrackParameters& parameters) {
    std::string referenceToken;
    const std::string link = platform_->GenerateInviteLink(parameters, referenceToken);
    OnInviteLinkGenerated.Invoke(link, referenceToken, source);
    return link;
}

// ---- deep links ----

void AppTrackingManager::Platform_OnDeepLinkReceived(const Engine::Json& parameters) {
    // The key's name comes from the platform, since each service may name the referrer parameter
    // differently.
    const auto referrer = parameters.find(platform_->DeepLinkReferrerIdKey());
    // The type is checked before the value is read, so a number or a flag under the key counts as
    // no referrer, just like a missing key. ReferrerId is overwritten by each link.
    ReferrerId =
        referrer != parameters.end() && referrer->is_string() ? referrer->get<std::string>() : std::string();
    if (!ReferrerId.empty()) {
        SDKLog::Info("Referrer id found : " + ReferrerId, "OnDeepLinkReceived");
        // Read only for a link with a referrer. A missing flag or one that is not a boolean, such
        // as the text "true", counts as not deferred.
        const auto deferred = parameters.find(platform_->DeferredIdKey());
        IsDeferredDeepLink = deferred != parameters.end() && deferred->is_boolean() && deferred->get<bool>();
        IsFoundDeepLinkReferrer = true;
    }
    // Raised last, so listeners can already read ReferrerId and the two flags, and raised for
    // links without a referrer too.
    OnDeepLinkReceived.Invoke(platform_->DeepLinkParamsDictionary());
}

// ---- conversion value ----

bool AppTrackingManager::IsConversionValueUpdatable() const {
    // Counts whole days elapsed, not calendar dates: after a first session at 23:00 UTC the value
    // may still change at 01:00, and stops changing 24 hours after that session. The iPhone check
    // is made by the caller.
    return (Engine::Clock::UtcNow() - firstSessionTime_).Days() == 0;
}

// Counts one impression, picks the factor that belongs to the new count, adds it to the saved
// value, saves, and then tells listeners and the platform.
void AppTrackingManager::UpdateConversionValue(Impression impression) {
    // Leaves before anything is counted, so the counters hold only impressions shown on an iPhone
    // inside the window, not all impressions.
    if (!Engine::Platform::IsIPhone() || !IsConversionValueUpdatable()) return;
    using Save = AppTrackingManagerSave;
    const auto bump = [](Engine::StaticField<int32_t>& counter) { counter = counter.Get() + 1; };
    int count = 0;
    // Points at the remote list itself to avoid a copy. Each Impression case must set it, as it is
    // dereferenced right after the switch; a new enumerator needs its own case.
    const std::vector<float>* factors = nullptr;
    switch (impression) {
        // Interstitials and app-open ads share one count and one factor list.
        case Impression::Interstitial:
        case Impression::AppOpen:
            bump(impression == Impression::Interstitial ? Save::ShownInterstitialCount
                                                        : Save::ShownAppOpenCount);
            // Summed after the bump, so the current impression is included: one interstitial
            // followed by one app-open ad gives 2 and takes the second factor.
            count = Save::ShownInterstitialCount + Save::ShownAppOpenCount;
            factors = &RemoteConfigs::InterstitialConversionValueFactors.Get();
            break;
        case Impression::Rewarded:
            bump(Save::ShownRewardedCount);
            count = Save::ShownRewardedCount;
            factors = &RemoteConfigs::RewardedConversionValueFactors.Get();
            break;
        case Impression::Banner:
            bump(Save::ShownBannerCount);
            count = Save::ShownBannerCount;
            factors = &RemoteConfigs::BannerConversionValueFactors.Get();
            break;
    }
    // A remote list may come empty: there is no factor to add, the value stays as it is (the count
    // is kept all the same).
    if (!factors->empty()) {
        // Count 1 takes index 0, and counts past the end keep taking the last factor: with three
        // factors, count 5 is clamped to 3 and takes index 2. The lower bound keeps the index
        // valid if a setter stored a negative count. The list must not be empty here, since clamp
        // needs its upper bound to be no less than 1.
        const auto index = static_cast<size_t>(std::clamp(count, 1, static_cast<int>(factors->size())) - 1);
        Save::ConversionValue = Save::ConversionValue + (*factors)[index];
    }
    // One save covers both the counter and the value, which is why the fields are written directly
    // and not through Store.
    SaveSystem::SaveManager::SaveClassMainThread<Save>();
    if (factors->empty()) {
        SDKLog::Error("The remote conversion value factor list is empty: the conversion value is kept.",
                      "UpdateConversionValue");
        return;
    }
    // Reached only when a factor was added, and after the save is requested, so listeners reading
    // ConversionValue get the new value.
    OnConversionValueUpdated.Invoke();
    SDKLog::Info("Updating conversion value.", "UpdateConversionValue");
    // The saved value keeps its fraction and only the number sent is rounded, so rounding errors
    // don't build up: 3.5 + 3.33 + 3.16 is sent as 10 and stays 9.99.
    platform_->UpdateConversionValue(ConversionValueInt());
}

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
