/*
 * Connects the SDK's ad manager to the ad network service for banner, interstitial, rewarded and
 * app open ads, and can put a header bid in front of a load. Interstitial and rewarded run through
 * the same code, with a FullScreenFormat record holding the unit list, names and member pointers
 * in which they differ. The constructor reads the settings, Initialize starts the service, and the
 * service's callback applies consent before start-up is reported as finished. A full-screen load
 * asks for each unloaded unit; a show takes the best loaded unit and marks it unloaded.
 */
#include "sdk/modules/ads/MediationAdPlatform.h"

#include <fmt/format.h>

#include <utility>

#include "engine/platform/Platform.h"
#include "engine/text/Text.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Modules::Ads {

namespace {

using Core::SDKLog;
using Core::Ads::AdErrorEvent;
using Core::Ads::AdPlatformBase;
using Core::Ads::AdType;
using Engine::AdNetworkFormat;

Engine::AdNetworkService& Service() {
    return Engine::AdNetworkService::Instance();
}

// Converts by number, so both enums must give the same positions the same values. A number outside
// TopLeft to BottomRight becomes BottomCenter instead of an invalid enum value.
Engine::AdNetworkBannerPosition BannerPositionOf(Core::Ads::BannerPosition position) {
    const int value = static_cast<int>(position);
    const bool known = value >= static_cast<int>(Core::Ads::BannerPosition::TopLeft) &&
                       value <= static_cast<int>(Core::Ads::BannerPosition::BottomRight);
    return known ? static_cast<Engine::AdNetworkBannerPosition>(value)
                 : Engine::AdNetworkBannerPosition::BottomCenter;
}

}  // namespace

// The template arguments are the base, the implementation and then the constructor's parameter
// types, so a change to the constructor's signature must be repeated here.
void MediationAdPlatform::RegisterModule() {
    Core::ModuleRegistry::Register<AdPlatformBase, MediationAdPlatform, Engine::Component*,
                                   std::shared_ptr<Core::Settings>>(Core::ModuleType::Ad, PackageBundle,
                                                                    FullTypeName);
}

// Splits at commas and trims each piece. Pieces that are blank after trimming stay in the result:
// " , " gives two empty ids, which AddAdUnit then drops.
std::vector<std::string> MediationAdPlatform::ParseAdUnitIds(std::string_view ids) {
    std::vector<std::string> parsed;
    if (ids.empty()) return parsed;
    for (const std::string& id : Engine::Text::Split(ids, ",")) parsed.emplace_back(Engine::Text::Trim(id));
    return parsed;
}

// Both records are filled by position, so the order must match the fields of FullScreenFormat. The
// interstitial and rewarded member functions have matching signatures, so a pointer from the wrong
// format would still compile and would then spend the other format's bid or raise its events.
MediationAdPlatform::MediationAdPlatform(Engine::Component* monoHandler,
                                         std::shared_ptr<Core::Settings> settings)
    : AdPlatformBase(monoHandler, std::move(settings)),
      interstitial_{AdNetworkFormat::Interstitial,
                    AdType::Interstitial,
                    "interstitial",
                    "interstitial_missed_opportunity",
                    &HeaderBiddingController::LoadInterstitial,
                    &HeaderBiddingController::InterstitialSlotIdOrAppIdIsEmpty,
                    &AdPlatformBase::InterstitialLoadRequested,
                    &AdPlatformBase::InterstitialShow,
                    &AdPlatformBase::InterstitialMissedOpportunity,
                    {}},
      rewarded_{AdNetworkFormat::Rewarded,
                AdType::Rewarded,
                "rewarded",
                "rewarded_missed_opportunity",
                &HeaderBiddingController::LoadRewarded,
                &HeaderBiddingController::RewardedSlotIdOrAppIdIsEmpty,
                &AdPlatformBase::RewardedLoadRequested,
                &AdPlatformBase::RewardedShow,
                &AdPlatformBase::RewardedMissedOpportunity,
                {}} {
    // Without settings the defaults of SDKConfigs are used, so the lines that read ids and keys
    // need no null check.
    const Core::SDKConfigs configs = Settings ? Settings->SDKConfigs : Core::SDKConfigs{};
    // How the network of this machine answers.
    if (Settings) Settings->AdNetworkSimulation.ApplyTo(Service());
    sdkKey_ = configs.MediationSdkKey;
    bannerAdUnitId_ = configs.AndroidBannerAdUnitId;
    appOpenAdUnitId_ = configs.AndroidAppOpenAdUnitId;
    for (const auto& id : ParseAdUnitIds(configs.AndroidInterstitialAdUnitIds))
        interstitial_.units.AddAdUnit(id);
    for (const auto& id : ParseAdUnitIds(configs.AndroidRewardedAdUnitIds)) rewarded_.units.AddAdUnit(id);
    // The platform id is also the mediation name that bid requests are tagged with.
    headerBidding_ = std::make_unique<HeaderBiddingController>(configs, kPlatformId);
    // Comes last, so the unit lists and header bidding exist before a service event can arrive.
    SubscribeToService();
}

MediationAdPlatform::~MediationAdPlatform() = default;

void MediationAdPlatform::Initialize(const Core::DataCollection::UnifiedConsentStatus& consentStatus) {
    ConsentStatus = consentStatus;
    // Without a key neither header bidding nor the service is started, and InitializeFinished is
    // not called. The consent status has been stored by then all the same.
    if (sdkKey_.empty()) {
        SDKLog::Warning("The mediation SDK key is missing; initialization is cancelled.", "Initialize");
        return;
    }
    headerBidding_->Initialize(ConsentStatus.dataSharable);
    SDKLog::Info("Initializing mediation.", "Initialize");
    // The service may answer after the platform is destroyed, so the callback tests the weak token
    // before it touches this.
    Service().Initialize(sdkKey_, [alive = std::weak_ptr<bool>(alive_), this] {
        if (!alive.expired()) OnServiceInitialized();
    });
}

// Consent is set before InitializeFinished, because loads may begin as soon as the platform counts
// as initialized. In the other order the first loads could go out with an outdated flag.
void MediationAdPlatform::OnServiceInitialized() {
    SDKLog::Info("Mediation initialized.", "Initialize");
    SDKLog::Info(fmt::format("Mediation consent dialog state: {}.", Engine::ToString(Service().ConsentDialogState())),
                 "Initialize");
    // The status kept now: a change during the service's start-up has replaced the one given at Initialize.
    Service().SetHasUserConsent(ConsentStatus.dataSharable);
    SDKLog::Info(fmt::format("Mediation user consent set to {}.", ConsentStatus.dataSharable), "Initialize");
    InitializeFinished();
}

// Storing the status comes first because OnServiceInitialized reads it again. If consent is
// granted at Initialize and withdrawn while the service is still starting, the start callback sets
// false, not the earlier true.
void MediationAdPlatform::DataSharableChanged(
    const Core::DataCollection::UnifiedConsentStatus& consentStatus) {
    ConsentStatus = consentStatus;
    Service().SetHasUserConsent(consentStatus.dataSharable);
    SDKLog::Info(fmt::format("Mediation user consent set to {}.", consentStatus.dataSharable),
                 "DataSharableChanged");
    headerBidding_->DataSharableChanged(consentStatus.dataSharable);
}

void MediationAdPlatform::SetUserId(const std::string& userId) {
    Service().SetUserId(userId);
}

// Records who caused the latest pause and keeps that through the resume, when IsAppOpenAvailable
// needs it. After a pause with fromSdk true the resume leaves the mark set, so no app open ad is
// offered; the next pause with fromSdk false clears it.
void MediationAdPlatform::OnApplicationPause(bool pause, bool fromSdk) {
    if (pause) isPausedBySdk_ = fromSdk;
}

void MediationAdPlatform::ShowDebugger() {
    Service().ShowDebugger();
}

// ---- banner ----

void MediationAdPlatform::LoadBanner() {
    // An empty id means there is no banner, so load, show and hide all return without a log line.
    // The app open methods log an error in that case.
    if (bannerAdUnitId_.empty()) return;
    SDKLog::Info("Loading banner ad unit " + bannerAdUnitId_ + ".", "LoadBanner");
    if (!IsHeaderBiddingEnabled || headerBidding_->BannerSlotIdOrAppIdIsEmpty()) {
        LoadBannerFromMediation();
        return;
    }
    // Capturing this without a check relies on the controller's Guard: the platform owns the
    // controller, so an answer that arrives after both are gone is dropped there.
    headerBidding_->LoadBanner([this](const std::string& key, const std::string& data) {
        if (!key.empty()) {
            // Must come before CreateBanner so that the banner's request can carry the parameter.
            // A failed bid may have a key as well, and then its error text is what gets attached.
            Service().SetLocalExtraParameter(bannerAdUnitId_, key, data);
            SDKLog::Info("Header bidding result attached to the banner: " + key + ".", "LoadBanner");
        }
        LoadBannerFromMediation();
    });
}

void MediationAdPlatform::LoadBannerFromMediation() {
    const auto position =
        BannerPositionOf(Settings ? Settings->BannerPosition : Core::Ads::BannerPosition::BottomCenter);
    // Without settings the background is opaque black.
    const auto colour = Settings ? Settings->BannerBackgroundColor : std::array<float, 4>{0, 0, 0, 1};
    Service().CreateBanner(bannerAdUnitId_, position,
                           Engine::Color(colour[0], colour[1], colour[2], colour[3]));
    BannerLoadRequested(bannerAdUnitId_);
}

void MediationAdPlatform::ShowBanner() {
    if (bannerAdUnitId_.empty()) return;
    SDKLog::Info("Showing banner ad unit " + bannerAdUnitId_ + ".", "ShowBanner");
    // Raised before the service is called, so listeners hear of the show before anything the
    // service reports about it.
    BannerShowed(bannerAdUnitId_);
    Service().ShowBanner(bannerAdUnitId_);
}

void MediationAdPlatform::HideBanner() {
    if (bannerAdUnitId_.empty()) return;
    SDKLog::Info("Hiding banner ad unit " + bannerAdUnitId_ + ".", "HideBanner");
    Service().HideBanner(bannerAdUnitId_);
}

// The nominal height applies at kReferenceDpi and is scaled to the device, then the bottom safe
// area is added. At twice the reference dpi a height of 50 becomes 100, and an inset of 34 makes
// it 134.
float MediationAdPlatform::GetBannerHeight() {
    const BannerSize size = IsTablet() ? kBannerTabletSize : kBannerPhoneSize;
    // The effective dpi: a device that reports none must still get a banner of its own height.
    return size.height * (Engine::Platform::EffectiveDpi() / kReferenceDpi) +
           static_cast<float>(Engine::Platform::SafeAreaBottomInset());
}

// ---- interstitial and rewarded ----

void MediationAdPlatform::LoadInterstitial() {
    LoadFullScreen(interstitial_);
}
bool MediationAdPlatform::IsInterstitialAvailable(const std::string& adUnitId) {
    return IsFullScreenAvailable(interstitial_, adUnitId);
}
void MediationAdPlatform::ShowInterstitial() {
    ShowFullScreen(interstitial_);
}

void MediationAdPlatform::LoadRewarded() {
    LoadFullScreen(rewarded_);
}
bool MediationAdPlatform::IsRewardedAvailable(const std::string& adUnitId) {
    return IsFullScreenAvailable(rewarded_, adUnitId);
}
void MediationAdPlatform::ShowRewarded() {
    ShowFullScreen(rewarded_);
}

bool MediationAdPlatform::IsBiddingAllowed(const FullScreenFormat& format) const {
    // The raw pointer is needed because unique_ptr has no ->* operator.
    return IsHeaderBiddingEnabled && !(headerBidding_.get()->*format.slotIdOrAppIdIsEmpty)();
}

void MediationAdPlatform::LoadFullScreen(FullScreenFormat& format) {
    SDKLog::Info(fmt::format("Loading {} ad units.", format.name), "Load");
    // This is a copy, so units whose loaded mark changes while the loop runs do not disturb it.
    const std::vector<AdUnit> unloaded = format.units.GetOrderedUnLoadedList();
    const bool bidding = IsBiddingAllowed(format);
    // With units a and b on a format's first round with bidding, a waits for the bid while b
    // completes inside the loop, so b can reach the service before a. List order is therefore not
    // the order of the requests.
    for (const AdUnit& unit : unloaded) {
        if (!bidding) {
            LoadUnit(format, unit.id);
            continue;
        }
        // Only the first request of the run waits for a bid; the others complete at once.
        (headerBidding_.get()->*format.requestBid)(
            [this, &format, id = unit.id](const std::string& key, const std::string& data) {
                // The id is captured by value because unit is gone when a bid answers later. The
                // format is a member of this object, so a reference to it is enough.
                if (!key.empty()) Service().SetLocalExtraParameter(id, key, data);
                LoadUnit(format, id);
            });
    }
}

// Raises the load event once per unit, so a round with two unloaded units raises it twice, each
// time ahead of the service call that may bring an answer.
void MediationAdPlatform::LoadUnit(FullScreenFormat& format, const std::string& adUnitId) {
    SDKLog::Info(fmt::format("Loading {} ad unit {}.", format.name, adUnitId), "Load");
    (this->*format.raiseLoadRequested)();
    Service().Load(format.networkFormat, adUnitId);
}

// An empty id asks about the best loaded unit, and the answer is false when nothing is loaded. A
// given id goes to the service without being looked up in the list.
bool MediationAdPlatform::IsFullScreenAvailable(const FullScreenFormat& format,
                                                const std::string& adUnitId) const {
    std::string id = adUnitId;
    if (id.empty()) {
        const auto best = format.units.GetLoadedAdUnit();
        if (!best) return false;
        id = best->id;
    }
    // The loaded mark only reflects the last update of the list, so the service has the final say.
    return Service().IsReady(format.networkFormat, id);
}

// Each call ends in one of two ways: a unit is shown, or the missed opportunity event is raised.
void MediationAdPlatform::ShowFullScreen(FullScreenFormat& format) {
    if (const auto best = format.units.GetLoadedAdUnit()) {
        if (Service().IsReady(format.networkFormat, best->id)) {
            SDKLog::Info(fmt::format("Showing {} ad unit {}.", format.name, best->id), "Show");
            (this->*format.raiseShow)(best->id);
            Service().Show(format.networkFormat, best->id);
            // Clearing the mark makes the next load round ask for this unit again. With a and b
            // loaded, showing a leaves b ready, and the next round requests a alone.
            format.units.UpdateIsLoaded(best->id, false, 0);
            return;
        }
        // The next best unit is not tried: this show is a missed opportunity.
        format.units.UpdateIsLoaded(best->id, false, 0);
    }
    // Reached when nothing is loaded or when the best unit was not ready. If a at 3.0 is not ready
    // and b at 2.0 is loaded, this call misses, but the mark of a is now cleared and the next show
    // takes b.
    SDKLog::Info(fmt::format("The {} ad will not be shown since it is not ready.", format.name), "Show");
    (this->*format.raiseMissedOpportunity)(AdErrorEvent(
        std::string(format.missedOpportunityEvent), kMissedOpportunityCode, format.adType, "", PlatformID()));
}

// ---- app open ----

void MediationAdPlatform::LoadAppOpen() {
    if (appOpenAdUnitId_.empty()) {
        SDKLog::Error("The app open ad unit id is empty.", "LoadAppOpen");
        return;
    }
    SDKLog::Info("Loading app open ad unit " + appOpenAdUnitId_ + ".", "LoadAppOpen");
    AppOpenLoadRequested();
    // App open has a single unit, with no list and no bid, so no loaded mark is kept for it and
    // readiness is asked of the service.
    Service().Load(AdNetworkFormat::AppOpen, appOpenAdUnitId_);
}

bool MediationAdPlatform::IsAppOpenAvailable() {
    if (appOpenAdUnitId_.empty()) {
        SDKLog::Error("The app open ad unit id is empty.", "IsAppOpenAvailable");
        return false;
    }
    // The pause mark is tested first, so after a pause caused by the SDK the service is not asked
    // at all.
    return !isPausedBySdk_ && Service().IsReady(AdNetworkFormat::AppOpen, appOpenAdUnitId_);
}

void MediationAdPlatform::ShowAppOpen() {
    if (appOpenAdUnitId_.empty()) {
        SDKLog::Error("The app open ad unit id is empty.", "ShowAppOpen");
        return;
    }
    // Readiness is asked again here because it may have changed since IsAppOpenAvailable was
    // called. The pause mark is consulted only there, so a caller that must respect it asks there
    // first.
    if (Service().IsReady(AdNetworkFormat::AppOpen, appOpenAdUnitId_)) {
        SDKLog::Info("Showing app open ad unit " + appOpenAdUnitId_ + ".", "ShowAppOpen");
        AppOpenShow(appOpenAdUnitId_);
        Service().Show(AdNetworkFormat::AppOpen, appOpenAdUnitId_);
        return;
    }
    SDKLog::Info("The app open ad will not be shown since it is not ready.", "ShowAppOpen");
    // Raised only for an ad that is not ready; an empty unit id has already returned above without
    // this event.
    AppOpenMissedOpportunity(AdErrorEvent("appopen_missed_opportunity", kMissedOpportunityCode,
                                          AdType::AppOpen, "", PlatformID()));
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Ads
