/*
 * Checks the outline on the built mesh of a real image: the order, offsets and colours of the
 * copies, when a new distance marks the image dirty, and that a disabled outline has no effect.
 * The fixture puts a box with an image and the outline on a canvas. The tests change a setting,
 * rebuild the image and read its vertices back.
 */
#include "ui/widgetlibrary/UIOutline.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestTree.h"

namespace Kelmwick::UI::Widgets {
namespace {

class UIOutlineTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::UI::Canvas* canvas = Engine::UI::Testing::MakeCanvas("Canvas");
        Engine::GameObject* box =
            Engine::UI::Testing::MakeBox("Label", canvas->GetTransform(), {0, 0, 10, 20});
        image = box->GetComponent<Engine::UI::Image>();
        // An alpha below 1 lets the tests tell an outline that follows the graphic from one fixed
        // at 255.
        image->SetColor(Engine::Color(1.0f, 0.5f, 0.0f, 0.4f));
        outline = box->AddComponent<UIOutline>();
        StepFrame();
    }
    const std::vector<Engine::UI::UiVertex>& Vertices() const { return image->BuiltMesh().Vertices(); }

    Engine::UI::Image* image = nullptr;
    UIOutline* outline = nullptr;
};

TEST_F(UIOutlineTest, FourBlackCopiesMovedByPlusMinusTheDistanceComeFirstAndTheOriginalLast) {
    outline->SetEffectDistance({2.0f, -3.0f});
    image->Rebuild();
    const auto& vertices = Vertices();
    ASSERT_EQ(vertices.size(), 30u) << "two triangles as a stream of 6, five times";
    ASSERT_EQ(image->BuiltMesh().IndexCount(), 30u);
    const Engine::UI::Color32 original = Engine::UI::Color32::From(image->Color());
    // In the order ModifyMesh applies them: y is -3 here, so its (x, -y) becomes (2, 3).
    const Engine::Vector2 offsets[] = {{2.0f, -3.0f}, {2.0f, 3.0f}, {-2.0f, -3.0f}, {-2.0f, 3.0f}};
    for (size_t copy = 0; copy < 4; ++copy) {
        SCOPED_TRACE(copy);
        for (size_t i = 0; i < 6; ++i) {
            const Engine::UI::UiVertex& shadow = vertices[copy * 6 + i];
            // The original follows the four copies of 6 vertices each, so it begins at 24.
            const Engine::UI::UiVertex& source = vertices[24 + i];
            EXPECT_FLOAT_EQ(shadow.position.x, source.position.x + offsets[copy].x);
            EXPECT_FLOAT_EQ(shadow.position.y, source.position.y + offsets[copy].y);
            EXPECT_EQ(shadow.color, (Engine::UI::Color32{0, 0, 0, original.a}));
        }
    }
    EXPECT_EQ(vertices[24].color, original);
    // The original's first corner is still at the origin, so none of the four shifts has touched
    // it.
    EXPECT_EQ(vertices[24].position, (Engine::Vector3{0.0f, 0.0f, 0.0f}));

    outline->SetUseGraphicAlpha(false);
    // The setter only marks the image; the new alpha reaches the vertices with the rebuild below.
    EXPECT_TRUE(image->VerticesDirty());
    image->Rebuild();
    EXPECT_EQ(Vertices()[0].color.a, 255);
}

TEST_F(UIOutlineTest, DistancesAreClampedToSixHundredAndANearlyEqualOneMarksNothing) {
    // The cases run in order on one outline, each starting from the distance the previous one
    // left. In the last, a change of about 1e-6 has a squared length of about 1e-12, below the
    // limit of 1e-10.
    const struct {
        Engine::Vector2 set;
        Engine::Vector2 stored;
        bool marks;
    } cases[] = {
        {{700.0f, -800.0f}, {600.0f, -600.0f}, true},       {{600.0f, -600.0f}, {600.0f, -600.0f}, false},
        {{600.000001f, -600.0f}, {600.0f, -600.0f}, false}, {{1.0f, -1.0f}, {1.0f, -1.0f}, true},
        {{1.0f + 1e-6f, -1.0f}, {1.0f, -1.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.set.x << ", " << c.set.y);
        // Clears the dirty mark first, so the check at the end sees only what this case's setter
        // did.
        image->Rebuild();
        outline->SetEffectDistance(c.set);
        EXPECT_FLOAT_EQ(outline->EffectDistance().x, c.stored.x);
        EXPECT_FLOAT_EQ(outline->EffectDistance().y, c.stored.y);
        EXPECT_EQ(image->VerticesDirty(), c.marks);
    }
}

TEST_F(UIOutlineTest, ADisabledOutlineLeavesTheMeshAlone) {
    outline->SetEnabled(false);
    image->SetVerticesDirty();
    image->Rebuild();
    // Four vertices mean the quad is still indexed; even an unshifted stream would have 6.
    EXPECT_EQ(Vertices().size(), 4u);
}

}  // namespace
}  // namespace Kelmwick::UI::Widgets
