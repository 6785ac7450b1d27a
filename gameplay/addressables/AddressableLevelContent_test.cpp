/*
 * Parses a small level content from JSON and checks the sprite lookup: exact names, the first of
 * two duplicates, and the line logged for a miss.
 */
#include "gameplay/addressables/AddressableLevelContent.h"

#include <gtest/gtest.h>

#include "engine/json/JsonParse.h"
#include "engine/io/Preferences.h"
#include "engine/testing/EngineTest.h"

namespace Addressable {
namespace {

class AddressableLevelContentTest : public Engine::Testing::EngineTest {};

TEST_F(AddressableLevelContentTest, SpritesAreFoundByTheirExactNameFirstInListOrder) {
    Engine::Preferences::SetString("INSTALLED_STORENAME", "TestFlight");  // the test-build lines
    const auto content = Engine::ParseJson(R"({"spriteAtlas": "B4-2_Atlas",
        "bgSprite": {"name": "B4-2_Background", "rect": {"width": 2048, "height": 2048}},
        "spriteList": [{"name": "Cat_Outline", "rect": {"width": 10}}, {"name": "Cat_Fill"},
                       {"name": "Cat_Outline", "rect": {"width": 20}}]})")
                             .get<AddressableLevelContent>();
    ASSERT_NE(content.bgSprite, nullptr);
    EXPECT_EQ(content.bgSprite->rect.width, 2048.0f);

    // Two sprites share this name, with widths 10 and 20; getting 10 proves that the earlier one
    // wins.
    const auto outline = content.GetOutlineSprite("Cat_Outline");
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->rect.width, 10.0f);
    ASSERT_NE(content.GetFillSprite("Cat_Fill"), nullptr);
    EXPECT_EQ(content.GetFillSprite("Cat_Fill")->name, "Cat_Fill");

    // A different case and a trailing space must both miss, so names are neither folded nor
    // trimmed.
    for (const char* missing : {"cat_outline", "Cat_Outline ", ""}) {
        // Cleared on each pass, so that a line left by an earlier name cannot satisfy the check.
        log.Clear();
        EXPECT_EQ(content.GetSpriteByName(missing), nullptr) << missing;
        EXPECT_TRUE(log.Contains(std::string("No Sprite found for ") + missing + " in spriteList : 3"))
            << missing;
    }
}

}  // namespace
}  // namespace Addressable
