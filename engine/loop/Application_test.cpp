/*
 * Runs ApplySettings against the asset at the default path and against unusable ones written to a
 * temporary folder, checking the version and the log each time. The assets path is global state,
 * so the fixture puts it back after each test.
 */
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class ApplicationSettingsTest : public Testing::EngineTest {
protected:
    void TearDown() override {
        Paths::SetAssetsPath({});
        EngineTest::TearDown();
    }
};

TEST_F(ApplicationSettingsTest, TheVersionComesFromTheSettingsAssetAndIsLogged) {
    const auto settings = Resources::LoadJson(Application::kSettingsAsset);
    ASSERT_TRUE(settings);
    const std::string version = settings->at("version").get<std::string>();
    ASSERT_TRUE(Application::ApplySettings());
    EXPECT_EQ(Application::Version(), version);
    EXPECT_TRUE(log.Contains(LogChannel::Normal, "Application version: " + version));
}

TEST_F(ApplicationSettingsTest, ASettingsAssetWithoutAVersionTextKeepsTheVersionWithAnErrorLine) {
    TemporaryFolder assets("application-settings");
    Paths::SetAssetsPath(assets.Path());
    // A number, an empty text, a list instead of an object, and no member at all.
    for (const char* text : {R"({"version": 3})", R"({"version": ""})", R"(["1.2.0"])", R"({})"}) {
        SCOPED_TRACE(text);
        // Every round rewrites the same asset, so neither cached content nor the last round's
        // error line may carry over.
        Resources::ClearCache();
        log.Clear();
        ASSERT_TRUE(FileSystem::WriteAllText(assets / "ApplicationSettings.json", text));
        EXPECT_FALSE(Application::ApplySettings());
        EXPECT_EQ(Application::Version(), "1.0.0");
        EXPECT_TRUE(log.Contains(LogChannel::Error, "ApplicationSettings holds no version text"));
    }
    std::filesystem::remove(assets / "ApplicationSettings.json");
    log.Clear();
    EXPECT_FALSE(Application::ApplySettings());
    EXPECT_EQ(Application::Version(), "1.0.0");
    // A failed load gets no second line from ApplySettings.
    EXPECT_EQ(log.Count(LogChannel::Error), 1u) << "the loader names the missing asset";
}

}  // namespace
}  // namespace Engine
