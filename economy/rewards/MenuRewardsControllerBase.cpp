/*
 * Carries a reward from its start to its report. Show waits ShowDelay and then hands the data to
 * the derived class's Animate or InstantAnimate; the derived class must call AnimationCompleted
 * when it is done, which dispatches the signal with the controller itself. If the delay cannot be
 * scheduled, Show reports at once instead.
 */
#include "economy/rewards/MenuRewardsControllerBase.h"

#include <typeinfo>
#include <utility>

#include "core/signals/Signals.h"
#include "economy/signals/RewardScreenSignals.h"
#include "engine/log/ExceptionLog.h"
#include "engine/objects/GameObject.h"
#include "engine/reflect/TypeName.h"
#include "engine/tween/Tweens.h"

namespace UI::RewardControllers {

void MenuRewardsControllerBase::Awake() {
    SubscribeToSignals();
}

void MenuRewardsControllerBase::Show(std::shared_ptr<const MenuData> menuData) {
    try {
        // The closure shares ownership of the data, which therefore lives through the delay.
        // Visibility is read when the delay ends, not when Show is called.
        ScheduleRealTime(ShowDelay, [this, menuData = std::move(menuData)] {
            if (GetGameObject()->ActiveInHierarchy()) {
                Animate(menuData);
            } else {
                InstantAnimate(menuData);
            }
        });
    } catch (...) {
        // Without its delay the reward would never report, holding the run and the menu's input.
        Engine::LogCurrentException();
        AnimationCompleted();
    }
}

void MenuRewardsControllerBase::AnimationCompleted() {
    Vantor::Utils::Signals::Get<UI::Common::MenuRewardAnimationCompleted>().Dispatch(this);
}

std::string MenuRewardsControllerBase::Id() const {
    // Uses the dynamic type, so a derived controller gets an id of its own.
    return Engine::DottedTypeName(typeid(*this));
}

Engine::Tween MenuRewardsControllerBase::ScheduleRealTime(float seconds, std::function<void()> call) {
    // The last argument makes the delay ignore the time scale, so it also runs while the game is
    // paused.
    return Engine::Tweens::DelayedCall(seconds, std::move(call), true).LinkTo(*this);
}

}  // namespace UI::RewardControllers
