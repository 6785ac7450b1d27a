#pragma once

#include <memory>
#include <vector>

#include "core/managers/AppState.h"
#include "core/managers/IManager.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/routines/Routine.h"
#include "sdk/binding/ads/AdRequestRecord.h"
#include "sdk/binding/ads/BannerAdController.h"
#include "ui/ads/InterstitialAdRequest.h"
#include "ui/ads/RewardedAdRequest.h"

namespace SDKBinding::Ads {

class InterstitialAdController;

// The game's ad binding under the application object: the only listener of the screens' rewarded and
// interstitial requests. Rewarded requests go straight to the SDK ad manager; interstitials pass the
// game's gates first. It shows the banner by application state, counts today's interstitials and
// rebinds haptics and sound after every ad.
class AdManager : public Engine::Component, public GameSystem::Managers::IManager {
public:
    // Null when none lives.
    static AdManager* Instance();
    // Raised once per request when its answer is given (interstitial: at its completion; rewarded:
    // when the callback runs), while the binding that took it lives. Static so that the runner can
    // listen before the scene exists; cleared at the engine reset.
    static Engine::Event<const AdRequestRecord&>& RequestAnswered();

    BannerAdController& GetBannerAdController() { return *bannerAdController_; }
    InterstitialAdController* GetInterstitialAdController() const { return interstitialAdController_; }

    // Registers the interstitial controller, then the banner controller, with the unlock manager.
    void OnRemoteConfigLoaded() override;
    void Initialize() override {}

protected:
    // Hooks and listeners are kept with the component: they end when it is destroyed.
    void Awake() override;

private:
    struct PendingRecord;
    using InFlight = std::vector<std::shared_ptr<PendingRecord>>;

    void ShowRewardedAd(RewardedAdRequest request);
    void OnPotentialInterstitialAd(InterstitialAdRequest request);
    void OnAppStateChanged(GameSystem::Managers::AppState previous, GameSystem::Managers::AppState current);
    void OnInterstitialShowed();
    void CheckResetInterstitialCount();
    void SubscribeSdk();
    // Runs once, after the answer: takes the request off the in-flight list and raises its record
    // (nothing once the binding is gone).
    static void Finish(Engine::WeakRef<AdManager> self, InFlight AdManager::*inFlight,
                       const std::shared_ptr<PendingRecord>& pending);
    static void MarkShown(InFlight& inFlight);
    void RebindHapticsAndSound();
    Engine::Routine RefreshAudioAfterASecond();

    std::unique_ptr<BannerAdController> bannerAdController_;
    InterstitialAdController* interstitialAdController_ = nullptr;
    Engine::RoutineHandle refreshAudioRoutine_;
    // The requests handed to the SDK and not answered yet, per format: an ad shown meanwhile is theirs.
    InFlight interstitialsInFlight_;
    InFlight rewardedInFlight_;
};

}  // namespace SDKBinding::Ads
