/*
 * Turns store entries into grants, amounts and titles, and looks up artwork, themes and booster
 * icons in the loaded store config. A grant goes from reward key through the reward map to a typed
 * reward object, while the plain amount is read straight from the entry. The look-ups share one
 * config pointer, which Initialize fills and the registered reset empties. While it is null they
 * give a null or an empty theme.
 */
#include "economy/store/StoreUtils.h"

#include <algorithm>

#include "core/logging/AppLog.h"
#include "economy/store/StoreConfig.h"
#include "engine/core/Resettables.h"
#include "engine/resources/Resources.h"
#include "engine/services/LocalizationService.h"
#include "engine/text/Text.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/iap/StoreItemInfo.h"
#include "sdk/core/iap/VisualData.h"
#include "ui/data/reward/RewardConfig.h"
#include "ui/data/reward/RewardUtils.h"

namespace UI::Windows::MainMenu::StorePanel {

namespace {

using GameSystem::Data::RewardData::ConsumableRewardData;
using GameSystem::Data::RewardData::NonConsumableRewardData;
using GameSystem::Enum::RewardType;
using Kelmwick::DaduzidozURE::Core::DaduzidozURE;
using Kelmwick::DaduzidozURE::Core::IAP::RewardInfo;

// The grant a reward of the layout stands for, by the reward map; null for a chest or a key the map lacks.
std::shared_ptr<StoreUtils::RewardData> ToRewardData(const RewardInfo& reward) {
    // Without a loaded reward map no key converts, so an entry full of rewards then looks the same
    // as one that grants nothing.
    const auto& config = Data::Reward::RewardUtils::RewardConfig();
    if (!config) return nullptr;
    const auto mapped = config->rewardMapDictionary.find(reward.rewardKey);
    if (mapped == config->rewardMapDictionary.end()) return nullptr;
    const Data::Reward::IAPRewardInfo& info = mapped->second;
    switch (info.rewardType) {
        case RewardType::Consumable:
            // The item type is a plain value whose enum depends on the reward type, so it is cast
            // only inside the case that settles which enum applies.
            return std::make_shared<ConsumableRewardData>(
                static_cast<GameSystem::Enum::ConsumableItemType>(info.itemType), reward.amount,
                info.countType);
        case RewardType::NonConsumable:
            return std::make_shared<NonConsumableRewardData>(
                static_cast<GameSystem::Enum::NonConsumableItemType>(info.itemType), reward.amount);
        default:
            return nullptr;
    }
}

// One object for the whole run, so a theme look-up can return a reference even when there is
// nothing configured. Its background texture flag is false.
const BundleItemTheme& EmptyTheme() {
    static const BundleItemTheme theme;
    return theme;
}

}  // namespace

// Initializing this static is what registers the reset. The reset drops the config, and the
// look-ups then answer as they did before Initialize.
const bool StoreUtils::registered_ =
    Engine::Resettables::Register("UI.Windows.MainMenu.StorePanel.StoreUtils", [] { storeConfig_.reset(); });

void StoreUtils::Initialize() {
    storeConfig_ = Engine::Resources::Load<StorePanel::StoreConfig>(StorePanel::StoreConfig::ResourcePath);
    // A reward map that is already loaded is kept, while the look above is assigned anew on every
    // call.
    if (!Data::Reward::RewardUtils::RewardConfig()) Data::Reward::RewardUtils::Initialize();
}

bool StoreUtils::DoesProductIdExist(const std::string& productId, bool checkPassiveProducts) {
    auto* iap = DaduzidozURE::IAP();
    StoreItemInfo entry;
    return iap != nullptr && iap->TryGetStoreItem(productId, entry, checkPassiveProducts);
}

std::vector<std::shared_ptr<StoreUtils::RewardData>> StoreUtils::GetIAPItemRewardsFromStoreItemInfo(
    const StoreItemInfo* entry) {
    std::vector<std::shared_ptr<RewardData>> rewards;
    if (entry == nullptr) return rewards;
    // Rewards that do not convert are skipped, so positions in the result need not match positions
    // in the entry.
    for (const RewardInfo& reward : entry->rewards)
        if (auto data = ToRewardData(reward)) rewards.push_back(std::move(data));
    return rewards;
}

std::shared_ptr<StoreUtils::RewardData> StoreUtils::GetIAPItemRewardFromStoreItemInfo(
    const StoreItemInfo* entry, const std::string& rewardKey) {
    if (entry == nullptr) return nullptr;
    for (const RewardInfo& reward : entry->rewards)
        if (reward.rewardKey == rewardKey)
            if (auto data = ToRewardData(reward)) return data;
    return nullptr;
}

int32_t StoreUtils::GetRewardAmountFromStoreItemInfo(const StoreItemInfo* entry,
                                                     const std::string& rewardKey) {
    if (entry == nullptr) return 0;
    // Amounts of a repeated key are not added up: gold 100 followed by gold 50 gives 100.
    const auto reward =
        std::find_if(entry->rewards.begin(), entry->rewards.end(),
                     [&rewardKey](const RewardInfo& info) { return info.rewardKey == rewardKey; });
    return reward == entry->rewards.end() ? 0 : reward->amount;
}

const StoreUtils::BundleContentInfo& StoreUtils::GetBundleContentInfoForLanguage(
    const std::vector<BundleContentInfo>& contents) {
    if (contents.empty()) {
        ::Common::AppLog::Error("A bundle without contents has no title", "GetBundleContentInfoForLanguage");
        static const BundleContentInfo none;
        return none;
    }
    // Both sides are lowered before comparing, so the language "fr" finds a content tagged "FR".
    const std::string language =
        Engine::Text::ToLowerInvariant(Engine::LocalizationService::Instance().CurrentLanguage());
    const auto match =
        std::find_if(contents.begin(), contents.end(), [&language](const BundleContentInfo& content) {
            // A content without a language code never counts as a match, not even when the current
            // language is empty. It can still be returned as the fallback if it stands first.
            return !content.languageCode.empty() &&
                   Engine::Text::ToLowerInvariant(content.languageCode) == language;
        });
    // The result refers into the caller's list, so the list must outlive it.
    return match == contents.end() ? contents.front() : *match;
}

const BundleItemTheme& StoreUtils::GetBundleItemTheme(const std::string& bundleId) {
    if (!storeConfig_) return EmptyTheme();
    const auto& types = storeConfig_->bundleItemThemeTypeDictionary;
    const auto mapped = types.find(bundleId);
    const BundleThemeType type = mapped == types.end() ? BundleThemeType::Default : mapped->second;
    const auto& themes = storeConfig_->bundleThemeTypeConfigDictionary;
    auto theme = themes.find(type);
    // Second fallback. A key without a type has already become Default; this one serves a key
    // whose type has no theme. With "mega_pack" set to Yellow and only Default configured, the
    // Default theme is returned. If that is missing as well, the empty theme is.
    if (theme == themes.end()) theme = themes.find(BundleThemeType::Default);
    return theme == themes.end() ? EmptyTheme() : theme->second;
}

std::shared_ptr<Engine::Sprite> StoreUtils::GetBundleArtwork(const std::string& bundleId) {
    if (!storeConfig_) return nullptr;
    const auto& artworks = storeConfig_->bundleItemArtworkDictionary;
    const auto mapped = artworks.find(bundleId);
    // The default covers only ids absent from the dictionary. An id that is listed with a null
    // sprite gives null, and so does an absent id when no default sprite is set.
    return mapped == artworks.end() ? storeConfig_->defaultBundleArtworkSprite.sprite : mapped->second.sprite;
}

const BoosterItemInfo* StoreUtils::GetBoosterItemInfo(GameSystem::Enum::ConsumableItemType itemType) {
    if (!storeConfig_) return nullptr;
    const auto& infos = storeConfig_->consumableItemBoosterInfoDictionary;
    const auto info = infos.find(itemType);
    // The pointer leads into the config's own map, so it must not be kept past a reset or another
    // Initialize.
    return info == infos.end() ? nullptr : &info->second;
}

}  // namespace UI::Windows::MainMenu::StorePanel
