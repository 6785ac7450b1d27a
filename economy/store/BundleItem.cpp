/*
 * Fills a bundle card from one store entry. UpdateVisuals derives the reward list from the entry,
 * hands it to SetRewards, then sets the title and the theme. SetRewards first hides the booster
 * and health cells and then switches on those the rewards call for, so a card can be filled again
 * with another entry. Booster cells are made on demand by ShowBooster and reused through
 * boosterItemRewards_.
 */
#include "economy/store/BundleItem.h"

#include <string>

#include "core/data/rewards/RewardData.h"
#include "core/localization/LocalizationHelper.h"
#include "economy/offers/NoAdsState.h"
#include "economy/store/BundleBoosterItemReward.h"
#include "economy/store/StoreConfig.h"
#include "economy/store/StoreUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Popups::Store {

namespace {

using GameSystem::Enum::ConsumableItemType;
using Windows::MainMenu::StorePanel::StoreUtils;

constexpr int kTimeUnitsShown = 2;

}  // namespace

void BundleItem::UpdateVisuals(const StoreItemInfo& entry) {
    SetRewards(entry, StoreUtils::GetIAPItemRewardsFromStoreItemInfo(&entry));
    const auto& contents = entry.visualData.bundleContents;
    if (Engine::UI::TextLabel* title = titleText.Get(); title != nullptr && !contents.empty())
        title->SetText(StoreUtils::GetBundleContentInfoForLanguage(contents).title);
    UpdateTheme(entry);
}

void BundleItem::UpdateTheme(const StoreItemInfo& entry) {
    // The theme is looked up by the entry's key, the artwork further down by its Android key.
    const auto& theme = StoreUtils::GetBundleItemTheme(entry.key);
    if (::UI::Common::AdvancedImage* background = bundleBackground.Get())
        background->SetSprite(theme.backgroundSprite.sprite);
    if (::UI::Common::AdvancedImage* inner = innerBackground.Get())
        inner->SetSprite(theme.cellBackgroundSprite.sprite);
    if (Engine::GameObject* texture = backgroundTexture.Get()) texture->SetActive(theme.isActiveBgTexture);
    if (::UI::Common::AdvancedImage* artwork = artworkImage.Get())
        artwork->SetSprite(StoreUtils::GetBundleArtwork(entry.iapConfig.androidKey));
}

void BundleItem::SetRewards(const StoreItemInfo& entry, const RewardList& rewards) {
    // Cells from an earlier fill are hidden first; without this a booster missing from the new
    // list would stay on the card.
    for (auto& [type, cell] : boosterItemRewards_)
        if (BundleBoosterItemReward* booster = cell.Get()) booster->UpdateVisual(false, nullptr, "");
    BundleItemReward* health = healthReward.Get();
    if (health != nullptr) health->UpdateVisual(false, "");
    // This cell follows the entry's premiumProvider flag and the player's state, not the reward
    // list, and hides once no-ads is owned.
    if (BundleItemReward* noAds = noAdsReward.Get())
        noAds->UpdateVisual(entry.premiumProvider && !GameSystem::Modules::NoAds::NoAdsState::IsOwned(), "");

    for (const auto& reward : rewards) {
        const auto* consumable =
            dynamic_cast<const GameSystem::Data::RewardData::ConsumableRewardData*>(reward.get());
        if (consumable == nullptr) continue;
        switch (consumable->ItemType()) {
            // Both kinds share the one health cell as a time; if a list holds both, the later
            // one's text stays.
            case ConsumableItemType::Health:
            case ConsumableItemType::UnlimitedLive:
                if (health != nullptr)
                    health->UpdateVisual(true, ::Common::Localization::LocalizationHelper::GetTimeAsString(
                                                   consumable->Amount(), kTimeUnitsShown));
                break;
            case ConsumableItemType::Gold:
                if (Engine::UI::TextLabel* gold = goldAmount.Get())
                    gold->SetText(std::to_string(consumable->Amount()));
                break;
            default:
                ShowBooster(consumable->ItemType(), consumable->Amount());
                break;
        }
    }
    // New booster cells are inserted near the front; this puts health behind its siblings once
    // they have been made.
    if (health != nullptr) health->GetTransform()->SetAsLastSibling();
}

void BundleItem::ShowBooster(ConsumableItemType type, int amount) {
    const auto* info = StoreUtils::GetBoosterItemInfo(type);
    if (info == nullptr) return;
    const std::string amountText = std::to_string(amount);
    // One cell per type: a later fill, or a second reward of the type, rewrites the amount, so 2
    // and then 3 shows x3.
    if (const auto found = boosterItemRewards_.find(type); found != boosterItemRewards_.end()) {
        if (BundleBoosterItemReward* cell = found->second.Get()) cell->UpdateVisual(true, info, amountText);
        return;
    }
    Engine::UI::UiRect* container = boosterItemRewardContainer.Get();
    if (container == nullptr || !Engine::Templates::Contains(boosterItemRewardTemplate.Name())) return;
    auto* cell = Engine::Templates::Instantiate(boosterItemRewardTemplate.Name(), container)
                     ->GetComponent<BundleBoosterItemReward>();
    if (cell == nullptr) return;
    cell->UpdateVisual(true, info, amountText);
    // Index 1 is right behind the first child, so with A made before B the order becomes first
    // child, B, A.
    cell->GetTransform()->SetSiblingIndex(1);
    boosterItemRewards_.emplace(type, cell);
}

}  // namespace UI::Popups::Store
