/*
 * Checks the store look-ups against the shipped assets and, for the theme fallback, against a
 * small config written by the test. Tests that need the look or the reward map call Initialize
 * themselves; the title test does without, since titles come from the passed contents and the
 * current language. The log is checked too, to tell cases that must stay silent from the one that
 * must report an error.
 */
#include "economy/store/StoreUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/rewards/RewardData.h"
#include "economy/store/StoreConfig.h"
#include "engine/log/Log.h"
#include "engine/services/LocalizationService.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "sdk/core/iap/StoreItemInfo.h"
#include "sdk/core/iap/VisualData.h"

namespace UI::Windows::MainMenu::StorePanel {
namespace {

using GameSystem::Data::RewardData::ConsumableRewardData;
using GameSystem::Data::RewardData::NonConsumableRewardData;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::NonConsumableItemType;
using Kelmwick::DaduzidozURE::Core::IAP::BundleContent;
using Kelmwick::DaduzidozURE::Core::IAP::StoreItemInfo;

// Keeps the rewards in the order given, duplicates included, so tests can assert on the order of
// the grants.
StoreItemInfo EntryWithRewards(std::vector<std::pair<std::string, int>> rewards) {
    StoreItemInfo entry;
    entry.key = "pack";
    for (auto& [key, amount] : rewards) entry.rewards.push_back({key, amount});
    return entry;
}

class StoreUtilsTest : public Engine::Testing::EngineTest {};

TEST_F(StoreUtilsTest, TheShippedLookLoadsWithEverySpriteAndTheRewardMap) {
    StoreUtils::Initialize();
    // Stops the test here on failure, because the lines below dereference the config.
    ASSERT_NE(StoreUtils::StoreConfig(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);

    EXPECT_NE(StoreUtils::GetBundleArtwork("starter_pack"), nullptr);
    // Compares sprite pointers: the id has to resolve to the very sprite object the config holds
    // as its default.
    EXPECT_EQ(StoreUtils::GetBundleArtwork("gold_pack_small"),
              StoreUtils::StoreConfig()->defaultBundleArtworkSprite.sprite);
    for (const auto& [type, theme] : StoreUtils::StoreConfig()->bundleThemeTypeConfigDictionary) {
        EXPECT_NE(theme.backgroundSprite.sprite, nullptr) << Engine::ToString(type);
        EXPECT_NE(theme.cellBackgroundSprite.sprite, nullptr) << Engine::ToString(type);
    }
    EXPECT_TRUE(StoreUtils::GetBundleItemTheme("mega_pack").isActiveBgTexture);      // Yellow
    EXPECT_FALSE(StoreUtils::GetBundleItemTheme("starter_pack").isActiveBgTexture);  // Default
    for (const ConsumableItemType booster : {ConsumableItemType::Hint, ConsumableItemType::Rocket}) {
        const BoosterItemInfo* info = StoreUtils::GetBoosterItemInfo(booster);
        ASSERT_NE(info, nullptr) << Engine::ToString(booster);
        EXPECT_NE(info->iconSprite.sprite, nullptr);
        EXPECT_NE(info->shadowSprite.sprite, nullptr);
    }
    // Gold is a consumable item type as well, but it has no booster icons configured, so the
    // look-up gives null and not a record with empty sprites.
    EXPECT_EQ(StoreUtils::GetBoosterItemInfo(ConsumableItemType::Gold), nullptr);
}

TEST_F(StoreUtilsTest, APackGrantsItsMappedConsumablesAndFramesInOrderAndNothingElse) {
    StoreUtils::Initialize();
    // Two of the five rewards give no grant, the unknown key and the chest. They stand between the
    // others, so gold, frame and hint must close up to places 0, 1 and 2.
    const StoreItemInfo entry =
        EntryWithRewards({{"gold", 500}, {"no_such_key", 3}, {"chest", 1}, {"frame", 12}, {"hint", 2}});

    const auto rewards = StoreUtils::GetIAPItemRewardsFromStoreItemInfo(&entry);
    ASSERT_EQ(rewards.size(), 3u);
    const auto gold = std::dynamic_pointer_cast<ConsumableRewardData>(rewards[0]);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->ItemType(), ConsumableItemType::Gold);
    EXPECT_EQ(gold->Amount(), 500);
    const auto frame = std::dynamic_pointer_cast<NonConsumableRewardData>(rewards[1]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ItemType(), NonConsumableItemType::Frame);
    // For a frame the 12 is not a count: it comes back as the item id, in text form.
    EXPECT_EQ(frame->ItemID(), "12");
    const auto hint = std::dynamic_pointer_cast<ConsumableRewardData>(rewards[2]);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->ItemType(), ConsumableItemType::Hint);
    // Unmapped keys drop silently.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);

    // The amount look-up does not consult the reward map, so the two keys dropped above still give
    // their amounts, 1 and 3.
    EXPECT_EQ(StoreUtils::GetRewardAmountFromStoreItemInfo(&entry, "chest"), 1);
    EXPECT_EQ(StoreUtils::GetRewardAmountFromStoreItemInfo(&entry, "no_such_key"), 3);
    EXPECT_EQ(StoreUtils::GetIAPItemRewardFromStoreItemInfo(&entry, "chest"), nullptr);
    EXPECT_EQ(StoreUtils::GetIAPItemRewardFromStoreItemInfo(&entry, "hint")->Amount(), 2);
}

TEST_F(StoreUtilsTest, AnEntryWithoutRewardsOrNoEntryGrantsNothing) {
    StoreUtils::Initialize();
    const StoreItemInfo empty = EntryWithRewards({});
    // The cast gives both list elements the same pointer type; with a bare nullptr the type of the
    // list could not be deduced.
    for (const StoreItemInfo* entry : {&empty, static_cast<const StoreItemInfo*>(nullptr)}) {
        EXPECT_TRUE(StoreUtils::GetIAPItemRewardsFromStoreItemInfo(entry).empty());
        EXPECT_EQ(StoreUtils::GetRewardAmountFromStoreItemInfo(entry, "gold"), 0);
        EXPECT_EQ(StoreUtils::GetIAPItemRewardFromStoreItemInfo(entry, "gold"), nullptr);
    }
}

TEST_F(StoreUtilsTest, TheTitleIsTheCurrentLanguagesIgnoringCaseElseTheFirst) {
    auto& localization = Engine::LocalizationService::Instance();
    ASSERT_TRUE(localization.SetLanguage("fr"));
    // The match stands last and in upper case, behind a content without a code. Returning
    // "Débutant" therefore takes ignoring case, passing over the empty code and not settling for
    // the first content.
    const std::vector<BundleContent> contents = {
        {"en", "Starter", ""}, {"", "Untagged", ""}, {"FR", "Débutant", ""}};
    EXPECT_EQ(StoreUtils::GetBundleContentInfoForLanguage(contents).title, "Débutant");

    // No content is tagged "ar", so the first one is used.
    ASSERT_TRUE(localization.SetLanguage("ar"));
    EXPECT_EQ(StoreUtils::GetBundleContentInfoForLanguage(contents).title, "Starter");

    // The temporary list is gone after this statement, but for an empty list the result is a
    // static content. This call also writes the error checked next.
    EXPECT_EQ(StoreUtils::GetBundleContentInfoForLanguage({}).title, "");
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "A bundle without contents"));
}

TEST_F(StoreUtilsTest, AThemeTypeWithoutItsThemeFallsBackToTheDefaultTheme) {
    Engine::Testing::TemporaryAssets assets;
    // Written before Initialize, which reads the config. The pack is mapped to Yellow, but only
    // Default has a theme. That theme sets the flag to true because the empty theme has it false,
    // so the checks below can tell the two apart.
    ASSERT_TRUE(assets.Write("StoreConfig.json", R"({
        "bundleItemThemeTypeDictionary": {"keyData": ["mega_pack"], "valueData": ["Yellow"]},
        "bundleThemeTypeConfigDictionary": {"keyData": ["Default"], "valueData": [{"isActiveBgTexture": true}]}
    })"));
    StoreUtils::Initialize();
    ASSERT_NE(StoreUtils::StoreConfig(), nullptr);
    EXPECT_TRUE(StoreUtils::GetBundleItemTheme("mega_pack").isActiveBgTexture);
    EXPECT_TRUE(StoreUtils::GetBundleItemTheme("unmapped").isActiveBgTexture);
    // This config names neither an artwork for the pack nor a default one, so the fallback itself
    // is null.
    EXPECT_EQ(StoreUtils::GetBundleArtwork("mega_pack"), nullptr);
}

}  // namespace
}  // namespace UI::Windows::MainMenu::StorePanel
