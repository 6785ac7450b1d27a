/*
 * Checks the settings cache against asset files that the tests write themselves or leave out. The
 * resource cache beneath it is cleared on each write, so that what GameResources keeps can be told
 * apart from what the resource layer keeps.
 */
#include "gameplay/settings/GameResources.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"

namespace GameSystem::Common {
namespace {

class GameResourcesTest : public Engine::Testing::EngineTest {
protected:
    void WriteGameSettings(float startZoomSpeed) const {
        ASSERT_TRUE(assets_.Write("Settings/GameSettings.json",
                                  "{\"startZoomSpeed\": " + std::to_string(startZoomSpeed) + "}"));
        // Without this, a later load could return the asset read before the file was rewritten.
        Engine::Resources::ClearCache();
    }

private:
    Engine::Testing::TemporaryAssets assets_;
};

TEST_F(GameResourcesTest, AnAssetIsLoadedOnFirstUseAndKeptUntilDispose) {
    WriteGameSettings(2.5f);
    const auto first = GameResources::GameSettings();
    EXPECT_FLOAT_EQ(first->StartZoomSpeed(), 2.5f);

    WriteGameSettings(4.0f);
    // The file now holds 4.0 and the resource cache is empty, so the same pointer can only come
    // from GameResources.
    EXPECT_EQ(GameResources::GameSettings(), first);
    GameResources::Dispose();
    EXPECT_FLOAT_EQ(GameResources::GameSettings()->StartZoomSpeed(), 4.0f);
}

// No asset is written in this test, so both loads take the fallback path.
TEST_F(GameResourcesTest, MissingAssetsGiveTheirDefaultsWithAnErrorLine) {
    ASSERT_NE(GameResources::VisualSettings(), nullptr);
    ASSERT_NE(GameResources::TutorialSettings(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Settings/VisualSettings"));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Settings/TutorialSettings"));
}

}  // namespace
}  // namespace GameSystem::Common
