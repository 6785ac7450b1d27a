/*
 * Answers the screens' ad requests and keeps haptics, sound, the banner and today's interstitial
 * count in step with what the SDK shows. Awake builds the two controllers, then hooks the game's
 * signals and the SDK events. A request becomes a pending record shared by its callback and an
 * in-flight list. SDK events mark the listed records as shown; the answer takes the record off its
 * list and raises it through Finish. The callbacks hold the binding weakly, since an answer can
 * come after it is destroyed.
 */
#include "sdk/binding/ads/AdManager.h"

#include <string>
#include <utility>

#include "core/haptics/HapticHelper.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/GameplaySignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/signals/catalogue/TimeSignals.h"
#include "core/utils/Extensions.h"
#include "engine/core/Resettables.h"
#include "features/signals/UnlockSignals.h"
#include "sdk/binding/ads/AdSaveData.h"
#include "sdk/binding/ads/InterstitialAdController.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/ads/AdManager.h"
#include "ui/ads/AdRequestSignals.h"

namespace SDKBinding::Ads {

namespace {

using GameSystem::Managers::AppState;
using Vantor::Utils::Signals;
using Sdk = Kelmwick::DaduzidozURE::Core::DaduzidozURE;

constexpr float kRefreshAudioDelaySeconds = 1.0f;

// Both outlive any one binding, so the hook below empties them at an engine reset; otherwise
// listeners of the last run would stay subscribed.
Engine::WeakRef<AdManager> instance;
Engine::Event<const AdRequestRecord&> requestAnswered;

const bool registered = Engine::Resettables::Register("SDKBinding.Ads.AdManager", [] {
    instance.Reset();
    requestAnswered.Clear();
});

}  // namespace

// One request between the binding and its answer.
struct AdManager::PendingRecord {
    AdRequestRecord record;
    bool answered = false;
    // The gates are still deciding: an answer given meanwhile is finished once they have.
    bool deciding = false;
};

AdManager* AdManager::Instance() {
    return instance.Get();
}

Engine::Event<const AdRequestRecord&>& AdManager::RequestAnswered() {
    return requestAnswered;
}

void AdManager::Awake() {
    instance = this;
    bannerAdController_ = std::make_unique<BannerAdController>();
    interstitialAdController_ = GetGameObject()->AddComponent<InterstitialAdController>();
    Subscribe(Signals::Get<::Common::RequestRewardedAd>(), &AdManager::ShowRewardedAd);
    Subscribe(Signals::Get<::Common::RequestPotentialInterstitialAd>(),
              &AdManager::OnPotentialInterstitialAd);
    Subscribe(Signals::Get<::Common::AppStateChanged>(), &AdManager::OnAppStateChanged);
    Subscribe(Signals::Get<::Common::Midnight>(), &AdManager::CheckResetInterstitialCount);
    Subscribe(Signals::Get<::Common::InterstitialAdCompleted>(),
              [this](const InterstitialAdRequest&) { RebindHapticsAndSound(); });
    Subscribe(Sdk::OnApplicationPreFocus, [this](bool focus) {
        // Midnight can pass while the application is in the background: regaining focus checks the
        // day again, losing it does nothing.
        if (focus) CheckResetInterstitialCount();
    });
    SubscribeSdk();
    // A device gains focus at launch: a count left from an earlier day starts again before any gate asks.
    CheckResetInterstitialCount();
}

void AdManager::SubscribeSdk() {
    auto* ads = Sdk::Ads();
    if (ads == nullptr) {
        ::Common::AppLog::Warning("No SDK ad manager: ads are refused", "AdManager");
        // The signal hooks made earlier in Awake stay: rewarded requests are then answered with
        // false, and interstitial ones still go to the gates.
        return;
    }
    Subscribe(ads->OnInterstitialOpened, [this](const auto&) { MarkShown(interstitialsInFlight_); });
    Subscribe(ads->OnInterstitialShowed, [this](const auto&) { OnInterstitialShowed(); });
    Subscribe(ads->OnRewardedOpened, [this](const auto&) { MarkShown(rewardedInFlight_); });
    Subscribe(ads->OnRewardedShowed, [this](const auto&) {
        MarkShown(rewardedInFlight_);
        RebindHapticsAndSound();
    });
    Subscribe(ads->OnBannerShowed, [this](const std::string&, const std::string&, const std::string&) {
        RebindHapticsAndSound();
    });
}

void AdManager::OnRemoteConfigLoaded() {
    Signals::Get<::Common::AddUnlockable>().Dispatch(interstitialAdController_);
    Signals::Get<::Common::AddUnlockable>().Dispatch(bannerAdController_.get());
}

void AdManager::ShowRewardedAd(RewardedAdRequest request) {
    auto pending = std::make_shared<PendingRecord>();
    pending->record = {"rewarded", Engine::ToString(request.AdOrigin),
                       ::Common::Extensions::ToSnakeCaseString(request.ScreenId)};
    auto callback = [self = Engine::WeakRef<AdManager>(this), pending,
                     inner = std::move(request.Callback)](bool rewarded) {
        if (pending->answered) return;
        pending->answered = true;
        pending->record.rewarded = rewarded;
        // The requester is told first; if its next step destroys the binding, Finish sees that
        // through the weak reference.
        if (inner) inner(rewarded);
        Finish(self, &AdManager::rewardedInFlight_, pending);
    };
    auto* ads = Sdk::Ads();
    if (ads == nullptr) {
        ::Common::AppLog::Warning("No SDK ad manager: the rewarded ad is refused", "ShowRewardedAd");
        // The request is not on the in-flight list yet: the erase in Finish finds nothing, and the
        // record is still raised.
        return callback(false);
    }
    // Released only for an ad that can take the screen: nothing would bind it again otherwise.
    ::Common::HapticHelper::ReleaseHaptics();
    // Listed before the call, because the SDK may show and answer within it, and a show marks only
    // listed records.
    rewardedInFlight_.push_back(pending);
    ads->ShowRewarded(std::move(callback), pending->record.origin, pending->record.screen);
}

void AdManager::OnPotentialInterstitialAd(InterstitialAdRequest request) {
    auto pending = std::make_shared<PendingRecord>();
    pending->record = {"interstitial", Engine::ToString(request.AdOrigin),
                       ::Common::Extensions::ToSnakeCaseString(request.ScreenId)};
    pending->deciding = true;
    // The caller's next step may take the binding with it (a reload): only the weak reference is
    // used once the gates have run.
    const Engine::WeakRef<AdManager> self(this);
    request.OnComplete = [self, pending, inner = std::move(request.OnComplete)] {
        if (pending->answered) return;
        pending->answered = true;
        if (inner) inner();
        // An answer given inside the gates comes before passedGates is known, so raising the
        // record here would report a stale value. A refused request, for example, completes within
        // ShowInterstitial: answered turns true, the result false is stored, and the last line of
        // the function raises the record. An ad that closes later finishes here instead.
        if (!pending->deciding) Finish(self, &AdManager::interstitialsInFlight_, pending);
    };
    interstitialsInFlight_.push_back(pending);
    pending->record.passedGates = interstitialAdController_->ShowInterstitial(std::move(request));
    pending->deciding = false;
    if (pending->answered) Finish(self, &AdManager::interstitialsInFlight_, pending);
}

void AdManager::Finish(Engine::WeakRef<AdManager> self, InFlight AdManager::*inFlight,
                       const std::shared_ptr<PendingRecord>& pending) {
    // An answer after the binding went (a reload during the ad) belongs to a game that is gone.
    AdManager* manager = self.Get();
    if (manager == nullptr) return;
    // Erased by pointer identity before the listeners run, so a request made from a listener finds
    // this one already off the list.
    std::erase(manager->*inFlight, pending);
    requestAnswered.Invoke(pending->record);
}

void AdManager::MarkShown(InFlight& inFlight) {
    // SDK events are not matched to a single request: with two of one format in flight, one show
    // marks both.
    for (const auto& pending : inFlight) pending->record.adShown = true;
}

void AdManager::OnAppStateChanged(AppState /*previous*/, AppState current) {
    bannerAdController_->ShowBannerByAppState(current);
    interstitialAdController_->OnAppStateChanged(current);
}

void AdManager::OnInterstitialShowed() {
    MarkShown(interstitialsInFlight_);
    // Counted per SDK event, not per request, so a show with no request in flight also takes the
    // count from 0 to 1.
    AdSaveData::SetTodaysShownInterstitialCount(AdSaveData::TodaysShownInterstitialCount() + 1);
    RebindHapticsAndSound();
}

void AdManager::CheckResetInterstitialCount() {
    interstitialAdController_->CheckResetInterstitialCount();
}

void AdManager::RebindHapticsAndSound() {
    ::Common::HapticHelper::BindHaptics();
    // Events during the wait join it without prolonging it: shows at 0 s and 0.5 s give one
    // refresh at about 1 s.
    if (!refreshAudioRoutine_.IsRunning()) refreshAudioRoutine_ = StartRoutine(RefreshAudioAfterASecond());
}

Engine::Routine AdManager::RefreshAudioAfterASecond() {
    co_await Engine::Wait::Seconds(kRefreshAudioDelaySeconds);
    // Emptied before the dispatch, so an ad event raised by a listener starts a new wait instead
    // of counting as covered by this one.
    refreshAudioRoutine_ = {};
    Signals::Get<GameSystem::Gameplay::RefreshAudio>().Dispatch();
}

}  // namespace SDKBinding::Ads
