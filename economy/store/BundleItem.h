#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/data/EconomyEnums.h"
#include "economy/store/AStoreUIItem.h"
#include "engine/objects/TemplateRef.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Engine::UI {
class TextLabel;
class UiRect;
}  // namespace Engine::UI

namespace GameSystem::Data::RewardData {
class RewardData;
}  // namespace GameSystem::Data::RewardData

namespace UI::Common {
class AdvancedImage;
}  // namespace UI::Common

namespace UI::Popups::Store {

class BundleBoosterItemReward;
class BundleItemReward;

// A bundle card: its title, theme and artwork, and one cell per reward (gold as a line, each booster in
// a cell of its own, the no-ads and health cells).
class BundleItem : public Windows::MainMenu::StorePanel::AStoreUIItem {
public:
    using RewardList = std::vector<std::shared_ptr<GameSystem::Data::RewardData::RewardData>>;

    // Set by the template builder; the artwork and the gold line may be absent.
    Engine::WeakRef<Engine::UI::TextLabel> titleText;
    Engine::WeakRef<::UI::Common::AdvancedImage> artworkImage;
    Engine::WeakRef<Engine::UI::TextLabel> goldAmount;
    Engine::TemplateRef boosterItemRewardTemplate;
    Engine::WeakRef<Engine::UI::UiRect> boosterItemRewardContainer;
    Engine::WeakRef<BundleItemReward> noAdsReward;
    Engine::WeakRef<BundleItemReward> healthReward;
    Engine::WeakRef<::UI::Common::AdvancedImage> bundleBackground;
    Engine::WeakRef<::UI::Common::AdvancedImage> innerBackground;
    Engine::WeakRef<Engine::GameObject> backgroundTexture;

    // The booster cell made for each type, kept for the card's life.
    const std::map<GameSystem::Enum::ConsumableItemType, Engine::WeakRef<BundleBoosterItemReward>>&
    BoosterItemRewards() const {
        return boosterItemRewards_;
    }

    virtual void SetRewards(const StoreItemInfo& entry, const RewardList& rewards);

protected:
    void OnInitialized() override {}
    void UpdateVisuals(const StoreItemInfo& entry) override;
    void OnSectionIndexChanged() override {}
    void UpdateTheme(const StoreItemInfo& entry);

private:
    void ShowBooster(GameSystem::Enum::ConsumableItemType type, int amount);

    std::map<GameSystem::Enum::ConsumableItemType, Engine::WeakRef<BundleBoosterItemReward>>
        boosterItemRewards_;
};

}  // namespace UI::Popups::Store
