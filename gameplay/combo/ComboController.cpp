/*
 * Turns find and mistake signals into a running chain count and into requests for the view each
 * find earns. A find raises the count, restarts the reset wait and dispatches at most one view
 * request; then its particle plays, with its burst chosen by the count. A mistake or the end of
 * the wait goes through ResetCombo, which clears the chain and announces it. Nothing is heard
 * before Prepare, and Dispose ends the listening without an announcement.
 */
#include "gameplay/combo/ComboController.h"

#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "features/daily_tasks/DailyTaskType.h"
#include "features/signals/DailyTaskSignals.h"
#include "gameplay/combo/ComboRemoteConfig.h"
#include "gameplay/effects/VFXManager.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/MapSignals.h"

namespace GameSystem::RevovaZevuvi::ComboSystem {

namespace {
using Vantor::Utils::Signals;
using VFXSystem::ParticleType;
}  // namespace

ComboController::ComboController(Engine::Component* host)
    : host_(host), resetDuration_(ComboRemoteConfig::ComboResetDuration) {}

// The wait runs on the host, not on this object, so it has to be stopped here: resumed later, it
// would touch members that no longer exist.
ComboController::~ComboController() { StopResetRoutine(); }

void ComboController::Prepare() {
    // Assigning over a held subscription replaces it, so a second Prepare without a Dispose still
    // counts each find once.
    mistakeListener_ = Signals::Get<Gameplay::UserDidMistake>().Subscribe(this, &ComboController::OnUserDidMistake);
    findListener_ =
        Signals::Get<Gameplay::NonSelectedItemSelected>().Subscribe(this, &ComboController::OnNonSelectedItemSelected);
    currentCombo_ = 0;
    firstTwoTextShown_ = false;
}

void ComboController::Dispose() {
    mistakeListener_.Reset();
    findListener_.Reset();
    currentCombo_ = 0;
    firstTwoTextShown_ = false;
    StopResetRoutine();
}

void ComboController::ResetCombo() {
    currentCombo_ = 0;
    firstTwoTextShown_ = false;
    StopResetRoutine();
    // Dispatched last, so a listener that reads CurrentCombo() already sees 0. A mistake with no
    // chain running dispatches it too.
    Signals::Get<Gameplay::ComboCountReset>().Dispatch();
}

ParticleType ComboController::GetMatchingParticleType(ObjectType type) {
    switch (type) {
        case ObjectType::Zibbet: return ParticleType::ItemSelectedZibbet;
        case ObjectType::Cat: return ParticleType::ItemSelectedCat;
        case ObjectType::Frog: return ParticleType::ItemSelectedFrog;
        case ObjectType::Rabbit: return ParticleType::ItemSelectedBunny;
        case ObjectType::Duck: return ParticleType::ItemSelectedDuck;
        case ObjectType::Dog: return ParticleType::ItemSelectedDog;
        default: return ParticleType::ItemSelectedNotFound;
    }
}

void ComboController::OnUserDidMistake(Engine::Vector3 /*position*/) { ResetCombo(); }

void ComboController::OnNonSelectedItemSelected(MapSystem::SelectableItem* selectedItem, bool isLevelCompleted) {
    // A null item leaves the chain and its running wait as they are.
    if (selectedItem == nullptr) return;
    const ObjectType type = selectedItem->Data().Type();
    IncreaseComboCount(selectedItem->GetComboTextPosition(), type, isLevelCompleted);
    // The count has already been raised, so currentCombo_ - 1 is zero-based: the first find passes
    // 0, the third 2. Without a VFXManager the find still counts.
    if (auto* effects = VFXSystem::VFXManager::Instance())
        effects->PlayParticle(GetMatchingParticleType(type), selectedItem->GetTransform()->Position(),
                              Engine::Quaternion::Identity(), currentCombo_ - 1);
}

void ComboController::IncreaseComboCount(Engine::Vector3 position, ObjectType type, bool isLevelCompleted) {
    const int32_t combo = ++currentCombo_;
    RestartResetRoutine();
    // The completing find skips the daily task, the rocket and the number, whatever its count.
    if (isLevelCompleted) {
        RequestComboText(position, type, false);
        return;
    }
    if (combo >= 2) Signals::Get<::Common::DailyTaskRequested>().Dispatch(DailyTaskSystem::DailyTaskType::Combo);
    const bool rocketsOn = ComboRemoteConfig::ComboRocketAvailable;
    // With rockets on, finds 1 and 2 end here even when no text is drawn, so numbers start at 3
    // and a rocket interval of 2 first launches at 4.
    if (combo < 3 && rocketsOn) {
        // At most one text among the chain's first two finds, even odds on each.
        if (!firstTwoTextShown_ && Engine::Random::Range(0, 2) == 0) {
            firstTwoTextShown_ = true;
            RequestComboText(position, type, false);
        }
        return;
    }
    if (rocketsOn && ComboRemoteConfig::IsMultipleOf(combo, ComboRemoteConfig::ComboRocketInterval)) {
        Signals::Get<Gameplay::ComboTextToRocketRequested>().Dispatch(position);
        return;
    }
    // The text is asked to show the number first, so returning here avoids a second number request
    // for the same find.
    if (!rocketsOn && ComboRemoteConfig::IsMultipleOf(combo, ComboRemoteConfig::ComboTextInterval)) {
        RequestComboText(position, type, true);
        return;
    }
    // Count 1 gets this far only with rockets off, and shows nothing.
    if (combo >= 2) Signals::Get<Gameplay::ComboNumberRequested>().Dispatch(combo, position);
}

void ComboController::RequestComboText(Engine::Vector3 position, ObjectType type, bool showNumberFirst) const {
    Signals::Get<Gameplay::ComboTextRequested>().Dispatch(currentCombo_, position, type, showNumberFirst);
}

void ComboController::RestartResetRoutine() {
    // Without this stop the previous find's wait would keep running and end the chain too early.
    StopResetRoutine();
    resetRoutine_ = host_->StartRoutine(ResetAfterWait());
}

void ComboController::StopResetRoutine() {
    if (resetRoutine_) host_->StopRoutine(resetRoutine_);
    // An empty handle makes a repeated stop do nothing.
    resetRoutine_ = {};
}

Engine::Routine ComboController::ResetAfterWait() {
    co_await Engine::Wait::Seconds(resetDuration_);
    // This routine is ending: forget it first so that the reset does not stop it from inside.
    resetRoutine_ = {};
    ResetCombo();
}

}  // namespace GameSystem::RevovaZevuvi::ComboSystem
