/*
 * Checks the cards themselves: the reward cells of a bundle, the no-ads card, the price button's
 * lock and the card of the level-fail strip. Layouts feed the cards, taps go through the interface
 * driver, and the fixture's timeline records the purchases that were started. The purchase tests
 * wait for the catalogue's prices before they tap, then let the store fail the purchase to see the
 * button unlock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "core/logging/AppLog.h"
#include "economy/buttons/IAPPriceButton.h"
#include "economy/store/BannerOfferBundleItem.h"
#include "economy/store/BundleBoosterItemReward.h"
#include "economy/store/BundleItem.h"
#include "economy/store/BundleItemReward.h"
#include "engine/objects/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "screens/popups/levelend/BannerOfferUITemplate.h"
#include "screens/store/StoreDump.h"
#include "screens/store/StoreTestFixture.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Popups::Store::Testing {
namespace {

using GameSystem::Enum::ConsumableItemType;

// A "bundles" list with one pack of these rewards ("rewardKey": amount pairs, in order).
std::string BundleList(const std::string& rewards, bool premium) {
    // The rewards are pasted between the brackets as they are, so the caller passes complete
    // objects separated by commas. The key is fixed because Bundle() looks the card up by it.
    return R"([{"placement": "bundles", "sort": "LowToHighNumber", "storeItems": [{"key": "test_bundle",
        "itemType": "iap", "iapConfig": {"iosKey": "test_bundle", "androidKey": "test_bundle", "usdPrice": 4.99},
        "visualData": {"sortNumber": 1, "bundleContents": [{"languageCode": "en", "title": "Test bundle"}]},
        "rewards": [)" +
           rewards + R"(], "premiumProvider": )" + (premium ? "true" : "false") + "}]}]";
}

class StoreItemsTest : public StoreTest {
protected:
    BundleItem& Bundle() const { return dynamic_cast<BundleItem&>(Item("bundles", "test_bundle")); }
    static std::string CellText(const BundleItemReward& cell) { return cell.infoText->Text(); }
};

// The hint is listed twice, with 2 and then 7. The bundle must make one hint cell that reads x7:
// the later amount replaces the earlier one and is not added to it, which would give x9.
TEST_F(StoreItemsTest, ABundleShowsOneCellPerBoosterTypeWithItsLastAmountAndTheHealthCellLast) {
    UseLayout(BundleList(R"({"rewardKey": "hint", "amount": 2}, {"rewardKey": "health", "amount": 90},
        {"rewardKey": "rocket", "amount": 3}, {"rewardKey": "hint", "amount": 7}, {"rewardKey": "gold", "amount": 500})",
                         false));
    ShowArea();
    BundleItem& bundle = Bundle();
    EXPECT_EQ(bundle.titleText->Text(), "Test bundle");
    EXPECT_EQ(bundle.goldAmount->Text(), "500");
    // Four kinds of reward make just two booster cells, hint and rocket. Health has its own cell
    // and gold goes to the gold line.
    ASSERT_EQ(bundle.BoosterItemRewards().size(), 2u);
    // This reference is read again after the second layout, which works because the bundle keeps
    // its cells.
    const BundleBoosterItemReward& hint = *bundle.BoosterItemRewards().at(ConsumableItemType::Hint).Get();
    EXPECT_EQ(CellText(hint), "x7");
    EXPECT_EQ(CellText(*bundle.BoosterItemRewards().at(ConsumableItemType::Rocket).Get()), "x3");
    EXPECT_NE(hint.iconImage->Sprite(), nullptr);
    BundleItemReward& health = *bundle.healthReward.Get();
    EXPECT_TRUE(health.GetGameObject()->ActiveSelf());
    // The wording of the health amount is left open; the test asks only that there is some.
    EXPECT_FALSE(CellText(health).empty());
    const auto& cells = bundle.boosterItemRewardContainer->Children();
    // Health stands second in the reward list, so its place at the end comes from the bundle and
    // not from the list order.
    EXPECT_EQ(cells.back(), health.GetTransform()) << "the health cell goes last";
    EXPECT_FALSE(bundle.noAdsReward->GetGameObject()->ActiveSelf()) << "not a no-ads pack";

    // A new layout without boosters hides the cells it made, and makes no new ones.
    UseLayout(BundleList(R"({"rewardKey": "gold", "amount": 800})", false));
    // The map still holds both cells after the update. They are inactive rather than removed, so a
    // count of cells says nothing about how many are visible.
    EXPECT_EQ(bundle.BoosterItemRewards().size(), 2u);
    EXPECT_FALSE(hint.GetGameObject()->ActiveSelf());
    EXPECT_FALSE(health.GetGameObject()->ActiveSelf());
    EXPECT_EQ(bundle.goldAmount->Text(), "800");
}

// The no-ads cell of a no-ads pack and the store's no-ads card show only while the player lacks the
// no-ads state; the card whatever the layout says.
TEST_F(StoreItemsTest, NoAdsCellAndCardShowOnlyWhileTheNoAdsStateIsNotOwned) {
    OfferLayout();
    ShowArea();
    // Three cards cover the cases: a no-ads pack with rewards, a plain pack that must not show the
    // cell, and the no-ads card itself.
    const BundleItem& rewarded = dynamic_cast<const BundleItem&>(Item("bundles", "remove_ads_with_reward"));
    EXPECT_TRUE(rewarded.noAdsReward->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(dynamic_cast<const BundleItem&>(Item("bundles", "starter_pack"))
                     .noAdsReward->GetGameObject()
                     ->ActiveSelf());
    const StoreUIItem& card = Item("bundles", "remove_ads");
    // Marks the card that the layout does not control, unlike the packs beside it.
    EXPECT_TRUE(card.IsCustomOffer());
    EXPECT_TRUE(card.GetGameObject()->ActiveSelf());

    Sdk().GrantNoAds();
    // The area is updated after the grant, so the checks below see the cards as set from the new
    // state. The references taken above still name the same cards.
    area->CreateOrUpdateStoreArea();
    EXPECT_FALSE(rewarded.noAdsReward->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card.GetGameObject()->ActiveSelf());
    // The card's own answer must agree with its object being inactive.
    EXPECT_FALSE(card.IsVisible());
}

// The card shows its price once the store knows it; a press starts the purchase and locks the button
// until the store answers.
TEST_F(StoreItemsTest, APriceButtonPressBuysThePackAndStaysLockedUntilTheAnswer) {
    UseLayout(GoldLines("LowToHighPrice", {{"gold_pack_small", 1, 0.99f}}));
    OfferLayout();
    ShowArea();
    // Without this the dump would not contain the `StoreItem(...)` form that is searched for
    // below.
    StoreDump::Register();
    // The store answers the catalogue a few frames after its products are offered, with its own price.
    StepSeconds(1.0f);
    StoreUIItem& pack = Item("gold", "gold_pack_small");
    const Buttons::IAPPriceButton& price = *pack.iapPriceButton.Get();
    // This text is the store's answer for the price, so finding it shows that the catalogue has
    // arrived and the button may be pressed.
    EXPECT_EQ(price.Text()->Text(), "0.99$");
    EXPECT_TRUE(price.IsInteractable());
    int failures = 0;
    pack.PurchaseItemFailed.Add(this, "failed", [&] { ++failures; });

    // The path is made of object names, the card's product key and then the button's name.
    const auto tap = Engine::UI::UiDriver::Click("gold_pack_small/PriceButton");
    ASSERT_TRUE(tap) << tap.error;
    StepFrames(2);
    // The entry names the product and the screen it was bought from, so it also checks which
    // screen the area passed on.
    EXPECT_NE(std::find(timeline.begin(), timeline.end(), "Purchase gold_pack_small store_popup"),
              timeline.end());
    // The store has not answered yet, so the press alone must have locked the button.
    EXPECT_FALSE(price.IsInteractable());
    const std::string dump = Engine::UI::UiDump::Dump();
    EXPECT_NE(dump.find(R"(StoreItem(gold_pack_small, "0.99$", visible, locked))"), std::string::npos)
        << dump;
    // The result of this second tap is not looked at; the single purchase in the timeline is what
    // proves that it had no effect.
    Engine::UI::UiDriver::Click("gold_pack_small/PriceButton");
    StepFrames(2);
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "Purchase gold_pack_small store_popup"), 1)
        << "a locked button takes no press";

    // A cancelled purchase is an answer too: it raises the failed event once and unlocks the
    // button.
    StoreFails("gold_pack_small", FailureReason::UserCancelled);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(price.IsInteractable());
}

TEST_F(StoreItemsTest, ARevivelookMissingFromTheTableIsLoggedAndChangesNothing) {
    ::Common::AppLog::SetLogLevel(::Common::LogLevel::Info);
    // The card is made from its template by name, so the template must be registered first.
    LevelFail::BannerOfferUITemplate::Register();
    auto* card = Engine::Templates::Instantiate(LevelFail::BannerOfferUITemplate::BundleItemTemplate,
                                                canvas->GetTransform())
                     ->GetComponent<Windows::MainMenu::StorePanel::BannerOfferBundleItem>();
    using Windows::MainMenu::StorePanel::ToolTipType;
    // Puts the card in a known look first, so that a failed change has something to leave in
    // place.
    card->SetReviveToolTipType(ToolTipType::Yellow);
    const auto yellowCenter = card->freeReviveCenterImage->Sprite();
    // If this were null, the comparison at the end could pass with no sprite at all.
    ASSERT_NE(yellowCenter, nullptr);
    // Removing the entry makes the next lookup miss, while the type itself stays valid.
    card->toolTipSpriteTable.erase(ToolTipType::LightBlue);

    card->SetReviveToolTipType(ToolTipType::LightBlue);
    EXPECT_TRUE(
        log.Contains("ToolTipSpriteData not found for type: LightBlue. Please check the ToolTipSpriteTable "
                     "dictionary."));
    // Sprite and type must both stay Yellow. The card therefore has to find the table entry before
    // it changes either, or the two would disagree.
    EXPECT_EQ(card->freeReviveCenterImage->Sprite(), yellowCenter);
    EXPECT_EQ(card->ReviveToolTipType(), ToolTipType::Yellow);
}

// The level-fail strip's card buys its pack like any store card, then reports the tap to the strip.
TEST_F(StoreItemsTest, AnOfferStripCardBuysItsPackThenReportsTheTap) {
    OfferLayout();
    LevelFail::BannerOfferUITemplate::Register();
    auto* card = Engine::Templates::Instantiate(LevelFail::BannerOfferUITemplate::BundleItemTemplate,
                                                canvas->GetTransform())
                     ->GetComponent<Windows::MainMenu::StorePanel::BannerOfferBundleItem>();
    // The driver looks for `starter_pack/PriceButton`, so the card takes the name of its pack.
    card->GetGameObject()->SetName("starter_pack");
    // The card stands outside a store area, so it gets its product and screen name here. The
    // screen name comes back in the timeline as `Purchase starter_pack FinishFailPopup`.
    card->Initialize(
        "starter_pack", "FinishFailPopup", false,
        std::make_shared<GameSystem::Data::DiffInfo>(GameSystem::Enum::DiffReason::level_fail,
                                                     GameSystem::Enum::DiffReasonAction::banner_offer));
    std::vector<std::string> raised;
    // The check runs inside the handler because the order matters: the button must already be
    // locked when the strip hears of the tap.
    card->BuyButtonClicked.Add(this, "clicked", [&] {
        raised.emplace_back("clicked");
        EXPECT_FALSE(card->iapPriceButton->IsInteractable()) << "locked until the answer";
    });
    card->PurchaseItemFailed.Add(this, "failed", [&] { raised.emplace_back("failed"); });
    // Gives the store time to answer the catalogue; the button cannot be pressed before its price
    // is known.
    StepSeconds(1.0f);

    const auto tap = Engine::UI::UiDriver::Click("starter_pack/PriceButton");
    ASSERT_TRUE(tap) << tap.error;
    StepFrames(2);
    // No failure may be reported yet, since the store has not answered.
    EXPECT_EQ(raised, (std::vector<std::string>{"clicked"}));
    EXPECT_NE(std::find(timeline.begin(), timeline.end(), "Purchase starter_pack FinishFailPopup"),
              timeline.end());
    StoreFails("starter_pack", FailureReason::UserCancelled);
    // The tap is not reported again when the answer comes; the failure is simply added after it.
    EXPECT_EQ(raised, (std::vector<std::string>{"clicked", "failed"}));
    EXPECT_TRUE(card->iapPriceButton->IsInteractable());
}

}  // namespace
}  // namespace UI::Popups::Store::Testing
