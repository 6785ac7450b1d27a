#pragma once

#include <memory>

#include "core/managers/AppState.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "features/unlock/IUnlockable.h"
#include "ui/ads/AdOrigins.h"
#include "ui/ads/InterstitialAdRequest.h"

namespace SDKBinding::Ads {

// The game's gates in front of the SDK's interstitial: the unlock, the master switch, the daily cap
// and the placement's switch or, for start_level, the menu timer. A refused request completes at once.
class InterstitialAdController : public Engine::Component, public GameSystem::UnlockSystem::IUnlockable {
public:
    // Whether the gates passed; either way request.OnComplete runs exactly once.
    bool ShowInterstitial(InterstitialAdRequest request);
    bool CheckCanShowInterstitial(InterstitialAdOrigin origin);
    // The start_level gate: true (and the flag cleared) once the menu timer ran out; otherwise the
    // timer is stopped and false.
    bool CheckStartLevelCondition();
    // A later calendar day than the count's: the count starts again at 0.
    void CheckResetInterstitialCount();
    // Entering the menu (re)starts the menu timer.
    void OnAppStateChanged(GameSystem::Managers::AppState state);

    bool Locked() const override { return isLocked_; }
    bool Available() const override;
    std::shared_ptr<GameSystem::UnlockSystem::UnlockConditionsToBeOrd> UnlockConditions() const override;
    void Unlock() override { isLocked_ = false; }
    void Lock() override { isLocked_ = true; }

private:
    Engine::Routine WonderInMenu(int seconds);
    void StopMenuTimer();

    bool isLocked_ = true;
    Engine::RoutineHandle wonderInMenuRoutine_;
    bool willShowInterOnPlayButton_ = false;
};

}  // namespace SDKBinding::Ads
