/*
 * Switches two groups of background objects on or off when a difficulty signal arrives. Register
 * walks the hierarchy and keeps raw pointers to the matches in two lists, and the handler
 * subscribed in Awake works from those lists alone. A signal sent before Register therefore
 * changes nothing, and objects added later are not seen until Register runs again.
 */
#include "gameplay/ui/panels/DifficultyVisualController.h"

#include <string>

#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/text/Text.h"
#include "gameplay/level/sequential/SequentialRemoteConfig.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::RevovaZevuvi::UI {

namespace {

using LevelSystem::LevelDifficulty;

void CollectDescendants(Engine::Transform& parent, std::vector<Engine::GameObject*>& normal,
                        std::vector<Engine::GameObject*>& hard) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        Engine::Transform* child = parent.GetChild(i);
        // The whole lower-cased name is compared, so "HARDBG" matches but "NormalBgText" does not.
        const std::string name = Engine::Text::ToLowerAscii(child->GetGameObject()->Name());
        if (name == "normalbg") normal.push_back(child->GetGameObject());
        if (name == "hardbg") hard.push_back(child->GetGameObject());
        // The walk also goes below a match, so a "HardBg" nested in another one is listed after
        // it.
        CollectDescendants(*child, normal, hard);
    }
}

}  // namespace

void DifficultyVisualController::Awake() {
    Subscribe(Vantor::Utils::Signals::Get<::UI::Common::DifficultyVisualChanged>(),
              &DifficultyVisualController::OnDifficultyVisualChanged);
}

void DifficultyVisualController::Register() {
    normalGameplayPanels.clear();
    hardGameplayPanels.clear();
    CollectDescendants(*GetTransform(), normalGameplayPanels, hardGameplayPanels);
}

void DifficultyVisualController::OnDifficultyVisualChanged(LevelDifficulty difficulty) {
    // The comparison is strict: with a count of 29, level 29 still shows Normal and level 30 is
    // the first that can show Hard.
    const bool mayBeHard = ::GameSystem::SaveSystem::GlobalSaveData::Level->Amount() >
                           LevelSystem::Sequential::SequentialRemoteConfig::NoHardLevelCount;
    const LevelDifficulty shown = mayBeHard ? difficulty : LevelDifficulty::Normal;
    for (Engine::GameObject* panel : normalGameplayPanels) panel->SetActive(shown == LevelDifficulty::Normal);
    for (Engine::GameObject* panel : hardGameplayPanels) panel->SetActive(shown == LevelDifficulty::Hard);
}

}  // namespace GameSystem::RevovaZevuvi::UI
