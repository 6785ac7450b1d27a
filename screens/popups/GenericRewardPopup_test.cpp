/*
 * Opens the reward popup in a real UI frame, presses its close button through the UI driver and
 * checks what the player sees and what the counters are told. The fixture registers the templates,
 * creates the frame with this popup as its menu screen and records the two signals a close can
 * send. Opening and closing need frames to take effect, so the helpers step the engine before a
 * test looks at the result. The records add up over a test and are not reset between openings.
 */
#include "screens/popups/GenericRewardPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "core/sprites/SpriteDatabase.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "screens/chest/OpeningChestPopupTemplate.h"
#include "screens/formation/FormationProvider.h"
#include "screens/popups/GenericPopupDump.h"
#include "screens/popups/GenericPopupTemplates.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/widgets/RewardItemWidget.h"

namespace UI::Popups {
namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Data::RewardSignalMeta;
using GameSystem::Data::RewardData::ConsumableRewardData;
using GameSystem::Enum::ConsumableItemType;
using Vantor::Utils::Signals;

constexpr const char* kPopup = "GenericRewardPopup";

std::shared_ptr<RewardSignalMeta> Meta(ConsumableItemType type, int amount) {
    return std::make_shared<RewardSignalMeta>(std::make_shared<ConsumableRewardData>(type, amount));
}

int AmountOf(const RewardSignalMeta& meta) {
    return meta.RewardData()->Amount();
}

// The popup as the only screen of a frame; the Given signals and the reward-run requests are recorded.
class GenericRewardPopupTest : public Engine::Testing::EngineTest {
protected:
    // The order matters: the sprites and the templates, including the reward item's, must be there
    // before the frame is created, because the frame builds the popup from them.
    void SetUp() override {
        EngineTest::SetUp();
        ::Common::SpriteDatabase::Initialize();
        Vantor::UIFramework::UIFrameTemplate::Register();
        Chest::OpeningChestPopupTemplate::Register();  // the reward item
        GenericPopupTemplates::Register();
        Vantor::UIFramework::UISettings::Values values;
        values.menuConfigurations.menuScreen = Engine::TemplateRef(kPopup);
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        // The frame holds the popup by its base type; the cast also proves that the template built
        // the right class.
        popup = dynamic_cast<GenericRewardPopup*>(frame->GetWindow(kPopup));
        ASSERT_NE(popup, nullptr);
        subscriptions.push_back(Signals::Get<::Common::ConsumableEarnedGiven>().Subscribe(
            [this](const auto& meta, const auto& diffInfo) { given.emplace_back(meta, diffInfo); }));
        subscriptions.push_back(Signals::Get<::Common::EnqueueRunRewards>().Subscribe([this] { ++runs; }));
        StepFrame();
    }

    // Passes the fixture's own DiffInfo along, so a test can check that the very same object comes
    // back with the signals.
    void Open(std::vector<std::shared_ptr<RewardSignalMeta>> metas) {
        ASSERT_TRUE(frame->OpenWindow(
            kPopup, std::make_shared<RewardPopupProperties>("Rewards", std::move(metas), diffInfo)));
        StepFrame();
    }
    // Clicks by path as a player would, so OnCloseClicked runs; the extra frames let the close
    // finish.
    void PressClose() {
        const auto result = Engine::UI::UiDriver::Click(std::string(kPopup) + "/CloseButton");
        EXPECT_TRUE(result) << result.error;
        StepFrames(3);
    }
    // Formation offsets are measured in the container's space, so world positions are converted
    // before they are compared.
    Engine::Vector3 Local(const Engine::Component& item) const {
        return popup->rewardItemContainer->InverseTransformPoint(item.GetTransform()->Position());
    }

    // Plain pointers to objects this fixture does not delete.
    Vantor::UIFramework::UIFrame* frame = nullptr;
    GenericRewardPopup* popup = nullptr;
    const std::shared_ptr<DiffInfo> diffInfo = std::make_shared<DiffInfo>(
        GameSystem::Enum::DiffReason::daily_reward, GameSystem::Enum::DiffReasonAction::daily_reward_claimed);
    std::vector<std::pair<std::shared_ptr<RewardSignalMeta>, std::shared_ptr<DiffInfo>>> given;
    int runs = 0;
    // Declared after the records its handlers write to, so it is destroyed before them.
    std::vector<Engine::Subscription> subscriptions;
};

// Follows four rewards through merging, flight and close: Gold 30 and Gold 20 become one Gold 50
// in the place of the first, which leaves three items.
TEST_F(GenericRewardPopupTest, MergedRewardsLandAtTheFormationOffsetsAndTheCloseSendsEachOnceWithOneRun) {
    const std::vector<std::shared_ptr<RewardSignalMeta>> sent = {
        Meta(ConsumableItemType::Gold, 30), Meta(ConsumableItemType::Hint, 2),
        Meta(ConsumableItemType::Gold, 20), Meta(ConsumableItemType::Rocket, 1)};
    Open(sent);
    EXPECT_EQ(frame->GetWindow(kPopup)->IsVisible(), true);
    EXPECT_EQ(popup->titleText->Text(), "Rewards");
    const auto& items = popup->RewardItems();
    ASSERT_EQ(items.size(), 3u);
    StepSeconds(1.5f);  // the last starts 2/3 s late and flies 0.5 s

    const auto formation = ::UI::Data::Formation::FormationProvider::Load()->GetFormationDataByRewardCount(2);
    ASSERT_NE(formation, nullptr);
    // The point the rewards fly out of, in the container's space; it is the same position the
    // popup passes to AnimateRewards when it opens.
    const Engine::Vector3 start =
        popup->rewardItemContainer->InverseTransformPoint(popup->GetTransform()->Position());
    // Gold comes first because its first reward was sent first; the second Gold adds 20 to the 30
    // and opens no place of its own.
    const std::pair<ConsumableItemType, int> expected[] = {
        {ConsumableItemType::Gold, 50}, {ConsumableItemType::Hint, 2}, {ConsumableItemType::Rocket, 1}};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const Widgets::RewardItemWidget& item = *items[i];
        EXPECT_FALSE(item.IsFlying());
        const Engine::Vector2 offset = formation->GetPosition(static_cast<int32_t>(i));
        EXPECT_NEAR(Local(item).x, start.x + offset.x, 0.01f);
        EXPECT_NEAR(Local(item).y, start.y + offset.y, 0.05f);  // the float moves it a little
        EXPECT_NEAR(item.GetTransform()->LocalScale().x, formation->ItemScale(), 1e-4f);
        EXPECT_EQ(item.RewardData()->Amount(), expected[i].second);
    }
    GenericPopupDump::Register();
    // The item count must be read before the close, which empties the list.
    EXPECT_NE(Engine::UI::UiDump::Dump().find("GenericRewardPopup(\"Rewards\", items 3)"), std::string::npos);

    PressClose();
    ASSERT_EQ(given.size(), 3u);
    for (size_t i = 0; i < given.size(); ++i) {
        SCOPED_TRACE(i);
        // A record of that type is found only when the meta carries it, so this checks both the
        // type and the order of the signals.
        EXPECT_NE(given[i].first->ConsumableOf(expected[i].first), nullptr);
        EXPECT_EQ(AmountOf(*given[i].first), expected[i].second);
        // Compares the pointers, so an equal copy would not pass.
        EXPECT_EQ(given[i].second, diffInfo);
    }
    // The run is requested once for the whole close, not once per reward.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(popup->RewardItems().empty());
    EXPECT_FALSE(frame->IsScreenOpened(kPopup));
    // The sums went into copies: the feature's own records are as it sent them.
    const int sentAmounts[] = {30, 2, 20, 1};
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(AmountOf(*sent[i]), sentAmounts[i]) << i;
    // A missing formation would have logged an error and left the items at their start.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

// Covers the ways a close sends nothing: a close made by the frame, and a close of a popup that
// had no rewards.
TEST_F(GenericRewardPopupTest, OpenedAgainItShowsOnlyTheNewRewardsAndAnEmptyListSendsNothing) {
    Open({Meta(ConsumableItemType::Gold, 5), Meta(ConsumableItemType::Hint, 1)});
    // The frame's close goes past OnCloseClicked, so Gold 5 and Hint 1 are still held by the
    // popup. The next opening has to give their items back to the pool and replace their metas.
    frame->CloseWindow(kPopup, false);  // closed without its button: nothing is sent
    StepFrame();
    Open({Meta(ConsumableItemType::Rocket, 4)});
    ASSERT_EQ(popup->RewardItems().size(), 1u);
    EXPECT_EQ(popup->RewardItems()[0]->RewardData()->Amount(), 4);
    PressClose();
    // One signal in all: the Rocket from the second opening, none from the first.
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(runs, 1);

    // With no items there is neither a Given signal nor a run, so both counts stay at the 1 left
    // by the press before.
    Open({});
    PressClose();
    EXPECT_EQ(given.size(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(frame->IsScreenOpened(kPopup));
}

}  // namespace
}  // namespace UI::Popups
