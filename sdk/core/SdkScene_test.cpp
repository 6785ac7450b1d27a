#include "sdk/core/SdkScene.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"

namespace Kelmwick::DaduzidozURE::Core {
namespace {

using SdkSceneTest = Testing::SdkTest;

TEST_F(SdkSceneTest, HeadlessStartUpRunsConsentAndFetchAndLeavesTheStoreSaved) {
    ASSERT_TRUE(SdkScene::RunStartUp(600, FrameStep()));
    EXPECT_TRUE(SdkScene::IsStartUpFinished());
    EXPECT_TRUE(DaduzidozURE::RemoteConfig()->IsRemoteFetched());
    EXPECT_TRUE(DaduzidozURE::RemoteConfig()->IsLoadingCompleted);
    EXPECT_TRUE(DaduzidozURE::IsFirstSession());

    Restart();
    Boot();
    EXPECT_TRUE(DaduzidozURE::FirstSessionFlagData());
    EXPECT_FALSE(DaduzidozURE::IsFirstSession());
}

TEST_F(SdkSceneTest, StartUpThatDoesNotFinishInTimeReportsIt) {
    EXPECT_FALSE(SdkScene::RunStartUp(1, FrameStep()));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "SDK start-up did not finish within 1 frames"));
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core
