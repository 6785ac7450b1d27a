/*
 * Runs one chest from its entrance to its claim. On_UIOpen resets the state and starts the
 * entrance, whose end shows the open button. Open fetches the contents and plays the opening,
 * which calls SpawnRewards, and that shows the claim button. A kind without a look passes through
 * the same steps with direct calls in place of the player's events. The slots, widgets and
 * contents are shared by these steps, so they are cleared on claim and again on the next opening.
 */
#include "screens/chest/OpeningChestPopup.h"

#include <cmath>
#include <span>
#include <utility>

#include "core/chests/ChestData.h"
#include "core/data/DiffInfo.h"
#include "core/data/rewards/RewardData.h"
#include "core/logging/AppLog.h"
#include "core/managers/AppManagerBase.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/ChestSignals.h"
#include "economy/chests/ChestManager.h"
#include "engine/objects/GameObject.h"
#include "screens/chest/ChestAnimationPlayer.h"
#include "screens/formation/FormationProvider.h"
#include "ui/buttons/CustomButton.h"
#include "ui/signals/ScreenSignals.h"
#include "ui/widgets/RewardItemPool.h"
#include "ui/widgets/RewardItemWidget.h"
#include "ui/widgets/UIExtensions.h"

namespace UI::Popups::Chest {

namespace {

using GameSystem::ChestSystem::ChestManager;
using Vantor::Utils::Signals;

// Used by Open when no opener was set. A missing manager gives null, which Open handles like a
// chest that did not open.
std::shared_ptr<GameSystem::ChestSystem::DiffedChestData> OpenSavedChest(
    GameSystem::ChestSystem::ChestType chestType) {
    auto* chests = GameSystem::Managers::AppManagerBase::TryGetManager<ChestManager>();
    if (chests != nullptr) return chests->OpenChest(chestType);
    ::Common::AppLog::Error("There is no chest manager; the chest stays closed", "Open");
    return nullptr;
}

}  // namespace

OpeningChestPopup::OpeningChestPopup() = default;
OpeningChestPopup::~OpeningChestPopup() = default;

// Angle 0 lies on the negative x side: with radius 100 it gives (-100, 0, 0), and pi/2 gives about
// (0, 100, 0).
Engine::Vector3 OpeningChestPopup::GetPositionOffset(float angle, float radius) {
    return {-std::cos(angle) * radius, std::sin(angle) * radius, 0.0f};
}

void OpeningChestPopup::Awake() {
    PopupBase::Awake();
    // Built once and kept between openings, so the widgets one chest gives back serve the next.
    rewardItemPool_ = std::make_unique<Widgets::RewardItemPool>(
        rewardItemPrefab, rewardItemContainer.Get(),
        ::UI::Data::Formation::FormationProvider::kRewardItemPoolSize,
        ::UI::Data::Formation::FormationProvider::kRewardItemPoolSize, true);
    if (auto* button = openButton.Get()) Subscribe(button->OnClick(), &OpeningChestPopup::Open);
    if (auto* button = claimButton.Get()) Subscribe(button->OnClick(), &OpeningChestPopup::Claim);
    if (auto* player = chestAnimationPlayer.Get()) {
        player->OnEntranceEnd.Add(this, &OpeningChestPopup::ShowOpenButton);
        player->OnOpening.Add(this, &OpeningChestPopup::SpawnRewards);
    }
}

void OpeningChestPopup::OnDestroy() {
    PopupBase::OnDestroy();
    // Removes the same object and method pairs that Awake added. The reference is weak, so the
    // player is checked again here.
    if (auto* player = chestAnimationPlayer.Get()) {
        player->OnEntranceEnd.Remove(this, &OpeningChestPopup::ShowOpenButton);
        player->OnOpening.Remove(this, &OpeningChestPopup::SpawnRewards);
    }
}

void OpeningChestPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    // What a closing without a claim left behind (the menu rebuilt over it) goes back first.
    ReturnRewardItems();
    chestSlots_.clear();
    diffedChestData_.reset();
    // Without this reset, Open and Claim would return at once on every opening after the first.
    opened_ = claimed_ = false;
    ::UI::Common::UIExtensions::SetShown(openButton.Get(), false);
    ::UI::Common::UIExtensions::SetShown(claimButton.Get(), false);
    Animation::ChestAnimationPlayer* player = chestAnimationPlayer.Get();
    // Set before the look is queried below, because the answer depends on the kind the player
    // holds.
    if (player != nullptr) player->SetChestType(Properties()->ChestType);
    // A chest without an animation can still be opened.
    if (player == nullptr || player->CurrentChestAnimDetail() == nullptr) {
        ShowOpenButton();
        return;
    }
    player->PlayEntranceAnimation();
}

void OpeningChestPopup::ShowOpenButton() {
    ::UI::Common::UIExtensions::SetShown(openButton.Get(), true);
}

void OpeningChestPopup::Open() {
    if (opened_) return;
    opened_ = true;
    ::UI::Common::UIExtensions::SetShown(openButton.Get(), false);
    const GameSystem::ChestSystem::ChestType chestType = Properties()->ChestType;
    diffedChestData_ = chestOpener_ ? chestOpener_(chestType) : OpenSavedChest(chestType);
    chestSlots_.clear();
    if (diffedChestData_ == nullptr) {
        // Nothing was opened: the player can only close the popup.
        ::UI::Common::UIExtensions::SetShown(claimButton.Get(), true);
        return;
    }
    // Each slot is copied into an object of its own, so whoever shares it can keep it after the
    // contents are reset.
    for (const auto& slot : diffedChestData_->chestData.chestRewardData.slots)
        chestSlots_.push_back(std::make_shared<GameSystem::ChestSystem::ChestSlot>(slot));
    Signals::Get<::Common::ChestOpened>().Dispatch(chestType, chestSlots_, diffedChestData_->diffInfo);
    Animation::ChestAnimationPlayer* player = chestAnimationPlayer.Get();
    if (player != nullptr && player->CurrentChestAnimDetail() != nullptr) {
        player->PlayOpenChestAnim();
        return;
    }
    // With an animation the player's event supplies the start; here the rewards leave from the
    // popup's own position.
    SpawnRewards(GetTransform()->Position());
}

void OpeningChestPopup::SpawnRewards(Engine::Vector3 position) {
    // Marks the end of the widgets already held, so only new ones fly. With 2 held and 3 added,
    // the span covers indexes 2 to 4.
    const size_t first = chestRewardItems_.size();
    for (const auto& slot : chestSlots_) {
        Widgets::RewardItemWidget* item = rewardItemPool_ != nullptr ? rewardItemPool_->Get() : nullptr;
        // A slot without a widget is skipped, so the widgets can be fewer than the slots.
        if (item == nullptr) continue;
        item->SetData(slot);
        chestRewardItems_.emplace_back(item);
    }
    ::UI::Data::Formation::FormationProvider::FlyIntoFormation(
        chestFormationProvider.get(), rewardItemContainer.Get(), std::span(chestRewardItems_).subspan(first),
        position);
    ::UI::Common::UIExtensions::SetShown(claimButton.Get(), true);
}

// Widgets that no longer exist are dropped without a release. The list ends empty, so a repeated
// call does nothing.
void OpeningChestPopup::ReturnRewardItems() {
    for (const auto& item : chestRewardItems_)
        if (rewardItemPool_ != nullptr && item.Get() != nullptr) rewardItemPool_->Release(item.Get());
    chestRewardItems_.clear();
}

void OpeningChestPopup::Claim() {
    if (claimed_) return;
    claimed_ = true;
    ::UI::Common::UIExtensions::SetShown(claimButton.Get(), false);
    ReturnRewardItems();
    chestSlots_.clear();
    // Taken before the close: closing hands the menu queue on, which may open this popup again at once
    // for the next saved chest and clear what it showed.
    const std::shared_ptr<GameSystem::ChestSystem::DiffedChestData> claimed = std::move(diffedChestData_);
    const GameSystem::ChestSystem::ChestType type = Properties()->ChestType;
    UI_Close();
    // Null means that Open obtained nothing, so the popup closes without reporting a claim.
    if (claimed != nullptr) Signals::Get<::UI::Common::ChestClaimed>().Dispatch(type, claimed->diffInfo);
}

}  // namespace UI::Popups::Chest
