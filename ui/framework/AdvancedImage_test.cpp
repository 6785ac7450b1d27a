/*
 * Tests the image component from its setters and stored record through to the built vertices, the
 * ray hits, the atlas wait and the text dump. The fixture holds one image of 100 × 100 units on a
 * canvas. Layout tests set a sprite and type, call Build, and compare position and uv of the
 * vertices in drawing order. Tests of dirty flags, rebuild counts and rays step frames instead,
 * because they depend on what the engine does between changes. The sliced layouts have their own
 * test beside this one.
 */
#include "ui/framework/AdvancedImage.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/resources/SpriteAtlases.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiTestTree.h"
#include "ui/framework/AdvancedImageDump.h"
#include "ui/framework/AdvancedImageRecord.h"

namespace UI::Common {

namespace {

using Engine::Vector2;
using Engine::Vector4;

// x, y, u, v of one vertex.
struct Corner {
    float x, y, u, v;
};
using Corners = std::vector<Corner>;

// A sprite filling a texture of its own size.
std::shared_ptr<Engine::Sprite> MakeSprite(Vector2 size, Vector4 border = {}, Vector4 padding = {}) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "Art";
    sprite->textureSize = size;
    sprite->rect = {0, 0, size.x, size.y};
    sprite->border = border;
    sprite->padding = padding;
    // A texture object is supplied because an image whose sprite has none is put on the list of
    // those waiting for an atlas; the tests of that wait set it back to null.
    sprite->texture = std::make_shared<Engine::Texture>();
    sprite->texture->width = static_cast<int>(size.x);
    sprite->texture->height = static_cast<int>(size.y);
    return sprite;
}

// The box starts at the canvas origin with its pivot at the lower left, so a vertex position can
// be read directly as a distance within the rect.
class AdvancedImageTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas_ = Engine::UI::Testing::MakeCanvas("Canvas");
        object_ = Engine::UI::Testing::MakeBox("Image", canvas_->GetTransform(), {0, 0, 100, 100}, false);
        image_ = object_->AddComponent<AdvancedImage>();
    }

    void Resize(Vector2 size) { Engine::UI::Testing::RectOf(object_)->SetSizeDelta(size); }

    // Builds now and lists the vertices.
    Corners Build() {
        // The layouts read the rect's size, so a Resize made just before has to be applied ahead
        // of the rebuild.
        Engine::UI::UiRect::RefreshAll();
        image_->Rebuild();
        Corners corners;
        for (const auto& vertex : image_->BuiltMesh().Vertices())
            corners.push_back({vertex.position.x, vertex.position.y, vertex.uv0.x, vertex.uv0.y});
        return corners;
    }

    static void ExpectCorners(const Corners& actual, const Corners& expected, const std::string& label) {
        // Ends this helper on a wrong count, before the loop could index past the shorter list.
        // The calling test goes on, so the label tells which build failed.
        ASSERT_EQ(actual.size(), expected.size()) << label;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << label << " vertex " << i;
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << label << " vertex " << i;
            EXPECT_NEAR(actual[i].u, expected[i].u, 1e-4f) << label << " vertex " << i;
            EXPECT_NEAR(actual[i].v, expected[i].v, 1e-4f) << label << " vertex " << i;
        }
    }

    Engine::UI::Canvas* canvas_ = nullptr;
    Engine::GameObject* object_ = nullptr;
    AdvancedImage* image_ = nullptr;
};

}  // namespace

TEST_F(AdvancedImageTest, SettersStoreRepairedValuesAndMarkOnlyOnAChange) {
    // Gets the first build out of the way; otherwise the vertices would still be dirty from the
    // setup and the check after the next setter would prove nothing.
    StepFrame();
    // 1.3 is clamped to 1 before it is compared with the stored amount, so nothing counts as
    // changed. -0.2 becomes 0, which is a change.
    image_->SetFillAmount(1.3f);
    EXPECT_EQ(image_->FillAmount(), 1.0f);
    EXPECT_FALSE(image_->VerticesDirty()) << "1 was the amount already";
    image_->SetFillAmount(-0.2f);
    EXPECT_EQ(image_->FillAmount(), 0.0f);
    EXPECT_TRUE(image_->VerticesDirty());

    // The multiplier is repaired for each axis by itself: 0 is raised to 0.01 while 5 stays.
    image_->SetPixelsPerUnitMultiplier({0, 5});
    EXPECT_EQ(image_->PixelsPerUnitMultiplier(), (Vector2{0.01f, 5}));

    // Origin 3 fits the radial method the component starts with but not a horizontal fill.
    // Changing the method puts the origin back to 0.
    image_->SetFillOrigin(3);
    image_->SetFillMethod(AdvancedImage::FillMethod::Horizontal);
    EXPECT_EQ(image_->FillOrigin(), 0);
    image_->SetFillOrigin(1);
    image_->SetFillMethod(AdvancedImage::FillMethod::Horizontal);
    EXPECT_EQ(image_->FillOrigin(), 1) << "an unchanged method keeps the origin";
}

TEST_F(AdvancedImageTest, ARecordLoadsByTheStoredNamesWithTheOldFrameNameAndRepairs) {
    Engine::Testing::TemporaryAssets assets;
    // The sprite path "Art/Bar" is the folder and the name listed in its _sprites.json, so this
    // entry has to exist before the record is loaded.
    ASSERT_TRUE(assets.Write("Art/_sprites.json",
                             R"({"sprites": [{"name": "Bar", "rect": {"width": 40, "height": 10}}]})"));
    // The values mix good ones with ones needing repair: fill origin 2 has no meaning for method
    // 1, and the amount 1.5 lies above the range.
    const auto record = nlohmann::json::parse(
                            R"({"m_Frame": "Art/Bar", "m_Type": 3, "m_FillMethod": 1, "m_FillOrigin": 2,
                                "m_FillAmount": 1.5, "m_FirstColor": {"r": 1, "g": 0, "b": 0, "a": 1},
                                "m_PixelsPerUnitMultiplier": {"x": 2, "y": 1}})")
                            .get<AdvancedImageRecord>();
    image_->Load(record);
    ASSERT_NE(image_->Sprite(), nullptr);
    EXPECT_EQ(image_->Sprite()->name, "Bar");
    EXPECT_EQ(image_->GetType(), AdvancedImage::Type::Filled);
    EXPECT_EQ(image_->FillOrigin(), 0) << "origin 2 does not exist for a vertical fill";
    EXPECT_EQ(image_->FillAmount(), 1.0f);
    EXPECT_EQ(image_->FirstColor(), Engine::Color::Red());
    EXPECT_EQ(image_->PixelsPerUnitMultiplier(), (Vector2{2, 1}));
    EXPECT_TRUE(image_->FillCenter()) << "absent fields keep the new component's defaults";

    // Writing uses the current field name, even though the sprite was read under the older one.
    const nlohmann::json written = record;
    EXPECT_EQ(written.at("m_Sprite"), "Art/Bar");
}

// With nothing to draw from, the quad covers the rect with uvs from 0 to 1. The mesh source
// without a mesh takes the same way out.
TEST_F(AdvancedImageTest, GeneratorChoiceWithoutASpriteOrMeshDrawsThePlainQuad) {
    ExpectCorners(Build(), {{0, 0, 0, 0}, {0, 100, 0, 1}, {100, 100, 1, 1}, {100, 0, 1, 0}}, "no sprite");
    image_->SetSourceType(AdvancedImage::SourceType::Mesh);
    ExpectCorners(Build(), {{0, 0, 0, 0}, {0, 100, 0, 1}, {100, 100, 1, 1}, {100, 0, 1, 0}}, "no mesh");
}

TEST_F(AdvancedImageTest, SimpleLayoutTakesOffPaddingAndKeepsTheAspect) {
    Resize({200, 100});
    auto sprite = MakeSprite({100, 50}, {}, {10, 0, 0, 5});
    // Doubling the texture after the sprite was made leaves the sprite's rect at 100 × 50 of 200 ×
    // 100 pixels, so the uvs end at 0.5.
    sprite->textureSize = {200, 100};
    image_->SetSprite(sprite);
    // Left padding 10 of 100 px, top 5 of 50 px; the sprite is a quarter of its texture.
    ExpectCorners(Build(), {{20, 0, 0, 0}, {20, 90, 0, 0.5f}, {200, 90, 0.5f, 0.5f}, {200, 0, 0.5f, 0}},
                  "padding");

    image_->SetSprite(MakeSprite({100, 50}));
    // The 2:1 sprite fits a square of 100 as 100 × 50. The rect's pivot is at the lower left, so
    // the unused 50 units lie above it.
    Resize({100, 100});
    image_->SetPreserveAspect(true);
    ExpectCorners(Build(), {{0, 0, 0, 0}, {0, 50, 0, 1}, {100, 50, 1, 1}, {100, 0, 1, 0}}, "aspect");
}

TEST_F(AdvancedImageTest, DrawingDimensionsRoundTheSpriteSizeHalfToEven) {
    // 2.5 px rounds to 2, so a padding of 1 px is half the width (not a third, as 3 would make it).
    auto sprite = MakeSprite({2.5f, 4}, {}, {1, 0, 0, 0});
    image_->SetSprite(sprite);
    EXPECT_FLOAT_EQ(image_->GetDrawingDimensions(false).x, 50.0f);
    // The sprite is changed in place and the next call already sees it, as the dimensions are
    // worked out on demand. 3.5 rounds to 4, so the padding is a quarter of 100 units; cutting it
    // down to 3 would give 33.3.
    sprite->rect.width = 3.5f;  // 4
    EXPECT_FLOAT_EQ(image_->GetDrawingDimensions(false).x, 25.0f);
}

TEST_F(AdvancedImageTest, SpriteMeshLayoutFitsTheSpritesOwnMeshIntoTheRect) {
    auto sprite = MakeSprite({100, 100});
    // The mesh is one unit wide and high around its centre. Stretched to 200 × 100, x = -0.5 lands
    // on 0, 0 on 100 and 0.5 on 200.
    sprite->mesh.vertices = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
    sprite->mesh.uv = {{0, 0}, {1, 0}, {0.5f, 1}};
    sprite->mesh.triangles = {0, 1, 2};
    image_->SetSprite(sprite);
    image_->SetUseSpriteMesh(true);
    image_->SetColor(Engine::Color::Green());
    Resize({200, 100});
    // Rect pivot 0, sprite pivot 0.5: the mesh's centre lands on the rect's centre.
    ExpectCorners(Build(), {{0, 0, 0, 0}, {200, 0, 1, 0}, {100, 100, 0.5f, 1}}, "triangle");
    // The triangles keep the sprite's own indices, so the vertices must be added in the mesh's
    // order.
    EXPECT_EQ(image_->BuiltMesh().Indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(image_->BuiltMesh().Vertices()[2].color, (Engine::UI::Color32{0, 255, 0, 255}));
}

TEST_F(AdvancedImageTest, FilledLayouts) {
    struct Case {
        const char* label;
        AdvancedImage::FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        Corners expected;
    };
    using M = AdvancedImage::FillMethod;
    // A fill of 1 has to give the ordinary single quad, whatever the method, origin or direction.
    const Corners full = {{0, 0, 0, 0}, {0, 100, 0, 1}, {100, 100, 1, 1}, {100, 0, 1, 0}};
    // The sprite covers the 100-unit rect exactly, so a uv is the position divided by 100. An
    // amount of 0.0005 counts as nothing and draws no vertices. Half of a 90-degree fill is cut at
    // 45 degrees, through the corner at (100, 100); two of the quad's vertices meet there and
    // leave a triangle. A clockwise quarter turn from the bottom covers the lower left quadrant.
    const std::vector<Case> cases = {
        {"almost empty", M::Radial360, 0.0005f, 0, true, {}},
        {"radial full", M::Radial360, 1.0f, 0, true, full},
        {"radial 90 full", M::Radial90, 1.0f, 2, false, full},
        {"right half",
         M::Horizontal,
         0.5f,
         1,
         true,
         {{50, 0, 0.5f, 0}, {50, 100, 0.5f, 1}, {100, 100, 1, 1}, {100, 0, 1, 0}}},
        {"bottom quarter",
         M::Vertical,
         0.25f,
         0,
         true,
         {{0, 0, 0, 0}, {0, 25, 0, 0.25f}, {100, 25, 1, 0.25f}, {100, 0, 1, 0}}},
        {"a quarter turn from the bottom",
         M::Radial360,
         0.25f,
         0,
         true,
         {{0, 0, 0, 0}, {0, 50, 0, 0.5f}, {50, 50, 0.5f, 0.5f}, {50, 0, 0.5f, 0}}},
        {"radial 90 half from bottom left",
         M::Radial90,
         0.5f,
         0,
         true,
         {{0, 0, 0, 0}, {0, 100, 0, 1}, {100, 100, 1, 1}, {100, 100, 1, 1}}},
        {"radial 180 half from the bottom",
         M::Radial180,
         0.5f,
         0,
         true,
         {{0, 0, 0, 0}, {0, 100, 0, 1}, {50, 100, 0.5f, 1}, {50, 0, 0.5f, 0}}},
    };
    image_->SetSprite(MakeSprite({100, 100}));
    image_->SetType(AdvancedImage::Type::Filled);
    for (const Case& c : cases) {
        // The method goes before the origin because a change of method resets the origin to 0.
        image_->SetFillMethod(c.method);
        image_->SetFillOrigin(c.origin);
        image_->SetFillClockwise(c.clockwise);
        image_->SetFillAmount(c.amount);
        ExpectCorners(Build(), c.expected, c.label);
    }
}

TEST_F(AdvancedImageTest, TiledLayoutDividesEachAxisByItsMultiplier) {
    Resize({100, 40});
    image_->SetSprite(MakeSprite({20, 20}));
    image_->SetType(AdvancedImage::Type::Tiled);
    Corners tiles = Build();
    // 100 / 20 by 40 / 20 gives 10 tiles, at four vertices each.
    ASSERT_EQ(tiles.size(), 40u) << "5 × 2 tiles of 20 units";
    ExpectCorners({tiles.begin(), tiles.begin() + 4},
                  {{0, 0, 0, 0}, {0, 20, 0, 1}, {20, 20, 1, 1}, {20, 0, 1, 0}}, "first tile");

    // A multiplier of 2 on x halves the tile's width to 10 units but leaves its uvs at 0 to 1, so
    // the texture is squeezed and not cropped.
    image_->SetPixelsPerUnitMultiplier({2, 1});
    tiles = Build();
    ASSERT_EQ(tiles.size(), 80u) << "10 × 2 tiles half as wide";
    ExpectCorners({tiles.begin(), tiles.begin() + 4},
                  {{0, 0, 0, 0}, {0, 20, 0, 1}, {10, 20, 1, 1}, {10, 0, 1, 0}}, "narrow tile");
}

TEST_F(AdvancedImageTest, TiledLayoutClipsTheLastTilesAndRepeatsARepeatingTextureInOneQuad) {
    Resize({50, 20});
    auto sprite = MakeSprite({20, 20});
    image_->SetSprite(sprite);
    image_->SetType(AdvancedImage::Type::Tiled);
    const Corners tiles = Build();
    // 50 units hold two whole tiles of 20 and one of 10, whose u stops at 10 / 20 = 0.5.
    ASSERT_EQ(tiles.size(), 12u);
    ExpectCorners({tiles.begin() + 8, tiles.end()},
                  {{40, 0, 0, 0}, {40, 20, 0, 1}, {50, 20, 0.5f, 1}, {50, 0, 0.5f, 0}}, "cut tile");

    sprite->texture->wrapMode = Engine::TextureWrapMode::Repeat;
    // The wrap mode is set on the texture, past the image's own setters, so the vertices are
    // marked by hand. The single quad then repeats the texture 50 / 20 = 2.5 times.
    image_->SetVerticesDirty();
    ExpectCorners(Build(), {{0, 0, 0, 0}, {0, 20, 0, 1}, {50, 20, 2.5f, 1}, {50, 0, 2.5f, 0}}, "repeat");
}

TEST_F(AdvancedImageTest, TiledLayoutWithABorderDrawsCentreEdgesAndCorners) {
    Resize({50, 50});
    image_->SetSprite(MakeSprite({30, 30}, {10, 10, 10, 10}));
    image_->SetType(AdvancedImage::Type::Tiled);
    const Corners tiles = Build();
    // Borders of 10 leave an inner area of 30 × 30 and a centre tile of 10 × 10. That makes 3 × 3
    // centre tiles, three tiles along each of the four edges and one quad per corner: 25 quads,
    // 100 vertices.
    ASSERT_EQ(tiles.size(), (9u + 6u + 6u + 4u) * 4u);
    // The last quad is the top right corner, from the inner to the outer uv.
    ExpectCorners(
        {tiles.end() - 4, tiles.end()},
        {{40, 40, 2.0f / 3, 2.0f / 3}, {40, 50, 2.0f / 3, 1}, {50, 50, 1, 1}, {50, 40, 1, 2.0f / 3}},
        "corner");
}

TEST_F(AdvancedImageTest, TooManyTilesLogTheCapOnceAndGrowTheTiles) {
    Resize({1000, 1000});
    image_->SetSprite(MakeSprite({1, 1}));
    image_->SetType(AdvancedImage::Type::Tiled);
    const Corners tiles = Build();
    // One-unit tiles would need a million quads. The tiles grow until 127 fit each way, which
    // gives 16,129 quads and 64,516 vertices.
    EXPECT_EQ(tiles.size(), 127u * 127u * 4u);
    EXPECT_LE(tiles.size(), static_cast<size_t>(AdvancedImage::kMaxTiledVertices));
    // The message comes once for the build, not once for a tile or an axis.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1u);
    EXPECT_TRUE(log.Contains(
        Engine::LogChannel::Error,
        "Too many sprite tiles on Image \"Image\". The tile size will be increased. To remove the "
        "limit on the number of tiles, set the Wrap mode to Repeat in the Image Import Settings"));
}

TEST_F(AdvancedImageTest, LayoutValuesFollowTheTypeAndTheCanvasPixelsPerUnit) {
    image_->SetSprite(MakeSprite({80, 40}, {10, 5, 10, 5}));
    // A simple image prefers the sprite's full size, a sliced one just the room its borders need:
    // 10 + 10 wide and 5 + 5 high.
    EXPECT_EQ(image_->PreferredWidth(), 80.0f);
    image_->SetType(AdvancedImage::Type::Sliced);
    EXPECT_EQ(image_->PreferredWidth(), 20.0f);
    EXPECT_EQ(image_->PreferredHeight(), 10.0f);
    // At a reference of 50 the image has 2 sprite pixels per unit, which halves the preferred
    // sizes.
    canvas_->SetReferencePixelsPerUnit(50.0f);
    EXPECT_EQ(image_->PixelsPerUnit(), 2.0f);
    EXPECT_EQ(image_->PreferredWidth(), 10.0f);
    // The native size comes from the whole sprite even for a sliced image: 80 / 2 by 40 / 2.
    image_->SetNativeSize();
    Engine::UI::UiRect::RefreshAll();
    EXPECT_EQ(Engine::UI::Testing::RectOf(object_)->Rect().Size(), (Vector2{40, 20}));
}

TEST_F(AdvancedImageTest, AlphaHitTestLetsRaysThroughTransparentPixels) {
    Resize({100, 50});
    auto sprite = MakeSprite({2, 1});
    // The pixels have to be readable before the threshold is set, since the setter throws for a
    // texture that cannot be read.
    sprite->texture->isReadable = true;
    // Two pixels share the 100-unit width: x = 20 falls on the transparent left one and x = 80 on
    // the opaque right one.
    sprite->texture->alphas = {0, 255};
    image_->SetSprite(sprite);
    image_->SetAlphaHitTestMinimumThreshold(0.5f);
    StepFrame();
    EXPECT_EQ(Engine::UI::UiRaycast::Cast({20, 25}).graphic, nullptr);
    EXPECT_EQ(Engine::UI::UiRaycast::Cast({80, 25}).graphic, image_);

    // Pixels that turn unreadable later: the error line, and the point counts as a hit.
    sprite->texture->isReadable = false;
    EXPECT_EQ(Engine::UI::UiRaycast::Cast({20, 25}).graphic, image_);
    EXPECT_TRUE(log.Contains(
        Engine::LogChannel::Error,
        "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be "
        "read. Texture '' is not readable. Also make sure to disable sprite packing for this sprite."));
}

TEST_F(AdvancedImageTest, AnUnreadableSpriteRefusesOrResetsTheAlphaThreshold) {
    auto readable = MakeSprite({2, 1});
    readable->texture->isReadable = true;
    readable->texture->alphas = {0, 255};
    image_->SetSprite(readable);
    // Accepted here because the texture is readable; the value gives the change of sprite below
    // something to reset.
    image_->SetAlphaHitTestMinimumThreshold(0.5f);

    auto crunched = MakeSprite({2, 1});
    crunched->texture->crunched = true;
    image_->SetSprite(crunched);
    EXPECT_EQ(image_->AlphaHitTestMinimumThreshold(), 0.0f);
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Warning,
                     "Sprite was changed for one not readable or with Crunch Compression. Resetting the "
                     "AlphaHitThreshold to 0."));
    // Caught by hand and not with EXPECT_THROW, so that the message can be compared as well.
    try {
        image_->SetAlphaHitTestMinimumThreshold(0.5f);
        FAIL() << "an unreadable texture takes no threshold";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "alphaHitTestMinimumThreshold should not be modified on a texture not readeable or "
                     "not using Crunch Compression.");
    }
    // The refused call must leave the stored threshold as it was.
    EXPECT_EQ(image_->AlphaHitTestMinimumThreshold(), 0.0f);
}

TEST_F(AdvancedImageTest, ATexturelessSpriteWaitsForItsAtlasAndRebuildsOnce) {
    auto sprite = MakeSprite({10, 10});
    sprite->texture = nullptr;
    // A packed sprite without a texture gets it later from the atlas it names, so the image has to
    // remember that it is waiting.
    sprite->packed = true;
    sprite->atlas = "Menu";
    image_->SetSprite(sprite);
    EXPECT_TRUE(image_->Tracked());
    ASSERT_EQ(AdvancedImage::TrackedTexturelessImages(), (std::vector<AdvancedImage*>{image_}));
    // The build caused by setting the sprite happens here and is kept out of the count below.
    StepFrame();
    const uint64_t builds = image_->Rebuilds().vertices;

    // An atlas of another name must neither fill in the sprite nor take the image off the list.
    Engine::SpriteAtlases::Register("Other", std::make_shared<Engine::Texture>());
    EXPECT_EQ(AdvancedImage::TrackedTexturelessImages().size(), 1u);
    auto texture = std::make_shared<Engine::Texture>();
    Engine::SpriteAtlases::Register("Menu", texture);
    // Registering hands over the texture and empties the list at once, with no frame in between;
    // the rebuild waits for the next frame.
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_TRUE(AdvancedImage::TrackedTexturelessImages().empty());
    // Two frames are stepped so that a rebuild repeated on the second would show in the count.
    StepFrames(2);
    EXPECT_EQ(image_->Rebuilds().vertices, builds + 1);
}

TEST_F(AdvancedImageTest, ADisabledImageLeavesTheTrackingList) {
    auto sprite = MakeSprite({10, 10});
    sprite->texture = nullptr;
    image_->SetSprite(sprite);
    image_->SetEnabled(false);
    EXPECT_TRUE(AdvancedImage::TrackedTexturelessImages().empty());
    // The flag outlives the place in the list: disabling removes the image from the list but does
    // not clear its tracked state.
    EXPECT_TRUE(image_->Tracked());
}

TEST_F(AdvancedImageTest, TheDumpGivesTypeFillAndVertices) {
    // The component's own line appears in the dump once its writer is registered, so this comes
    // before the dump is taken.
    AdvancedImageDump::Register();
    image_->SetSprite(MakeSprite({100, 100}));
    image_->SetType(AdvancedImage::Type::Filled);
    image_->SetFillMethod(AdvancedImage::FillMethod::Horizontal);
    image_->SetFillAmount(0.5f);
    // The dump counts built vertices, so a frame has to pass first. A horizontal fill of one half
    // is still a single quad, hence 4.
    StepFrame();
    EXPECT_NE(Engine::UI::UiDump::Dump().find("AdvancedImage(Filled, fill 0.50, 4 vertices)"),
              std::string::npos)
        << Engine::UI::UiDump::Dump();
}

}  // namespace UI::Common
