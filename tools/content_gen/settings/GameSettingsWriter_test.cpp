#include "tools/content_gen/settings/GameSettingsWriter.h"

#include <gtest/gtest.h>

namespace ContentGen {

TEST(GameSettingsWriterTest, CombosDriftWithinARangeAndHavePhrasesForEveryObjectType) {
    const auto settings = BuildGameSettings();
    EXPECT_LT(settings.ComboTextXOffsetRange().x, settings.ComboTextXOffsetRange().y);
    for (const auto& [type, name] : Engine::EnumMembers<GameSystem::RevovaZevuvi::ObjectType>()) {
        if (type == GameSystem::RevovaZevuvi::ObjectType::None) continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(settings.ComboPetTextContents().contains(type));
        EXPECT_FALSE(settings.ComboPetTextContents().at(type).strings.empty());
    }
}

}  // namespace ContentGen
