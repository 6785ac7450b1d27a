/*
 * Lets a test play the service side of an ad integration. Load and show calls from the code under
 * test only raise public counters, and public flags set by the test decide the availability
 * answers. Success and Error build the events to report, and WatchRewarded runs a whole rewarded
 * sequence. Initialize is the exception to this passive design, since by default it reports
 * completion before it returns.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/ads/AdPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::Ads::Testing {

// A test double of an ad service: counts every call, answers availability from its flags, and
// raises events only when a test calls the helpers.
class FakeAdPlatform final : public AdPlatformBase {
public:
    FakeAdPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : AdPlatformBase(monoHandler, std::move(settings)) {}

    // Initialize ends in InitializeFinished() at once unless the test finishes it later.
    bool finishInitializeAtOnce = true;
    // The ready flags are independent of the counters: LoadInterstitial leaves interstitialReady
    // as it was, and ShowInterstitial does not clear it. The same holds for the other two formats.
    bool interstitialReady = false;
    bool rewardedReady = false;
    bool appOpenReady = false;

    int initializeCalls = 0;
    // One entry per DataSharableChanged call, in call order, so a test can check both how often it
    // was called and with which flag.
    std::vector<bool> dataSharableChanges;
    int bannerLoads = 0, interstitialLoads = 0, rewardedLoads = 0, appOpenLoads = 0;
    int bannerShows = 0, bannerHides = 0, interstitialShows = 0, rewardedShows = 0, appOpenShows = 0;

    std::string PlatformID() const override { return platformId_; }
    void SetPlatformID(const std::string& platformId) override { platformId_ = platformId; }
    bool IsAdQualityInitialized() const override { return false; }
    void SetIsAdQualityInitialized(bool) override {}
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override {
        ++initializeCalls;
        ConsentStatus = consentStatus;
        // This comes last, so anything that reacts to the finish already sees the raised count and
        // the stored consent.
        if (finishInitializeAtOnce) InitializeFinished();
    }
    // Keeps only the dataSharable flag of the status; ConsentStatus is not touched here.
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override {
        dataSharableChanges.push_back(consentStatus.dataSharable);
    }
    void SetUserId(const std::string&) override {}
    void OnRemoteConfigLoaded() override {}
    void LoadBanner() override { ++bannerLoads; }
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override { ++bannerHides; }
    float GetBannerHeight() override { return 0.0f; }
    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsInterstitialAvailable(const std::string&) override { return interstitialReady; }
    void ShowInterstitial() override { ++interstitialShows; }
    void LoadRewarded() override { ++rewardedLoads; }
    bool IsRewardedAvailable(const std::string&) override { return rewardedReady; }
    void ShowRewarded() override { ++rewardedShows; }
    void LoadAppOpen() override { ++appOpenLoads; }
    bool IsAppOpenAvailable() override { return appOpenReady; }
    void ShowAppOpen() override { ++appOpenShows; }
    void SetSegment(const std::string&, const std::string&) override {}

    // Uses the current platformId_, so events built after SetPlatformID carry the new id.
    AdSuccessEvent Success(AdType adType) const {
        return AdSuccessEvent("", adType, "", 0.01, "usd", platformId_, "NetA");
    }
    AdErrorEvent Error(AdType adType, int64_t code = -204) const {
        return AdErrorEvent("", code, adType, "", platformId_, "NetA");
    }

    // A whole rewarded show as the service reports it.
    void WatchRewarded(bool earned) {
        // The order is opened, earned, finished. With earned false the middle step is left out and
        // the show still finishes as a success, which is how a test plays a closed ad that gave no
        // reward.
        RewardedAdOpened(Success(AdType::Rewarded));
        if (earned) RewardEarned(Success(AdType::Rewarded));
        RewardedShowFinishedSuccess(Success(AdType::Rewarded));
    }

private:
    std::string platformId_ = "Fake";
};

}  // namespace Kelmwick::DaduzidozURE::Core::Ads::Testing
