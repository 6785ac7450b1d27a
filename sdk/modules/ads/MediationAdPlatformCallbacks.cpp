// The mediation service's callbacks, turned into the platform's events.

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/panels/AdminPanel.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/modules/ads/MediationAdPlatform.h"

namespace Kelmwick::DaduzidozURE::Modules::Ads {

namespace {

using Core::SDKLog;
using Core::Ads::AdErrorEvent;
using Core::Ads::AdInfo;
using Core::Ads::AdPlatformBase;
using Core::Ads::AdSuccessEvent;
using Core::Ads::AdType;
using Engine::AdNetworkAdInfo;
using Engine::AdNetworkError;
using Engine::AdNetworkFormat;

// Success stamps this on the events it builds, and the service's revenue goes into them
// unconverted. The exact lower-case spelling is part of what subscribers receive.
constexpr const char* kCurrency = "usd";

Engine::AdNetworkService& Service() {
    return Engine::AdNetworkService::Instance();
}

// The service outlives the platform, and a newer platform may have replaced these callbacks already:
// instead of clearing them at destruction, each does nothing once its platform is gone.
template <class... Args>
void Guard(std::function<void(Args...)>& callback, const std::weak_ptr<bool>& alive) {
    // An empty callback has to stay empty. Wrapped, it would look set to the service, and calling
    // it would throw std::bad_function_call from the inner empty function. Banner callbacks, for
    // example, leave onDisplayed and onHidden unset.
    if (!callback) return;
    // The original is moved into the capture before the wrapper is assigned over the same
    // variable, so the wrapper owns the old target and does not end up calling itself.
    callback = [alive, callback = std::move(callback)](Args... args) {
        // alive_ is declared last in the platform and is therefore destroyed first. The flag has
        // expired before the unit lists and strings that the callbacks use are torn down.
        if (!alive.expired()) callback(args...);
    };
}

// Wraps the callbacks one by one, by name. A callback newly used by this module has to be added
// here as well, or it would run with a dangling platform pointer after destruction.
Engine::AdNetworkFormatCallbacks Guarded(Engine::AdNetworkFormatCallbacks callbacks,
                                         const std::weak_ptr<bool>& alive) {
    Guard(callbacks.onLoaded, alive);
    Guard(callbacks.onLoadFailed, alive);
    Guard(callbacks.onDisplayed, alive);
    Guard(callbacks.onDisplayFailed, alive);
    Guard(callbacks.onRevenuePaid, alive);
    Guard(callbacks.onRewardReceived, alive);
    Guard(callbacks.onClicked, alive);
    Guard(callbacks.onHidden, alive);
    return callbacks;
}

// Used for log lines only. The error event carries just the mediated network code, so the
// service's own code and message can be read nowhere but in the log.
std::string Describe(const AdNetworkError& error) {
    return fmt::format("code {}, message \"{}\", mediated network code {}", error.code, error.message,
                       error.mediatedNetworkErrorCode);
}

}  // namespace

// Interstitial and app-open callbacks have the same shape; only names and raisers differ.
struct MediationAdPlatform::InterstitialShapedEvents {
    // Besides naming the format for the service, this decides whether load results are written to
    // a unit list: Interstitial has one, AppOpen does not.
    AdNetworkFormat format;
    AdType adType;
    // Title of the admin panel line that shows the waterfall test name of the latest loaded ad.
    const char* adminLine;
    const char* ready;
    const char* loadFail;
    const char* opened;
    const char* showFailed;
    // Sent when the ad is hidden, just before the closed event, and not when it appears on screen.
    const char* showSuccess;
    const char* closed;
    const char* clicked;
    const char* impression;
    // The raisers are pointers to members of the base class, called on the platform that built the
    // callbacks. Both tables fill this struct by position, so a field added or moved here needs
    // the same change in each; two swapped names would still compile.
    void (AdPlatformBase::*raiseLoadSuccess)(const AdSuccessEvent&);
    void (AdPlatformBase::*raiseLoadFail)(const AdErrorEvent&);
    void (AdPlatformBase::*raiseOpened)(const AdSuccessEvent&);
    void (AdPlatformBase::*raiseShowFailed)(const AdErrorEvent&);
    void (AdPlatformBase::*raiseShowed)(const AdSuccessEvent&);
    void (AdPlatformBase::*raiseShowFinishedSuccess)(const AdSuccessEvent&);
    void (AdPlatformBase::*raiseClicked)(const AdSuccessEvent&);
    // The only raiser with a second argument: an impression also carries the full ad details built
    // by ToAdInfo.
    void (AdPlatformBase::*raiseImpression)(const AdSuccessEvent&, const AdInfo&);
};

void MediationAdPlatform::SubscribeToService() {
    // Has to be weak. The service keeps the callbacks, so a shared copy inside them would hold the
    // flag up after the platform is destroyed, and the guards would go on letting calls through.
    const std::weak_ptr<bool> alive = alive_;
    Service().SetCallbacks(AdNetworkFormat::Banner, Guarded(BannerCallbacks(), alive));
    Service().SetCallbacks(AdNetworkFormat::Interstitial,
                           Guarded(InterstitialShapedCallbacks(InterstitialEvents()), alive));
    Service().SetCallbacks(AdNetworkFormat::Rewarded, Guarded(RewardedCallbacks(), alive));
    Service().SetCallbacks(AdNetworkFormat::AppOpen,
                           Guarded(InterstitialShapedCallbacks(AppOpenEvents()), alive));
}

// Sets only the four callbacks that banners turn into events. The rest stay empty and pass through
// Guard unchanged.
Engine::AdNetworkFormatCallbacks MediationAdPlatform::BannerCallbacks() {
    Engine::AdNetworkFormatCallbacks callbacks;
    callbacks.onLoaded = [this](const std::string&, const AdNetworkAdInfo& info) {
        SetAdminLine("Banner AB Name", info.waterfallTestName);
        BannerLoadFinishedSuccess(
            Success("banner_ad_ready", AdType::Banner, info, info.networkName, info.networkPlacement));
    };
    callbacks.onLoadFailed = [this](const std::string& adUnitId, const AdNetworkError& error) {
        SDKLog::Warning(fmt::format("Banner ad unit {} failed to load: {}.", adUnitId, Describe(error)),
                        "OnBannerAdLoadFailed");
        BannerLoadFinishedFail(Error("banner_ad_load_fail", AdType::Banner, error, PlatformID()));
    };
    callbacks.onClicked = [this](const std::string&, const AdNetworkAdInfo&) {
        // There is a single banner unit, so the click reports the configured id and not the one in
        // the callback.
        BannerClicked(bannerAdUnitId_);
    };
    callbacks.onRevenuePaid = [this](const std::string& adUnitId, const AdNetworkAdInfo& info) {
        BannerImpression(adUnitId, ToAdInfo(info, AdType::Banner));
    };
    return callbacks;
}

// Builds one set of lambdas for two formats. They hold the table by reference, so it must live as
// long as the service may call them, which the function-local statics ensure. The unit list
// pointer leads into this platform and is covered by the guard.
Engine::AdNetworkFormatCallbacks MediationAdPlatform::InterstitialShapedCallbacks(
    const InterstitialShapedEvents& events) {
    // App-open ads keep no unit list.
    AdUnitManager* units = events.format == AdNetworkFormat::Interstitial ? &interstitial_.units : nullptr;
    Engine::AdNetworkFormatCallbacks callbacks;
    callbacks.onLoaded = [this, &events, units](const std::string& adUnitId, const AdNetworkAdInfo& info) {
        // The list is updated before the event goes out, so a subscriber that shows an ad straight
        // from the load event finds the unit already loaded, ranked by the revenue stored here.
        if (units != nullptr) units->UpdateIsLoaded(adUnitId, true, info.revenue);
        SetAdminLine(events.adminLine, info.waterfallTestName);
        (this->*events.raiseLoadSuccess)(
            Success(events.ready, events.adType, info, info.networkName, info.networkPlacement));
    };
    callbacks.onLoadFailed = [this, &events, units](const std::string& adUnitId,
                                                    const AdNetworkError& error) {
        // Marked unloaded before the event is raised, so a load started by a subscriber of the
        // failure event asks for this unit again.
        if (units != nullptr) units->UpdateIsLoaded(adUnitId, false, 0);
        SDKLog::Warning(fmt::format("{} ad unit {} failed to load: {}.", Engine::ToString(events.adType),
                                    adUnitId, Describe(error)),
                        "OnAdLoadFailed");
        (this->*events.raiseLoadFail)(Error(events.loadFail, events.adType, error, PlatformID()));
    };
    // The opened event carries the network's name as its platform id and leaves the network empty,
    // unlike the hidden and clicked events, which carry both the platform's own id and the
    // network.
    callbacks.onDisplayed = [this, &events](const std::string&, const AdNetworkAdInfo& info) {
        (this->*events.raiseOpened)(Success(events.opened, events.adType, info, info.networkName, ""));
    };
    callbacks.onDisplayFailed = [this, &events](const std::string& adUnitId, const AdNetworkError& error,
                                                const AdNetworkAdInfo& info) {
        SDKLog::Error(fmt::format("{} ad unit {} failed to display: {}.", Engine::ToString(events.adType),
                                  adUnitId, Describe(error)),
                      "OnAdDisplayFailed");
        (this->*events.raiseShowFailed)(Error(events.showFailed, events.adType, error, info.networkName));
    };
    // One service callback becomes two platform events, in a fixed order: first the show success,
    // then the close.
    callbacks.onHidden = [this, &events](const std::string&, const AdNetworkAdInfo& info) {
        (this->*events.raiseShowed)(
            Success(events.showSuccess, events.adType, info, PlatformID(), info.networkName));
        (this->*events.raiseShowFinishedSuccess)(
            Success(events.closed, events.adType, info, PlatformID(), info.networkName));
    };
    callbacks.onClicked = [this, &events](const std::string&, const AdNetworkAdInfo& info) {
        (this->*events.raiseClicked)(
            Success(events.clicked, events.adType, info, PlatformID(), info.networkName));
    };
    callbacks.onRevenuePaid = [this, &events](const std::string&, const AdNetworkAdInfo& info) {
        AdSuccessEvent e = Success(events.impression, events.adType, info, PlatformID(), info.networkName);
        // Success has no parameter for the placement, so the event is built first and completed
        // here.
        e.InstanceId = info.placement;
        (this->*events.raiseImpression)(e, ToAdInfo(info, events.adType));
    };
    return callbacks;
}

// Kept apart from the shared builder because rewarded ads add a reward callback, hold back
// exceptions on a display failure, and send one event to both close raisers.
Engine::AdNetworkFormatCallbacks MediationAdPlatform::RewardedCallbacks() {
    Engine::AdNetworkFormatCallbacks callbacks;
    callbacks.onLoaded = [this](const std::string& adUnitId, const AdNetworkAdInfo& info) {
        rewarded_.units.UpdateIsLoaded(adUnitId, true, info.revenue);
        SetAdminLine("Rewarded AB Name", info.waterfallTestName);
        RewardedLoadFinishedSuccess(
            Success("rewarded_ad_ready", AdType::Rewarded, info, PlatformID(), info.networkName));
    };
    callbacks.onLoadFailed = [this](const std::string& adUnitId, const AdNetworkError& error) {
        // As for interstitials, the unit is released before the failure is announced, so the next
        // load includes it.
        rewarded_.units.UpdateIsLoaded(adUnitId, false, 0);
        SDKLog::Warning(fmt::format("Rewarded ad unit {} failed to load: {}.", adUnitId, Describe(error)),
                        "OnRewardedAdLoadFailed");
        RewardedLoadFinishedFail(Error("rewarded_ad_load_fail", AdType::Rewarded, error, PlatformID()));
    };
    callbacks.onDisplayed = [this](const std::string&, const AdNetworkAdInfo& info) {
        RewardedAdOpened(
            Success("rewarded_ad_opened", AdType::Rewarded, info, PlatformID(), info.networkName));
    };
    callbacks.onDisplayFailed = [this](const std::string& adUnitId, const AdNetworkError& error,
                                       const AdNetworkAdInfo& info) {
        SDKLog::Error(fmt::format("Rewarded ad unit {} failed to display: {}.", adUnitId, Describe(error)),
                      "OnRewardedAdFailedToDisplay");
        // The failure must not escape into the service's callback chain.
        try {
            RewardedShowFinishedFail(
                Error("rewarded_ad_show_fail", AdType::Rewarded, error, PlatformID(), info.networkName));
        } catch (const std::exception& exception) {
            SDKLog::Exception(exception, "OnRewardedAdFailedToDisplay");
        }
    };
    // The reward arrives in a callback of its own and is raised at once, without waiting for the
    // close. In the tests it comes before the closed events.
    callbacks.onRewardReceived = [this](const std::string&, const AdNetworkAdInfo& info) {
        AdSuccessEvent e =
            Success("rewarded_ad_earned", AdType::Rewarded, info, PlatformID(), info.networkName);
        // The earned event reports the placement as the instance name, whereas an interstitial
        // impression puts it in the instance id.
        e.InstanceName = info.placement;
        RewardEarned(e);
    };
    callbacks.onHidden = [this](const std::string&, const AdNetworkAdInfo& info) {
        // Both raisers get this same event, so a listener to both sees rewarded_ad_closed twice
        // for one show.
        const AdSuccessEvent e =
            Success("rewarded_ad_closed", AdType::Rewarded, info, PlatformID(), info.networkName);
        RewardedShowed(e);
        RewardedShowFinishedSuccess(e);
    };
    callbacks.onClicked = [this](const std::string&, const AdNetworkAdInfo& info) {
        RewardedClicked(
            Success("rewarded_ad_clicked", AdType::Rewarded, info, PlatformID(), info.networkName));
    };
    callbacks.onRevenuePaid = [this](const std::string&, const AdNetworkAdInfo& info) {
        RewardedImpression(Success("rewarded_ad_impression_data_ready", AdType::Rewarded, info, PlatformID(),
                                   info.networkName),
                           ToAdInfo(info, AdType::Rewarded));
    };
    return callbacks;
}

// The event name, platform id and network come from the caller, because the callbacks differ in
// which id they report. Revenue is passed on as the service gave it.
AdSuccessEvent MediationAdPlatform::Success(std::string_view eventName, AdType adType,
                                            const AdNetworkAdInfo& info, std::string platformId,
                                            std::string network) {
    return AdSuccessEvent(std::string(eventName), adType, "", info.revenue, kCurrency, std::move(platformId),
                          std::move(network));
}

// The event's code is the mediated network code with its sign turned: 204 becomes -204. The cast
// comes before the minus, so the negation is done in 64 bits.
AdErrorEvent MediationAdPlatform::Error(std::string_view eventName, AdType adType,
                                        const AdNetworkError& error, std::string platformId,
                                        std::string network) {
    return AdErrorEvent(std::string(eventName), -static_cast<int64_t>(error.mediatedNetworkErrorCode), adType,
                        "", std::move(platformId), std::move(network));
}

// The format text comes from the service's info, while the ad type comes from the callback that
// received it.
AdInfo MediationAdPlatform::ToAdInfo(const AdNetworkAdInfo& info, AdType adType) {
    return AdInfo(info.adUnitId, std::string(Engine::ToString(info.format)), info.networkName,
                  info.networkPlacement, info.placement, info.creativeId, info.revenue, info.revenuePrecision,
                  adType);
}

void MediationAdPlatform::SetAdminLine(const std::string& title, const std::string& value) {
    // Without an admin panel the line is dropped, and the ad callbacks work the same.
    if (auto* panel = Core::DaduzidozURE::AdminPanel()) panel->AddAdminPanelItemWithLineItem(title, value);
}

// Built on the first call and kept until the program ends, which the lambdas holding a reference
// to it depend on. The values follow the field order of InterstitialShapedEvents.
const MediationAdPlatform::InterstitialShapedEvents& MediationAdPlatform::InterstitialEvents() {
    static const InterstitialShapedEvents events{
        AdNetworkFormat::Interstitial,
        AdType::Interstitial,
        "Inter AB Name",
        "interstitial_ad_ready",
        "interstitial_ad_load_fail",
        "interstitial_ad_opened",
        "interstitial_ad_show_failed",
        "interstitial_ad_show_success",
        "interstitial_ad_closed",
        "interstitial_ad_clicked",
        "interstitial_ad_impression_data_ready",
        &AdPlatformBase::InterstitialLoadFinishedSuccess,
        &AdPlatformBase::InterstitialLoadFinishedFail,
        &AdPlatformBase::InterstitialAdOpened,
        &AdPlatformBase::InterstitialShowFinishedFailed,
        &AdPlatformBase::InterstitialShowed,
        &AdPlatformBase::InterstitialShowFinishedSuccess,
        &AdPlatformBase::InterstitialClicked,
        &AdPlatformBase::InterstitialImpression,
    };
    return events;
}

// Mirrors the interstitial table entry by entry, with its own names and raisers. Its AppOpen
// format makes the shared builder skip the unit list.
const MediationAdPlatform::InterstitialShapedEvents& MediationAdPlatform::AppOpenEvents() {
    static const InterstitialShapedEvents events{
        AdNetworkFormat::AppOpen,
        AdType::AppOpen,
        "AppOpen AB Name",
        "appopen_ad_ready",
        "appopen_ad_load_fail",
        "appopen_ad_opened",
        "appopen_ad_show_failed",
        "appopen_ad_show_success",
        "appopen_ad_closed",
        "appopen_ad_clicked",
        "appopen_ad_impression_data_ready",
        &AdPlatformBase::AppOpenLoadFinishedSuccess,
        &AdPlatformBase::AppOpenLoadFinishedFail,
        &AdPlatformBase::AppOpenOpened,
        &AdPlatformBase::AppOpenShowFinishedFailed,
        &AdPlatformBase::AppOpenShowed,
        &AdPlatformBase::AppOpenShowFinishedSuccess,
        &AdPlatformBase::AppOpenClicked,
        &AdPlatformBase::AppOpenImpression,
    };
    return events;
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Ads
