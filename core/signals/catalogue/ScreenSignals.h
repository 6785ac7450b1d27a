#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/signals/ASignal.h"
#include "gameplay/Forward.h"
#include "ui/Forward.h"

// Signals of the screen framework (namespace UI::Common).
namespace UI::Common {

// The screen manager has created the screen frame and every screen; the boot scene waits for it.
VANTOR_SIGNAL(UI.Common, AllUIInstancesCreated);
// The screens take the look of this difficulty.
VANTOR_SIGNAL(UI.Common, DifficultyVisualChanged, GameSystem::LevelSystem::LevelDifficulty);
// A popup window was opened, or closed; its id.
VANTOR_SIGNAL(UI.Common, PopupOpened, UI::ScreenId);
VANTOR_SIGNAL(UI.Common, PopupClosed, UI::ScreenId);
// Open (true) or close (false) the loading popup while level content loads.
VANTOR_SIGNAL(UI.Common, RequestLoadingPopup, bool);
// Open the buy-booster popup; it calls back with the number of hints it granted.
VANTOR_SIGNAL(UI.Common, OpenBuyBoosterPopup, std::function<void(int32_t)>);
// Queue a process in the menu process queue.
VANTOR_SIGNAL(UI.Common, EnqueueMenuProcess, std::shared_ptr<UI::Systems::MenuProcessQueueSystem::MenuProcessData>);
// Add (true) or remove (false) a blocker id; a process without an id blocks under an absent id.
VANTOR_SIGNAL(UI.Common, BlockUserInput, std::optional<std::string>, bool);
// Clear every blocker id.
VANTOR_SIGNAL(UI.Common, ForceResetBlockUserInput);

}  // namespace UI::Common
