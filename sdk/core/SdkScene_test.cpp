/*
 * Runs the SDK scene's start-up end to end on the test engine: a normal one, one with too few
 * frames, one offline, and ones whose settings lack what the save store needs. Two of the tests
 * play several runs of the game by calling Restart between starts, so what a later run knows comes
 * from the data folder and not from leftover statics.
 */
#include "sdk/core/SdkScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/RemoteConfigService.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/UserUtils.h"

namespace Kelmwick::DaduzidozURE::Core {
namespace {

using SdkSceneTest = Testing::SdkTest;

TEST_F(SdkSceneTest, HeadlessStartUpRunsConsentAndFetchAndLeavesTheStoreSaved) {
    ASSERT_TRUE(SdkScene::RunStartUp(600, FrameStep()));
    EXPECT_TRUE(SdkScene::IsStartUpFinished());
    EXPECT_TRUE(DaduzidozURE::RemoteConfig()->IsRemoteFetched());
    EXPECT_TRUE(DaduzidozURE::RemoteConfig()->IsLoadingCompleted);
    EXPECT_TRUE(DaduzidozURE::IsFirstSession());

    // The second start on the same data folder must count as a later session, which needs the
    // first run's flag to have been stored.
    Restart();
    Boot();
    EXPECT_TRUE(DaduzidozURE::FirstSessionFlagData());
    EXPECT_FALSE(DaduzidozURE::IsFirstSession());
}

TEST_F(SdkSceneTest, StartUpThatDoesNotFinishInTimeReportsIt) {
    // One frame is too short even with the fixture's zero delays, so the call takes its time-out
    // path.
    EXPECT_FALSE(SdkScene::RunStartUp(1, FrameStep()));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "SDK start-up did not finish within 1 frames"));
}

TEST_F(SdkSceneTest, AFirstSessionOfflineFinishesItsStartUpAtTheFetchTimeOut) {
    Engine::Network::SetReachability(Engine::NetworkReachability::NotReachable);
    SetFrameStep(0.5f);
    Boot();
    // The service gives milliseconds. The checks below fall one second before the time-out and,
    // after five more seconds, four seconds past it, counted from the boot.
    const float timeout = static_cast<float>(Engine::RemoteConfigService::Instance().FetchTimeoutMs()) / 1000.0f;
    StepRealSeconds(timeout - 1.0f);
    EXPECT_FALSE(SdkScene::IsStartUpFinished());
    EXPECT_FALSE(DaduzidozURE::RemoteConfig()->IsRemoteFetched());
    StepRealSeconds(5.0f);  // the fetch is asked a few frames after the start
    EXPECT_TRUE(SdkScene::IsStartUpFinished());
    // True although nothing was reachable: a fetch that timed out counts as fetched, and that is
    // what ends an offline first session's start-up.
    EXPECT_TRUE(DaduzidozURE::RemoteConfig()->IsRemoteFetched());
    EXPECT_TRUE(DaduzidozURE::IsFirstSession());
}

// Every file of the data folder with its bytes.
std::map<std::string, std::string> FilesOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode keeps newline translation from changing the bytes that are compared.
        std::ifstream in(entry.path(), std::ios::binary);
        files[std::filesystem::relative(entry.path(), folder).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// One way to make the settings unusable. The reason must match the logged text word for word,
// since the test searches for it directly after the fixed prefix.
struct BrokenSettingsCase {
    const char* name;
    const char* reason;
    std::function<void(Settings&)> breakSettings;  // empty: the asset cannot be loaded at all
};

class SdkSceneBrokenSettingsTest : public SdkSceneTest, public ::testing::WithParamInterface<BrokenSettingsCase> {};

TEST_P(SdkSceneBrokenSettingsTest, ARunWithoutTheSecretsStartsNothingAndTheNextGoodRunKeepsTheIdentityAndSaves) {
    ASSERT_TRUE(SdkScene::RunStartUp(600, FrameStep()));
    const std::string userId = Utilities::UserUtils::ConstantUserId();
    const std::string password = Utilities::UserUtils::UserPassword();
    const int64_t firstSession = DaduzidozURE::FirstSessionTime();
    // The world is torn down before the snapshot, so anything written during teardown is already
    // in it and cannot look like a change made by the broken run.
    Engine::Runtime::ResetWorld();
    const auto files = FilesOf(DataDir());

    Restart();
    Engine::TemporaryFolder emptyAssets("no-assets");
    if (GetParam().breakSettings) {
        GetParam().breakSettings(*Settings());
    } else {
        // Restart has already loaded the settings while steering them, so redirecting the path is
        // not enough; the reset drops that instance and the next load looks in the empty folder.
        Engine::Paths::SetAssetsPath(emptyAssets.Path());
        Engine::Testing::ResetEngine();
    }
    EXPECT_FALSE(SdkScene::RunStartUp(600, FrameStep()));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, std::string("The SDK does not start: ") + GetParam().reason));
    EXPECT_EQ(SaveSystem::SaveManager::Instance(), nullptr);
    Engine::Runtime::ResetWorld();
    // Undoes the redirect before the next Restart, whose steering asserts that the settings can be
    // loaded.
    Engine::Paths::SetAssetsPath({});
    EXPECT_EQ(FilesOf(DataDir()), files);

    Restart();
    ASSERT_TRUE(SdkScene::RunStartUp(600, FrameStep()));
    EXPECT_EQ(Utilities::UserUtils::ConstantUserId(), userId);
    EXPECT_EQ(Utilities::UserUtils::UserPassword(), password);
    EXPECT_EQ(DaduzidozURE::FirstSessionTime(), firstSession);
    EXPECT_FALSE(DaduzidozURE::IsFirstSession());
}

// The last argument names each run after its case instead of its index; GoogleTest requires these
// names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Secrets, SdkSceneBrokenSettingsTest,
    ::testing::Values(
        BrokenSettingsCase{"NoAsset", "the settings asset could not be loaded", {}},
        BrokenSettingsCase{"NoDatabaseKey", "the settings hold no SaveDatabaseKey",
                           [](Settings& s) { s.SaveDatabaseKey.clear(); }},
        BrokenSettingsCase{"NoUserIdPassPhrase", "the settings hold no UserIdPassPhrase",
                           [](Settings& s) { s.UserIdPassPhrase.clear(); }},
        BrokenSettingsCase{"NoPasswordPassPhrase", "the settings hold no UserPasswordPassPhrase",
                           [](Settings& s) { s.UserPasswordPassPhrase.clear(); }}),
    [](const ::testing::TestParamInfo<BrokenSettingsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core
