#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/data/menu/MenuData.h"
#include "engine/objects/Component.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/tween/Tween.h"

namespace UI::RewardControllers {

// What a controller animates, which is what the reward manager's priorities are keyed by. A class
// derived from a controller keeps its role. None: no priority list names it.
ENGINE_ENUM(RewardControllerRole, int32_t, (None, 0), (LevelChestEventProgress, 1),
            (StarChestEventProgress, 2), (TournamentRank, 3), (GoldCounter, 4), (LivesCounter, 5),
            (PiggyBank, 6), (ProgressiveEventBar, 7))

// A menu component that plays one kind of granted reward when the reward manager starts its group, and
// reports back once the animation (or the instant update) is done.
class MenuRewardsControllerBase : public Engine::Component {
public:
    using MenuData = GameSystem::Data::MenuRewardDatas::MenuData;

    // How long a started reward waits, in real seconds, before it animates.
    static constexpr float ShowDelay = 0.3f;

    // While a reward of a blocking controller is pending the player's input waits.
    virtual bool IsBlockingUI() const { return true; }
    virtual RewardControllerRole Role() const = 0;

    // Starts the reward: after the delay it animates, or applies at once when the object is hidden.
    virtual void Show(std::shared_ptr<const MenuData> menuData);
    virtual void Animate(const std::shared_ptr<const MenuData>& menuData) = 0;
    virtual void InstantAnimate(const std::shared_ptr<const MenuData>& menuData) = 0;
    // Tells the reward manager this controller's reward is done.
    virtual void AnimationCompleted();

    // The class's full name with points ("UI.RewardControllers.GoldCurrencyHudRewardController"): the
    // id the reward manager blocks input under.
    std::string Id() const;

protected:
    void Awake() override;
    // Hears the signals the controller queues rewards from; run once, when created.
    virtual void SubscribeToSignals() = 0;
    // Schedules `call` after `seconds` of real time; it never runs once this component is destroyed.
    virtual Engine::Tween ScheduleRealTime(float seconds, std::function<void()> call);
};

}  // namespace UI::RewardControllers
