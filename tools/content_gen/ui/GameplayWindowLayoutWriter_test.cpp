/*
 * Holds the layout builder and the committed asset together. The generated text is compared with
 * the committed file first, and the layout is then loaded through the game's own reader and
 * spot-checked, so both a stale asset and a field lost in reading show up.
 */
#include "tools/content_gen/ui/GameplayWindowLayoutWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineTest.h"
#include "tools/content_gen/ContentGenerator.h"

namespace ContentGen {

namespace {

using UI::Windows::Gameplay::GameplayWindowLayout;

class GameplayWindowLayoutWriterTest : public Engine::Testing::EngineTest {};

TEST_F(GameplayWindowLayoutWriterTest, RegeneratedLayoutEqualsTheCommittedBytesAndReadsBackWhole) {
    // Raw bytes are read so that a difference in whitespace or line endings counts as well.
    const auto committed =
        Engine::FileSystem::ReadAllBytes(Engine::Paths::AssetsPath() / "UI/GameplayWindowLayout.json");
    ASSERT_TRUE(committed) << committed.Error();
    EXPECT_EQ(AssetText(Engine::Json(BuildGameplayWindowLayout())),
              std::string(committed.Value().begin(), committed.Value().end()))
        << "run scripts/generate-content.sh";

    // Load takes no argument: the values checked from here on come from its reading, not from the
    // builder's return value.
    const GameplayWindowLayout layout = GameplayWindowLayout::Load();
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
    EXPECT_EQ(layout.topPanelHeight, 300.0f);
    EXPECT_EQ(layout.bottomPanelHeight, 200.0f);
    EXPECT_EQ(layout.defaultHeight, 67.0f);
    EXPECT_EQ(layout.portraitHeight, 192.0f);
    EXPECT_EQ(layout.landscapeHeight, 260.0f);
    EXPECT_EQ(layout.bannerPortraitHeight, 220.0f);
    EXPECT_EQ(layout.bannerLandscapeHeight, 280.0f);
    EXPECT_EQ(layout.timerEffectGroupCount, 3);
    // 0.75 is a binary fraction, so it survives the trip through text exactly and can be compared
    // without a tolerance.
    EXPECT_EQ(layout.foundColor.g, 0.75f);
    std::vector<std::string> names;
    for (const auto& slot : layout.widgets) names.push_back(slot.name);
    // Comparing whole vectors pins the order of the slots along with their names, and catches an
    // extra or missing one.
    EXPECT_EQ(names, (std::vector<std::string>{"TargetWidget_Zibbet", "TargetWidget_Cat", "TargetWidget_Frog",
                                               "TargetWidget_Rabbit", "TargetWidget_Duck", "TargetWidget_Dog",
                                               "HeartWidget", "MistakeWidget", "HintWidget", "LevelTimerWidget",
                                               "RocketWidget", "FinderWidget"}));
    // Both tables need an entry for each card count; a gap in either is reported with its count.
    for (int cards = 1; cards <= 6; ++cards) {
        EXPECT_TRUE(layout.spacingData.contains(cards)) << cards;
        EXPECT_TRUE(layout.widgetTransforms.contains(cards)) << cards;
    }
    EXPECT_EQ(layout.widgetTransforms.at(2).scale.x, 1.25f);
    EXPECT_EQ(layout.spacingData.at(2).x, 80.0f);
}

}  // namespace

}  // namespace ContentGen
