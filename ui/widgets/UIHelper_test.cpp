/*
 * Covers the reward icon lookup and the image widget that shows a sprite with its shadow. The
 * first test depends on order: it needs the databases unloaded at the start and loads them
 * halfway. The second works on hand-made sprites and needs no database.
 */
#include "ui/widgets/UIHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/chests/ChestRewardData.h"
#include "core/data/rewards/RewardData.h"
#include "core/sprites/SpriteDatabase.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ImageWithShadowWidget.h"

namespace UI::Common {
namespace {

using GameSystem::ChestSystem::ChestRewardData;
using GameSystem::ChestSystem::ChestType;
using GameSystem::Data::RewardData::ConsumableRewardData;
using GameSystem::Data::RewardData::NonConsumableRewardData;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::NonConsumableItemType;
using Reward = GameSystem::Data::RewardData::RewardData;

class UIHelperTest : public Engine::Testing::EngineTest {};

TEST_F(UIHelperTest, ChestsAndConsumablesHaveIconsAndAnyOtherRewardIsOutOfRange) {
    const ChestRewardData chest(ChestType::Star, 1);
    const ConsumableRewardData hint(ConsumableItemType::Hint, 2);
    const NonConsumableRewardData avatar(NonConsumableItemType::Avatar, 4);
    // This must run before Initialize, because the error comes from the consumable database still
    // being absent.
    EXPECT_THROW(UIHelper::GetSpriteWithShadow(&hint), std::logic_error);  // not loaded yet

    ::Common::SpriteDatabase::Initialize();
    EXPECT_EQ(UIHelper::GetSpriteWithShadow(&chest).sprite->name, "Chest_Star");
    // The shadow is checked through extraIcon here and the main picture through sprite above, so
    // both halves of the result are covered.
    EXPECT_EQ(UIHelper::GetSpriteWithShadow(&hint).extraIcon->name, "Icon_Hint_Shadow");
    // The avatar is a real reward that is neither chest nor consumable; the null pointer takes the
    // same path. The casts give both one element type for the list.
    for (const Reward* other : {static_cast<const Reward*>(&avatar), static_cast<const Reward*>(nullptr)}) {
        // A try block is used because the message is checked as well as the type. The failure line
        // is reached only if nothing was thrown.
        try {
            UIHelper::GetSpriteWithShadow(other);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "rewardData");
        }
    }
}

TEST_F(UIHelperTest, TheShadowIconHidesWithoutASpriteAndShowsAgainWithOne) {
    Engine::GameObject* widgetObject = Engine::GameObject::Create("Reward");
    auto* icon = widgetObject->AddComponent<Engine::UI::Image>();
    Engine::GameObject* shadowObject = Engine::GameObject::Create("Shadow", widgetObject->GetTransform());
    auto* shadow = shadowObject->AddComponent<Engine::UI::Image>();
    auto* widget = widgetObject->AddComponent<ImageWithShadowWidget>();
    // The images are handed over explicitly, the icon from the widget's own object and the shadow
    // from its child.
    widget->SetImages(icon, shadow);
    const auto coin = std::make_shared<Engine::Sprite>();
    const auto coinShadow = std::make_shared<Engine::Sprite>();

    widget->Set(coin, nullptr);
    EXPECT_EQ(widget->Icon()->Sprite(), coin);
    // Without a shadow sprite the whole shadow object is switched off, not just its image.
    EXPECT_FALSE(shadowObject->ActiveSelf());
    // Setting a shadow after a null one checks that the hidden object comes back and takes the new
    // sprite.
    widget->Set(coin, coinShadow);
    EXPECT_TRUE(shadowObject->ActiveSelf());
    EXPECT_EQ(shadow->Sprite(), coinShadow);
    widget->SetPreserveAspectRatio(true);
    EXPECT_TRUE(icon->PreserveAspect());
}

}  // namespace
}  // namespace UI::Common
