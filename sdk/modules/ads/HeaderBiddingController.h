#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Modules::Ads {

// Asks the header-bidding service for one bid per format and run, before that format's first
// mediation load. Geolocation is on only while the player's data is sharable.
class HeaderBiddingController {
public:
    // The key and the data a load attaches to its mediation request; both empty when no request was made.
    using Completion = std::function<void(const std::string& networkKey, const std::string& networkData)>;

    static constexpr int kBannerWidth = 320;
    static constexpr int kBannerHeight = 50;
    static constexpr int kVideoWidth = 320;
    static constexpr int kVideoHeight = 480;

    // `mediationNetwork` names the mediation service the bid requests are tagged for.
    HeaderBiddingController(const Core::SDKConfigs& configs, std::string mediationNetwork);
    HeaderBiddingController(const HeaderBiddingController&) = delete;
    HeaderBiddingController& operator=(const HeaderBiddingController&) = delete;

    // Does nothing unless the app id is set.
    void Initialize(bool dataSharable);
    void DataSharableChanged(bool dataSharable);
    // The service's own flag.
    bool IsInitialized() const;

    // The first call of each format requests a bid and completes with its answer; later calls
    // complete at once with empty key and data.
    void LoadBanner(Completion onComplete);
    void LoadInterstitial(Completion onComplete);
    void LoadRewarded(Completion onComplete);

    bool BannerSlotIdOrAppIdIsEmpty() const { return appId_.empty() || bannerSlotId_.empty(); }
    bool InterstitialSlotIdOrAppIdIsEmpty() const { return appId_.empty() || interstitialSlotId_.empty(); }
    bool RewardedSlotIdOrAppIdIsEmpty() const { return appId_.empty() || rewardedSlotId_.empty(); }

private:
    void LoadVideo(const std::string& slotId, bool& isFirstRequest, std::optional<uint64_t>& request,
                   Completion onComplete);
    static void Dispose(std::optional<uint64_t>& request);
    // Wraps a service answer so that it does nothing once the controller is gone.
    Completion Guard(Completion onComplete) const;

    std::string appId_;
    std::string bannerSlotId_;
    std::string interstitialSlotId_;
    std::string rewardedSlotId_;
    std::string mediationNetwork_;
    bool isActive_ = false;
    bool isFirstBannerRequest_ = true;
    bool isFirstInterstitialRequest_ = true;
    bool isFirstRewardedRequest_ = true;
    std::optional<uint64_t> bannerRequest_;
    std::optional<uint64_t> interstitialRequest_;
    std::optional<uint64_t> rewardedRequest_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Ads
