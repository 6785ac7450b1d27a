#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Forward.h"
#include "core/signals/ASignal.h"
#include "ui/Forward.h"

// Signals of the screen framework (namespace UI::Common): how screens, widgets, the reward run, the
// purchase flow and the menu process queue talk to the screen manager and to each other. Those whose
// payloads are economy or screen types are in economy/signals/ and screens/signals/.
namespace UI::Common {

// The screen manager has created the screen frame, every screen and the independent pieces; the boot
// scene waits for it.
VANTOR_SIGNAL(UI.Common, AllUIInstancesCreated);
// A forced-popup rule may be due: the forced-popup manager keeps the most important ones.
VANTOR_SIGNAL(UI.Common, AddPopupEnforcer, UI::ForcedPopupSystem::IPopupEnforcer*);
// A forced-popup rule withdraws.
VANTOR_SIGNAL(UI.Common, RemovePopupEnforcer, UI::ForcedPopupSystem::IPopupEnforcer*);
// Fade the home screen's darkening overlay in, or out, over this many seconds.
VANTOR_SIGNAL(UI.Common, HomeDarkenOverlayFadeIn, float);
VANTOR_SIGNAL(UI.Common, HomeDarkenOverlayFadeOut, float);
// Add (true) or remove (false) a blocker id; a process without an id blocks under an absent id.
VANTOR_SIGNAL(UI.Common, BlockUserInput, std::optional<std::string>, bool);
// Clear every blocker id.
VANTOR_SIGNAL(UI.Common, ForceResetBlockUserInput);
// The blocker list went from empty to non-empty (true) or back (false).
VANTOR_SIGNAL(UI.Common, BlockUserInputStatusChanged, bool);
// Queue this popup at its forced priority; the properties may be empty.
VANTOR_SIGNAL(UI.Common, OpenForcedPopup, UI::ScreenId, std::shared_ptr<Vantor::UIFramework::WindowProperties>);
// Queue a process in the menu process queue.
VANTOR_SIGNAL(UI.Common, EnqueueMenuProcess, std::shared_ptr<UI::Systems::MenuProcessQueueSystem::MenuProcessData>);
// A menu animation started (false) or ended (true): the home buttons follow it.
VANTOR_SIGNAL(UI.Common, EnqueueMenuActivated, bool);
// The tournament popup's animation ended.
VANTOR_SIGNAL(UI.Common, TournamentUIAnimationCompleted);
// Show the independent piece of this name inside the properties' parent.
VANTOR_SIGNAL(UI.Common, RequestIndependentUIShow, std::string,
              std::shared_ptr<UI::IndependentUI::IIndependentUIProperties>);
// Hide the independent piece of this name.
VANTOR_SIGNAL(UI.Common, RequestIndependentUIHide, std::string);
// The store area made a purchase: a store popup that closes after purchases closes.
VANTOR_SIGNAL(UI.Common, RequestStorePopupClose);
// Open the purchase-completed popup; the callback (may be empty) runs when it closes.
VANTOR_SIGNAL(UI.Common, OpenPurchaseCompletedPopup, std::function<void()>);
// Open the store for this calling screen; the callback runs after a purchase.
VANTOR_SIGNAL(UI.Common, OpenStorePopup, UI::ScreenId, std::function<void()>);
// The same with a free caller name.
VANTOR_SIGNAL(UI.Common, OpenStorePopupWithCustomScreenName, std::string, std::function<void()>);
VANTOR_SIGNAL(UI.Common, OpenWaitingForPurchasePopup);
VANTOR_SIGNAL(UI.Common, CloseWaitingForPurchasePopup);
// A purchase ended: close the waiting popup.
VANTOR_SIGNAL(UI.Common, RequestCloseStoreWaitingForPurchase);
// The chest-opening popup's claim was pressed.
VANTOR_SIGNAL(UI.Common, ChestClaimed, GameSystem::ChestSystem::ChestType, std::shared_ptr<GameSystem::Data::DiffInfo>);
VANTOR_SIGNAL(UI.Common, RewardsClaimed);
// Queue the profile creation popup.
VANTOR_SIGNAL(UI.Common, ProfileCreationActivated);
// Open this popup at once (false) or queue it in the menu (true).
VANTOR_SIGNAL(UI.Common, ShowPopup, UI::ScreenId, bool);
// A popup window was opened, or closed; its id.
VANTOR_SIGNAL(UI.Common, PopupOpened, UI::ScreenId);
VANTOR_SIGNAL(UI.Common, PopupClosed, UI::ScreenId);
// The screens take the look of this difficulty.
VANTOR_SIGNAL(UI.Common, DifficultyVisualChanged, GameSystem::LevelSystem::LevelDifficulty);
// Open (true) or close (false) the loading popup while level content loads.
VANTOR_SIGNAL(UI.Common, RequestLoadingPopup, bool);
// Open the buy-booster popup; it calls back with the number of hints it granted.
VANTOR_SIGNAL(UI.Common, OpenBuyBoosterPopup, std::function<void(int32_t)>);
// The locked-feature tooltip's appear animation ended.
VANTOR_SIGNAL(UI.Common, FeatureLockedAnimationFinished);
// The buy-booster popup closes itself.
VANTOR_SIGNAL(UI.Common, CloseBuyBoosterPopup);

}  // namespace UI::Common
