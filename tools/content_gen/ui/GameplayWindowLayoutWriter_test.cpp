#include "tools/content_gen/ui/GameplayWindowLayoutWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineTest.h"
#include "tools/content_gen/ContentGenerator.h"

namespace ContentGen {

namespace {

using UI::Windows::Gameplay::GameplayWindowLayout;

class GameplayWindowLayoutWriterTest : public Engine::Testing::EngineTest {};

TEST_F(GameplayWindowLayoutWriterTest, RegeneratedLayoutEqualsTheCommittedBytesAndReadsAsTheBarHeights) {
    const auto committed =
        Engine::FileSystem::ReadAllBytes(Engine::Paths::AssetsPath() / "UI/GameplayWindowLayout.json");
    ASSERT_TRUE(committed) << committed.Error();
    EXPECT_EQ(AssetText(Engine::Json(BuildGameplayWindowLayout())),
              std::string(committed.Value().begin(), committed.Value().end()))
        << "run scripts/generate-content.sh";

    const GameplayWindowLayout layout = GameplayWindowLayout::Load();
    EXPECT_EQ(layout.topPanelHeight, 300.0f);
    EXPECT_EQ(layout.bottomPanelHeight, 200.0f);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

}  // namespace

}  // namespace ContentGen
