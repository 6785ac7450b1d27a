/*
 * Checks the widget against the real sprite database: the right icon, the amount text, the fade
 * over time and the handling of an unknown mission type. The fixture builds a small tree with an
 * icon, a shadow and a label and assigns the references that a template builder would set.
 */
#include "ui/widgets/ProgressiveItemWidget.h"

#include <gtest/gtest.h>

#include "core/sprites/SpriteDatabase.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ImageWithShadowWidget.h"

namespace UI::Widgets {
namespace {

using Engine::UI::UiRect;
using GameSystem::Modules::ProgressiveEvent::ProgressiveEventMissionType;

class ProgressiveItemWidgetTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ::Common::SpriteDatabase::Initialize();
        // Lasts to the end of SetUp, so it covers the whole tree and the assignments.
        Engine::Lifecycle::BuildScope build;
        Engine::GameObject* root = Engine::GameObject::Create<UiRect>("ProgressiveItem");
        widget = root->AddComponent<ProgressiveItemWidget>();
        Engine::GameObject* icon = Engine::GameObject::Create<UiRect>("Icon", root->GetTransform());
        Engine::GameObject* shadow = Engine::GameObject::Create<UiRect>("Shadow", root->GetTransform());
        images = icon->AddComponent<::UI::Common::ImageWithShadowWidget>();
        images->SetImages(icon->AddComponent<Engine::UI::Image>(), shadow->AddComponent<Engine::UI::Image>());
        widget->iconImages = images;
        widget->amountText = Engine::GameObject::Create<UiRect>("Amount", root->GetTransform())
                                 ->AddComponent<Engine::UI::TextLabel>();
    }
    // Undoes SetUp in reverse order: the sprites go before the engine fixture.
    void TearDown() override {
        ::Common::SpriteDatabase::Dispose();
        EngineTest::TearDown();
    }

    ProgressiveItemWidget* widget = nullptr;
    ::UI::Common::ImageWithShadowWidget* images = nullptr;
};

TEST_F(ProgressiveItemWidgetTest, TheMissionIconAndAmountShowAndTheAmountFadesOutOverTheGivenTime) {
    widget->SetData(ProgressiveEventMissionType::RedPiece, 12);
    // Without this the comparison below could pass with both sides null.
    ASSERT_NE(images->Icon()->Sprite(), nullptr);
    EXPECT_EQ(images->Icon()->Sprite(), ::Common::SpriteDatabase::ProgressiveEventMission()
                                            ->GetSprite(ProgressiveEventMissionType::RedPiece)
                                            .sprite);
    EXPECT_EQ(widget->amountText->Text(), "12");
    widget->FadeOutText(0.5f);
    // Half of the 0.5 s fade, so the alpha must lie strictly between its ends.
    StepSeconds(0.25f);
    EXPECT_GT(widget->amountText->Color().a, 0.0f);
    EXPECT_LT(widget->amountText->Color().a, 1.0f);
    // 0.55 s in total, past the end of the fade.
    StepSeconds(0.3f);
    EXPECT_EQ(widget->amountText->Color().a, 0.0f);
    // The fade has finished by now and left the alpha at 0, so the 1 below comes from SetData.
    widget->SetData(ProgressiveEventMissionType::BluePiece, 3);
    EXPECT_EQ(widget->amountText->Color().a, 1.0f);  // shown again with the new amount
}

TEST_F(ProgressiveItemWidgetTest, AMissionTypeWithoutASpriteShowsNoIconWithAnErrorLine) {
    // The cast makes a mission type for which the database has no sprite.
    widget->SetData(static_cast<ProgressiveEventMissionType>(7), 1);
    EXPECT_EQ(images->Icon()->Sprite(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "has no sprite"));
    // The failed lookup does not keep the amount from being shown.
    EXPECT_EQ(widget->amountText->Text(), "1");
}

}  // namespace
}  // namespace UI::Widgets
