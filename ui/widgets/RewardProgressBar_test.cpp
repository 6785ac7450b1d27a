/*
 * Builds the widget by hand from plain labels and images plus a bar made from its registered
 * template, then drives it through its setters and reads the results back from the children. The
 * fixture keeps raw pointers to the widget and its bar, so the test can compare what was sent with
 * what each child shows. Only the fill needs time to pass; texts and sprites are checked right
 * after the call.
 */
#include "ui/widgets/RewardProgressBar.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Templates.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/AdvancedImage.h"
#include "ui/widgetlibrary/GenericProgressBar.h"
#include "ui/widgetlibrary/ProgressWidgetTemplates.h"

namespace UI::Widgets {
namespace {

using Engine::UI::UiRect;

class RewardProgressBarTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registration has to come before the Instantiate call below, which finds the bar's
        // template by name.
        ProgressWidgetTemplates::Register();
        // The scope stays open until SetUp returns, so the widget's references are all assigned
        // inside it.
        Engine::Lifecycle::BuildScope build;
        Engine::GameObject* root = Engine::GameObject::Create<UiRect>("RewardProgressBar");
        widget = root->AddComponent<RewardProgressBar>();
        const auto label = [root](const char* name) {
            return Engine::GameObject::Create<UiRect>(name, root->GetTransform())
                ->AddComponent<Engine::UI::TextLabel>();
        };
        const auto image = [root](const char* name) {
            return Engine::GameObject::Create<UiRect>(name, root->GetTransform())
                ->AddComponent<::UI::Common::AdvancedImage>();
        };
        widget->collectedItemImage = image("Collected");
        widget->rewardImage = image("Reward");
        widget->progressText = label("Progress");
        widget->rewardAmountText = label("Amount");
        bar = Engine::Templates::Instantiate(ProgressWidgetTemplates::GenericProgressBarName,
                                             root->GetTransform())
                  ->GetComponent<GenericProgressBar>();
        // Without the timed fill the bar would have no movement to test.
        bar->useTimedFill = true;
        bar->timedFillSpeed = 2.0f;
        widget->fillBar = bar;
    }

    RewardProgressBar* widget = nullptr;
    GenericProgressBar* bar = nullptr;
};

TEST_F(RewardProgressBarTest, ThePercentMovesTheBarOverTimeAndTheTextsShowProgressAndTheRewardAmount) {
    widget->SetPercent(0.5f);
    // No frame has run since SetPercent, so the fill is still at its start; 0.3 s at this speed is
    // enough to reach 0.5.
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
    // This label belongs to the bar and shows its own percentage; the widget's "current/max" label
    // is a separate one, checked next.
    EXPECT_EQ(bar->progressText->Text(), "50%");

    widget->SetProgressText(3, 10);
    EXPECT_EQ(widget->progressText->Text(), "3/10");

    auto chest = std::make_shared<Engine::Sprite>();
    widget->SetReward(chest, 4);
    EXPECT_EQ(widget->rewardImage->Sprite(), chest);
    EXPECT_TRUE(widget->rewardAmountText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(widget->rewardAmountText->Text(), "4");
    // The same sprite without an amount must hide the label that the previous call showed.
    widget->SetReward(chest);
    EXPECT_FALSE(widget->rewardAmountText->GetGameObject()->ActiveSelf());
    widget->SetCollectedItemSprite(chest);
    EXPECT_EQ(widget->collectedItemImage->Sprite(), chest);
}

}  // namespace
}  // namespace UI::Widgets
