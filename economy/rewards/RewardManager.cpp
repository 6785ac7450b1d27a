/*
 * Queues granted rewards in groups by priority key and plays the groups one after another.
 * OnEnqueueReward files a reward under its key and blocks input for it straight away; nothing
 * plays until a run is started, either directly or through the menu process queue. RunRewards then
 * moves one group from rewardInstances_ to playingGroups_, and that group's completion leads
 * through OnGroupFinished back to RunRewards until none waits. Reaching the Finished state runs
 * the completions held in onComplete_. Entering gameplay drops the waiting groups and makes the
 * state Idle.
 */
#include "economy/rewards/RewardManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/data/DiffInfo.h"
#include "core/logging/AppLog.h"
#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "economy/rewards/RewardPrioritiesRemoteConfig.h"
#include "economy/signals/RewardScreenSignals.h"
#include "engine/objects/WeakRef.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/ui/UiDump.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "ui/data/reward/RewardUtils.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::RewardSystem {

namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Enum::DiffReason;
using GameSystem::Managers::AppState;
using RewardControllers::RewardControllerRole;
using RewardControllers::RewardPriorities;
using RewardControllers::RewardPrioritiesRemoteConfig;
using Systems::MenuProcessQueueSystem::MenuProcessData;
using Systems::MenuProcessQueueSystem::MenuProcessPriority;
using Vantor::Utils::Signals;

// The key the priorities give the role for the reason, or none when the reason's list lacks the role.
std::optional<int32_t> ListedPriority(const RewardPriorities& p, RewardControllerRole role,
                                      DiffReason reason) {
    // The reason picks the list and the role picks the entry: gold earned at a level's end gets
    // LevelEndGold, while gold from a progressive event gets ProgressiveEventGold.
    switch (reason) {
        case DiffReason::level_end:
            switch (role) {
                case RewardControllerRole::LevelChestEventProgress:
                    return p.LevelEndLevelProgress;
                case RewardControllerRole::StarChestEventProgress:
                    return p.LevelEndStarProgress;
                case RewardControllerRole::TournamentRank:
                    return p.LevelEndTournamentRank;
                case RewardControllerRole::GoldCounter:
                    return p.LevelEndGold;
                case RewardControllerRole::LivesCounter:
                    return p.LevelEndHealth;
                case RewardControllerRole::PiggyBank:
                    return p.LevelEndPiggyBank;
                // A role outside the reason's list, such as the progressive event bar at a level's
                // end, has no key; GetPriority then logs it and uses UnknownRewardPriority.
                default:
                    return std::nullopt;
            }
        case DiffReason::progressive_event:
            switch (role) {
                case RewardControllerRole::ProgressiveEventBar:
                    return p.ProgressiveEventFillBar;
                case RewardControllerRole::GoldCounter:
                    return p.ProgressiveEventGold;
                case RewardControllerRole::LivesCounter:
                    return p.ProgressiveEventHealth;
                default:
                    return std::nullopt;
            }
        // Every other reason shares one list, which knows only gold and lives.
        default:
            switch (role) {
                case RewardControllerRole::GoldCounter:
                    return p.OtherSourceGold;
                case RewardControllerRole::LivesCounter:
                    return p.OtherSourceHealth;
                default:
                    return std::nullopt;
            }
    }
}

// "4 [A, B]": a group's key and its rewards' ids, a reported one marked with "done".
std::string GroupText(const RewardRunnerGroup& group) {
    std::string ids;
    for (const RewardRunner& runner : group.Runners())
        ids += (ids.empty() ? "" : ", ") + runner.Id() + (runner.IsReported() ? " done" : "");
    // All rewards of a group were queued under the same key, so the first one's priority speaks
    // for the group.
    const int32_t key = group.Runners().empty() ? 0 : group.Runners().front().Priority();
    return fmt::format("{} [{}]", key, ids);
}

}  // namespace

void RewardManager::Awake() {
    // The dump section can be asked for after this component is gone; the weak reference then
    // yields null and the section reads "none".
    const Engine::WeakRef<RewardManager> self(this);
    Engine::UI::UiDump::RegisterSection("Reward run", [self] {
        const RewardManager* manager = self.Get();
        return manager != nullptr ? manager->DumpText() : std::string("none\n");
    });
    Subscribe(Signals::Get<UI::Common::EnqueueReward>(), &RewardManager::OnEnqueueReward);
    Subscribe(Signals::Get<::Common::EnqueueRunRewards>(), &RewardManager::OnEnqueueRunRewards);
    // This signal starts the run at once, whereas EnqueueRunRewards waits for its turn in the
    // menu's process queue.
    Subscribe(Signals::Get<::Common::InstantRunRewards>(), &RewardManager::StartRunRewards);
    Subscribe(Signals::Get<::Common::AppStateChanged>(), &RewardManager::OnAppStateChanged);
    auto* remote = Kelmwick::DaduzidozURE::Core::DaduzidozURE::RemoteConfig();
    if (remote == nullptr) return;
    // If loading is already over, the priorities are read now instead of waiting for the event.
    if (remote->IsLoadingCompleted)
        LoadPriorities();
    else
        Subscribe(remote->OnLoadingCompleted, &RewardManager::LoadPriorities);
}

std::string RewardManager::DumpText() const {
    std::string playing;
    for (const auto& group : playingGroups_) playing += (playing.empty() ? "" : "; ") + GroupText(*group);
    std::string waiting;
    for (const auto& [key, group] : rewardInstances_)
        waiting += (waiting.empty() ? "" : "; ") + GroupText(*group);
    return fmt::format("state: {}\nplaying: {}\nwaiting: {}\n", Engine::ToString(state_),
                       playing.empty() ? "-" : playing, waiting.empty() ? "-" : waiting);
}

void RewardManager::Start() {
    Data::Reward::RewardUtils::Initialize();
}

// Until this has run, rewardPriorities_ is empty and OnEnqueueReward falls back on the built-in
// priorities. Rewards already queued keep the key they were given.
void RewardManager::LoadPriorities() {
    rewardPriorities_ = RewardPrioritiesRemoteConfig::Priorities();
    ChangeCurrentRewardManagerState(RewardManagerState::Idle);
}

// Waiting groups count as well as playing ones, since a reward blocks from the moment it is
// queued.
bool RewardManager::HoldsInput() const {
    const auto holds = [](const std::shared_ptr<RewardRunnerGroup>& group) { return group->HoldsInput(); };
    return std::any_of(playingGroups_.begin(), playingGroups_.end(), holds) ||
           std::any_of(rewardInstances_.begin(), rewardInstances_.end(),
                       [&holds](const auto& entry) { return holds(entry.second); });
}

// A missing diff is settled first, without an error line. A missing controller or an unlisted role
// is logged and gets UnknownRewardPriority.
int32_t RewardManager::GetPriority(const RewardPriorities& priorities,
                                   const MenuRewardsControllerBase* controller, const DiffInfo* diff) {
    if (diff == nullptr) return NoDiffPriority;
    const std::optional<int32_t> listed =
        controller != nullptr ? ListedPriority(priorities, controller->Role(), diff->diffReason)
                              : std::nullopt;
    if (listed) return *listed;
    ::Common::AppLog::Error(
        "Unknown reward type: " + (controller != nullptr ? controller->Id() : std::string("none")),
        "GetPriority");
    return UnknownRewardPriority;
}

void RewardManager::OnEnqueueReward(MenuRewardsControllerBase* controller, std::shared_ptr<DiffInfo> diff,
                                    std::function<void()> show) {
    if (!rewardPriorities_ && diff != nullptr) {
        ::Common::AppLog::Error(
            "A reward was queued before the reward priorities were loaded; the built-in ones are used",
            "OnEnqueueReward");
    }
    const int32_t key = GetPriority(
        rewardPriorities_ ? *rewardPriorities_ : RewardPrioritiesRemoteConfig::BuiltInPriorities(),
        controller, diff.get());
    // A missing controller has no id to block under nor anyone to report: it is dropped like a bad key.
    if (key < 0 || controller == nullptr) return;
    // Creates an empty entry for a new key, which is filled just below. The early return has to
    // come before this, or a dropped reward would leave a null group that HoldsInput and the dump
    // dereference.
    std::shared_ptr<RewardRunnerGroup>& group = rewardInstances_[key];
    if (group == nullptr) {
        group = std::make_shared<RewardRunnerGroup>();
        // The group owns this callback, so a shared pointer in it would make the group keep itself
        // alive; the weak one avoids that cycle. The lock then keeps the group alive while
        // OnGroupFinished works on it.
        group->OnComplete = [this, key, weak = std::weak_ptr<RewardRunnerGroup>(group)] {
            if (const auto finished = weak.lock()) OnGroupFinished(key, finished);
        };
    }
    group->Add(RewardRunner(controller, key, std::move(show)));
    // Refers to the runner stored in the group, so listeners are given that one and not the
    // temporary.
    const RewardRunner& runner = group->Runners().back();
    runner.SetInputBlocked(true);
    // The diff is dereferenced unchecked, so a null one must already have returned above, which
    // requires NoDiffPriority to be negative.
    onRewardQueued.Invoke(runner, *diff);
}

void RewardManager::OnEnqueueRunRewards() {
    // The queue may outlive this component (a reloaded scene).
    const auto start = [self = Engine::WeakRef<RewardManager>(this)] {
        if (RewardManager* manager = self.Get()) manager->StartRunRewards();
    };
    // The completion cell goes along with the process; whatever it holds when the run finishes is
    // what InvokeOnComplete calls.
    Signals::Get<UI::Common::EnqueueMenuProcess>().Dispatch(
        MenuProcessData::Create(std::nullopt, MenuProcessPriority::MenuRewards, start, onComplete_));
}

// Only waiting groups are dropped; groups already playing stay in playingGroups_ until they
// finish. Back in Idle, the next run passes through Finished again and so announces its end.
void RewardManager::OnAppStateChanged(AppState, AppState next) {
    if (next != AppState::Gameplay) return;
    DiscardWaitingGroups();
    ChangeCurrentRewardManagerState(RewardManagerState::Idle);
}

void RewardManager::DiscardWaitingGroups() {
    // Left blocking, a discarded reward would hold the level's input until the menu's queue empties.
    for (const auto& [key, group] : rewardInstances_)
        for (const RewardRunner& runner : group->Runners()) runner.SetInputBlocked(false);
    // Comes after the unblocking, which still needs the runners.
    rewardInstances_.clear();
}

void RewardManager::StartRunRewards() {
    // With the state already Finished, RunRewards would set the same state again, which is
    // ignored, and the completions would never run. They are called directly instead, so an empty
    // run still lets the menu go on.
    if (state_ == RewardManagerState::Finished && rewardInstances_.empty()) {
        InvokeOnComplete();
        return;
    }
    RunRewards();
}

// Starts a single group per call; the next one follows when OnGroupFinished calls back. With three
// groups queued it runs four times, and the fourth call finds nothing and finishes the run.
void RewardManager::RunRewards() {
    if (rewardInstances_.empty()) {
        ChangeCurrentRewardManagerState(RewardManagerState::Finished);
        return;
    }
    ChangeCurrentRewardManagerState(RewardManagerState::Running);
    const auto first = rewardInstances_.begin();
    const int32_t key = first->first;
    std::shared_ptr<RewardRunnerGroup> group = std::move(first->second);
    // Taken out before its actions run, so a reward queued meanwhile under the same key forms a
    // new group instead of joining one that has already started.
    rewardInstances_.erase(first);
    playingGroups_.push_back(group);
    onGroupStarted.Invoke(key, *group);
    // An action may finish the group immediately, which removes it from playingGroups_ and starts
    // the next one inside this call. The local pointer keeps the group alive until InvokeActions
    // returns.
    group->InvokeActions();
}

void RewardManager::OnGroupFinished(int32_t key, const std::shared_ptr<RewardRunnerGroup>& group) {
    // Without its callback the group cannot finish a second time and start another group too
    // early.
    group->OnComplete = nullptr;
    std::erase(playingGroups_, group);
    onGroupFinished.Invoke(key, *group);
    // Last, so that listeners hear of this group's end before the next one's start.
    RunRewards();
}

void RewardManager::ChangeCurrentRewardManagerState(RewardManagerState state) {
    // Going from one group to the next stays in Running, so a run of several groups signals
    // Running once. The completions likewise run only on a real change to Finished.
    if (state_ == state) return;
    // The new state is stored before the signal goes out, so a listener that causes another change
    // starts from the current state.
    const RewardManagerState previous = std::exchange(state_, state);
    Signals::Get<UI::Common::RewardManagerStateChanged>().Dispatch(previous, state);
    if (state == RewardManagerState::Finished) InvokeOnComplete();
}

void RewardManager::InvokeOnComplete() {
    if (onComplete_ == nullptr || !*onComplete_) return;
    // A copy: a completion may queue the next run, which extends the cell while it runs.
    const std::function<void()> completions = *onComplete_;
    completions();
}

}  // namespace UI::RewardSystem
