/*
 * Checks how a graphic's marks turn into mesh builds, how modifiers and filters on its object take
 * part, and which material and texture it falls back to. Each test starts from a canvas holding
 * one 100 by 40 box and steps frames to run the layout phase. The rebuild counters show whether a
 * build took place, while the mesh vertices show what it produced. The last test covers a canvas
 * setting instead.
 */
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiRaycastWalk.h"
#include "engine/ui/UiTestTree.h"

namespace Engine::UI {

namespace {

using Testing::MakeBox;
using Testing::MakeCanvas;

// Moves every vertex right by 10 units.
class ShiftModifier : public Component, public MeshModifier {
public:
    // Component comes first in the base list, so it is already constructed when GetGameObject is
    // called for the MeshModifier base.
    ShiftModifier() : MeshModifier(*GetGameObject()) {}
    void ModifyMesh(MeshBuilder& builder) override {
        for (size_t i = 0; i < builder.VertexCount(); ++i) builder.VertexAt(i).position.x += 10.0f;
    }
};

// Accepts only the left half of the screen.
class LeftHalfFilter : public Component, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* /*eventCamera*/) const override {
        return screenPoint.x < 50.0f;
    }
};

class GraphicMeshTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas_ = MakeCanvas("Canvas");
        box_ = MakeBox("Box", canvas_->GetTransform(), {0, 0, 100, 40});
        graphic_ = box_->GetComponent<Graphic>();
    }
    Canvas* canvas_ = nullptr;
    GameObject* box_ = nullptr;
    Graphic* graphic_ = nullptr;
};

}  // namespace

TEST_F(GraphicMeshTest, MarksAreBuiltOnceInTheLayoutPhase) {
    StepFrame();
    const Graphic::RebuildCounts first = graphic_->Rebuilds();
    // A new graphic starts with its flags set, so the first frame builds vertices and material
    // once each.
    EXPECT_EQ(first.vertices, 1u);
    EXPECT_EQ(first.material, 1u);
    ASSERT_EQ(graphic_->BuiltMesh().VertexCount(), 4u);
    // The rect's quad, lower left first, clockwise; pivot 0 puts the rect at the origin.
    EXPECT_EQ(graphic_->BuiltMesh().Vertices()[2].position, (Vector3{100, 40, 0}));
    EXPECT_EQ(graphic_->BuiltMesh().Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));

    // Three marks in one frame give one more build, from 1 to 2. The material count stays at 1
    // because a colour change marks only the vertices.
    graphic_->SetVerticesDirty();
    graphic_->SetColor(Color::Red());
    graphic_->SetVerticesDirty();
    StepFrame();
    EXPECT_EQ(graphic_->Rebuilds().vertices, 2u);
    EXPECT_EQ(graphic_->Rebuilds().material, 1u);
    EXPECT_EQ(graphic_->BuiltMesh().Vertices()[0].color, (Color32{255, 0, 0, 255}));

    StepFrame();
    EXPECT_EQ(graphic_->Rebuilds().vertices, 2u) << "an unmarked graphic is not rebuilt";
}

TEST_F(GraphicMeshTest, ARectResizeRebuildsTheMeshAfterTheRectSettles) {
    StepFrame();
    // The test makes no mark itself: the resize has to do it through OnRectResized. Vertex 2 is
    // the upper right corner, so its position equals the new size.
    Testing::RectOf(box_)->SetSizeDelta({60, 20});
    StepFrame();
    EXPECT_EQ(graphic_->BuiltMesh().Vertices()[2].position, (Vector3{60, 20, 0}));
}

TEST_F(GraphicMeshTest, MeshModifiersReshapeEachBuildAndDisabledOnesDoNot) {
    auto* modifier = box_->AddComponent<ShiftModifier>();
    StepFrame();
    EXPECT_EQ(graphic_->BuiltMesh().Vertices()[0].position.x, 10.0f);
    // Each build clears the mesh first, so without the modifier the x of vertex 0 goes back to 0
    // instead of keeping the earlier shift of 10.
    modifier->SetEnabled(false);
    graphic_->SetVerticesDirty();
    StepFrame();
    EXPECT_EQ(graphic_->BuiltMesh().Vertices()[0].position.x, 0.0f);
}

TEST_F(GraphicMeshTest, AGraphicDestroyedWhileQueuedIsSkipped) {
    GameObject* other = MakeBox("Other", canvas_->GetTransform(), {0, 0, 10, 10});
    StepFrame();
    // The other graphic is queued first, so its blanked slot lies ahead of this one's and the pass
    // has to step over it to reach the second build.
    other->GetComponent<Graphic>()->SetVerticesDirty();
    DestroyImmediate(other);
    graphic_->SetVerticesDirty();
    StepFrame();
    EXPECT_EQ(graphic_->Rebuilds().vertices, 2u);
}

TEST_F(GraphicMeshTest, AnInactiveGraphicWaitsAndBuildsWhenEnabledAgain) {
    StepFrame();
    graphic_->SetEnabled(false);
    // The pass takes the disabled graphic out of the queue without building it, so the count stays
    // at 1 until enabling marks everything again.
    graphic_->SetVerticesDirty();
    StepFrame();
    EXPECT_EQ(graphic_->Rebuilds().vertices, 1u);
    graphic_->SetEnabled(true);
    StepFrame();
    EXPECT_EQ(graphic_->Rebuilds().vertices, 2u);
}

TEST_F(GraphicMeshTest, RaysMissWhereAFilterRefusesThePoint) {
    box_->AddComponent<LeftHalfFilter>();
    StepFrame();
    // Both points lie inside the box, so only the filter tells them apart: 20 is below its limit
    // of 50 and 80 is not. The two raycast routes must agree.
    EXPECT_EQ(UiRaycast::Cast({20, 20}).graphic, graphic_);
    EXPECT_EQ(UiRaycastWalk::Cast({20, 20}).graphic, graphic_);
    EXPECT_EQ(UiRaycast::Cast({80, 20}).graphic, nullptr);
    EXPECT_EQ(UiRaycastWalk::Cast({80, 20}).graphic, nullptr);
    EXPECT_FALSE(graphic_->CatchesRay({80, 20}));
}

TEST_F(GraphicMeshTest, MaterialFallsBackToTheDefaultAndTheWhiteTexture) {
    // Pointers are compared here, so the fallbacks must hand out the shared instances and not
    // equal copies.
    EXPECT_EQ(graphic_->GetMaterial(), Graphic::DefaultMaterial());
    EXPECT_EQ(graphic_->MainTexture(), Graphic::WhiteTexture());
    auto material = std::make_shared<Material>();
    auto texture = std::make_shared<Texture>();
    material->SetMainTexture(texture);
    material->SetColor(Color::Blue());
    graphic_->SetMaterial(material);
    EXPECT_TRUE(graphic_->MaterialDirty());
    EXPECT_EQ(graphic_->MainTexture(), texture);
    EXPECT_EQ(graphic_->GetMaterial()->Color(), Color::Blue());
}

TEST_F(GraphicMeshTest, ReferencePixelsPerUnitRefusesNonPositiveValues) {
    EXPECT_EQ(canvas_->ReferencePixelsPerUnit(), 100.0f);
    // The refused 0 leaves the 100 in place and logs an error, while the positive 50 is taken.
    canvas_->SetReferencePixelsPerUnit(0.0f);
    EXPECT_EQ(canvas_->ReferencePixelsPerUnit(), 100.0f);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Reference pixels per unit 0 of canvas 'Canvas' refused"));
    canvas_->SetReferencePixelsPerUnit(50.0f);
    EXPECT_EQ(canvas_->ReferencePixelsPerUnit(), 50.0f);
}

}  // namespace Engine::UI
