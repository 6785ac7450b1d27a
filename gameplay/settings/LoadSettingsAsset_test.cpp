/*
 * Runs the shared settings loader through the three settings classes, with the assets path pointed
 * at a temporary folder. Each test writes the JSON it needs, loads it, then checks both the values
 * and the error log, because a fallback to defaults shows in both.
 */
#include "core/utils/LoadSettingsAsset.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/settings/RevovaZevuviGameSettings.h"
#include "gameplay/settings/RevovaZevuviTutorialSettings.h"
#include "gameplay/settings/RevovaZevuviVisualSettings.h"

namespace GameSystem::RevovaZevuvi::Settings {

// Settings assets read from a folder of the test's own.
class SettingsAssetTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Paths::SetAssetsPath(assets_.Path());
    }
    // The path is reset before the base class tears down, in the reverse order of SetUp, so later
    // tests do not look in this test's folder.
    void TearDown() override {
        Engine::Paths::SetAssetsPath({});
        EngineTest::TearDown();
    }
    // The path is a resource path without extension: Settings/GameSettings becomes
    // Settings/GameSettings.json, and the Settings folder is created first.
    void WriteAsset(std::string_view resourcePath, const std::string& text) const {
        const auto file = assets_ / (std::string(resourcePath) + ".json");
        ASSERT_TRUE(Engine::FileSystem::CreateDirectory(file.parent_path()));
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(file, text));
    }
    // Matches the loader's message word for word, so a change to that wording must be made here
    // too.
    bool LoggedFallback(std::string_view resourcePath) const {
        return log.Contains(Engine::LogChannel::Error, "Settings asset '" + std::string(resourcePath) +
                                                           "' could not be loaded; its defaults are used");
    }

    Engine::TemporaryFolder assets_{"settings-assets"};
};

TEST_F(SettingsAssetTest, AMissingOrBrokenAssetGivesItsDefaultsAfterAnErrorLine) {
    // The null entry means no file and must stay first, because files written by later passes
    // remain in the folder. The others are cut-off JSON, an array instead of an object, a string
    // for a number, and 1e40, which fits a double but exceeds a float's largest value of about
    // 3.4e38.
    const char* broken[] = {nullptr, R"({"startZoomSpeed": 2, )", R"([1, 2])", R"({"startZoomSpeed": "fast"})",
                            R"({"startZoomSpeed": 1e40})"};
    for (const char* text : broken) {
        SCOPED_TRACE(text ? text : "missing");
        // Clearing the cache forces a new read, and clearing the log keeps an earlier pass's error
        // line from satisfying this one.
        Engine::Resources::ClearCache();
        log.Clear();
        if (text) WriteAsset(RevovaZevuviGameSettings::ResourcePath, text);
        const auto settings = RevovaZevuviGameSettings::Load();
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->StartZoomSpeed(), 0.0f);
        EXPECT_TRUE(settings->ComboPetTextContents().empty());
        EXPECT_TRUE(LoggedFallback(RevovaZevuviGameSettings::ResourcePath));
    }

    // The other two assets take the same path.
    ASSERT_TRUE(RevovaZevuviTutorialSettings::Load());
    EXPECT_TRUE(RevovaZevuviTutorialSettings::Load()->TutorialSteps().empty());
    EXPECT_TRUE(LoggedFallback(RevovaZevuviTutorialSettings::ResourcePath));
    // A number where an item name belongs makes the whole asset fall back, not just that member.
    WriteAsset(RevovaZevuviVisualSettings::ResourcePath, R"({"rocketItem": 3})");
    ASSERT_TRUE(RevovaZevuviVisualSettings::Load());
    EXPECT_FALSE(RevovaZevuviVisualSettings::Load()->RocketItem().IsSet());
    EXPECT_TRUE(LoggedFallback(RevovaZevuviVisualSettings::ResourcePath));
}

TEST_F(SettingsAssetTest, AReadableAssetIsSharedAndKeepsDefaultsForMissingMembers) {
    WriteAsset(RevovaZevuviVisualSettings::ResourcePath,
               R"({"rocketItem": "RocketItem", "dailyTaskDescriptions": "Settings/DailyTaskDescriptions"})");
    const auto settings = RevovaZevuviVisualSettings::Load();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->RocketItem().Name(), "RocketItem");
    EXPECT_EQ(settings->DailyTaskDescriptions(), "Settings/DailyTaskDescriptions");
    EXPECT_FALSE(settings->HintUIItem().IsSet());
    // A second load gives the same object, not an equal copy.
    EXPECT_EQ(RevovaZevuviVisualSettings::Load(), settings);
    // The absent hintUIItem took its default without an error line: a missing member is accepted,
    // unlike one of the wrong type.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

}  // namespace GameSystem::RevovaZevuvi::Settings
