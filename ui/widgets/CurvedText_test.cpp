#include "ui/widgets/CurvedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/MathUtil.h"
#include "engine/services/LocalizationService.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTestTree.h"

namespace UI::Widgets {
namespace {

using Engine::Vector3;
using Engine::UI::MeshBuilder;

class CurvedTextTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::UI::Canvas* canvas = Engine::UI::Testing::MakeCanvas("Canvas");
        Engine::GameObject* object =
            Engine::UI::Testing::MakeBox("Title", canvas->GetTransform(), {0, 0, 100, 20}, false);
        label = object->AddComponent<Engine::UI::TextLabel>();
        curved = object->AddComponent<CurvedText>();
    }

    // A character 10 wide and 10 high whose baseline is at 0, centred at x.
    static void AddCharacter(MeshBuilder& builder, float x) {
        builder.AddVertex({x - 5, 0, 0}, {}, {});
        builder.AddVertex({x - 5, 10, 0}, {}, {});
        builder.AddVertex({x + 5, 10, 0}, {}, {});
        builder.AddVertex({x + 5, 0, 0}, {}, {});
    }

    // The angle of a character's bottom edge, in degrees.
    static float Tilt(const MeshBuilder& builder, size_t character) {
        const Vector3 left = builder.Vertices()[character * 4].position;
        const Vector3 right = builder.Vertices()[character * 4 + 3].position;
        return std::atan2(right.y - left.y, right.x - left.x) * Engine::Math::Rad2Deg;
    }

    Engine::UI::TextLabel* label = nullptr;
    CurvedText* curved = nullptr;
};

TEST_F(CurvedTextTest, TheDefaultCurveRaisesTheQuartersByTwoAndTiltsAlongTheSlope) {
    MeshBuilder builder;
    for (float x : {0.0f, 25.0f, 50.0f, 75.0f, 100.0f, 12.5f, 37.5f}) AddCharacter(builder, x);
    curved->ModifyMesh(builder);
    const std::vector<Engine::UI::UiVertex>& v = builder.Vertices();
    // Heights less the scale: −1 at the edges and the middle, +1 at the quarters; flat there.
    const float expected[] = {-1, 1, -1, 1, -1};
    for (size_t c = 0; c < 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_NEAR(v[c * 4].position.y, expected[c], 1e-3f);
        EXPECT_NEAR(v[c * 4 + 1].position.y, expected[c] + 10, 1e-3f);
        EXPECT_NEAR(std::remainder(Tilt(builder, c), 360.0f), 0, 0.01f);
    }
    EXPECT_NEAR(v[4].position.x, 20, 1e-3f);  // the character keeps its place across
    // Half way up to a quarter the curve climbs 12 units of height per unit of width (× 1/100 of the
    // rect): tilted up by atan(0.12); half way down, by as much the other way.
    EXPECT_NEAR(Tilt(builder, 5), std::atan(0.12f) * Engine::Math::Rad2Deg, 0.05f);
    EXPECT_NEAR(Tilt(builder, 6), -std::atan(0.12f) * Engine::Math::Rad2Deg, 0.05f);
}

TEST_F(CurvedTextTest, TheLabelsRebuildBendsItsQuadsWhileEnabled) {
    label->SetFontSize(10);
    label->SetText("ABC");
    curved->SetCurveScale(0);  // a flat line, moved by nothing
    label->Rebuild();
    EXPECT_NEAR(label->BuiltMesh().Vertices()[0].position.y, 5, 1e-4f);

    curved->SetCurveScale(3);
    StepFrames(1);  // the scale marks the label
    // The middle of the first character's bottom edge (x 3 of 100) lies on the curve, less the scale.
    const std::vector<Engine::UI::UiVertex>& v = label->BuiltMesh().Vertices();
    EXPECT_NEAR((v[0].position.y + v[3].position.y) / 2, 5 - 3 + 3 * curved->VertexCurve().Evaluate(0.03f),
                1e-3f);
    EXPECT_GT(v[3].position.y, v[0].position.y);  // tilted up the slope

    curved->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(label->BuiltMesh().Vertices()[0].position.y, 5);
}

TEST_F(CurvedTextTest, TextIsUpperCasedInTheCurrentLanguageOnlyWhenTheStyleAsks) {
    Engine::Testing::TemporaryAssets assets;
    ASSERT_TRUE(assets.Write("Localization/Terms.json",
                             R"({"languages": [{"code": "en"}, {"code": "tr"}], "terms": {}})"));
    Engine::LocalizationService::Instance().SetLanguage("tr");
    curved->SetText("istanbul");
    EXPECT_EQ(label->Text(), "istanbul");
    label->SetFontStyle(Engine::FontStyles::UpperCase);
    curved->SetText("istanbul");
    EXPECT_EQ(label->Text(), "İSTANBUL");
}

}  // namespace
}  // namespace UI::Widgets
