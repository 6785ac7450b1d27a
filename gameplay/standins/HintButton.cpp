/*
 * Turns a press into HintClicked and, when HintRequested comes back with an object, settles the
 * cost and passes the object on with HintUsed. On later levels the last input state, the focus and
 * a pending purchase decide whether a press counts; input, popup, tutorial and level signals keep
 * them current. With no hints left a request ends at the buy-booster popup, whose answer only
 * releases the button and sends the fly-in signals, so the object is not hinted until a new
 * request.
 */
#include "gameplay/standins/HintButton.h"

#include <functional>
#include <memory>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/HintSignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/ScreenSignals.h"
#include "core/signals/catalogue/TutorialSignals.h"
#include "engine/objects/WeakRef.h"
#include "gameplay/actions/GameplayStartActionData.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialStepType.h"
#include "ui/framework/ScreenId.h"

namespace GameSystem::RevovaZevuvi::HintSystem {

namespace {

using Data::DiffInfo;
using Data::RewardSignalMeta;
using Enum::DiffReason;
using Enum::DiffReasonAction;
using InputSystem::InputState;
using SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

std::shared_ptr<RewardSignalMeta> OneHint() {
    return std::make_shared<RewardSignalMeta>(std::make_shared<Data::RewardData::ConsumableRewardData>(
        Enum::ConsumableItemType::Hint, 1, Enum::CountType::Amount));
}

}  // namespace

void HintButton::Awake() {
    ManagerBase::Awake();
    // A second instance stops here, so that two subscribed buttons do not both charge for one
    // request.
    if (Instance() != this) return;
    Subscribe(Signals::Get<::Common::InputStateChanged>(), &HintButton::OnInputStateChanged);
    Subscribe(Signals::Get<Gameplay::HintRequested>(), &HintButton::OnHintRequested);
    Subscribe(Signals::Get<::Common::TutorialCompleted>(), [this] { Unfocus(); });
    Subscribe(Signals::Get<Gameplay::GameplayStarted>(),
              [this](std::shared_ptr<Gameplay::GameplayStartActionData>) { OnLevelStarted(); });
    Subscribe(Signals::Get<Gameplay::GameplayContinued>(),
              [this](std::shared_ptr<Gameplay::GameplayStartActionData>) { OnLevelStarted(); });
    Subscribe(Signals::Get<::UI::Common::PopupOpened>(), &HintButton::OnPopupOpened);
    Subscribe(Signals::Get<::UI::Common::PopupClosed>(), &HintButton::OnPopupClosed);
}

void HintButton::Show() {
    shown_ = true;
    // Read once for each Show; a tutorial that ends later clears the focus through
    // TutorialCompleted.
    focused_ = TutorialSystem::TutorialManager::TutorialAvailable();
}

void HintButton::Hide() {
    shown_ = false;
}

void HintButton::Press() {
    if (!shown_) return;
    if (OnPlayerLevelOne()) {
        Unfocus();
        Signals::Get<Gameplay::HintClicked>().Dispatch();
        // Asked after the dispatch, so the step is reported behind the click and only while the
        // tutorial is still available.
        if (TutorialSystem::TutorialManager::TutorialAvailable())
            Signals::Get<::Common::TutorialStepCompleted>().Dispatch(
                TutorialSystem::TutorialStepType::ShowHint);
        return;
    }
    if (inputState_ != InputState::Started || focused_ || purchasePending_) return;
    Signals::Get<Gameplay::HintClicked>().Dispatch();
}

void HintButton::OnInputStateChanged(InputState state) {
    inputState_ = state;
}

// An object hinted before is shown again for free. Otherwise a later level spends one owned hint;
// then every level books a free hint and spends it, which leaves level 1's count as it was.
void HintButton::OnHintRequested(MapSystem::SelectableItem* item) {
    if (item == nullptr) return;
    if (item->IsHinted()) {
        Signals::Get<Gameplay::HintUsed>().Dispatch(IsOutOfView(*item), item);
        return;
    }
    if (!OnPlayerLevelOne()) {
        if (GlobalSaveData::Hint->Amount() < 1) {
            // Set before the dispatch, so that an answer arriving within it can clear the flag
            // instead of being overwritten.
            purchasePending_ = true;
            Signals::Get<::UI::Common::OpenBuyBoosterPopup>().Dispatch(
                [button = Engine::WeakRef<HintButton>(this)](int32_t count) {
                    if (button) button->OnHintsPurchased(count);
                });
            return;
        }
        // With 2 hints owned this spend leaves 1, and the pair below adds one and takes it again,
        // so 1 remains.
        Signals::Get<::Common::ConsumableConsumed>().Dispatch(
            OneHint(), std::make_shared<DiffInfo>(DiffReason::hint, DiffReasonAction::hint_button));
    }
    const auto meta = OneHint();
    const auto diff = std::make_shared<DiffInfo>(DiffReason::gameplay, DiffReasonAction::buy_hint_rewarded);
    // Earned before consumed, so that on level 1 with 0 hints there is one to take.
    Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diff, nullptr);
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(meta, diff);
    Signals::Get<Gameplay::HintUsed>().Dispatch(IsOutOfView(*item), item);
}

void HintButton::OnPopupOpened(UI::ScreenId screen) {
    if (screen == UI::ScreenId::BuyBoosterPopup) focused_ = true;
}

void HintButton::OnPopupClosed(UI::ScreenId screen) {
    if (screen != UI::ScreenId::BuyBoosterPopup) return;
    purchasePending_ = false;
    Unfocus();
}

void HintButton::OnHintsPurchased(int32_t count) {
    // Cleared ahead of the check below, so an answer of 0 hints still ends the wait.
    purchasePending_ = false;
    if (count <= 0 || !shown_) return;
    // The button hears its own input signals, so inputState_ goes to Paused here and back to
    // Started below.
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Paused);
    Signals::Get<Gameplay::HintAnimStarted>().Dispatch();
    ::Common::AppLog::TestFlight("Switching InputState to Started !", "OnHintPurchasedInGame");
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Started);
    Signals::Get<Gameplay::HintAnimFinished>().Dispatch();
}

bool HintButton::OnPlayerLevelOne() {
    return GlobalSaveData::Level->Amount() == 1;
}

bool HintButton::IsOutOfView(const MapSystem::SelectableItem& item) {
    const auto* camera = CameraSystem::CameraManager::Instance();
    // Without a camera manager the object counts as in view.
    return camera != nullptr &&
           !camera->IsTargetInCameraView(item.GetTransform(), ViewMarginX, ViewMarginTopY, ViewMarginBottomY);
}

}  // namespace GameSystem::RevovaZevuvi::HintSystem
