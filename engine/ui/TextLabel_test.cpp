#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/ui/UiTestTree.h"

namespace Engine::UI {
namespace {

class TextLabelTest : public ::Engine::Testing::EngineTest {};

TEST_F(TextLabelTest, EachVisibleCharacterIsAQuadAdvancingSixTenthsOfTheSize) {
    Canvas* canvas = ::Engine::UI::Testing::MakeCanvas("Canvas");
    auto* label = ::Engine::UI::Testing::MakeBox("Label", canvas->GetTransform(), {0, 0, 100, 20}, false)
                      ->AddComponent<TextLabel>();
    label->SetFontSize(10);
    label->SetText("A é");  // a blank between, a two-byte character last
    label->Rebuild();
    const std::vector<UiVertex>& v = label->BuiltMesh().Vertices();
    ASSERT_EQ(v.size(), 8u);
    // Centred on the rect's height: the baseline at 5, the top at 15.
    EXPECT_EQ(v[0].position, Vector3(0, 5, 0));
    EXPECT_EQ(v[1].position, Vector3(0, 15, 0));
    EXPECT_EQ(v[2].position, Vector3(6, 15, 0));
    EXPECT_EQ(v[3].position, Vector3(6, 5, 0));
    EXPECT_EQ(v[4].position, Vector3(12, 5, 0));  // the blank advanced without a quad
    EXPECT_EQ(v[6].position, Vector3(18, 15, 0));
    EXPECT_EQ(label->BuiltMesh().IndexCount(), 12u);

    const uint64_t before = label->Rebuilds().vertices;
    label->SetText("  ");
    StepFrames(1);
    EXPECT_EQ(label->Rebuilds().vertices, before + 1);
    EXPECT_EQ(label->BuiltMesh().VertexCount(), 0u);

    // Writing the same text and size again keeps the quads.
    label->SetText("  ");
    label->SetFontSize(10);
    StepFrames(1);
    EXPECT_EQ(label->Rebuilds().vertices, before + 1);
}

}  // namespace
}  // namespace Engine::UI
