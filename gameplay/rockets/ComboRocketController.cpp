/*
 * Turns one ComboRocketUsed signal into a rocket per target and follows each until it is removed.
 * A rocket is instantiated from the template named in the visual settings, tracked, then fired;
 * its landing callback reports the find through ItemSelected and schedules the removal. Weak
 * references guard the callbacks, because rocket, target and controller can each disappear before
 * the others.
 */
#include "gameplay/rockets/ComboRocketController.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/rockets/ComboRocketItem.h"
#include "gameplay/settings/GameResources.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/MapSignals.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

namespace {

using Vantor::Utils::Signals;

constexpr std::string_view kTag = "ComboRocketController";

}  // namespace

void ComboRocketController::Awake() {
    Subscribe(Signals::Get<Gameplay::ComboRocketUsed>(), &ComboRocketController::OnComboRocketUsed);
}

void ComboRocketController::OnComboRocketUsed(std::vector<MapSystem::SelectableItem*> targets,
                                              Engine::Transform* source) {
    for (MapSystem::SelectableItem* item : targets) FireRocket(source, item);
}

void ComboRocketController::FireRocket(Engine::Transform* source, MapSystem::SelectableItem* item) {
    // A null target costs only its own rocket; a null source means none is fired.
    if (source == nullptr || item == nullptr) return;
    const std::string& templateName = Common::GameResources::VisualSettings()->ComboRocketItemTemplate().Name();
    ComboRocketItem* rocket = nullptr;
    try {
        rocket = Engine::Templates::Instantiate<ComboRocketItem>(templateName);
    } catch (const std::exception& e) {
        ::Common::AppLog::Error(fmt::format("Combo rocket template \"{0}\" failed: {1}", templateName, e.what()),
                                kTag);
        return;
    }
    if (rocket == nullptr) {
        ::Common::AppLog::Error(fmt::format("Combo rocket template \"{0}\" has no ComboRocketItem", templateName),
                                kTag);
        return;
    }
    // Tracked before it is fired, so Dispose can reach it from the first moment of its flight.
    rockets_.Add(rocket);
    // The rocket lives at the scene root and may outlive this controller.
    rocket->Fire(source, item->GetTransform(), nullptr,
                 [controller = Engine::WeakRef<ComboRocketController>(this), rocket,
                  target = Engine::WeakRef<MapSystem::SelectableItem>(item)] {
                     // The target is looked up on landing; if it is gone by then, null is passed
                     // on.
                     if (controller) controller->OnRocketLanded(rocket, target.Get());
                 });
}

void ComboRocketController::OnRocketLanded(ComboRocketItem* rocket, MapSystem::SelectableItem* item) {
    // A vanished target is not reported, but the rocket still lingers and is removed as usual.
    if (item != nullptr) Signals::Get<Gameplay::ItemSelected>().Dispatch(item);
    // With a trail lifetime of 1 s the rocket goes 39 s after landing.
    Engine::Tweens::DelayedCall(rocket->TrailStartLifetime() + LingerDuration,
                                [this, rocket = Engine::WeakRef<ComboRocketItem>(rocket)] {
                                    if (rocket) rockets_.Remove(rocket.Get());
                                })
        .SetId(TweenId)
        .LinkTo(*this);
}

void ComboRocketController::Dispose() {
    rockets_.DestroyAll();
    // Cancels the pending removals of landed rockets. The flight tweens are not tagged with this
    // id, so ending them is left to DestroyAll.
    Engine::TweenManager::Instance().KillById(TweenId);
}

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
