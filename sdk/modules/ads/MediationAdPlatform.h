#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AdNetworkService.h"
#include "sdk/core/ads/AdPlatformBase.h"
#include "sdk/modules/ads/AdUnitManager.h"
#include "sdk/modules/ads/HeaderBiddingController.h"

namespace Kelmwick::DaduzidozURE::Modules::Ads {

// The ad module: the SDK's ad platform over the mediation service. Interstitial and rewarded units
// load side by side; a show takes the loaded unit with the best eCPM. Every service callback becomes
// the platform event of the same meaning, under a fixed event name. There is no retry here: the ad
// manager loads again, and every load requests all unloaded units.
class MediationAdPlatform final : public Core::Ads::AdPlatformBase {
public:
    static constexpr const char* FullTypeName = "Kelmwick.DaduzidozURE.Modules.Ads.MediationAdPlatform";
    static constexpr const char* PackageBundle = "com.kelmwick.daduzidozure.mediation";
    static constexpr const char* kPlatformId = "Mediation";
    static constexpr int64_t kMissedOpportunityCode = -2;

    // Density-independent points.
    struct BannerSize {
        float width;
        float height;
    };
    static constexpr BannerSize kBannerPhoneSize{320, 50};
    static constexpr BannerSize kBannerTabletSize{728, 90};
    // The dpi at which one point is one pixel.
    static constexpr float kReferenceDpi = 160.0f;

    MediationAdPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);
    ~MediationAdPlatform() override;

    // Makes the module available to the ad manager (when the settings install it).
    static void RegisterModule();

    // A comma-separated id list, each id trimmed; an empty text gives an empty list.
    static std::vector<std::string> ParseAdUnitIds(std::string_view ids);

    std::string PlatformID() const override { return platformId_; }
    void SetPlatformID(const std::string& platformId) override { platformId_ = platformId; }
    bool IsAdQualityInitialized() const override { return isAdQualityInitialized_; }
    void SetIsAdQualityInitialized(bool initialized) override { isAdQualityInitialized_ = initialized; }
    void Initialize(const Core::DataCollection::UnifiedConsentStatus& consentStatus) override;
    void DataSharableChanged(const Core::DataCollection::UnifiedConsentStatus& consentStatus) override;
    void SetUserId(const std::string& userId) override;
    void OnApplicationPause(bool pause, bool fromSdk) override;
    void ShowDebugger() override;
    void OnRemoteConfigLoaded() override {}
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    float GetBannerHeight() override;
    void LoadInterstitial() override;
    bool IsInterstitialAvailable(const std::string& adUnitId) override;
    void ShowInterstitial() override;
    void LoadRewarded() override;
    bool IsRewardedAvailable(const std::string& adUnitId) override;
    void ShowRewarded() override;
    void LoadAppOpen() override;
    bool IsAppOpenAvailable() override;
    void ShowAppOpen() override;
    void SetSegment(const std::string& /*key*/, const std::string& /*value*/) override {}

private:
    // What tells the interstitial and rewarded loads and shows apart.
    struct FullScreenFormat {
        Engine::AdNetworkFormat networkFormat;
        Core::Ads::AdType adType;
        std::string_view name;  // for log lines
        std::string_view missedOpportunityEvent;
        void (HeaderBiddingController::*requestBid)(HeaderBiddingController::Completion);
        bool (HeaderBiddingController::*slotIdOrAppIdIsEmpty)() const;
        void (AdPlatformBase::*raiseLoadRequested)();
        void (AdPlatformBase::*raiseShow)(const std::string&);
        void (AdPlatformBase::*raiseMissedOpportunity)(const Core::Ads::AdErrorEvent&);
        AdUnitManager units;
    };
    // The event names and raisers of a format whose callbacks have the interstitial's shape.
    struct InterstitialShapedEvents;
    static const InterstitialShapedEvents& InterstitialEvents();
    static const InterstitialShapedEvents& AppOpenEvents();

    void LoadFullScreen(FullScreenFormat& format);
    void LoadUnit(FullScreenFormat& format, const std::string& adUnitId);
    bool IsFullScreenAvailable(const FullScreenFormat& format, const std::string& adUnitId) const;
    void ShowFullScreen(FullScreenFormat& format);
    void LoadBannerFromMediation();
    void OnServiceInitialized();
    bool IsBiddingAllowed(const FullScreenFormat& format) const;

    // Service callbacks (MediationAdPlatformCallbacks.cpp).
    void SubscribeToService();
    Engine::AdNetworkFormatCallbacks BannerCallbacks();
    Engine::AdNetworkFormatCallbacks InterstitialShapedCallbacks(const InterstitialShapedEvents& events);
    Engine::AdNetworkFormatCallbacks RewardedCallbacks();
    static Core::Ads::AdSuccessEvent Success(std::string_view eventName, Core::Ads::AdType adType,
                                             const Engine::AdNetworkAdInfo& info, std::string platformId,
                                             std::string network);
    static Core::Ads::AdErrorEvent Error(std::string_view eventName, Core::Ads::AdType adType,
                                         const Engine::AdNetworkError& error, std::string platformId,
                                         std::string network = {});
    static Core::Ads::AdInfo ToAdInfo(const Engine::AdNetworkAdInfo& info, Core::Ads::AdType adType);
    static void SetAdminLine(const std::string& title, const std::string& value);

    std::string platformId_ = kPlatformId;
    bool isAdQualityInitialized_ = false;
    std::string sdkKey_;
    std::string bannerAdUnitId_;
    std::string appOpenAdUnitId_;
    FullScreenFormat interstitial_;
    FullScreenFormat rewarded_;
    std::unique_ptr<HeaderBiddingController> headerBidding_;
    bool isPausedBySdk_ = false;
    // Service answers that arrive after the platform is gone find this expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Ads
