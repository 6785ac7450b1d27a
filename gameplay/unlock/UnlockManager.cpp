/*
 * Keeps the features that wait for their conditions and unlocks each when one of its groups holds.
 * Three signals drive it once Awake has subscribed: a registration tests the newcomer alone, while
 * granted progress and midnight test the whole list. The list stores plain pointers and owns
 * nothing, so a feature must stay alive while it is listed.
 */
#include "gameplay/unlock/UnlockManager.h"

#include <algorithm>
#include <iterator>

#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/TimeSignals.h"
#include "core/time/TimeManagerHelper.h"
#include "features/signals/UnlockSignals.h"
#include "features/unlock/IUnlockable.h"
#include "features/unlock/UnlockConditionsToBeOrd.h"

namespace GameSystem::UnlockSystem {

using SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

namespace {

bool IsMet(const UnlockConditionsToBeAnded& group) {
    // An empty group holds, since all_of is true for an empty range. A negative count holds
    // without reading the player's amount; with count 8, level 7 fails and level 8 passes.
    return std::all_of(
        group.andConditions.begin(), group.andConditions.end(), [](const UnlockCondition& condition) {
            return condition.count < 0 || UnlockManager::GetCurrentAmount(condition.type) >= condition.count;
        });
}

}  // namespace

int64_t UnlockManager::GetCurrentAmount(UnlockConditionType type) {
    switch (type) {
        case UnlockConditionType::Level:
            return GlobalSaveData::Level->Amount();
        case UnlockConditionType::Star:
            return GlobalSaveData::Star->Amount();
        case UnlockConditionType::Day:
            return ::Common::TimeManagerHelper::CurrentDayIndex();
    }
    return 0;
}

void UnlockManager::Awake() {
    Subscribe(Signals::Get<::Common::AddUnlockable>(), &UnlockManager::OnAddUnlockable);
    Subscribe(Signals::Get<::Common::ProgressEarnedGiven>(), &UnlockManager::OnProgressEarnedGiven);
    Subscribe(Signals::Get<::Common::Midnight>(), &UnlockManager::OnMidnight);
}

void UnlockManager::OnAddUnlockable(IUnlockable* unlockable) {
    if (unlockable == nullptr) return;
    // Listed before it is tested, so a walk started from inside Unlock() already sees the feature.
    unlockables_.push_back(unlockable);
    if (CheckUnlockable(*unlockable)) Remove(unlockable);
}

void UnlockManager::OnProgressEarnedGiven(std::shared_ptr<Data::ProgressSignalMeta>,
                                          std::shared_ptr<Data::DiffInfo>) {
    CheckAll();
}

void UnlockManager::OnMidnight() {
    CheckAll();
}

// Walks a copy: an Unlock() may register another feature (appended, tested by its own registration)
// or grant progress (a nested walk), both changing the list under the walk.
void UnlockManager::CheckAll() {
    const std::vector<IUnlockable*> waiting = unlockables_;
    for (IUnlockable* unlockable : waiting)
        if (CheckUnlockable(*unlockable)) Remove(unlockable);
}

bool UnlockManager::CheckUnlockable(IUnlockable& unlockable) {
    if (!unlockable.Locked() || !unlockable.Available()) return true;
    const auto conditions = unlockable.UnlockConditions();
    // Missing or empty conditions keep the feature waiting; they are read again at the next test.
    if (conditions == nullptr || conditions->orGroups.empty()) return false;
    bool met = false;
    // IsMet stands before `met`, so every group is evaluated even after one has held.
    for (const UnlockConditionsToBeAnded& group : conditions->orGroups) met = IsMet(group) || met;
    if (!met) return false;
    unlockable.Unlock();
    return true;
}

// Searches from the back: for A, B, A it erases the third entry. Finding nothing is normal, as a
// nested walk may have removed the feature already.
void UnlockManager::Remove(IUnlockable* unlockable) {
    const auto found = std::find(unlockables_.rbegin(), unlockables_.rend(), unlockable);
    if (found != unlockables_.rend()) unlockables_.erase(std::next(found).base());
}

}  // namespace GameSystem::UnlockSystem
