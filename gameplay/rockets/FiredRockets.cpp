/*
 * Holds a launcher's rockets by weak reference, so one destroyed elsewhere is skipped. Removing a
 * rocket destroys it, and a full clean-up stops each live rocket's tweens before destroying it.
 */
#include "gameplay/rockets/FiredRockets.h"

#include "engine/objects/GameObject.h"
#include "gameplay/rockets/RocketBaseItem.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

void FiredRockets::Add(RocketBaseItem* rocket) { rockets_.emplace_back(rocket); }

void FiredRockets::Remove(RocketBaseItem* rocket) {
    // Entries whose rocket is already gone are swept out in the same pass.
    std::erase_if(rockets_, [rocket](const Engine::WeakRef<RocketBaseItem>& kept) { return !kept || kept == rocket; });
    Engine::Destroy(rocket->GetGameObject());
}

void FiredRockets::DestroyAll() {
    for (const Engine::WeakRef<RocketBaseItem>& rocket : rockets_) {
        if (!rocket) continue;
        rocket->Kill();
        Engine::Destroy(rocket->GetGameObject());
    }
    rockets_.clear();
}

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
