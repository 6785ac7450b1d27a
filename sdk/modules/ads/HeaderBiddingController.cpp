/*
 * Requests at most one bid per ad format from the header-bidding service and passes the answer,
 * good or bad, to the caller's completion. The banner has its own request path, while interstitial
 * and rewarded share LoadVideo, which works on the flag and request handle of the format it is
 * given. Initialize and DataSharableChanged do nothing without an app id, and a consent change is
 * passed on only once the service reports itself initialized. The load methods do not check the
 * ids themselves, so a caller asks the SlotIdOrAppIdIsEmpty methods first.
 */
#include "sdk/modules/ads/HeaderBiddingController.h"

#include <fmt/format.h>

#include <utility>

#include "engine/services/HeaderBiddingService.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/Utils.h"

namespace Kelmwick::DaduzidozURE::Modules::Ads {

namespace {

using Core::SDKLog;

Engine::HeaderBiddingService& Service() {
    return Engine::HeaderBiddingService::Instance();
}

}  // namespace

// isActive_ can be computed from appId_ because members are initialized in declaration order and
// appId_ is declared before it.
HeaderBiddingController::HeaderBiddingController(const Core::SDKConfigs& configs, std::string mediationNetwork)
    : appId_(configs.HeaderBiddingAndroidAppId),
      bannerSlotId_(configs.HeaderBiddingAndroidBannerSlotId),
      interstitialSlotId_(configs.HeaderBiddingAndroidInterstitialSlotId),
      rewardedSlotId_(configs.HeaderBiddingAndroidRewardedSlotId),
      mediationNetwork_(std::move(mediationNetwork)),
      isActive_(!appId_.empty()) {}

void HeaderBiddingController::Initialize(bool dataSharable) {
    if (!isActive_) return;
    const bool testing = Core::Utilities::Utils::IsSDKTest();
    Service().Initialize(appId_, testing, testing);
    // Location is personal data: only while the player lets it be shared.
    Service().SetGeolocationEnabled(dataSharable);
    SDKLog::Info(fmt::format("Header bidding initialized; geolocation {}, location enabled: {}.",
                             dataSharable ? "on" : "off", Service().IsLocationEnabled()),
                 "Initialize");
    Service().SetCustomMraidPolicy();
    Service().SetMraidVersions({"1.0", "2.0", "3.0"});
    Service().SetMediationNetwork(mediationNetwork_);
}

void HeaderBiddingController::DataSharableChanged(bool dataSharable) {
    if (!isActive_ || !IsInitialized()) return;
    Service().SetGeolocationEnabled(dataSharable);
    SDKLog::Info(fmt::format("Header bidding geolocation {}.", dataSharable ? "on" : "off"),
                 "DataSharableChanged");
}

bool HeaderBiddingController::IsInitialized() const {
    return Service().IsInitialized();
}

void HeaderBiddingController::LoadBanner(Completion onComplete) {
    if (!isFirstBannerRequest_) {
        // Completes inside this call, so the caller's continuation has already run when LoadBanner
        // returns.
        onComplete({}, {});
        return;
    }
    // Cleared before the request goes out, so a bid that fails also uses up the format's one
    // request.
    isFirstBannerRequest_ = false;
    Dispose(bannerRequest_);
    Completion complete = Guard(std::move(onComplete));
    bannerRequest_ = Service().LoadBanner(
        kBannerWidth, kBannerHeight, bannerSlotId_,
        [complete](const std::string& key, const std::string& bid) { complete(key, bid); },
        [complete](const std::string& key, const Engine::HeaderBiddingError& error) {
            // A failed bid still completes, so the mediation load behind it can go on. Code 3 with
            // the message "timeout" gives "3: timeout" here, while LoadVideo passes on just "3".
            complete(key, fmt::format("{}: {}", error.code, error.message));
        });
}

void HeaderBiddingController::LoadInterstitial(Completion onComplete) {
    LoadVideo(interstitialSlotId_, isFirstInterstitialRequest_, interstitialRequest_, std::move(onComplete));
}

void HeaderBiddingController::LoadRewarded(Completion onComplete) {
    LoadVideo(rewardedSlotId_, isFirstRewardedRequest_, rewardedRequest_, std::move(onComplete));
}

// The two references are members picked by LoadInterstitial or LoadRewarded, so one format's
// request does not use up the other's.
void HeaderBiddingController::LoadVideo(const std::string& slotId, bool& isFirstRequest,
                                        std::optional<uint64_t>& request, Completion onComplete) {
    if (!isFirstRequest) {
        onComplete({}, {});
        return;
    }
    isFirstRequest = false;
    Dispose(request);
    Completion complete = Guard(std::move(onComplete));
    request = Service().LoadVideo(
        kVideoWidth, kVideoHeight, slotId,
        [complete](const std::string& key, const std::string& bid) { complete(key, bid); },
        [complete](const std::string& key, const Engine::HeaderBiddingError& error) {
            SDKLog::Warning(fmt::format("Header bidding request failed: {} {}", error.code, error.message),
                            "LoadVideo");
            complete(key, std::to_string(error.code));
        });
}

// Leaves the handle empty in either case; the service is called only when there was one.
void HeaderBiddingController::Dispose(std::optional<uint64_t>& request) {
    if (request) Service().Dispose(*request);
    request.reset();
}

// The wrapper holds a weak reference to alive_, which expires when the controller is destroyed.
// Nothing may keep a strong copy of alive_, or late answers would get through. The platform owns
// this controller, so a completion that captures the platform is covered by the same token.
HeaderBiddingController::Completion HeaderBiddingController::Guard(Completion onComplete) const {
    return [alive = std::weak_ptr<bool>(alive_), onComplete = std::move(onComplete)](
               const std::string& key, const std::string& data) {
        if (!alive.expired()) onComplete(key, data);
    };
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Ads
