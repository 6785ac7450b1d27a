/*
 * Checks that the gold label redraws on being enabled and on gold signals, and on no signal for
 * another consumable. Each step changes the saved gold directly, which redraws nothing by itself,
 * then dispatches a signal and reads the label.
 */
#include "ui/widgets/GoldIndicator.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/TextLabel.h"

namespace UI::Widgets {
namespace {

using GameSystem::Data::RewardSignalMeta;
using GameSystem::Data::RewardData::ConsumableRewardData;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

class GoldIndicatorTest : public Engine::Testing::EngineTest {
protected:
    // The reward's amount is 1 throughout, unlike any saved amount used here, so the expected
    // texts can only come from the save.
    static std::shared_ptr<RewardSignalMeta> Meta(ConsumableItemType type) {
        return std::make_shared<RewardSignalMeta>(std::make_shared<ConsumableRewardData>(type, 1));
    }
};

TEST_F(GoldIndicatorTest, FollowsGoldGrantsAndSpendsOnly) {
    GlobalSaveData::Gold = GameSystem::Items::GoldItem(1234567);
    Engine::GameObject* object = Engine::GameObject::Create("GoldIndicator");
    auto* label = object->AddComponent<Engine::UI::TextLabel>();
    auto* indicator = object->AddComponent<GoldIndicator>();
    indicator->goldAmountText = label;
    // The label is assigned after the component was added, so the object is switched off and on to
    // run OnEnable with the label in place.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(label->Text(), "1.234.567") << "shown when enabled";

    GlobalSaveData::Gold = GameSystem::Items::GoldItem(999);
    // The save now holds 999, so the old text surviving these two signals shows that neither
    // caused a redraw.
    Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(Meta(ConsumableItemType::Hint), nullptr);
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(Meta(ConsumableItemType::Rocket), nullptr);
    EXPECT_EQ(label->Text(), "1.234.567");
    Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(Meta(ConsumableItemType::Gold), nullptr);
    EXPECT_EQ(label->Text(), "999");
    // Spending is checked down to zero, which must show as "0" and not as an empty text.
    GlobalSaveData::Gold = GameSystem::Items::GoldItem(0);
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(Meta(ConsumableItemType::Gold), nullptr);
    EXPECT_EQ(label->Text(), "0");
}

}  // namespace
}  // namespace UI::Widgets
