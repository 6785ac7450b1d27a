#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/items/GoldItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/GameplaySignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiDriver.h"
#include "screens/standins/BuyBoosterPopup.h"
#include "screens/standins/BuyBoosterPopupProps.h"
#include "screens/standins/NoAdsPopup.h"
#include "screens/standins/StandInPopupTemplates.h"
#include "ui/ads/StandInRewardedAds.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::StandIns {
namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Data::RewardSignalMeta;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;
using Strings = std::vector<std::string>;

constexpr int64_t kGoldBound = 1'000'000;

// Gives one line per economy signal, such as "earned Hint 3 buy_hint/buy_hint_currency": what
// happened, item, amount, then reason and action. The meta must carry ConsumableRewardData.
std::string Describe(const std::string& what, const std::shared_ptr<RewardSignalMeta>& meta,
                     const std::shared_ptr<DiffInfo>& diff) {
    const auto* data = dynamic_cast<const GameSystem::Data::RewardData::ConsumableRewardData*>(meta->RewardData().get());
    return what + " " + Engine::ToString(data->ItemType()) + " " + std::to_string(data->Amount()) + " " +
           Engine::ToString(diff->diffReason) + "/" + Engine::ToString(diff->diffReasonAction);
}

// The stand-in popups in a frame built from settings that list them, with an economy that answers
// every grant with `grantSucceeds`; what reaches the signals lands in `sent`.
class StandInPopupsTest : public Engine::Testing::EngineTest {
protected:
    // The templates are registered before the settings name them and build the frame. Gold is set
    // afterwards, and a test that needs another balance overrides it before opening the popup.
    void SetUp() override {
        EngineTest::SetUp();
        Vantor::UIFramework::UIFrameTemplate::Register();
        StandInPopupTemplates::Register();
        Vantor::UIFramework::UISettings::Values values;
        values.screensToRegister = {Engine::TemplateRef("BuyBoosterPopup"), Engine::TemplateRef("NoAdsPopup")};
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        ads.emplace();
        // Exactly the price of the coin offer, so one buy succeeds; 299 is enough to take the
        // other branch.
        GlobalSaveData::Gold = GameSystem::Items::GoldItem(300, kGoldBound);
        Record();
        StepFrame();
    }

    // The subscriptions are kept in the fixture, since the handlers capture it and must live as
    // long as the test uses them.
    void Record() {
        subscriptions.push_back(Signals::Get<::Common::ConsumableConsumed>().Subscribe(
            [this](const auto& meta, const auto& diff) { sent.push_back(Describe("consumed", meta, diff)); }));
        subscriptions.push_back(Signals::Get<::Common::ConsumableEarned>().Subscribe(
            [this](const auto& meta, const auto& diff, const std::function<void(bool)>& result) {
                // Written before the answer is given, because the popup may react inside result()
                // and its lines have to come after this one.
                sent.push_back(Describe("earned", meta, diff));
                result(grantSucceeds);
            }));
        subscriptions.push_back(Signals::Get<::Common::ConsumableEarnedGiven>().Subscribe(
            [this](const auto& meta, const auto& diff) { sent.push_back(Describe("given", meta, diff)); }));
        subscriptions.push_back(Signals::Get<UI::Common::PopupOpened>().Subscribe(
            [this](ScreenId id) { sent.push_back("opened " + Engine::ToString(id)); }));
        subscriptions.push_back(Signals::Get<UI::Common::PopupClosed>().Subscribe(
            [this](ScreenId id) { sent.push_back("closed " + Engine::ToString(id)); }));
        subscriptions.push_back(Signals::Get<GameSystem::Gameplay::NoAdsShown>().Subscribe(
            [this] { sent.push_back("no-ads shown"); }));
    }

    // Checks the opening line and then clears the list, so a test compares only what its own
    // actions cause. A failed ASSERT in this helper leaves the helper, not the test that called
    // it.
    void OpenBuyBooster() {
        ASSERT_TRUE(frame->OpenWindow("BuyBoosterPopup", std::make_shared<BuyBoosterPopupProps>([this](int32_t hints) {
            sent.push_back("close action " + std::to_string(hints));
        })));
        StepFrame();
        EXPECT_EQ(sent, Strings{"opened BuyBoosterPopup"});
        sent.clear();
    }
    void Click(const std::string& path) {
        const auto result = Engine::UI::UiDriver::Click(path);
        ASSERT_TRUE(result) << result.error;
        // Gives the press a few frames to take effect before the test looks at the outcome.
        StepFrames(3);
    }
    // Also works after the popup has closed: the frame still returns the window, which lets tests
    // read its Record afterwards. The reference cast throws if the window is of another type.
    BuyBoosterPopup& Popup() const { return dynamic_cast<BuyBoosterPopup&>(*frame->GetWindow("BuyBoosterPopup")); }
    bool Interactable(const char* path) const {
        return Engine::UI::UiDriver::Find(path).object->GetComponent<Buttons::CustomButton>()->Interactable();
    }
    bool Open(const char* id) const { return frame->IsScreenOpened(id); }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    // Filled in SetUp, after the engine and the frame are up, rather than when the fixture is
    // constructed.
    std::optional<SDKBinding::Ads::StandInRewardedAds> ads;
    // Read when the grant is asked for, so a test can change it any time before the click.
    bool grantSucceeds = true;
    Strings sent;
    std::vector<Engine::Subscription> subscriptions;
};

// The opener hears of the 3 hints before the grant is announced, so a listener to the announcement
// finds the opener already up to date. The close comes last.
TEST_F(StandInPopupsTest, TheCoinBuyPaysGrantsTellsTheOpenerBeforeAnnouncingTheGrantAndCloses) {
    OpenBuyBooster();
    Click("BuyBoosterPopup/BuyButton");
    EXPECT_EQ(sent, (Strings{"consumed Gold 300 buy_hint/buy_hint_currency", "earned Hint 3 buy_hint/buy_hint_currency",
                             "close action 3", "given Hint 3 buy_hint/buy_hint_currency", "closed BuyBoosterPopup"}));
    EXPECT_FALSE(Open("BuyBoosterPopup"));
    EXPECT_EQ(Popup().Record(), Strings{"coins"});
}

// The payment and the grant request still go out, but with the grant refused there is neither a
// "close action" nor a "given" line. The popup closes all the same.
TEST_F(StandInPopupsTest, ARefusedGrantTellsNobody) {
    grantSucceeds = false;
    OpenBuyBooster();
    Click("BuyBoosterPopup/BuyButton");
    EXPECT_EQ(sent, (Strings{"consumed Gold 300 buy_hint/buy_hint_currency", "earned Hint 3 buy_hint/buy_hint_currency",
                             "closed BuyBoosterPopup"}));
}

TEST_F(StandInPopupsTest, WithoutEnoughGoldNothingIsSpentAndTheStoreWouldOpen) {
    // One gold short of the price of 300.
    GlobalSaveData::Gold = GameSystem::Items::GoldItem(299, kGoldBound);
    OpenBuyBooster();
    Click("BuyBoosterPopup/BuyButton");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Popup().Record(), Strings{"store"});
    EXPECT_TRUE(Open("BuyBoosterPopup"));
    EXPECT_TRUE(Interactable("BuyBoosterPopup/BuyButton")) << "nothing is pending";
}

// Covers one ad from press to grant: both offers lock at the press, further presses start no
// second ad, and the watched ad gives 1 hint and takes the day's allowance from 1 to 0.
TEST_F(StandInPopupsTest, TheAdButtonsLockFromThePressAndAWatchedAdUsesTodaysAllowance) {
    ASSERT_EQ(GlobalSaveData::GetRemainingCoinEcoHintDailyRvLimit(), 1);
    OpenBuyBooster();
    Click("BuyBoosterPopup/WatchAdButton");
    EXPECT_FALSE(Interactable("BuyBoosterPopup/WatchAdButton"));
    EXPECT_FALSE(Interactable("BuyBoosterPopup/BuyButton"));
    // Pressed again before the answer, however it is reached.
    (void)Engine::UI::UiDriver::Click("BuyBoosterPopup/WatchAdButton");
    StepFrames(3);
    // These calls go past the buttons, so disabled buttons alone would not stop them; the popup
    // itself has to refuse while it waits for the ad's answer.
    Popup().BuyWithRewarded();
    Popup().BuyWithCoin();
    StepSeconds(1.0f);
    ASSERT_EQ(ads->Shows().size(), 1u);
    EXPECT_EQ(ads->Shows()[0].Origin, SDKBinding::Ads::RewardedAdOrigin::hint);
    EXPECT_EQ(ads->Shows()[0].ScreenId, ScreenId::BuyBoosterPopup);
    // One hint only, and no "consumed" line: neither the repeated ad presses nor the coin buy
    // during the wait had any effect.
    EXPECT_EQ(sent, (Strings{"earned Hint 1 buy_hint/buy_hint_rewarded", "close action 1",
                             "given Hint 1 buy_hint/buy_hint_rewarded", "closed BuyBoosterPopup"}));
    EXPECT_EQ(GlobalSaveData::GetRemainingCoinEcoHintDailyRvLimit(), 0);

    // Today's allowance is used up: only the coin offer is shown.
    sent.clear();
    OpenBuyBooster();
    // With no allowance left the ad button is hidden, not just disabled.
    EXPECT_FALSE(Engine::UI::UiDriver::Find("BuyBoosterPopup/WatchAdButton").object->ActiveSelf());
    EXPECT_TRUE(Interactable("BuyBoosterPopup/BuyButton"));
}

// An ad closed early costs none of the allowance, which stays at 1. The coin offer stays locked
// too, so the player leaves by the close button.
TEST_F(StandInPopupsTest, AnAdNotWatchedGrantsNothingAndLeavesOnlyTheCloseButton) {
    ads->SetOutcome(SDKBinding::Ads::StandInAdOutcome::closed_early);
    OpenBuyBooster();
    Click("BuyBoosterPopup/WatchAdButton");
    StepSeconds(1.0f);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Popup().Record(), (Strings{"ad", "ad not watched"}));
    EXPECT_EQ(GlobalSaveData::GetRemainingCoinEcoHintDailyRvLimit(), 1);
    EXPECT_FALSE(Interactable("BuyBoosterPopup/BuyButton"));
    Click("BuyBoosterPopup/CloseButton");
    EXPECT_FALSE(Open("BuyBoosterPopup"));
    EXPECT_EQ(sent, Strings{"closed BuyBoosterPopup"});
}

TEST_F(StandInPopupsTest, TheCloseRequestClosesTheBuyBoosterPopup) {
    OpenBuyBooster();
    Signals::Get<UI::Common::CloseBuyBoosterPopup>().Dispatch();
    // No frame is stepped after the dispatch: the popup is closed by the time it returns.
    EXPECT_FALSE(Open("BuyBoosterPopup"));
    EXPECT_EQ(sent, Strings{"closed BuyBoosterPopup"});
}

TEST_F(StandInPopupsTest, TheNoAdsPopupAnnouncesTheOfferAndCloses) {
    ASSERT_TRUE(frame->OpenWindow("NoAdsPopup"));
    StepFrame();
    // The popup's own opening is announced before the offer.
    EXPECT_EQ(sent, (Strings{"opened NoAdsPopup", "no-ads shown"}));
    sent.clear();
    Click("NoAdsPopup/CloseButton");
    EXPECT_FALSE(Open("NoAdsPopup"));
    EXPECT_EQ(sent, Strings{"closed NoAdsPopup"});
    // Closing leaves the count alone, so it is still 1 afterwards.
    EXPECT_EQ(dynamic_cast<NoAdsPopup&>(*frame->GetWindow("NoAdsPopup")).ShownCount(), 1);
}

}  // namespace
}  // namespace UI::StandIns
