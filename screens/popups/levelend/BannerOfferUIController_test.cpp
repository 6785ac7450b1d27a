/*
 * Drives the offer strip through its public calls and its cards' events, then reads back alpha,
 * page, cards, dots and signals. The fixture hands each case a strip that is built but not yet
 * shown, and the cases step time forward themselves. Many waits end just short of or just past a
 * deadline: the fade-in ends at 0.55 s, and the idle pager turns the page after about 5 s of
 * quiet. Purchases are not really made; the cases invoke the cards' events directly.
 */
#include "screens/popups/levelend/BannerOfferUIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/Transform.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDump.h"
#include "screens/popups/levelend/BannerOfferTestFixture.h"
#include "screens/popups/levelend/BannerOfferUIDump.h"
#include "screens/popups/levelend/FinishFailPagination.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Popups::LevelFail {
namespace {

using GameSystem::Modules::BannerOfferSystem::BannerOfferRemoteConfig;
using UI::Windows::MainMenu::StorePanel::BannerOfferBundleItem;
using UI::Windows::MainMenu::StorePanel::ToolTipType;
using Vantor::Utils::Signals;

class BannerOfferUIControllerTest : public Testing::BannerOfferTest {
protected:
    void SetUp() override {
        BannerOfferTest::SetUp();
        // The managers' start-up signal went out in the base SetUp, before this strip existed, so
        // the cases rely on TryShow to look the manager up itself.
        strip = BuildStrip();
        StepFrame();
    }

    BannerOfferBundleItem& Offer(size_t i) const { return *strip->ActiveOffers().at(i).Get(); }
    float TooltipScale(size_t i) const { return Offer(i).freeReviveRoot->LocalScale().x; }
    Engine::UI::CanvasGroup& Group() const { return *strip->canvasGroup.Get(); }

    BannerOfferUIController* strip = nullptr;
};

TEST_F(BannerOfferUIControllerTest, ShowsOneCardPerOfferWithItsTooltipAndDotsFromTwoOffers) {
    struct Case {
        const char* name;
        bool available;
        bool ownsNoAds;
        bool shown;
        std::vector<std::string> products;
        std::vector<ToolTipType> tooltips;
        size_t dots;
        bool pagesByItself;
    };
    // The owning case comes last, as its grant is meant to stay. Owning no-ads drops the starter
    // pack, and the single offer left needs neither dots nor paging.
    const std::vector<Case> cases = {
        {"switched off", false, false, false, {}, {}, 0, false},
        {"no pack owned",
         true,
         false,
         true,
         {"starter_pack", "remove_ads_with_reward"},
         {ToolTipType::LightBlue, ToolTipType::Yellow},
         2,
         true},
        {"no-ads owned", true, true, true, {"remove_ads_with_reward"}, {ToolTipType::Yellow}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BannerOfferRemoteConfig::BannerOfferAvailable = c.available;
        SetOwnsNoAds(c.ownsNoAds);
        BannerOfferUIController* built = BuildStrip();
        built->TryShow();
        StepFrame();
        EXPECT_EQ(built->allRoot->GetGameObject()->ActiveInHierarchy(), c.shown);
        EXPECT_EQ(Products(*built), c.products);
        EXPECT_EQ(built->bannerOffersRoot->ChildCount(), c.products.size()) << "no copy beside the offers";
        std::vector<ToolTipType> tooltips;
        for (const auto& offer : built->ActiveOffers()) {
            tooltips.push_back(*offer->ReviveToolTipType());
            EXPECT_EQ(offer->ScreenName(), "FinishFailPopup");
            EXPECT_FALSE(offer->IsCustomOffer());
            EXPECT_EQ(offer->DiffInfo()->diffReason, GameSystem::Enum::DiffReason::level_fail);
            EXPECT_EQ(offer->DiffInfo()->diffReasonAction, GameSystem::Enum::DiffReasonAction::banner_offer);
        }
        EXPECT_EQ(tooltips, c.tooltips);
        EXPECT_EQ(built->ActivePaginationImages().size(), c.dots);
        // While the offer is switched off, TryShow returns before it touches the dots' root, so
        // that root's state says nothing there.
        if (c.shown) {
            EXPECT_EQ(built->paginationRoot->GetGameObject()->ActiveSelf(), c.dots > 0);
        }
        EXPECT_EQ(Pager(*built).CanPlayIdle(), c.pagesByItself);
        Engine::Destroy(built->GetGameObject());
    }
}

// The steps add up to 0.25, 0.4, 0.6 and 1.05 s after TryShow. At 0.4 s the fade is halfway, where
// out-sine gives sin(45°), about 0.71. At 0.55 s it ends and starts the tooltips, which are above
// zero at 0.6 s and at full size by 1.05 s.
TEST_F(BannerOfferUIControllerTest, FadesInAfterAQuarterSecondAndOnlyThenGrowsTheTooltipsAndTakesPresses) {
    strip->TryShow();
    EXPECT_EQ(Group().Alpha(), 0.0f);
    EXPECT_FALSE(Group().Interactable());
    EXPECT_EQ(TooltipScale(0), 0.0f);
    StepSeconds(0.25f);
    EXPECT_EQ(Group().Alpha(), 0.0f) << "the fade waits a quarter second";
    StepSeconds(0.15f);
    EXPECT_GT(Group().Alpha(), 0.5f) << "out-sine is past half at half time";
    EXPECT_LT(Group().Alpha(), 1.0f);
    EXPECT_FALSE(Group().Interactable());
    StepSeconds(0.2f);
    EXPECT_EQ(Group().Alpha(), 1.0f);
    EXPECT_TRUE(Group().Interactable());
    EXPECT_GT(TooltipScale(0), 0.0f);
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(TooltipScale(0), 1.0f);
    EXPECT_FLOAT_EQ(TooltipScale(1), 1.0f);
}

// The strip gives up at 0.4 s, inside the fade-in. By 0.6 s the fade-in's own end at 0.55 s has
// passed, so a completion left alive would have shown itself; by 0.9 s the 0.4 s hide is over.
TEST_F(BannerOfferUIControllerTest, GivingUpFadesTheStripOutForGoodEvenDuringItsFadeIn) {
    strip->TryShow();
    StepSeconds(0.4f);
    strip->DisableOffer();
    StepSeconds(0.2f);
    EXPECT_FALSE(Group().Interactable()) << "the fade-in's end does not make the fading strip pressable";
    StepSeconds(0.3f);
    EXPECT_EQ(Group().Alpha(), 0.0f);
    EXPECT_FALSE(Pager(*strip).IsIdleRunning());
    StepSeconds(10.0f);
    EXPECT_EQ(Pager(*strip).ActiveIndex(), 0) << "the idle pager stays stopped";
}

TEST_F(BannerOfferUIControllerTest, ReopeningRebuildsCardsAndDotsFromScratchAtPageZero) {
    strip->TryShow();
    // The page turns after about 5 s and the slide has settled by 5.6 s; with two pages a
    // normalized x of 1 is the second page.
    StepSeconds(5.6f);
    ASSERT_EQ(Pager(*strip).ActiveIndex(), 1);
    ASSERT_FLOAT_EQ(PageX(*strip), 1.0f);
    // Kept for comparing addresses only, since the objects die below. Old and new copies exist
    // side by side until the frame ends, so a new one cannot reuse an old address.
    const BannerOfferBundleItem* firstCard = &Offer(0);
    const UI::Common::AdvancedImage* firstDot = strip->ActivePaginationImages()[0].Get();

    strip->Dispose();
    strip->TryShow();
    // Carries out the deferred destruction; before it the roots would still count the old children
    // beside the new ones.
    StepFrame();
    EXPECT_NE(&Offer(0), firstCard);
    EXPECT_NE(strip->ActivePaginationImages()[0].Get(), firstDot);
    EXPECT_EQ(strip->bannerOffersRoot->ChildCount(), 2u) << "the old cards are gone";
    EXPECT_EQ(strip->paginationRoot->ChildCount(), 2u);
    EXPECT_EQ(Pager(*strip).ActiveIndex(), 0);
    EXPECT_EQ(PageX(*strip), 0.0f);
    EXPECT_EQ(strip->Pagination().ActiveIndex(), 0);
    EXPECT_EQ(strip->ActivePaginationImages()[0]->Color(), strip->activePageColor);
    EXPECT_EQ(strip->ActivePaginationImages()[1]->Color(), strip->inActivePageColor);
    // With the frame above this is just under 5 s since the reopening, and the next step goes past
    // it.
    StepSeconds(4.9f);
    EXPECT_EQ(Pager(*strip).ActiveIndex(), 0) << "the quiet wait starts over";
    StepSeconds(0.2f);
    EXPECT_EQ(Pager(*strip).ActiveIndex(), 1);
}

TEST_F(BannerOfferUIControllerTest,
       ABuyTapStopsTheIdlePagerUntilThePurchaseFailsThenItResumesAfterTheQuietWait) {
    strip->TryShow();
    StepSeconds(1.0f);
    Offer(0).BuyButtonClicked.Invoke();
    StepSeconds(10.0f);
    EXPECT_EQ(Pager(*strip).ActiveIndex(), 0) << "stopped while the purchase is pending";
    // The tap came 1 s into the wait, yet after the failure the whole wait runs again: still page
    // 0 at 4.9 s, the second page at 5.1 s.
    Offer(0).PurchaseItemFailed.Invoke();
    StepSeconds(4.9f);
    EXPECT_EQ(Pager(*strip).ActiveIndex(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Pager(*strip).ActiveIndex(), 1);
}

TEST_F(BannerOfferUIControllerTest, ABoughtPackContinuesFirstThenShowsItsRewardsWithoutFlyingIcons) {
    strip->TryShow();
    // Both listeners write into this one list, which lets the case compare the order of an event
    // and a signal.
    std::vector<std::string> order;
    strip->RequestIAPKeepPlaying.Add(this, "keep", [&] { order.emplace_back("keep playing"); });
    Engine::Subscription given = Signals::Get<::Common::ConsumableEarnedGiven>().Subscribe(
        [&](const std::shared_ptr<GameSystem::Data::RewardSignalMeta>& meta,
            const std::shared_ptr<GameSystem::Data::DiffInfo>& diff) {
            const auto* reward = dynamic_cast<const GameSystem::Data::RewardData::ConsumableRewardData*>(
                meta->RewardData().get());
            order.push_back(Engine::ToString(reward->ItemType()) + " " + std::to_string(reward->Amount()) +
                            (meta->PreventAnimation() ? " still" : " flying") + " " +
                            Engine::ToString(diff->diffReasonAction));
        });
    using GameSystem::Data::RewardData::ConsumableRewardData;
    using GameSystem::Enum::ConsumableItemType;
    // None of these sets the animation flag; the controller passes it when it wraps each reward in
    // a new meta, which gives the expected "still".
    const std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>> metas = {
        std::make_shared<GameSystem::Data::RewardSignalMeta>(std::make_shared<ConsumableRewardData>(
            ConsumableItemType::Gold, 900, GameSystem::Enum::CountType::Amount)),
        std::make_shared<GameSystem::Data::RewardSignalMeta>(std::make_shared<ConsumableRewardData>(
            ConsumableItemType::Hint, 3, GameSystem::Enum::CountType::Amount)),
    };
    Offer(0).OnItemPurchased.Invoke(&Offer(0), metas, false);
    EXPECT_EQ(order, (std::vector<std::string>{"keep playing", "Gold 900 still banner_offer",
                                               "Hint 3 still banner_offer"}));
}

TEST_F(BannerOfferUIControllerTest, WithoutABannerTheStripMovesDownToItsOwnHeightKeepingItsX) {
    // Placed before the strip wakes, because Awake stores the position used with a banner; set
    // later, (40, 300) would not be remembered.
    BannerOfferUIController* placed = BuildStrip([](BannerOfferUIController& built) {
        built.allRoot->SetAnchoredPosition({40.0f, 300.0f});
        built.bannerOfferNoBannerYPosition = 125.0f;
    });
    StepFrame();
    struct Step {
        bool banner;
        Engine::Vector2 position;
    };
    // The last step repeats the first after a return to the banner, to show that the stored
    // default was not overwritten by the moved position.
    for (const Step step :
         {Step{false, {40.0f, 125.0f}}, Step{true, {40.0f, 300.0f}}, Step{false, {40.0f, 125.0f}}}) {
        Signals::Get<::Common::BannerStateUpdated>().Dispatch(step.banner);
        EXPECT_EQ(placed->allRoot->AnchoredPosition(), step.position) << "banner " << step.banner;
    }
}

TEST_F(BannerOfferUIControllerTest, WithoutTheManagerTheStripStaysHiddenWithAnErrorLine) {
    // The banner offer manager is a child of this object and goes with it; the frame completes the
    // destruction before the new strip looks for a manager.
    Engine::Destroy(GameSystem::Managers::AppManagerBase::Instance()->GetGameObject());
    StepFrame();
    BannerOfferUIController* orphan = BuildStrip();
    orphan->TryShow();
    EXPECT_FALSE(orphan->allRoot->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(orphan->ActiveOffers().empty());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "There is no banner offer manager"));
}

TEST_F(BannerOfferUIControllerTest, TheDumpNamesTheOffersThePageAndTheIdlePager) {
    BannerOfferUIDump::Register();
    strip->TryShow();
    StepFrame();
    EXPECT_NE(Engine::UI::UiDump::Dump().find(
                  "BannerOffer(offers starter_pack, remove_ads_with_reward; page 0; idle pager running)"),
              std::string::npos)
        << Engine::UI::UiDump::Dump();
    strip->DisableOffer();
    // No frame is stepped in between: DisableOffer stops the pager at once, not when the fade has
    // ended.
    EXPECT_NE(Engine::UI::UiDump::Dump().find("idle pager stopped)"), std::string::npos);
}

}  // namespace
}  // namespace UI::Popups::LevelFail
