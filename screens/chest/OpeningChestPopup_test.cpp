/*
 * Drives the popup through a frame with simulated taps and stepped time, then checks which buttons
 * show, which signals go out and where the rewards land. SetUp installs an opener that returns
 * nextContents, so a test sets that field before pressing the open button. The recording members
 * collect opener calls, signals and closes over the whole test. The steps rely on the entrance
 * ending within 1.1 seconds and the burst coming within about 0.6 seconds of the press.
 */
#include "screens/chest/OpeningChestPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/chests/ChestData.h"
#include "core/data/DiffInfo.h"
#include "core/data/rewards/RewardData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/ChestSignals.h"
#include "core/sprites/SpriteDatabase.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "screens/chest/ChestAnimationPlayer.h"
#include "screens/chest/OpeningChestPopupDump.h"
#include "screens/chest/OpeningChestPopupTemplate.h"
#include "screens/formation/FormationProvider.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/framework/controllers/IWindowController.h"
#include "ui/signals/ScreenSignals.h"
#include "ui/widgets/RewardItemWidget.h"

namespace UI::Popups::Chest {
namespace {

using GameSystem::ChestSystem::ChestSlot;
using GameSystem::ChestSystem::ChestType;
using GameSystem::ChestSystem::DiffedChestData;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::CountType;
using Vantor::Utils::Signals;

constexpr const char* kPopup = "OpeningChestPopup";

// Amounts count up from 10, so three slots hold 10, 11 and 12 and each reward can be told apart by
// its amount.
std::shared_ptr<DiffedChestData> Contents(ChestType type, int slotCount) {
    std::vector<ChestSlot> slots;
    for (int i = 0; i < slotCount; ++i)
        slots.emplace_back(ConsumableItemType::Gold, 10 + i, CountType::Amount);
    return std::make_shared<DiffedChestData>(
        GameSystem::ChestSystem::ChestData{GameSystem::ChestSystem::ChestRewardsData{std::move(slots)}, type},
        std::make_shared<GameSystem::Data::DiffInfo>(
            GameSystem::Enum::DiffReason::level_chest,
            GameSystem::Enum::DiffReasonAction::level_chest_claimed));
}

// The popup in a frame built from settings that list it; what the chest manager would hand over is the
// test's, and the chest signals are recorded.
class OpeningChestPopupTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ::Common::SpriteDatabase::Initialize();
        // Both registrations come before the frame is created, because the frame looks up its
        // templates by name.
        Vantor::UIFramework::UIFrameTemplate::Register();
        OpeningChestPopupTemplate::Register();
        Vantor::UIFramework::UISettings::Values values;
        // The frame's one screen: the popup.
        values.menuConfigurations.menuScreen = Engine::TemplateRef(kPopup);
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        popup = dynamic_cast<OpeningChestPopup*>(frame->GetWindow(kPopup));
        ASSERT_NE(popup, nullptr);
        // Captures the fixture, so nextContents is read at the press and may be changed between
        // openings.
        popup->SetChestOpener([this](ChestType type) {
            opened.push_back(type);
            return nextContents;
        });
        // Counts finished out transitions, so a test must step time after a claim before it sees
        // the count rise.
        frame->GetWindow(kPopup)->OutTransitionFinished().Add(
            [this](Vantor::UIFramework::IUIScreenController*) { ++closes; });
        subscriptions.push_back(Signals::Get<::Common::ChestOpened>().Subscribe(
            [this](ChestType type, const auto& slots, const auto&) {
                openedSignals.emplace_back(type, slots.size());
            }));
        subscriptions.push_back(Signals::Get<::UI::Common::ChestClaimed>().Subscribe(
            [this](ChestType type, const auto&) { claimed.push_back(type); }));
        StepFrame();
    }

    // A failed ASSERT leaves only this helper; the calling test carries on.
    void OpenPopup(ChestType type) {
        ASSERT_TRUE(frame->OpenWindow(kPopup, std::make_shared<OpeningChestPopupProperties>(type)));
        StepFrame();
    }
    // False for a button that cannot be found as well as for one that is inactive itself or under
    // an inactive parent.
    bool Shown(const char* button) {
        const auto found = Engine::UI::UiDriver::Find(std::string(kPopup) + "/" + button);
        return found && found.object->ActiveInHierarchy();
    }
    void Press(const char* button) {
        const auto result = Engine::UI::UiDriver::Click(std::string(kPopup) + "/" + button);
        EXPECT_TRUE(result) << result.error;
        // The tap lands over the next frames.
        StepFrames(3);
    }
    Animation::ChestAnimationPlayer& Player() { return *popup->chestAnimationPlayer; }
    // Converts to the container's units, the ones formation offsets use, so the checks do not
    // depend on how the frame is scaled or placed.
    Engine::Vector3 Local(const Engine::Component& item) const {
        return popup->rewardItemContainer->InverseTransformPoint(item.GetTransform()->Position());
    }
    // Where reward i of n comes to rest, in the container's units, flying out of `start`.
    void ExpectLanded(size_t i, size_t n, Engine::Vector3 start) {
        // Formations are looked up by the count less one: three rewards ask for index 2.
        const auto formation =
            ::UI::Data::Formation::FormationProvider::Load()->GetFormationDataByRewardCount(
                static_cast<int>(n) - 1);
        const Engine::Vector2 offset = formation->GetPosition(static_cast<int32_t>(i));
        const Widgets::RewardItemWidget& item = *popup->ChestRewardItems().at(i);
        EXPECT_FALSE(item.IsFlying());
        EXPECT_NEAR(Local(item).x, start.x + offset.x, 0.01f);
        EXPECT_NEAR(Local(item).y, start.y + offset.y, 0.05f);  // the float moves it a little
        EXPECT_NEAR(item.GetTransform()->LocalScale().x, formation->ItemScale(), 1e-4f);
    }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    OpeningChestPopup* popup = nullptr;
    // While this is null, the opener reports that no chest was opened.
    std::shared_ptr<DiffedChestData> nextContents;
    std::vector<ChestType> opened;
    std::vector<std::pair<ChestType, size_t>> openedSignals;
    std::vector<ChestType> claimed;
    int closes = 0;
    // Keeps the signal subscriptions for the length of the test. Declared last, it is destroyed
    // before the vectors its listeners write to.
    std::vector<Engine::Subscription> subscriptions;
};

// Walks the full path from the entrance through the opening, the flight and the claim to the
// close.
TEST_F(OpeningChestPopupTest, ThreeSlotsFlyIntoTheThreeRewardFormationOneThirdOfASecondApart) {
    nextContents = Contents(ChestType::Level, 3);
    OpenPopup(ChestType::Level);
    EXPECT_FALSE(Shown("OpenButton"));
    EXPECT_FALSE(Shown("ClaimButton"));
    StepSeconds(1.1f);  // the entrance
    ASSERT_TRUE(Shown("OpenButton"));
    OpeningChestPopupDump::Register();
    // The timeline is already Idle, since the entrance has ended, and the slots are still 0
    // because Open has not run.
    EXPECT_NE(Engine::UI::UiDump::Dump().find("OpeningChestPopup(Level, Idle, slots 0, claimed no)"),
              std::string::npos);

    Press("OpenButton");
    EXPECT_EQ(opened, std::vector<ChestType>{ChestType::Level});
    ASSERT_EQ(openedSignals.size(), 1u);
    EXPECT_EQ(openedSignals[0].second, 3u);
    EXPECT_FALSE(Shown("OpenButton"));
    StepSeconds(0.6f);  // the opening's burst
    const auto& items = popup->ChestRewardItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(Shown("ClaimButton"));

    // Each flies out of the chest's burst into the formation for three, a third of a second after the one
    // before.
    const Engine::Vector3 start = Local(*Player().CurrentChestAnimDetail()->particle);
    // The checks fall 0.55, 0.90 and 1.25 seconds into this stretch. The starts lie a third of a
    // second apart, so the first two checks each find one more reward landed with the next still
    // flying, and the last finds all three at rest.
    StepSeconds(0.55f);
    EXPECT_FALSE(items[0]->IsFlying());
    EXPECT_TRUE(items[1]->IsFlying());
    StepSeconds(0.35f);
    EXPECT_FALSE(items[1]->IsFlying());
    EXPECT_TRUE(items[2]->IsFlying());
    StepSeconds(0.35f);
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectLanded(i, 3, start);
        // Amounts 10, 11 and 12 in this order show that the widgets follow the order of the slots.
        EXPECT_EQ(items[i]->RewardData()->Amount(), 10 + static_cast<int>(i));
    }

    Press("ClaimButton");
    EXPECT_EQ(claimed, std::vector<ChestType>{ChestType::Level});
    EXPECT_TRUE(popup->ChestRewardItems().empty());
    // Gives the out transition time to finish before the close is counted.
    StepSeconds(1.0f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

// Closing hands the menu queue on, which can open this popup again at once for the next saved chest: the
// claim still names the chest that was claimed.
TEST_F(OpeningChestPopupTest, AClaimWhoseCloseOpensTheNextChestAtOnceReportsTheClaimedChest) {
    nextContents = Contents(ChestType::Small, 1);
    OpenPopup(ChestType::Small);
    StepSeconds(1.1f);
    Press("OpenButton");
    StepSeconds(1.0f);
    // Opens the Medium chest from inside the close, while Claim is still running. By then Claim
    // must already hold the old kind and contents, or the signal would name Medium or be missing.
    popup->CloseRequest().Add([this](Vantor::UIFramework::IUIScreenController*) {
        frame->OpenWindow(kPopup, std::make_shared<OpeningChestPopupProperties>(ChestType::Medium));
    });
    Press("ClaimButton");
    EXPECT_EQ(claimed, std::vector<ChestType>{ChestType::Small});
}

// nextContents stays null, so Open stops before the opened signal and the animation. Claim then
// has no contents to report but still closes the popup.
TEST_F(OpeningChestPopupTest, NothingOpenedShowsTheClaimAtOnceAndClosesWithoutAClaim) {
    OpenPopup(ChestType::Star);
    StepSeconds(1.1f);
    Press("OpenButton");
    EXPECT_TRUE(openedSignals.empty());
    EXPECT_TRUE(Shown("ClaimButton"));
    EXPECT_TRUE(popup->ChestSlots().empty());
    Press("ClaimButton");
    StepSeconds(1.0f);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(claimed.empty());
}

TEST_F(OpeningChestPopupTest, AChestTypeWithoutAnAnimationOpensAtOnceAndItsRewardsLeaveTheCentre) {
    // Without this entry the player has no current look for Medium, which sends both On_UIOpen and
    // Open down their direct paths.
    Player().chestTypeAnimDetailDict.Remove(ChestType::Medium);
    nextContents = Contents(ChestType::Medium, 2);
    OpenPopup(ChestType::Medium);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "No chest animation for chest type Medium"));
    ASSERT_TRUE(Shown("OpenButton"));
    Press("OpenButton");
    // No time is stepped for a burst, because Open itself calls SpawnRewards on this path.
    ASSERT_EQ(popup->ChestRewardItems().size(), 2u);
    EXPECT_TRUE(Shown("ClaimButton"));
    StepSeconds(2.0f);
    // The start is the popup's own position, converted to the container's units.
    for (size_t i = 0; i < 2; ++i) ExpectLanded(i, 2, Local(*popup));
}

// Ten slots ask for index 9, but nine formations end at index 8, hence "9 >= 9" in the log. The
// rewards then get no offset and keep a scale of 1.
TEST_F(OpeningChestPopupTest, MoreSlotsThanFormationsLandOnTheStartAtFullSize) {
    nextContents = Contents(ChestType::PredefinedGiftBox, 10);
    OpenPopup(ChestType::PredefinedGiftBox);
    StepSeconds(1.1f);
    Press("OpenButton");
    StepSeconds(0.6f);
    const auto& items = popup->ChestRewardItems();
    ASSERT_EQ(items.size(), 10u);
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Error, "Reward count is more than formations count: 9 >= 9"));
    // Any reward can serve as the reference, since none should leave the start.
    const Engine::Vector3 start = Local(*items[0]);
    StepSeconds(2.0f);
    for (const auto& item : items) {
        EXPECT_NEAR(Local(*item).x, start.x, 1e-3f);
        EXPECT_NEAR(item->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
    }
}

TEST_F(OpeningChestPopupTest, TheSameChestsRewardItemsAreReusedOnTheNextOpening) {
    nextContents = Contents(ChestType::Small, 1);
    OpenPopup(ChestType::Small);
    StepSeconds(1.1f);
    Press("OpenButton");
    StepSeconds(0.6f);
    // Kept as a plain pointer to compare identity later; the pool reuses the widget and does not
    // destroy it.
    const Widgets::RewardItemWidget* first = popup->ChestRewardItems().at(0).Get();
    Press("ClaimButton");
    StepSeconds(1.0f);
    // A widget given back is switched off, so it no longer shows while it waits in the pool.
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());

    nextContents = Contents(ChestType::Large, 1);
    OpenPopup(ChestType::Large);
    // On_UIOpen has dropped the Small chest's contents, and nothing replaces them until the open
    // button is pressed.
    EXPECT_EQ(popup->DiffedChestData(), nullptr);
    EXPECT_FALSE(Shown("ClaimButton"));
    StepSeconds(1.1f);
    Press("OpenButton");
    StepSeconds(0.6f);
    EXPECT_EQ(popup->ChestRewardItems().at(0).Get(), first);
    // The Large chest is open but unclaimed, so only the Small one has been recorded.
    EXPECT_EQ(claimed, std::vector<ChestType>{ChestType::Small});

    // Closed without a claim (the menu rebuilt over it): the next opening starts empty.
    frame->CloseAllWindows(false);
    nextContents = nullptr;
    OpenPopup(ChestType::Small);
    // The Large chest's widget and slot were still held at the close; On_UIOpen gives the widget
    // back and clears the slots before this opening begins.
    EXPECT_TRUE(popup->ChestRewardItems().empty());
    EXPECT_TRUE(popup->ChestSlots().empty());
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace UI::Popups::Chest
