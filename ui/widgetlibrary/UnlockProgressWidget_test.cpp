/*
 * Checks the unlock bar on a widget instantiated from its registered template, so the image and
 * label references are the ones the template sets. The tests read the results back from the
 * material, the label and the image, and step time for the timed fill. The fixture counts finish
 * events, which lets a test tell one arrival from repeated ones.
 */
#include "ui/widgetlibrary/UnlockProgressWidget.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperty.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/TextLabel.h"
#include "ui/framework/AdvancedImage.h"
#include "ui/widgetlibrary/ProgressWidgetTemplates.h"

namespace UI::Widgets {
namespace {

class UnlockProgressWidgetTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The template has to be registered before it can be instantiated by name below.
        ProgressWidgetTemplates::Register();
        widget = Engine::Templates::Instantiate(ProgressWidgetTemplates::UnlockProgressWidgetName)
                     ->GetComponent<UnlockProgressWidget>();
        widget->OnTimedFillFinished.Add(this, "finished", [this] { ++finished; });
    }
    static int Id(std::string_view name) { return Engine::MaterialProperty::Id(name); }

    UnlockProgressWidget* widget = nullptr;
    int finished = 0;
};

TEST_F(UnlockProgressWidgetTest, TheValueIsTheProgressOfTheImagesOwnMaterialCopy) {
    Engine::Material* copy = widget->FillImageMaterial();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(widget->fillImage->GetMaterial().get(), copy);
    // If the widget wrote to the default material, the value set here would show up in other
    // images too; the last check of this test confirms that it stays 0.
    EXPECT_NE(copy, ::UI::Common::AdvancedImage::DefaultMaterial().get());  // the shared one is untouched
    widget->SetFill(0.456f);
    EXPECT_FLOAT_EQ(copy->GetFloat(Id(UnlockProgressWidget::ProgressProperty)), 0.456f);
    EXPECT_FLOAT_EQ(widget->FillAmount(), 0.456f);
    // The percentage is cut, not rounded: 45.6 shows as 45.
    EXPECT_EQ(widget->progressText->Text(), "45%");
    EXPECT_EQ(
        ::UI::Common::AdvancedImage::DefaultMaterial()->GetFloat(Id(UnlockProgressWidget::ProgressProperty)),
        0.0f);
}

TEST_F(UnlockProgressWidgetTest, TheSpriteRectIsTheSpritesShareOfItsTexture) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->textureSize = {200.0f, 100.0f};
    // Left 50 / 200 and top or bottom edge 25 / 100 both give 0.25; the far edges, 150 / 200 and
    // 75 / 100, give 0.75.
    sprite->rect = Engine::Rect(50.0f, 25.0f, 100.0f, 50.0f);
    widget->SetSprite(sprite);
    EXPECT_EQ(widget->fillImage->Sprite(), sprite);
    const Engine::Vector4 rect =
        widget->FillImageMaterial()->GetVector(Id(UnlockProgressWidget::SpriteRectProperty));
    EXPECT_FLOAT_EQ(rect.x, 0.25f);
    EXPECT_FLOAT_EQ(rect.y, 0.25f);
    EXPECT_FLOAT_EQ(rect.z, 0.75f);
    EXPECT_FLOAT_EQ(rect.w, 0.75f);
}

TEST_F(UnlockProgressWidgetTest, ATimedFillArrivesAtTheTargetOnceAndTheSameValueChangesNothing) {
    widget->useTimedFill = true;
    widget->timedFillSpeed = 2.0f;
    widget->SetFill(0.5f);
    // At 2 units per second, 0.1 s covers about 0.2 of the 0.5, so the fill is still on its way.
    StepSeconds(0.1f);
    EXPECT_GT(widget->FillAmount(), 0.0f);
    EXPECT_LT(widget->FillAmount(), 0.5f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(widget->FillAmount(), 0.5f);
    EXPECT_EQ(finished, 1);
    // The target is already shown, so no new run starts and the count stays at 1.
    widget->SetFill(0.5f);
    StepSeconds(0.5f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace UI::Widgets
