/*
 * These tests check the gradients, the mesh source and the fill tween through the image's own
 * setters. In the mesh tests each case sets its properties, calls Rebuild, and then reads
 * vertices, colours and indices from BuiltMesh, so the rebuild has to come after the last setter.
 * The fixture supplies a fresh image on a 200 × 100 box, which makes the expected positions
 * readable as rect corners. The tween test skips the mesh and steps the engine's clock while it
 * watches the fill amount.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTestTree.h"
#include "ui/framework/AdvancedImage.h"
#include "ui/framework/AdvancedImageExtensions.h"

namespace UI::Common {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Color32;
using Gradient = AdvancedImage::GradientType;

// Vertices hold Color32, so the expected colours go through the same conversion before they are
// compared.
const Color32 kRed = Color32::From(Color::Red());
const Color32 kBlue = Color32::From(Color::Blue());

// Gradients, the mesh source and the fill tween of an image on a 200 × 100 rect at the origin.
class AdvancedImageGradientTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::UI::Canvas* canvas = Engine::UI::Testing::MakeCanvas("Canvas");
        image = Engine::UI::Testing::MakeBox("Image", canvas->GetTransform(), {0, 0, 200, 100}, false)
                    ->AddComponent<AdvancedImage>();
    }

    // Sets all the gradient's inputs on each call, so a test can switch direction or flip without
    // inheriting values from its previous call.
    void Gradient(Gradient type, bool flip = false) {
        image->SetGradientType(type);
        image->SetFirstColor(Color::Red());
        image->SetSecondColor(Color::Blue());
        image->SetFlipGradient(flip);
        image->Rebuild();
    }

    // The colours of the built vertices: bottom left, top left, top right, bottom right.
    std::vector<Color32> Colors() const {
        std::vector<Color32> colors;
        for (const Engine::UI::UiVertex& v : image->BuiltMesh().Vertices()) colors.push_back(v.color);
        return colors;
    }

    // Created anew in SetUp; the fixture only borrows the component and never deletes it.
    AdvancedImage* image = nullptr;
};

TEST_F(AdvancedImageGradientTest, EachDirectionRunsFromTheFirstColourToTheSecond) {
    image->SetColor({0.5f, 0.5f, 0.5f, 1});  // the graphic's colour does not tint a gradient
    Gradient(Gradient::Horizontal);
    EXPECT_EQ(Colors(), (std::vector<Color32>{kRed, kRed, kBlue, kBlue}));
    Gradient(Gradient::Horizontal, true);
    EXPECT_EQ(Colors(), (std::vector<Color32>{kBlue, kBlue, kRed, kRed}));
    Gradient(Gradient::Vertical);
    // Vertical gradients run downwards: at the bottom left t = 1 - 0 = 1, the second colour, and
    // at the top left t = 0, the first.
    EXPECT_EQ(Colors(), (std::vector<Color32>{kBlue, kRed, kRed, kBlue}));
    Gradient(Gradient::DiagonalLeftToRight);
    // Top left gives t = (0 + 0) / 2 = 0 and bottom right gives (1 + 1) / 2 = 1, so these two
    // corners hold the pure colours.
    EXPECT_EQ(Colors()[1], kRed);
    EXPECT_EQ(Colors()[3], kBlue);
    EXPECT_EQ(image->GetGradientColorByUV({0, 0}), Color(0.5f, 0, 0.5f, 1));  // the other two: the mean
    EXPECT_EQ(image->GetGradientColorByUV({1, 1}), Color(0.5f, 0, 0.5f, 1));
    Gradient(Gradient::DiagonalRightToLeft);
    EXPECT_EQ(Colors()[2], kRed);
    EXPECT_EQ(Colors()[0], kBlue);
}

TEST_F(AdvancedImageGradientTest, WithoutSpriteTheGradientQuadCoversTheRectWithWholeUvs) {
    Gradient(Gradient::Horizontal);
    const std::vector<Engine::UI::UiVertex>& v = image->BuiltMesh().Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].position, Vector3(0, 0, 0));
    EXPECT_EQ(v[2].position, Vector3(200, 100, 0));
    EXPECT_EQ(v[1].uv0, Engine::Vector4(0, 1));
    EXPECT_EQ(v[3].uv0, Engine::Vector4(1, 0));
    EXPECT_EQ(image->BuiltMesh().Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

// The rect starts at 64 of 256 and is 64 wide, so its uvs run from 0.25 to 0.5. The colours must
// follow the quad's corners, not those uvs, which would give mixes at t = 0.25 and 0.5.
TEST_F(AdvancedImageGradientTest, ASpriteInAnAtlasKeepsTheFullColoursAtItsCorners) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "Packed";
    sprite->textureSize = {256, 256};
    sprite->rect = {64, 64, 64, 64};
    image->SetSprite(sprite);
    Gradient(Gradient::Horizontal);
    const std::vector<Engine::UI::UiVertex>& v = image->BuiltMesh().Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(Colors(), (std::vector<Color32>{kRed, kRed, kBlue, kBlue}));
    EXPECT_EQ(v[0].uv0, Engine::Vector4(0.25f, 0.25f));  // the sprite's part of the atlas
    EXPECT_EQ(v[2].uv0, Engine::Vector4(0.5f, 0.5f));
}

// The sprite gets no mesh vertices, so the sprite mesh layout falls back to the quad of its rect,
// hence four colours.
TEST_F(AdvancedImageGradientTest, NoGradientOnTheSpritesMeshGivesTheGraphicsColour) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "Tight";
    sprite->textureSize = {64, 64};
    sprite->rect = {0, 0, 64, 64};
    image->SetSprite(sprite);
    image->SetUseSpriteMesh(true);
    image->SetColor(Color::Green());
    image->Rebuild();
    EXPECT_EQ(Colors(), std::vector<Color32>(4, Color32::From(Color::Green())));
}

// Two triangles of a square from -1 to 1: the first faces the viewer (normal −z), the second away.
std::shared_ptr<Engine::Mesh> Badge() {
    // The two triangles share no vertices, as each needs its own normals. The bounds are 2 wide
    // and 2 high.
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 1, 0}};
    mesh->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {1, 1}};
    mesh->triangles = {0, 1, 2, 3, 4, 5};
    return mesh;
}

TEST_F(AdvancedImageGradientTest, TheMeshSourceFitsTheMeshsBoundsToTheRect) {
    image->SetSourceType(AdvancedImage::SourceType::Mesh);
    image->SetMesh(Badge());
    image->SetDiscardBackFaces(true);
    image->Rebuild();
    const std::vector<Engine::UI::UiVertex>& v = image->BuiltMesh().Vertices();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].position, Vector3(0, 0, 0));
    // x = 1 lands one full rect width from x = -1: (1 - -1) / 2 * 200 = 200.
    EXPECT_EQ(v[2].position, Vector3(200, 100, 0));
    EXPECT_EQ(v[1].uv0, Engine::Vector4(0, 1));
    EXPECT_EQ(v[0].color, Color32::From(Color::White()));
    EXPECT_EQ(v[3].color, Color32::From(Color::Clear()));  // turned away: hidden
    // Hiding a back face changes only the colour of its vertices; its triangle stays in the
    // indices.
    EXPECT_EQ(image->BuiltMesh().Indices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(AdvancedImageGradientTest, TurnedHalfRoundTheFacesSwapAndTheAssetStaysAsItWas) {
    // The test keeps its own pointer to the asset, so it can compare the source vertices after the
    // rebuild.
    const std::shared_ptr<Engine::Mesh> mesh = Badge();
    image->SetSourceType(AdvancedImage::SourceType::Mesh);
    image->SetMesh(mesh);
    image->SetDiscardBackFaces(true);
    image->SetMeshAngles({0, 180, 0});
    image->Rebuild();
    const std::vector<Engine::UI::UiVertex>& v = image->BuiltMesh().Vertices();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].color, Color32::From(Color::Clear()));  // faced the viewer before the turn
    EXPECT_EQ(v[3].color, Color32::From(Color::White()));
    // Near rather than equal, because the rotation leaves rounding errors.
    EXPECT_NEAR(v[0].position.x, 200, 1e-3f);  // the turn mirrors x
    EXPECT_NEAR(v[0].normal.z, 1, 1e-5f);
    EXPECT_EQ(mesh->vertices[0], Vector3(-1, -1, 0));
    EXPECT_EQ(mesh->normals[0], Vector3(0, 0, -1));
}

TEST_F(AdvancedImageGradientTest, WithoutAMeshTheMeshSourceDrawsThePlainQuad) {
    image->SetSourceType(AdvancedImage::SourceType::Mesh);
    image->SetColor(Color::Green());
    image->Rebuild();
    EXPECT_EQ(Colors(), std::vector<Color32>(4, Color32::From(Color::Green())));
    EXPECT_EQ(image->BuiltMesh().Vertices()[2].position, Vector3(200, 100, 0));
}

TEST_F(AdvancedImageGradientTest, DOFillAmountTweensToTheClampedEndAndStopsByItsTarget) {
    image->SetFillAmount(0);
    // The linear ease makes the half-way value predictable: one of two seconds towards 1 gives
    // 0.5, with a tolerance for the steps.
    AdvancedImageExtensions::DOFillAmount(*image, 1.5f, 2).SetEase(Engine::Ease::Linear);
    StepSeconds(1);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 0.02f);  // half way to 1, not to 1.5
    StepSeconds(1.1f);
    EXPECT_EQ(image->FillAmount(), 1);

    image->SetFillAmount(0);
    AdvancedImageExtensions::DOFillAmount(*image, 1, 2);
    StepSeconds(0.5f);
    // A count of exactly 1 also shows that the first tween, past its two seconds by now, is no
    // longer registered for this image.
    EXPECT_EQ(Engine::TweenManager::Instance().KillByTarget(Engine::TweenTarget(image, image->InstanceId())),
              1);
    // The second tween sets no ease here, so the test compares with the value at the kill instead
    // of a computed one.
    const float stopped = image->FillAmount();
    StepSeconds(1);
    EXPECT_EQ(image->FillAmount(), stopped);
}

}  // namespace
}  // namespace UI::Common
