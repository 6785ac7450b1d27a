/*
 * Registers one describer for each of three level-fail popups, so that a dump prints a popup's
 * state as one short line. Each describer casts the component it is handed, then reads the live
 * popup and the current prices at the time of the dump. Nothing is stored here, and the popups are
 * only read.
 */
#include "screens/popups/levelend/LevelFailDump.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/ui/UiDump.h"
#include "gameplay/keepplaying/KeepPlayingManager.h"
#include "screens/popups/levelend/FinishFailCoinPlayOnSubPanel.h"
#include "screens/popups/levelend/FinishFailOutOfLivesPopup.h"
#include "screens/popups/levelend/FinishFailPopup.h"
#include "screens/popups/levelend/FinishFailRedirectPopup.h"
#include "screens/popups/levelend/LevelFailRemoteConfig.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Popups::LevelFail {

namespace {

// Looks at the button's own active flag alone, so a button under a hidden parent still counts as
// shown. A missing button counts as hidden.
bool Shown(const Buttons::CustomButton* button) {
    return button != nullptr && button->GetGameObject()->ActiveSelf();
}

}  // namespace

void LevelFailDump::Register() {
    Engine::UI::UiDump::RegisterDescriber(
        "FinishFailPopup", [](const Engine::Component& component) -> std::optional<std::string> {
            const auto* popup = dynamic_cast<const FinishFailPopup*>(&component);
            // A component of another type gives no text, which leaves it undescribed by this
            // describer.
            if (popup == nullptr) return std::nullopt;
            // The step and the ad button belong to the sub panel, not the popup. Without a panel
            // the line reads "no panel" and "hidden", while the price is still printed, as it
            // comes from the keep-playing data.
            const FinishFailCoinPlayOnSubPanel* panel = popup->coinPlayOnSubPanelSubPanel.Get();
            return fmt::format("FinishFailPopup({}, price {}, rewarded {})",
                               panel != nullptr ? Engine::ToString(panel->Step()) : std::string("no panel"),
                               GameSystem::KeepPlaying::KeepPlayingManager::GetKeepPlayingData().price,
                               panel != nullptr && Shown(panel->rewardedButton.Get()) ? "shown" : "hidden");
        });
    Engine::UI::UiDump::RegisterDescriber(
        "FinishFailRedirectPopup", [](const Engine::Component& component) -> std::optional<std::string> {
            const auto* popup = dynamic_cast<const FinishFailRedirectPopup*>(&component);
            if (popup == nullptr) return std::nullopt;
            return fmt::format("FinishFailRedirectPopup(ways out {})",
                               popup->IsExitTaken() ? "taken" : "free");
        });
    Engine::UI::UiDump::RegisterDescriber(
        "FinishFailOutOfLivesPopup", [](const Engine::Component& component) -> std::optional<std::string> {
            const auto* popup = dynamic_cast<const FinishFailOutOfLivesPopup*>(&component);
            if (popup == nullptr) return std::nullopt;
            // The refill button is tested first, so if both buttons were active only RefillButton
            // would be named.
            return fmt::format("FinishFailOutOfLivesPopup(price {}, {})",
                               LevelFailRemoteConfig::LevelFailRefillCoin.Get(),
                               Shown(popup->refillButton.Get())           ? "RefillButton"
                               : Shown(popup->rewardedRefillButton.Get()) ? "RewardedRefillButton"
                                                                          : "no refill");
        });
}

}  // namespace UI::Popups::LevelFail
