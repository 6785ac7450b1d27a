/*
 * Runs the A/B controller through whole SDK starts and checks which cohort is stored, reported and
 * returned. Most tests call Reinstall for an empty device, then StartGame, which prepares version,
 * country, enum, settings and a scripted draw before it boots the scene. Restart between two
 * starts keeps the data folder, which is how the tests tell a stored cohort from a newly drawn
 * one. The last two tests leave StartGame out, to see the shipped settings and a missing asset.
 */
#include "sdk/core/abtest/ABTestController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/loop/Application.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/abtest/ABTestControllerSave.h"
#include "sdk/core/abtest/ABTestEnumAttribute.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::ABTest {

ENGINE_ENUM(HintPriceTest, int, (Cheap, 0), (Dear, 1))

namespace {

// A test over two running cohorts, Cheap (the default) and Dear, with half the players in it.
class ABTestControllerTest : public Testing::SdkTest {
protected:
    // The defaults describe a first launch that draws Cheap, so a test names only what it varies.
    // Designated initialisers must follow the order of these fields.
    struct Start {
        std::string version = "1.0.0";
        std::string country = "US";
        bool dearRunsOnAndroid = true;
        float draw = 0.1f;
    };

    // A new installation: an empty data folder.
    void Reinstall() {
        // Restart alone keeps the data folder; emptying it as well removes the stored cohort and
        // the spent first-launch flag, so the next start can draw again.
        Restart();
        for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
            std::filesystem::remove_all(entry.path());
    }

    // Starts the SDK with the game's test enum and these settings; the controller's cohort.
    std::string StartGame(const Start& start) {
        Engine::Application::SetVersion(start.version);
        Engine::Platform::Device().localeCountry = start.country;
        ABTestEnumAttribute::Register(HintPriceTest::Cheap);
        // This is the cached asset that Initialize will read, so it has to be changed before Boot.
        // The active countries are left as shipped, which is why the default country "US" lets the
        // test run.
        auto settings = ABTestController::Settings();
        EXPECT_NE(settings, nullptr);
        settings->testName = "hint_price";
        settings->abCohorts = {{false, true, "Cheap", true}, {false, start.dearRunsOnAndroid, "Dear", false}};
        settings->androidSettings.userPercentForTest = 0.5f;
        Engine::Random::ScriptValues({start.draw});
        Boot();
        Step();
        return DaduzidozURE::AbTestController()->CurrentCohort();
    }
};

TEST_F(ABTestControllerTest, TheFirstLaunchDrawSplitsTheAudienceEvenlyAmongTheRunningCohorts) {
    struct Case {
        float draw;
        const char* cohort;
    };
    // Half the audience over two cohorts gives 0.25 each: Cheap takes draws from 0 up to but not
    // including 0.25, Dear from 0.25 up to but not including 0.5, and the rest stay outside. The
    // cases sit on both sides of each bound.
    for (const Case& c : {Case{0.0f, "Cheap"}, Case{0.249f, "Cheap"}, Case{0.25f, "Dear"},
                          Case{0.499f, "Dear"}, Case{0.5f, ""}, Case{1.0f, ""}}) {
        SCOPED_TRACE(c.draw);
        Reinstall();
        EXPECT_EQ(StartGame({.draw = c.draw}), c.cohort);
        EXPECT_EQ(Settings()->SDKConfigs.ABTestCohort, c.cohort);
        EXPECT_TRUE(ABTestController::Settings()->isActive);
        // Outside the test the player gets the default cohort.
        const auto expected = std::string(c.cohort) == "Dear" ? HintPriceTest::Dear : HintPriceTest::Cheap;
        EXPECT_EQ(DaduzidozURE::AbTestController()->GetPlayerCohort<HintPriceTest>(), expected);
    }
}

TEST_F(ABTestControllerTest, AStoredCohortLastsWithinItsVersionWhileItRunsAndIsNeverDrawnAgain) {
    struct Case {
        const char* name;
        Start next;
        const char* cohort;
    };
    // A second draw would show in every case: 0.9 would leave the player without a cohort, and the
    // default 0.1 would give Cheap in the other two.
    const Case cases[] = {
        {"same version", {.draw = 0.9f}, "Dear"},
        {"new version", {.version = "1.1.0"}, ""},
        {"switched off on Android", {.dearRunsOnAndroid = false}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reinstall();
        ASSERT_EQ(StartGame({.draw = 0.3f}), "Dear");
        Restart();
        EXPECT_EQ(StartGame(c.next), c.cohort);
        EXPECT_EQ(Settings()->SDKConfigs.ABTestCohort, c.cohort);
        // A third start shows that the outcome was stored: a cleared cohort stays empty and is not
        // drawn anew.
        Restart();
        EXPECT_EQ(StartGame(c.next), c.cohort);
    }
}

TEST_F(ABTestControllerTest, OlderPreferencesSeedTheStoredCohortAndTheFirstLaunchFlag) {
    Reinstall();
    Engine::Preferences::SetString(ABTestControllerSave::CohortPreference, "Dear");
    // The version has to equal the one StartGame sets by default, or the seeded cohort would be
    // cleared as belonging to another version.
    Engine::Preferences::SetString(ABTestControllerSave::VersionPreference, "1.0.0");
    Engine::Preferences::SetInt(ABTestControllerSave::FirstLaunchPreference, 1);
    // A draw of 0.1 would give Cheap on a first launch.
    EXPECT_EQ(StartGame({.draw = 0.1f}), "Dear");
}

TEST_F(ABTestControllerTest, AnEmptyUnknownOrInactiveCountryKeepsTheTestOff) {
    struct Case {
        const char* country;
        bool active;
        bool warned;
    };
    // "FR" is a known country outside the active list, so the test stays off without a warning,
    // whereas an empty or unknown code warns. "us" shows that the case of the code does not
    // matter.
    for (const Case& c : {Case{"", false, true}, Case{"XK", false, true}, Case{"FR", false, false},
                          Case{"us", true, false}}) {
        SCOPED_TRACE(c.country);
        Reinstall();
        EXPECT_EQ(StartGame({.country = c.country}), c.active ? "Cheap" : "");
        EXPECT_EQ(ABTestController::Settings()->isActive, c.active);
        EXPECT_EQ(log.Contains(Engine::LogChannel::Warning, "the local A/B test does not run"), c.warned);
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
    }
}

TEST_F(ABTestControllerTest, InTheEditorOnlyADevelopmentRunTakesTheSelectedDebugCohort) {
    for (const bool development : {true, false}) {
        SCOPED_TRACE(development);
        Reinstall();
        Engine::Application::SetIsEditor(true);
        Engine::Application::SetIsDevelopmentBuild(development);
        // Set before the start, because Initialize rebuilds the list of debug names but leaves
        // this index as it is.
        ABTestController::Settings()->selectedDebugCohortIndex = 2;  // after "No Debug" and "Cheap"
        EXPECT_EQ(StartGame({.draw = 0.1f}), development ? "Dear" : "");
        EXPECT_TRUE(ABTestControllerSave::IsFirstAppLaunch) << "no draw in the editor";
    }
}

TEST_F(ABTestControllerTest, OnlyARunningTestReportsAnAssignedCohort) {
    Reinstall();
    // A draw of 0.9 falls outside the audience, so the player starts without a cohort while the
    // test is active.
    StartGame({.draw = 0.9f});
    std::vector<std::string> reports;
    DaduzidozURE::Analytics()->OnABTestDataUpdated.Add(
        [&](const std::string& test, const std::string& cohort) { reports.push_back(test + "=" + cohort); });
    auto* controller = DaduzidozURE::AbTestController();
    controller->SetPlayerCohort(HintPriceTest::Dear);
    controller->SetPlayerCohort("");
    ABTestController::Settings()->isActive = false;
    // With the test off, the enum overload returns before storing anything, while the string
    // overload below stores "Cheap" but does not report it. That leaves one report, and "Cheap" as
    // the current cohort.
    controller->SetPlayerCohort(HintPriceTest::Cheap);
    controller->SetPlayerCohort("Cheap");
    EXPECT_EQ(reports, std::vector<std::string>{"hint_price=Dear"});
    EXPECT_EQ(controller->CurrentCohort(), "Cheap");
}

TEST_F(ABTestControllerTest, TheShippedSettingsAndNoMarkedEnumAssignNothingAndClearAStoredCohort) {
    Reinstall();
    Engine::Preferences::SetString(ABTestControllerSave::CohortPreference, "Dear");
    Engine::Preferences::SetString(ABTestControllerSave::VersionPreference, "1.0.0");
    // The lowest possible draw would pick the first running cohort, so an empty result shows that
    // there was none to pick.
    Engine::Random::ScriptValues({0.0f});
    Boot();
    Step();
    const auto settings = ABTestController::Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isActive);
    EXPECT_TRUE(settings->abCohorts.empty());
    EXPECT_EQ(settings->androidSettings.userPercentForTest, 0.0f);
    EXPECT_EQ(settings->androidSettings.activeCountryCodes, std::vector{Helper::Countries::US});
    auto* controller = DaduzidozURE::AbTestController();
    EXPECT_EQ(controller->CurrentCohort(), "");
    EXPECT_EQ(Settings()->SDKConfigs.ABTestCohort, "");
    EXPECT_FALSE(controller->IsAnyActiveCohort());
    EXPECT_EQ(controller->GetUserPercentPerCohort(), 0.0f);
    EXPECT_EQ(controller->GetPlayerCohort<HintPriceTest>(), std::nullopt);
    // Without a running cohort Initialize skips the country check, so no country warning can
    // appear.
    EXPECT_FALSE(log.Contains("the local A/B test does not run"));
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(ABTestControllerTest, WithoutItsSettingsAssetTheControllerWarnsAndRunsNoTest) {
    const auto assets = Engine::Paths::AssetsPath();
    // The data folder holds no settings asset, so Settings returns null and Initialize stops after
    // its warning, before it records the default cohort.
    Engine::Paths::SetAssetsPath(DataDir());
    ABTestEnumAttribute::Register(HintPriceTest::Dear);
    SDKLog::SetLogLevel(LogLevel::Debug);
    ABTestController controller(nullptr);
    controller.Initialize();
    // Restored before the expectations. The failed load was not cached, so the queries below try
    // again with the usual assets, whose settings list no cohorts.
    Engine::Paths::SetAssetsPath(assets);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "Can't find ABTestSettings file."));
    EXPECT_FALSE(controller.IsAnyActiveCohort());
    EXPECT_EQ(controller.GetRandomCohort(), "");
    EXPECT_EQ(controller.GetPlayerCohort<HintPriceTest>(), std::nullopt) << "no default before initialising";
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::ABTest
