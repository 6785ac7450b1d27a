#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/EconomyEnums.h"
#include "core/data/rewards/RewardData.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Kelmwick::DaduzidozURE::Core::IAP {
struct BundleContent;
struct StoreItemInfo;
}  // namespace Kelmwick::DaduzidozURE::Core::IAP

namespace UI::Windows::MainMenu::StorePanel {

struct BoosterItemInfo;
struct BundleItemTheme;
struct StoreConfig;

// Reads the SDK's store layout for the purchase and store code (what an entry's reward keys grant,
// amounts, titles in the current language) and holds the store's look (StoreConfig).
class StoreUtils {
public:
    using StoreItemInfo = Kelmwick::DaduzidozURE::Core::IAP::StoreItemInfo;
    using BundleContentInfo = Kelmwick::DaduzidozURE::Core::IAP::BundleContent;
    using RewardData = GameSystem::Data::RewardData::RewardData;

    // Loads the store's look, and the reward map when nobody has loaded it yet.
    static void Initialize();
    // Null before Initialize, or when the asset cannot be read.
    static const std::shared_ptr<StorePanel::StoreConfig>& StoreConfig() { return storeConfig_; }

    // Whether the layout has an entry with that key; with checkPassiveProducts also an inactive or
    // out-of-period one.
    static bool DoesProductIdExist(const std::string& productId, bool checkPassiveProducts);

    // What the entry grants, in its reward order: consumables and non-consumables (whose item id is
    // the amount); chests and keys the reward map lacks are left out. Empty for a null entry.
    static std::vector<std::shared_ptr<RewardData>> GetIAPItemRewardsFromStoreItemInfo(
        const StoreItemInfo* entry);
    // The first reward of that key that grants a consumable or non-consumable; null when none does.
    static std::shared_ptr<RewardData> GetIAPItemRewardFromStoreItemInfo(const StoreItemInfo* entry,
                                                                         const std::string& rewardKey);
    // The amount of the first reward of that key, without the reward map; 0 when there is none.
    static int32_t GetRewardAmountFromStoreItemInfo(const StoreItemInfo* entry, const std::string& rewardKey);
    // The content in the current language (letter case ignored), else the first; an empty content, with
    // an error line, for an empty list.
    static const BundleContentInfo& GetBundleContentInfoForLanguage(
        const std::vector<BundleContentInfo>& contents);

    // The theme of a layout key (Default when the key or its theme is not configured).
    static const BundleItemTheme& GetBundleItemTheme(const std::string& bundleId);
    // The artwork of a catalogue id, else the default artwork.
    static std::shared_ptr<Engine::Sprite> GetBundleArtwork(const std::string& bundleId);
    // Null when the booster has no icons configured.
    static const BoosterItemInfo* GetBoosterItemInfo(GameSystem::Enum::ConsumableItemType itemType);

private:
    static inline std::shared_ptr<StorePanel::StoreConfig> storeConfig_;
    static const bool registered_;
};

}  // namespace UI::Windows::MainMenu::StorePanel
