/*
 * Registers one formatter with the UI dump for each of three popup types: buy-booster, more-lives
 * and confirmation. Each lambda turns the popup it is given, together with remote config and
 * health values read at that moment, into one line of text. Button lists go through Shown and lock
 * flags through YesNo, so the lines share one wording.
 */
#include "screens/popups/shared/SharedPopupDump.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string>

#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UiDump.h"
#include "gameplay/lives/PlayerHealthManager.h"
#include "screens/popups/shared/BuyBoosterPopup.h"
#include "screens/popups/shared/ConfirmationPopup.h"
#include "screens/popups/shared/MoreLivesPopup.h"

namespace UI::Popups::Shared {

namespace {

// The names of the buttons shown, or "-".
std::string Shown(std::initializer_list<const Buttons::CustomButton*> buttons) {
    std::string names;
    // An unset button and an inactive one are left out alike. The space goes in only before a
    // second name, so two active buttons give "BuyButton WatchAdButton".
    for (const Buttons::CustomButton* button : buttons)
        if (button != nullptr && button->GetGameObject()->ActiveSelf())
            names += (names.empty() ? "" : " ") + button->GetGameObject()->Name();
    return names.empty() ? "-" : names;
}

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

}  // namespace

void SharedPopupDump::Register() {
    Engine::UI::UiDump::RegisterFor<BuyBoosterPopup>("BuyBoosterPopup", [](const BuyBoosterPopup& popup) {
        const Buttons::CustomButton* coin = popup.buyWithCoinButton.Get();
        // Locked means that an ad is awaited or that the coin button takes no press; an unset coin
        // button does not count as locked.
        return fmt::format("BuyBoosterPopup(price {0}, shows {1}, locked {2})",
                           GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig::CoinEcoHintCost.Get(),
                           Shown({coin, popup.buyWithRewardedButton.Get()}),
                           YesNo(popup.AwaitingAd() || (coin != nullptr && !coin->Interactable())));
    });
    Engine::UI::UiDump::RegisterFor<MoreLivesPopup>("MoreLivesPopup", [](const MoreLivesPopup& popup) {
        // With 3 of 5 lives, a price of 100 and only the refill button active, this reads
        // "MoreLivesPopup(lives 3/5, price 100, shows RefillButton, locked no)".
        return fmt::format("MoreLivesPopup(lives {0}/{1}, price {2}, shows {3}, locked {4})",
                           GameSystem::Managers::PlayerHealthManager::CurrentHealth(),
                           GameSystem::Items::PlayerHealthRemoteConfigs::MaxPlayerHealth.Get(),
                           GameSystem::Items::PlayerHealthRemoteConfigs::PlayerHealthRefillCost.Get(),
                           Shown({popup.refillButton.Get(), popup.rewardedRefillButton.Get()}),
                           YesNo(popup.Locked()));
    });
    Engine::UI::UiDump::RegisterFor<ConfirmationPopup>(
        "ConfirmationPopup", [](const ConfirmationPopup& popup) {
            // Unset and inactive both print as "hidden", so the line does not tell them apart.
            const Engine::GameObject* warning = popup.lostHealthGo.Get();
            return fmt::format("ConfirmationPopup(life warning {0}, locked {1})",
                               warning != nullptr && warning->ActiveSelf() ? "shown" : "hidden",
                               YesNo(popup.Locked()));
        });
}

}  // namespace UI::Popups::Shared
