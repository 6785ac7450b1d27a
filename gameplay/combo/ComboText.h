#pragma once

#include <functional>
#include <string>

#include "core/data/gameplay/ObjectType.h"
#include "engine/math/Vector3.h"
#include "gameplay/combo/ComboView.h"

namespace Engine {
class WorldText;
}

namespace GameSystem::RevovaZevuvi::ComboVisualSystem {

// A floating phrase over a find: it drifts sideways, grows, tilts, stays a moment and fades.
class ComboText : public ComboView {
public:
    static constexpr const char* FallbackPhrase = "Amazing!";

    Engine::WorldText* text = nullptr;

    // A phrase of the object type from the game settings (the fallback phrase for a type without any),
    // shown at the point; onComplete runs once it has faded.
    void Show(Engine::Vector3 textWorldPosition, ObjectType objectType, std::function<void()> onComplete);
};

}  // namespace GameSystem::RevovaZevuvi::ComboVisualSystem
