#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "economy/rewards/MenuRewardsControllerBase.h"
#include "economy/rewards/RewardManagerState.h"
#include "economy/rewards/RewardPriorities.h"
#include "economy/rewards/RewardRunnerGroup.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "ui/menuqueue/MenuProcessData.h"

namespace UI::RewardSystem {

// Collects the menu animations of confirmed grants (rewards) and plays them as one run: rewards are
// grouped by key, a group's rewards start together, and groups play one after another in ascending
// key. A run starts as a menu process (before every queued popup) or at once on request. Reached only
// through signals; lives on the game scene's UI object.
class RewardManager : public Engine::Component {
public:
    using MenuRewardsControllerBase = RewardControllers::MenuRewardsControllerBase;
    using Groups = std::map<int32_t, std::shared_ptr<RewardRunnerGroup>>;

    // The key of a reward that no priority names: it plays after every other group.
    static constexpr int32_t UnknownRewardPriority = std::numeric_limits<int32_t>::max();
    // The key of a reward without a change record: below 0, so it is dropped.
    static constexpr int32_t NoDiffPriority = -1;

    RewardManagerState State() const { return state_; }
    // The groups waiting, by key.
    const Groups& RewardInstances() const { return rewardInstances_; }
    // The groups started and not finished, the last started last (a run started at once plays its group
    // beside one already playing).
    const std::vector<std::shared_ptr<RewardRunnerGroup>>& PlayingGroups() const { return playingGroups_; }
    const std::optional<RewardControllers::RewardPriorities>& Priorities() const { return rewardPriorities_; }
    // A blocking reward, waiting or playing, still keeps the player's input blocked.
    bool HoldsInput() const;

    // Reads the priorities from the remote configuration and becomes Idle; run when its loading has
    // completed (at once when it had before this component woke).
    void LoadPriorities();

    // The interface dump's "Reward run" section: the state, then the playing and the waiting groups as
    // "key [runner ids]".
    std::string DumpText() const;

    // A reward's group key by its controller's role and the reason it was granted for.
    static int32_t GetPriority(const RewardControllers::RewardPriorities& priorities,
                               const MenuRewardsControllerBase* controller,
                               const GameSystem::Data::DiffInfo* diff);

    // For the runner's log: a reward was queued under a key, a group started or finished.
    Engine::Event<const RewardRunner&, const GameSystem::Data::DiffInfo&> onRewardQueued;
    Engine::Event<int32_t, const RewardRunnerGroup&> onGroupStarted;
    Engine::Event<int32_t, const RewardRunnerGroup&> onGroupFinished;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnEnqueueReward(MenuRewardsControllerBase* controller,
                         std::shared_ptr<GameSystem::Data::DiffInfo> diff, std::function<void()> show);
    void OnEnqueueRunRewards();
    void OnAppStateChanged(GameSystem::Managers::AppState previous, GameSystem::Managers::AppState next);
    void StartRunRewards();
    void RunRewards();
    void OnGroupFinished(int32_t key, const std::shared_ptr<RewardRunnerGroup>& group);
    void ChangeCurrentRewardManagerState(RewardManagerState state);
    void InvokeOnComplete();
    // Ends the blockers of the waiting groups' blocking rewards and forgets the groups.
    void DiscardWaitingGroups();

    Groups rewardInstances_;
    std::vector<std::shared_ptr<RewardRunnerGroup>> playingGroups_;
    std::optional<RewardControllers::RewardPriorities> rewardPriorities_;
    RewardManagerState state_ = RewardManagerState::None;
    // The completions of the menu processes this manager queued; each runs once.
    Systems::MenuProcessQueueSystem::MenuProcessCompletion onComplete_;
};

}  // namespace UI::RewardSystem
