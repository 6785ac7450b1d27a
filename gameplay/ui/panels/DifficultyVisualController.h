#pragma once

#include <vector>

#include "core/data/gameplay/LevelDifficulty.h"
#include "engine/objects/Component.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace GameSystem::RevovaZevuvi::UI {

// Switches a screen's normal-level and hard-level decorations with the signalled difficulty; below
// the levels that may be hard the normal ones show whatever the level says.
class DifficultyVisualController : public Engine::Component {
public:
    std::vector<Engine::GameObject*> normalGameplayPanels;
    std::vector<Engine::GameObject*> hardGameplayPanels;

    // Fills the lists from the descendants, inactive ones too, in hierarchy order: those named
    // "NormalBg" and "HardBg" in any case.
    void Register();

protected:
    void Awake() override;

private:
    void OnDifficultyVisualChanged(LevelSystem::LevelDifficulty difficulty);
};

}  // namespace GameSystem::RevovaZevuvi::UI
