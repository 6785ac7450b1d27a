/*
 * Tests the reward item together with its pool, using copies of a small template registered in
 * SetUp. It covers the amount and icon for different rewards, the fly-in and the float that
 * follows, and how copies are hidden, reused and replaced. Animations are checked by stepping
 * simulated time and comparing positions with values worked out from the durations.
 */
#include "ui/widgets/RewardItemWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/chests/ChestRewardData.h"
#include "core/data/rewards/RewardData.h"
#include "core/sprites/SpriteDatabase.h"
#include "engine/objects/Templates.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ImageWithShadowWidget.h"
#include "ui/widgets/RewardItemPool.h"

namespace UI::Widgets {
namespace {

using GameSystem::ChestSystem::ChestRewardData;
using GameSystem::ChestSystem::ChestType;
using GameSystem::Data::RewardData::ConsumableRewardData;
using GameSystem::Data::RewardData::NonConsumableRewardData;
using GameSystem::Enum::ConsumableItemType;
using GameSystem::Enum::CountType;
using GameSystem::Enum::NonConsumableItemType;
using Reward = GameSystem::Data::RewardData::RewardData;

// Both the name the template is registered under and the name of its root object.
constexpr const char* kTemplate = "TestRewardItem";

// Builds the whole tree of one copy and sets the references the widget needs; the pool reaches it
// through the template's name.
Engine::GameObject* BuildItem() {
    using Engine::UI::UiRect;
    Engine::GameObject* root = Engine::GameObject::Create<UiRect>(kTemplate);
    auto* item = root->AddComponent<RewardItemWidget>();
    Engine::GameObject* icon = Engine::GameObject::Create<UiRect>("Icon", root->GetTransform());
    Engine::GameObject* shadow = Engine::GameObject::Create<UiRect>("Shadow", root->GetTransform());
    auto* images = icon->AddComponent<::UI::Common::ImageWithShadowWidget>();
    images->SetImages(icon->AddComponent<Engine::UI::Image>(), shadow->AddComponent<Engine::UI::Image>());
    item->iconImages = images;
    item->amountText = Engine::GameObject::Create<UiRect>("AmountText", root->GetTransform())
                           ->AddComponent<Engine::UI::TextLabel>();
    item->infiniteGO = Engine::GameObject::Create<UiRect>("Infinite", root->GetTransform());
    return root;
}

class RewardItemWidgetTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ::Common::SpriteDatabase::Initialize();
        // Registered before a test asks the pool for a copy, since the pool looks the template up
        // by name.
        Engine::Templates::Register(kTemplate, &BuildItem);
        container_ = Engine::GameObject::Create<Engine::UI::UiRect>("Container");
        // Nine differs from the constructor's default of 10, so the size checks show that the
        // arguments arrive.
        pool_ = std::make_unique<RewardItemPool>(kTemplate, container_->GetTransform(), 9, 9, true);
    }
    void TearDown() override {
        // The pool goes while the engine objects it refers to still exist.
        pool_.reset();
        EngineTest::TearDown();
    }

    Engine::GameObject* container_ = nullptr;
    std::unique_ptr<RewardItemPool> pool_;
};

// The text is compared even where the label is hidden.
struct AmountCase {
    std::shared_ptr<const Reward> reward;
    std::string text;
    bool textShown;
    bool infinityShown;
};

TEST_F(RewardItemWidgetTest, TheAmountShowsAsANumberOrAsUnlimitedTimeAndASingleChestShowsNone) {
    // The unlimited amounts are minutes: 90 is 1 h 30 min, and 1500 is 1440 + 60, a day and an
    // hour.
    const AmountCase cases[] = {
        {std::make_shared<ChestRewardData>(ChestType::Level, 1), "1", false, false},
        {std::make_shared<ChestRewardData>(ChestType::Level, 2), "2", true, false},
        {std::make_shared<ConsumableRewardData>(ConsumableItemType::Gold, 1), "1", true, false},
        {std::make_shared<ConsumableRewardData>(ConsumableItemType::UnlimitedLive, 90, CountType::Infinite),
         "1h30m", true, true},
        {std::make_shared<ConsumableRewardData>(ConsumableItemType::UnlimitedLive, 1500, CountType::Infinite),
         "1d 1h", true, true},
    };
    // One item takes all the cases in turn, so the label hidden by the single chest has to come
    // back for the next reward.
    RewardItemWidget* item = pool_->Get();
    ASSERT_NE(item, nullptr);
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.text);
        item->SetData(c.reward);
        EXPECT_EQ(item->amountText->Text(), c.text);
        EXPECT_EQ(item->amountText->GetGameObject()->ActiveSelf(), c.textShown);
        EXPECT_EQ(item->infiniteGO->ActiveSelf(), c.infinityShown);
        EXPECT_NE(item->iconImages->Icon()->Sprite(), nullptr);
    }
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(RewardItemWidgetTest, AnAvatarOrFrameShowsNoIconAndAnErrorLineInsteadOfEndingTheBuild) {
    RewardItemWidget* item = pool_->Get();
    // Another reward goes first, so the checks below see whether its icon and its amount of 3 are
    // replaced.
    item->SetData(std::make_shared<ConsumableRewardData>(ConsumableItemType::Hint, 3));
    for (NonConsumableItemType type : {NonConsumableItemType::Avatar, NonConsumableItemType::Frame}) {
        // Cleared so that each type has to write its own error line.
        log.Clear();
        EXPECT_NO_THROW(item->SetData(std::make_shared<NonConsumableRewardData>(type, 4)));
        EXPECT_EQ(item->iconImages->Icon()->Sprite(), nullptr);
        // The 4 passed above is not the amount: such a reward counts as one.
        EXPECT_EQ(item->amountText->Text(), "1");
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "A reward of type NonConsumable has no icon"));
    }
}

TEST_F(RewardItemWidgetTest, TheFlyInMovesAndGrowsWithAnOvershootThenTheItemFloats) {
    RewardItemWidget* item = pool_->Get();
    int completions = 0;
    // The first 0.75 is the final scale. The flight takes 0.5 + 0.25 = 0.75 s, by coincidence the
    // same number.
    item->PlayAnimation([&] { ++completions; }, {0.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 0.0f}, 0.75f, 0.5f, 0.25f);
    Engine::Transform* transform = item->GetTransform();
    // Scaled to zero by the call itself, before any frame has passed.
    EXPECT_EQ(transform->LocalScale().x, 0.0f);

    // About halfway: under way, with the callback still to come.
    StepSeconds(0.4f);
    EXPECT_GT(transform->Position().x, 0.0f);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.4f);  // past 0.75 s
    EXPECT_EQ(completions, 1);
    // The overshoot has settled on the exact target scale.
    EXPECT_NEAR(transform->LocalScale().x, 0.75f, 1e-4f);
    // The float is not part of the sequence, so the item no longer counts as flying.
    EXPECT_FALSE(item->IsFlying());

    // A quarter of the float: the highest point, floatingHeight above the landing.
    StepSeconds(1.0f);
    // About 1.05 s into a 4 s loop, just past the top. The sine is still about 0.997 there, well
    // within the tolerance.
    EXPECT_NEAR(transform->Position().y, 3.0f + item->floatingHeight, 0.002f);
    EXPECT_NEAR(transform->Position().x, 2.0f, 1e-4f);
}

TEST_F(RewardItemWidgetTest, ThePoolHidesReturnedCopiesReusesThemAndRefusesADoubleReturn) {
    EXPECT_EQ(pool_->Size(), 9);
    EXPECT_EQ(pool_->MaxSize(), 9);
    RewardItemWidget* first = pool_->Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform()->Parent(), container_->GetTransform());
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());

    // An empty callback is allowed.
    first->PlayAnimation({}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, 1.0f, 0.5f, 0.0f);
    StepSeconds(0.2f);
    // Returned 0.2 s into a 0.5 s flight, so the return has to stop a running animation.
    pool_->Release(first);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(first->IsFlying());
    // Relies on the collection checks switched on in SetUp.
    EXPECT_THROW(pool_->Release(first), std::logic_error);

    // The stored copy is handed out again before a new one is made.
    EXPECT_EQ(pool_->Get(), first);
    EXPECT_EQ(first->GetTransform()->LocalPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
    // The first copy is still out, so a second one must be made; the total of 2 below counts both.
    EXPECT_NE(pool_->Get(), first);
    EXPECT_EQ(pool_->Pool().CountAll(), 2);
}

TEST_F(RewardItemWidgetTest, ACopyDestroyedWhileStoredIsForgottenAndANewOneMade) {
    RewardItemWidget* item = pool_->Get();
    pool_->Release(item);
    // Leaves the pool holding a reference that resolves to null.
    Engine::DestroyImmediate(item->GetGameObject());
    RewardItemWidget* fresh = pool_->Get();
    ASSERT_NE(fresh, nullptr);
    // A new copy is hidden on creation, so being active shows that the take step ran as well.
    EXPECT_TRUE(fresh->GetGameObject()->ActiveSelf());
    // The destroyed copy no longer counts, only its replacement.
    EXPECT_EQ(pool_->Pool().CountAll(), 1);
}

}  // namespace
}  // namespace UI::Widgets
