#pragma once

#include <memory>

#include "core/managers/AppState.h"
#include "engine/events/Subscription.h"
#include "features/unlock/IUnlockable.h"

namespace SDKBinding::Ads {

// Decides by application state whether the bottom banner shows. Locked from construction (banner
// hidden) until the unlock manager finds its conditions met; while locked or unavailable a state
// change neither shows nor hides it.
class BannerAdController : public GameSystem::UnlockSystem::IUnlockable {
public:
    BannerAdController();
    BannerAdController(const BannerAdController&) = delete;
    BannerAdController& operator=(const BannerAdController&) = delete;

    // Applies the banner rule for the application object's current state.
    void ForceCheckBanner();
    // Hides the banner until the next rule application.
    void ForceHideBanner();
    void ShowBannerByAppState(GameSystem::Managers::AppState state);

    bool Locked() const override { return isLocked_; }
    bool Available() const override;
    std::shared_ptr<GameSystem::UnlockSystem::UnlockConditionsToBeOrd> UnlockConditions() const override;
    // Clears the lock and applies the rule for the current state.
    void Unlock() override;
    // Sets the lock and hides the banner.
    void Lock() override;

private:
    bool isLocked_ = true;
    Engine::Subscription noAdsPurchased_;
    Engine::Subscription requestShowBanner_;
    Engine::Subscription requestHideBanner_;
};

}  // namespace SDKBinding::Ads
