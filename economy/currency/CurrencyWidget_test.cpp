/*
 * Checks that the widget's text follows the saved gold at three moments: a direct update, a
 * consumable grant and the store's callback. Each step changes the save first and then fires one
 * trigger, so a stale label can only mean that the trigger was missed.
 */
#include "economy/currency/CurrencyWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/TextLabel.h"
#include "ui/framework/ScreenId.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Currency {
namespace {

using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

// Opens the store from its press and refreshes on every grant and after the store's purchase.
class CurrencyWidgetForTest : public CurrencyWidget {
public:
    // Clicked is protected, so this lets the test press the button without any input events.
    void Press() { Clicked(); }
};

using CurrencyWidgetTest = Engine::Testing::EngineTest;

TEST_F(CurrencyWidgetTest, ShowsTheSavedGoldOnEveryGrantAndAfterTheStoresPurchase) {
    GlobalSaveData::Gold = GameSystem::Items::GoldItem(1234567);
    Engine::GameObject* object = Engine::GameObject::Create("CurrencyWidget");
    auto* label = Engine::GameObject::Create("AmountText", object->GetTransform())
                      ->AddComponent<Engine::UI::TextLabel>();
    auto* widget = object->AddComponent<CurrencyWidgetForTest>();
    widget->amountText = label;
    widget->UpdateData();
    // The dots group the digits by thousands.
    EXPECT_EQ(label->Text(), "1.234.567");

    GlobalSaveData::Gold = GameSystem::Items::GoldItem(50);
    // The grant is a single hint, not gold, which shows that the refresh does not depend on the
    // granted type.
    Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(
        std::make_shared<GameSystem::Data::RewardSignalMeta>(
            std::make_shared<GameSystem::Data::RewardData::ConsumableRewardData>(
                GameSystem::Enum::ConsumableItemType::Hint, 1)),
        nullptr);
    EXPECT_EQ(label->Text(), "50");

    std::vector<std::function<void()>> afterPurchase;
    // Stands in for the store: it keeps the callback, so the test decides when the purchase is
    // over.
    Signals::Get<::UI::Common::OpenStorePopup>().AddListener(
        [&](::UI::ScreenId id, std::function<void()> then) {
            EXPECT_EQ(id, ::UI::ScreenId::StorePopup);
            afterPurchase.push_back(std::move(then));
        });
    widget->Press();
    // An ASSERT, not an EXPECT, since the lines below index the first callback.
    ASSERT_EQ(afterPurchase.size(), 1u);
    GlobalSaveData::Gold = GameSystem::Items::GoldItem(80);
    // Gold became 80 after the press, so the label can be right only if the callback rereads the
    // save.
    afterPurchase[0]();
    EXPECT_EQ(label->Text(), "80");
}

}  // namespace
}  // namespace UI::Currency
