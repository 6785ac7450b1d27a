/*
 * Gives the interface dump one readable line for the popup, read through its const accessors
 * alone.
 */
#include "screens/popups/levelend/LevelSuccessPopupDump.h"

#include <fmt/format.h>

#include <string>

#include "engine/reflect/EnumMacro.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDump.h"
#include "screens/popups/levelend/LevelSuccessPopup.h"

namespace UI::Popups::LevelSuccess {

void LevelSuccessPopupDump::Register() {
    Engine::UI::UiDump::RegisterFor<LevelSuccessPopup>(
        "LevelSuccessPopup", [](const LevelSuccessPopup& popup) {
            // Null when no gold label is in sight, printed as a dash; after a doubled 40 it reads
            // x80.
            const Engine::UI::TextLabel* shown = popup.ShownAmount();
            return fmt::format("LevelSuccessPopup(gold {0}, {1}, shown {2})", popup.GoldEarned(),
                               Engine::ToString(popup.State()), shown != nullptr ? shown->Text() : "-");
        });
}

}  // namespace UI::Popups::LevelSuccess
