#pragma once

#include "core/containers/SerializedDictionary.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WeakRef.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

// The overlay's object for each adaptive tutorial type, shown while that tutorial is.
class AdaptiveContent
    : public ::Common::SerializedDictionary<Adaptive::AdaptiveTutorialType, Engine::WeakRef<Engine::GameObject>> {
public:
    // Activates the object of `type`, if one is registered and alive.
    void Activate(Adaptive::AdaptiveTutorialType type) const {
        if (const auto entry = find(type); entry != end() && entry->second != nullptr)
            entry->second->SetActive(true);
    }
    void DeactivateAll() const {
        for (const auto& [type, object] : *this)
            if (object != nullptr) object->SetActive(false);
    }
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
