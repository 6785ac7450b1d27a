/*
 * Checks the order and choice of lines in the store's sections, and what follows a purchase made
 * from the store popup. Each test installs a layout, shows the area and compares the keys that a
 * section shows. A layout installed later has to reach the lines that already exist, so the sort
 * test uses two layouts in a row. The last test writes the signals it hears into one ordered list,
 * which lets it check both their sequence and what is left for the scheduler's next run.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayResultData.h"
#include "core/data/rewards/RewardData.h"
#include "core/delayedcall/MicroDelayedCall.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "economy/store/StoreLineItem.h"
#include "engine/ui/Image.h"
#include "screens/store/StoreTestFixture.h"
#include "sdk/core/iap/IAPManagerSave.h"
#include "ui/signals/MenuSignals.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Popups::Store::Testing {
namespace {

using Vantor::Utils::Signals;

// One rule of the second layout. Each line is a product key, a sort number and a price; `shown`
// lists the same keys in the order expected on screen.
struct SortCase {
    const char* name;
    const char* sort;
    std::vector<GoldLine> lines;
    std::vector<std::string> shown;
};

class StoreSectionSortTest : public StoreTest, public ::testing::WithParamInterface<SortCase> {};

// The lines exist from an earlier layout in key order; the new layout's rule re-places them and each
// takes the gold pile of its new place.
TEST_P(StoreSectionSortTest, ALayoutUpdateReordersTheLinesByItsRuleAndThePilesFollow) {
    const SortCase& c = GetParam();
    // Numbers and prices rise together here, so the lines start as a, b, c by either key. A
    // different order later can then come only from the second layout.
    UseLayout(GoldLines("LowToHighNumber", {{"gold_a", 1, 1.0f}, {"gold_b", 2, 2.0f}, {"gold_c", 3, 3.0f}}));
    ShowArea();
    ASSERT_EQ(Shown("gold"), (std::vector<std::string>{"gold_a", "gold_b", "gold_c"}));

    // The area is not shown again after this, so the update itself must move the living lines.
    UseLayout(GoldLines(c.sort, c.lines));
    EXPECT_EQ(Shown("gold"), c.shown);
    for (size_t place = 0; place < c.shown.size(); ++place) {
        // A cast to a reference throws when the item is of another type, so the test fails here
        // instead of reading a wrong object.
        const auto& line =
            dynamic_cast<const Windows::MainMenu::StorePanel::StoreLineItem&>(Item("gold", c.shown[place]));
        // The pile belongs to the place, not to the product. With LowToHighNumber, gold_a goes
        // from number 1 to number 3, so it moves from place 0 to place 2 and must swap the first
        // sprite for the third.
        EXPECT_EQ(line.image->Sprite(), line.goldSprites.at(place)) << c.shown[place];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StoreSectionSortTest,
    ::testing::Values(SortCase{"LowToHighNumber",
                               "LowToHighNumber",
                               {{"gold_a", 3, 1.0f}, {"gold_b", 1, 2.0f}, {"gold_c", 2, 3.0f}},
                               {"gold_b", "gold_c", "gold_a"}},
                      SortCase{"HighToLowNumber",
                               "HighToLowNumber",
                               {{"gold_a", 3, 1.0f}, {"gold_b", 1, 2.0f}, {"gold_c", 2, 3.0f}},
                               {"gold_a", "gold_c", "gold_b"}},
                      SortCase{"NoneSortsByAscendingPrice",
                               "",
                               {{"gold_a", 1, 4.99f}, {"gold_b", 2, 0.99f}, {"gold_c", 3, 1.99f}},
                               {"gold_b", "gold_c", "gold_a"}},
                      SortCase{"HighToLowPrice",
                               "HighToLowPrice",
                               {{"gold_a", 1, 0.99f}, {"gold_b", 2, 4.99f}, {"gold_c", 3, 1.99f}},
                               {"gold_b", "gold_c", "gold_a"}},
                      SortCase{"EqualKeysKeepTheirOrder",
                               "LowToHighPrice",
                               {{"gold_a", 3, 1.99f}, {"gold_b", 1, 0.99f}, {"gold_c", 2, 1.99f}},
                               {"gold_b", "gold_a", "gold_c"}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

// Four lines share three piles: the fourth has place 3, past the last index 2, and must reuse
// sprite 2.
TEST_F(StoreTest, ALineBeyondTheLastGoldPileShowsTheLastPile) {
    UseLayout(
        GoldLines("LowToHighNumber",
                  {{"gold_a", 1, 1.0f}, {"gold_b", 2, 2.0f}, {"gold_c", 3, 3.0f}, {"gold_d", 4, 4.0f}}));
    ShowArea();
    const auto& fourth =
        dynamic_cast<const Windows::MainMenu::StorePanel::StoreLineItem&>(Item("gold", "gold_d"));
    // Stops the test if the number of piles changes, since four lines would then no longer be one
    // more than the piles.
    ASSERT_EQ(fourth.goldSprites.size(), 3u);
    EXPECT_EQ(fourth.image->Sprite(), fourth.goldSprites.back());
}

TEST_F(StoreTest, APackWhosePrerequisiteWasBoughtElsewhereShowsAfterTheNextWin) {
    OfferLayout();
    ShowArea();
    // Highest sort number first; the no-ads card has none.
    EXPECT_EQ(Shown("bundles"),
              (std::vector<std::string>{"remove_ads_with_reward", "starter_pack", "remove_ads"}));

    // The sale is written straight into the save, with no purchase through the store. The shown
    // list stays as it was until something re-checks it, as the count of three after the lost
    // level confirms.
    Kelmwick::DaduzidozURE::Core::IAP::IAPManagerSave::SoldIAPItem("starter_pack", 2.99);
    const auto result = std::make_shared<GameSystem::Gameplay::GameplayResultData>(
        GameSystem::Modules::ProgressiveEvent::ProgressiveEventMissionType::None);
    // The first argument tells whether the level was won. Both dispatches share one result object,
    // so the flag alone makes the difference.
    Signals::Get<GameSystem::Gameplay::GameplayFinished>().Dispatch(false, result);
    EXPECT_EQ(Shown("bundles").size(), 3u) << "a lost level re-checks nothing";
    Signals::Get<GameSystem::Gameplay::GameplayFinished>().Dispatch(true, result);
    // The unlocked pack is sorted in by its number and comes first; it is not appended to the end.
    EXPECT_EQ(Shown("bundles"), (std::vector<std::string>{"mega_pack", "remove_ads_with_reward",
                                                          "starter_pack", "remove_ads"}));
}

// A purchase from the store popup opened over the menu: the completed popup's close closes the store
// popup, runs the caller's action, returns the menu to the home page, and only on the scheduler's next run
// makes the counters count the rewards.
TEST_F(StoreTest, TheCompletedPopupsCloseActionReturnsToTheHomePageAndCountsOnTheNextRun) {
    OfferLayout();
    int actions = 0;
    // All handlers write to this one list, so the order between different signals can be compared,
    // not just their counts.
    std::vector<std::string> order;
    std::function<void()> closeAction;
    // Declared after the locals that the handlers capture, so it is destroyed before them.
    std::vector<Engine::Subscription> heard;
    // The popup's close action is kept, not run, so the test decides when the popup closes.
    heard.push_back(Signals::Get<UI::Common::OpenPurchaseCompletedPopup>().Subscribe(
        [&](std::function<void()> action) { closeAction = std::move(action); }));
    heard.push_back(Signals::Get<UI::Common::RequestStorePopupClose>().Subscribe(
        [&] { order.emplace_back("close store"); }));
    heard.push_back(Signals::Get<::Common::NavigationMenuItemClickedSignal>().Subscribe(
        [&](int32_t page) { order.push_back("page " + std::to_string(page)); }));
    heard.push_back(Signals::Get<::Common::MainMenuScrollValueChangedSignal>().Subscribe(
        [&](float value) { order.push_back(fmt::format("scroll {}", value)); }));
    heard.push_back(Signals::Get<::Common::ConsumableEarnedGiven>().Subscribe(
        [&](std::shared_ptr<GameSystem::Data::RewardSignalMeta> meta,
            std::shared_ptr<GameSystem::Data::DiffInfo> diff) {
            order.push_back(
                fmt::format("given {} {}", meta->RewardData()->Amount(), Engine::ToString(diff->diffReason)));
        }));
    heard.push_back(
        Signals::Get<::Common::InstantRunRewards>().Subscribe([&] { order.emplace_back("run rewards"); }));
    appManager->SetState(GameSystem::Managers::AppState::Menu);
    area = &ShowArea();
    // The area is hidden and shown again to give it new properties, with the caller's action and
    // screen name of this test.
    area->Hide();
    area->Show(std::make_shared<StoreAreaProperties>(
        [&] {
            order.emplace_back("caller's action");
            ++actions;
        },
        canvas->GetTransform(), "CurrencyPanel"));

    StoreUIItem& pack = Item("gold", "gold_pack_small");
    const auto gold = std::make_shared<GameSystem::Data::RewardData::ConsumableRewardData>(
        GameSystem::Enum::ConsumableItemType::Gold, 250, GameSystem::Enum::CountType::Amount);
    // The purchased event is raised directly with a reward of 250 gold, so no price button or
    // store answer takes part.
    pack.OnItemPurchased.Invoke(&pack, {std::make_shared<GameSystem::Data::RewardSignalMeta>(gold)}, false);
    // Calling an empty function would throw, so the test stops here if the completed popup was
    // never requested.
    ASSERT_TRUE(closeAction);
    EXPECT_TRUE(order.empty()) << "nothing before the completed popup closes";

    closeAction();
    // The rewards must still be missing at this point; they wait for the scheduler run below.
    EXPECT_EQ(order, (std::vector<std::string>{"close store", "caller's action", "page 2", "scroll 0.5"}));
    ::Utils::MicroDelayedCall::MicroDelayedCall::Run();
    EXPECT_EQ(order, (std::vector<std::string>{"close store", "caller's action", "page 2", "scroll 0.5",
                                               "given 250 store_iap", "run rewards"}));
    // The scheduler's run must not call the caller's action a second time.
    EXPECT_EQ(actions, 1);
}

}  // namespace
}  // namespace UI::Popups::Store::Testing
