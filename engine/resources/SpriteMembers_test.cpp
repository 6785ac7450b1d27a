/*
 * Checks how sprite members load from a folder's "_sprites.json", and how atlases, texture alpha
 * and mesh assets behave. The fixture writes one database of three sprites: a plain one, one with
 * border, padding, texture and mesh, and one packed in an atlas. Tests load a sprite as folder
 * plus name, such as "Art/Plain", and compare its members or derived values; faulty data must give
 * null and an error line.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteAtlases.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"

namespace Engine {

namespace {

// The first entry is written as older databases are, without any of the later members.
constexpr const char* kMembersDatabase = R"({"sprites": [
  {"name": "Plain", "textureSize": {"x": 256, "y": 128}, "rect": {"x": 64, "y": 0, "width": 128, "height": 64}},
  {"name": "Framed", "textureSize": {"x": 100, "y": 100}, "rect": {"x": 0, "y": 0, "width": 100, "height": 50},
   "border": {"x": 10, "y": 5, "z": 20, "w": 5}, "padding": {"x": 1, "y": 2, "z": 3, "w": 4},
   "texture": {"name": "Frame", "width": 2, "height": 1, "wrapMode": "Repeat", "isReadable": true,
               "alphas": [0, 255]},
   "mesh": {"vertices": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 0, "y": 1}],
            "uv": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 0, "y": 1}], "triangles": [0, 1, 2]}},
  {"name": "Packed", "rect": {"width": 10, "height": 10}, "packed": true, "atlas": "Menu"}
]})";

class SpriteMembersTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, before this fixture writes its database.
        EngineTest::SetUp();
        ASSERT_TRUE(assets_.Write("Art/_sprites.json", kMembersDatabase));
    }
    Testing::TemporaryAssets assets_;
};

}  // namespace

TEST_F(SpriteMembersTest, AnOlderEntryLoadsWithTheNewMembersAtTheirDefaults) {
    const auto sprite = Resources::LoadSprite("Art/Plain");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->border, Vector4{});
    EXPECT_EQ(sprite->padding, Vector4{});
    EXPECT_FALSE(sprite->packed);
    EXPECT_EQ(sprite->texture, nullptr);
    EXPECT_TRUE(sprite->mesh.vertices.empty());
    // The rect spans x 64 to 192 of 256 and y 0 to 64 of 128.
    EXPECT_EQ(sprite->OuterUv(), (Vector4{0.25f, 0.0f, 0.75f, 0.5f}));
    EXPECT_EQ(log.Count(LogChannel::Error), 0u);
}

TEST_F(SpriteMembersTest, TheNewMembersRead) {
    const auto sprite = Resources::LoadSprite("Art/Framed");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->border, (Vector4{10, 5, 20, 5}));
    EXPECT_EQ(sprite->padding, (Vector4{1, 2, 3, 4}));
    // The rect is 100 x 50 in a 100 x 100 texture, so the right edge is (100 - 20) / 100 = 0.8 and
    // the top edge (50 - 5) / 100 = 0.45.
    EXPECT_EQ(sprite->InnerUv(), (Vector4{0.1f, 0.05f, 0.8f, 0.45f}));
    // Opposite borders add up: 10 + 20 across and 5 + 5 upwards.
    EXPECT_EQ(sprite->MinSize(), (Vector2{30, 10}));
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->texture->wrapMode, TextureWrapMode::Repeat);
    EXPECT_EQ(sprite->mesh.triangles, (std::vector<uint16_t>{0, 1, 2}));
    // The bounds come from the three mesh vertices. The rect's quad would have given 1 x 0.5
    // instead.
    EXPECT_EQ(sprite->MeshBounds().size, (Vector3{1, 1, 0}));
}

TEST_F(SpriteMembersTest, AMeshIndexOutOfRangeMakesTheDatabaseUnreadable) {
    // One uv for one vertex and three indices pass the count check, so only the range check can
    // refuse this mesh.
    ASSERT_TRUE(assets_.Write("Broken/_sprites.json", R"({"sprites": [{"name": "BadMesh",
        "mesh": {"vertices": [{"x": 0}], "uv": [{"x": 0}], "triangles": [0, 1, 2]}}]})"));
    EXPECT_EQ(Resources::LoadSprite("Broken/BadMesh"), nullptr);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "a sprite mesh triangle index is out of range"));
}

// Two pixels put their centres at u = 0.25 and 0.75. Halfway between them, alphas 0 and 255 blend
// to 0.5. At u = 1, past the last centre, the last pixel's alpha holds and is not mixed with the
// first.
TEST(TextureAlphaTest, SamplesBilinearlyBetweenPixelCentresAndRefusesUnreadablePixels) {
    Texture texture;
    texture.width = 2;
    texture.height = 1;
    texture.isReadable = true;
    texture.alphas = {0, 255};
    EXPECT_FLOAT_EQ(texture.GetPixelBilinearAlpha(0.25f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(texture.GetPixelBilinearAlpha(0.5f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(texture.GetPixelBilinearAlpha(1.0f, 0.0f), 1.0f);
    // isReadable is still true here, so being crunched is enough to make sampling throw.
    texture.crunched = true;
    EXPECT_THROW(texture.GetPixelBilinearAlpha(0.5f, 0.5f), std::runtime_error);
}

TEST_F(SpriteMembersTest, RegisteringAnAtlasNotifiesAndBindsItsPackedSprites) {
    const auto sprite = Resources::LoadSprite("Art/Packed");
    ASSERT_NE(sprite, nullptr);
    int notices = 0;
    // The listener captures the test's locals by reference, so it must not be called after the
    // test body ends. Bind should succeed for "Menu" alone, the atlas named in the sprite's entry.
    SpriteAtlases::AtlasRegistered().Add([&](const SpriteAtlas& atlas) {
        ++notices;
        EXPECT_EQ(atlas.Bind(*sprite), atlas.name == "Menu");
    });
    auto texture = std::make_shared<Texture>();
    SpriteAtlases::Register("Other", std::make_shared<Texture>());
    // The first notice reached the listener, but the name did not match, so the sprite stays
    // without a texture.
    EXPECT_EQ(sprite->texture, nullptr);
    SpriteAtlases::Register("Menu", texture);
    EXPECT_EQ(notices, 2);
    // Compares pointers: the sprite shares the registered texture and holds no copy of it.
    EXPECT_EQ(sprite->texture, texture);
}

TEST_F(SpriteMembersTest, MeshAssetsLoadAndFaultyOnesAreRefused) {
    ASSERT_TRUE(assets_.Write("Meshes/Coin.json",
                              R"({"vertices": [{"x": -1, "y": -2}, {"x": 3, "y": 2}, {"x": -1, "y": 2}],
                                  "triangles": [0, 1, 2]})"));
    // Both indices name the existing vertex 0, so the count of two is what gets the mesh refused.
    ASSERT_TRUE(assets_.Write("Meshes/Broken.json", R"({"vertices": [{"x": 0}], "triangles": [0, 0]})"));
    const auto coin = Resources::Load<Mesh>("Meshes/Coin");
    ASSERT_NE(coin, nullptr);
    // The vertices span x from -1 to 3 and y from -2 to 2, which gives centre (1, 0) and size (4,
    // 4).
    EXPECT_EQ(coin->GetBounds().center, (Vector3{1, 0, 0}));
    EXPECT_EQ(coin->GetBounds().size, (Vector3{4, 4, 0}));
    EXPECT_EQ(Resources::Load<Mesh>("Meshes/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "2 triangle indices, not a multiple of 3"));
}

}  // namespace Engine
