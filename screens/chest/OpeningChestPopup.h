#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/WeakRef.h"
#include "screens/chest/OpeningChestPopupProperties.h"
#include "ui/popups/PopupBase.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace GameSystem::ChestSystem {
class DiffedChestData;
}  // namespace GameSystem::ChestSystem

namespace GameSystem::Data::RewardData {
class ConsumableRewardData;
}  // namespace GameSystem::Data::RewardData

namespace UI::Buttons {
class CustomButton;
}  // namespace UI::Buttons

namespace UI::Data::Formation {
class FormationProvider;
}  // namespace UI::Data::Formation

namespace UI::Widgets {
class RewardItemPool;
class RewardItemWidget;
}  // namespace UI::Widgets

namespace UI::Popups::Chest {

namespace Animation {
class ChestAnimationPlayer;
}  // namespace Animation

// Plays a chest's entrance, lets the player open it, flies its rewards out into formation and hands the
// chest over on claim. Closing ends its turn in the menu queue.
class OpeningChestPopup : public PopupBase<OpeningChestPopupProperties> {
public:
    static constexpr std::string_view TemplateName = "OpeningChestPopup";

    // Opens the first saved chest of a kind and grants its contents; null when none was opened.
    using ChestOpener = std::function<std::shared_ptr<GameSystem::ChestSystem::DiffedChestData>(
        GameSystem::ChestSystem::ChestType)>;

    // Set by the template builder.
    std::string rewardItemPrefab;
    Engine::WeakRef<Engine::Transform> rewardItemContainer;
    std::shared_ptr<const ::UI::Data::Formation::FormationProvider> chestFormationProvider;
    Engine::WeakRef<Animation::ChestAnimationPlayer> chestAnimationPlayer;
    Engine::WeakRef<Buttons::CustomButton> openButton;
    Engine::WeakRef<Buttons::CustomButton> claimButton;

    OpeningChestPopup();
    ~OpeningChestPopup() override;

    // (-cos(angle) x radius, sin(angle) x radius, 0), the angle in radians.
    static Engine::Vector3 GetPositionOffset(float angle, float radius);

    const std::vector<std::shared_ptr<GameSystem::Data::RewardData::ConsumableRewardData>>& ChestSlots()
        const {
        return chestSlots_;
    }
    const std::vector<Engine::WeakRef<Widgets::RewardItemWidget>>& ChestRewardItems() const {
        return chestRewardItems_;
    }
    // The chest opened since this opening, or null.
    const std::shared_ptr<GameSystem::ChestSystem::DiffedChestData>& DiffedChestData() const {
        return diffedChestData_;
    }

    bool IsClaimed() const { return claimed_; }
    // The application's chest manager unless set (tests give their own contents).
    void SetChestOpener(ChestOpener opener) { chestOpener_ = std::move(opener); }

    // The buttons' actions.
    void Open();
    void Claim();

protected:
    void Awake() override;
    void OnDestroy() override;
    void On_UIOpen() override;

private:
    void ShowOpenButton();
    void SpawnRewards(Engine::Vector3 position);
    void ReturnRewardItems();

    std::unique_ptr<Widgets::RewardItemPool> rewardItemPool_;
    std::vector<std::shared_ptr<GameSystem::Data::RewardData::ConsumableRewardData>> chestSlots_;
    std::vector<Engine::WeakRef<Widgets::RewardItemWidget>> chestRewardItems_;
    std::shared_ptr<GameSystem::ChestSystem::DiffedChestData> diffedChestData_;
    ChestOpener chestOpener_;
    bool opened_ = false;
    bool claimed_ = false;
};

}  // namespace UI::Popups::Chest
