/*
 * Checks the sliced and sliced-filled layouts against hand-worked quads, corner by corner. The
 * fixture makes an image of 200 × 60 units with a 64-pixel sprite and borders of 20, and a
 * parameterised test runs the table of types, mirror modes and cuts through it. Separate tests
 * cover the unknown fill method, the sprite without a border, scaled borders and the number of
 * rebuilds. Vertex indices in the expectations depend on the drawing order of the passes, so
 * reordering a pass breaks them even when the picture is the same.
 */
#include "ui/framework/AdvancedImageSliced.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/ui/UiTestTree.h"

namespace UI::Common {
namespace {

using Engine::Vector2;
using Engine::UI::Testing::MakeBox;
using Engine::UI::Testing::MakeCanvas;

// The grid's texture coordinates of a 64-pixel sprite with borders of 20: 0, 20/64, 44/64, 1.
constexpr float kU1 = 0.3125f;
constexpr float kU2 = 0.6875f;

struct Quad {
    Vector2 posMin;
    Vector2 posMax;
    Vector2 uvMin;
    Vector2 uvMax;
};

// One row of the table: the image's settings and the quads they must give. The name becomes the
// suffix of the test's name, so it has to be unique and alphanumeric.
struct Case {
    const char* name;
    AdvancedImage::Type type;
    AdvancedImage::MirrorMode mirror;
    AdvancedImage::SlicedFillMethod method;
    float amount;
    int origin;
    bool centerFirst;
    bool fillCenter;
    std::vector<Quad> quads;  // in drawing order
};

std::shared_ptr<Engine::Sprite> FramedSprite(Vector2 size, float border) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "Frame";
    // The sprite's rect covers its whole texture, so the outer uvs are 0 and 1 and the inner ones
    // depend on the border alone: 20 / 64 = 0.3125.
    sprite->textureSize = size;
    sprite->rect = {0, 0, size.x, size.y};
    sprite->border = {border, border, border, border};
    return sprite;
}

class AdvancedImageSlicedTest : public Engine::Testing::EngineTest {
protected:
    // A W 200 × H 60 image at the canvas origin (pivot at its lower left), sprite borders of 20.
    AdvancedImage* MakeImage(Vector2 size = {200, 60}, Vector2 spriteSize = {64, 64}) {
        Engine::UI::Canvas* canvas = MakeCanvas("Canvas");
        Engine::GameObject* box = MakeBox("Bar", canvas->GetTransform(), {0, 0, size.x, size.y}, false);
        auto* image = box->AddComponent<AdvancedImage>();
        // The border stays 20 pixels whatever sprite size is asked for, so another size changes
        // the inner uvs.
        image->SetSprite(FramedSprite(spriteSize, 20));
        return image;
    }

    // Each quad is four vertices: (min, min), (min, max), (max, max), (max, min), positions and uvs.
    static void ExpectQuads(const AdvancedImage& image, const std::vector<Quad>& quads) {
        const std::vector<Engine::UI::UiVertex>& vertices = image.BuiltMesh().Vertices();
        // A fatal check, since the loop below indexes the vertices by the expected number of
        // quads.
        ASSERT_EQ(vertices.size(), quads.size() * 4);
        for (size_t q = 0; q < quads.size(); ++q) {
            const Quad& quad = quads[q];
            const Vector2 positions[4] = {
                quad.posMin, {quad.posMin.x, quad.posMax.y}, quad.posMax, {quad.posMax.x, quad.posMin.y}};
            const Vector2 uvs[4] = {
                quad.uvMin, {quad.uvMin.x, quad.uvMax.y}, quad.uvMax, {quad.uvMax.x, quad.uvMin.y}};
            for (size_t corner = 0; corner < 4; ++corner) {
                const Engine::UI::UiVertex& v = vertices[q * 4 + corner];
                // Names the quad and corner in a failure, which the bare coordinates would not
                // reveal.
                SCOPED_TRACE(::testing::Message() << "quad " << q << " corner " << corner);
                EXPECT_NEAR(v.position.x, positions[corner].x, 1e-3f);
                EXPECT_NEAR(v.position.y, positions[corner].y, 1e-3f);
                EXPECT_NEAR(v.uv0.x, uvs[corner].x, 1e-5f);
                EXPECT_NEAR(v.uv0.y, uvs[corner].y, 1e-5f);
                EXPECT_EQ(v.color, Engine::UI::Color32::From(image.Color()));
            }
        }
        // Two triangles of three indices for each quad; a quad cut to no width still counts, as it
        // is drawn flat and not dropped.
        EXPECT_EQ(image.BuiltMesh().IndexCount(), quads.size() * 6);
    }
};

class AdvancedImageSlicedTableTest : public AdvancedImageSlicedTest,
                                     public ::testing::WithParamInterface<Case> {};

TEST_P(AdvancedImageSlicedTableTest, DrawsTheTablesQuadsVertexForVertex) {
    const Case& c = GetParam();
    AdvancedImage* image = MakeImage();
    // Every setting is written for every row, also those its type ignores, so a row does not lean
    // on a component default.
    image->SetType(c.type);
    image->SetMirrorMode(c.mirror);
    image->SetSlicedFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    image->SetCutFromCenterFirst(c.centerFirst);
    image->SetFillCenter(c.fillCenter);
    // Builds at once instead of waiting for a frame.
    image->Rebuild();
    ExpectQuads(*image, c.quads);
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
}

using Type = AdvancedImage::Type;
using Mirror = AdvancedImage::MirrorMode;
using Method = AdvancedImage::SlicedFillMethod;

// At 0.6 of 200 units, 80 are cut. Far cap first: 20 from the cap and 60 from the centre, which
// then ends at 180 - 60 = 120. Centre first: its 160 shrink to 80, so it ends at 100 with u =
// 0.3125 + 0.5 × 0.375 = 0.5. At 0.5 the cut is 100, the centre keeps 60 and u ends at 0.3125 +
// 0.375 × 0.375 = 0.453125. Vertically, half of 60 cuts 30: the top cap's 20 and 10 of the centre.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AdvancedImageSlicedTableTest,
    ::testing::Values(
        // Mirrored on x, kept at the left: the right cap (20) goes first, then 60 of the centre; the
        // right column is left with no width.
        Case{"FillFarCapFirst",
             Type::SlicedFilled,
             Mirror::XAxis,
             Method::Horizontal,
             0.6f,
             0,
             false,
             true,
             {{{0, 0}, {20, 20}, {0, 0}, {kU1, kU1}},
              {{0, 20}, {20, 40}, {0, kU1}, {kU1, kU2}},
              {{0, 40}, {20, 60}, {0, kU2}, {kU1, 1}},
              {{20, 0}, {120, 20}, {kU1, 0}, {0.546875f, kU1}},
              {{20, 40}, {120, 60}, {kU1, kU2}, {0.546875f, 1}},
              {{180, 0}, {180, 20}, {kU1, 0}, {kU1, kU1}},
              {{180, 20}, {180, 40}, {kU1, kU1}, {kU1, kU2}},
              {{180, 40}, {180, 60}, {kU1, kU2}, {kU1, 1}},
              {{20, 20}, {120, 40}, {kU1, kU1}, {0.546875f, kU2}}}},
        // The centre absorbs the cut; the whole right cap follows it to 100..120, the left cap's
        // texture flipped.
        Case{"FillCenterFirst",
             Type::SlicedFilled,
             Mirror::XAxis,
             Method::Horizontal,
             0.6f,
             0,
             true,
             true,
             {{{0, 0}, {20, 20}, {0, 0}, {kU1, kU1}},
              {{0, 20}, {20, 40}, {0, kU1}, {kU1, kU2}},
              {{0, 40}, {20, 60}, {0, kU2}, {kU1, 1}},
              {{20, 0}, {100, 20}, {kU1, 0}, {0.5f, kU1}},
              {{20, 40}, {100, 60}, {kU1, kU2}, {0.5f, 1}},
              {{100, 0}, {120, 20}, {kU1, 0}, {0, kU1}},
              {{100, 20}, {120, 40}, {kU1, kU1}, {0, kU2}},
              {{100, 40}, {120, 60}, {kU1, kU2}, {0, 1}},
              {{20, 20}, {100, 40}, {kU1, kU1}, {0.5f, kU2}}}},
        Case{"FillHalfCenterFirst",
             Type::SlicedFilled,
             Mirror::XAxis,
             Method::Horizontal,
             0.5f,
             0,
             true,
             true,
             {{{0, 0}, {20, 20}, {0, 0}, {kU1, kU1}},
              {{0, 20}, {20, 40}, {0, kU1}, {kU1, kU2}},
              {{0, 40}, {20, 60}, {0, kU2}, {kU1, 1}},
              {{20, 0}, {80, 20}, {kU1, 0}, {0.453125f, kU1}},
              {{20, 40}, {80, 60}, {kU1, kU2}, {0.453125f, 1}},
              {{80, 0}, {100, 20}, {kU1, 0}, {0, kU1}},
              {{80, 20}, {100, 40}, {kU1, kU1}, {0, kU2}},
              {{80, 40}, {100, 60}, {kU1, kU2}, {0, 1}},
              {{20, 20}, {80, 40}, {kU1, kU1}, {0.453125f, kU2}}}},
        // Unmirrored sliced-filled cuts too, with the grid's own pairs and the sprite's right border.
        Case{"FillUnmirrored",
             Type::SlicedFilled,
             Mirror::None,
             Method::Horizontal,
             0.6f,
             0,
             false,
             true,
             {{{0, 0}, {20, 20}, {0, 0}, {kU1, kU1}},
              {{0, 20}, {20, 40}, {0, kU1}, {kU1, kU2}},
              {{0, 40}, {20, 60}, {0, kU2}, {kU1, 1}},
              {{20, 0}, {120, 20}, {kU1, 0}, {0.546875f, kU1}},
              {{20, 20}, {120, 40}, {kU1, kU1}, {0.546875f, kU2}},
              {{20, 40}, {120, 60}, {kU1, kU2}, {0.546875f, 1}},
              {{180, 0}, {180, 20}, {kU2, 0}, {kU2, kU1}},
              {{180, 20}, {180, 40}, {kU2, kU1}, {kU2, kU2}},
              {{180, 40}, {180, 60}, {kU2, kU2}, {kU2, 1}}}},
        // Vertical, kept at the bottom, mirrored on both axes: the top cap goes, then 10 of the
        // centre's 20; the top row is flat, the right column the left one's texture flipped.
        Case{"FillVerticalBothAxes",
             Type::SlicedFilled,
             Mirror::BothAxes,
             Method::Vertical,
             0.5f,
             0,
             false,
             true,
             {{{0, 0}, {20, 20}, {0, 0}, {kU1, kU1}},
              {{0, 20}, {20, 30}, {0, kU1}, {kU1, 0.5f}},
              {{0, 40}, {20, 40}, {0, kU1}, {kU1, kU1}},
              {{20, 0}, {180, 20}, {kU1, 0}, {kU2, kU1}},
              {{20, 40}, {180, 40}, {kU1, kU1}, {kU2, kU1}},
              {{180, 0}, {200, 20}, {kU1, 0}, {0, kU1}},
              {{180, 20}, {200, 30}, {kU1, kU1}, {0, 0.5f}},
              {{180, 40}, {200, 40}, {kU1, kU1}, {0, kU1}},
              {{20, 20}, {180, 30}, {kU1, kU1}, {kU2, 0.5f}}}},
        // A full sliced image mirrored on y: the top row is the bottom row's texture flipped.
        Case{"SlicedMirrorY",
             Type::Sliced,
             Mirror::YAxis,
             Method::Horizontal,
             1,
             0,
             false,
             true,
             {{{0, 0}, {20, 20}, {0, 0}, {kU1, kU1}},
              {{0, 20}, {20, 40}, {0, kU1}, {kU1, kU2}},
              {{0, 40}, {20, 60}, {0, kU1}, {kU1, 0}},
              {{20, 0}, {180, 20}, {kU1, 0}, {kU2, kU1}},
              {{20, 40}, {180, 60}, {kU1, kU1}, {kU2, 0}},
              {{180, 0}, {200, 20}, {kU2, 0}, {1, kU1}},
              {{180, 20}, {200, 40}, {kU2, kU1}, {1, kU2}},
              {{180, 40}, {200, 60}, {kU2, kU1}, {1, 0}},
              {{20, 20}, {180, 40}, {kU1, kU1}, {kU2, kU2}}}},
        // The plain nine-slice without its centre; a sliced image ignores the fill amount.
        Case{"SlicedPlainNoCenter",
             Type::Sliced,
             Mirror::None,
             Method::Horizontal,
             0.3f,
             0,
             false,
             false,
             {{{0, 0}, {20, 20}, {0, 0}, {kU1, kU1}},
              {{0, 20}, {20, 40}, {0, kU1}, {kU1, kU2}},
              {{0, 40}, {20, 60}, {0, kU2}, {kU1, 1}},
              {{20, 0}, {180, 20}, {kU1, 0}, {kU2, kU1}},
              {{20, 40}, {180, 60}, {kU1, kU2}, {kU2, 1}},
              {{180, 0}, {200, 20}, {kU2, 0}, {1, kU1}},
              {{180, 20}, {200, 40}, {kU2, kU1}, {1, kU2}},
              {{180, 40}, {200, 60}, {kU2, kU2}, {1, 1}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The sprite has a border, so the build gets as far as the cuts; these come back empty after the
// builder was cleared, and no quad is added.
TEST_F(AdvancedImageSlicedTest, AnUnknownSlicedFillMethodLogsItsValueAndDrawsNothing) {
    AdvancedImage* image = MakeImage();
    image->SetType(Type::SlicedFilled);
    // 7 matches no case of the switch over fill methods, so control falls through to the error
    // line.
    image->SetSlicedFillMethod(static_cast<Method>(7));
    image->Rebuild();
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Unknown sliced fill method: 7"));
    EXPECT_EQ(image->BuiltMesh().VertexCount(), 0u);
}

TEST_F(AdvancedImageSlicedTest, ASpriteWithoutBorderDrawsTheSimpleQuadEvenSlicedFilled) {
    AdvancedImage* image = MakeImage();
    // A border of 0 sends the build to the simple layout, where neither the mirror mode nor the
    // fill of one half shows: the quad spans the full rect and texture.
    auto plain = FramedSprite({64, 64}, 0);
    image->SetSprite(plain);
    image->SetType(Type::SlicedFilled);
    image->SetMirrorMode(Mirror::XAxis);
    image->SetFillAmount(0.5f);
    image->Rebuild();
    ExpectQuads(*image, {{{0, 0}, {200, 60}, {0, 0}, {1, 1}}});
}

TEST_F(AdvancedImageSlicedTest, ScaledBordersFollowTheRectHalvedWhenMirrored) {
    // A 100-pixel sprite across a 400-unit rect mirrored on x: 400 ÷ (100 × 2) = 2, borders of 40.
    AdvancedImage* image = MakeImage({400, 60}, {100, 60});
    image->SetType(Type::Sliced);
    image->SetMirrorMode(Mirror::XAxis);
    // Each axis gets its own factor. The width gives 100 / 400 × 2 = 0.5 pixels per unit, the
    // unmirrored height 60 / 60 = 1, so borders are 40 wide but 20 high.
    image->SetScaleSpriteSize(true);
    image->Rebuild();
    const std::vector<Engine::UI::UiVertex>& vertices = image->BuiltMesh().Vertices();
    // Nine quads of four vertices.
    ASSERT_EQ(vertices.size(), 36u);
    EXPECT_FLOAT_EQ(vertices[2].position.x, 40);    // the bottom-left corner's right edge
    EXPECT_FLOAT_EQ(vertices[2].position.y, 20);    // the height keeps its pixel border
    // In the x-mirrored pass the bottom right corner is the sixth quad, so its vertices are 20 to
    // 23: 20 is its low corner and 22 its high one.
    EXPECT_FLOAT_EQ(vertices[20].position.x, 360);  // the bottom-right corner starts 40 from the end
    EXPECT_FLOAT_EQ(vertices[22].position.x, 400);
}

TEST_F(AdvancedImageSlicedTest, AFillChangeRebuildsOnceInTheLayoutPhase) {
    AdvancedImage* image = MakeImage();
    image->SetType(Type::SlicedFilled);
    image->SetMirrorMode(Mirror::XAxis);
    // Lets the first build happen before the count is taken, so that the difference below comes
    // from the fill changes alone.
    StepFrames(1);
    const uint64_t before = image->Rebuilds().vertices;
    // Two changes within one frame must share a single rebuild, and the later value must be the
    // one drawn.
    image->SetFillAmount(0.25f);
    image->SetFillAmount(0.5f);
    StepFrames(1);
    EXPECT_EQ(image->Rebuilds().vertices, before + 1);
    // Vertex 14 is the high corner of the fourth quad, the bottom edge. Half of 200 cuts 100
    // units: 20 from the right cap and 80 from the middle, which ends at 180 - 80 = 100.
    EXPECT_NEAR(image->BuiltMesh().Vertices()[14].position.x, 100, 1e-3f);  // the centre now ends at 100
}

}  // namespace
}  // namespace UI::Common
