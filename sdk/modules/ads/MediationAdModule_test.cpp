// The mediation module as the SDK installs it from the shipped settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/AdNetworkService.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/ads/AdManager.h"
#include "sdk/core/panels/AdminPanel.h"
#include "sdk/modules/ads/MediationAdPlatform.h"

namespace Kelmwick::DaduzidozURE::Modules::Ads {

namespace {

using Engine::AdNetworkFormat;

// Boots the SDK from its shipped settings and counts the loads the ad network recorded. A test
// changes settings before StartUp, because the platform reads its ids and key in its constructor.
class MediationAdModuleTest : public Core::Testing::SdkTest {
protected:
    void StartUp() {
        Boot();
        // Stops after 600 frames, so a start-up that never ends fails the assertion below instead
        // of hanging the run.
        for (int i = 0; i < 600 && !Core::SdkScene::IsStartUpFinished(); ++i) Step();
        // A fatal failure leaves only this helper, not the test that called it, so the tests still
        // check Ads() for null.
        ASSERT_TRUE(Core::SdkScene::IsStartUpFinished());
        StepRealSeconds(3);  // the network's start and its first answers
    }

    // Counts requests, not fills: a unit requested again after a failure or a show counts again.
    static int LoadsOf(AdNetworkFormat format) {
        int count = 0;
        for (const auto& load : Engine::AdNetworkService::Instance().Loads())
            count += load.format == format ? 1 : 0;
        return count;
    }
};

}  // namespace

TEST_F(MediationAdModuleTest, TheShippedSettingsInstallTheModuleAndItsLoadsFillTheAdminPanel) {
    Settings()->AdNetworkSimulation.fillRate = 1;
    StartUp();
    auto* ads = Core::DaduzidozURE::Ads();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->IsDummy());
    EXPECT_EQ(ads->Platform().PlatformID(), MediationAdPlatform::kPlatformId);
    ASSERT_TRUE(ads->Platform().IsInitialized);

    // The banner count is exact, while the full-screen counts are lower bounds that a repeated
    // request may exceed.
    EXPECT_EQ(LoadsOf(AdNetworkFormat::Banner), 1);
    EXPECT_GE(LoadsOf(AdNetworkFormat::Interstitial), 2);  // both shipped units, side by side
    EXPECT_GE(LoadsOf(AdNetworkFormat::Rewarded), 2);
    // Compared with the platform's current status rather than a fixed value, so the check holds
    // whichever consent the settings lead to.
    for (const auto& load : Engine::AdNetworkService::Instance().Loads())
        EXPECT_EQ(load.hasUserConsent, ads->Platform().ConsentStatus.dataSharable);
    auto* panel = Core::DaduzidozURE::AdminPanel();
    ASSERT_NE(panel, nullptr);
    for (const char* title : {"Banner AB Name", "Inter AB Name", "Rewarded AB Name"}) {
        SCOPED_TRACE(title);
        const auto* line = panel->FindLine(title);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Id(), "default");
    }
}

TEST_F(MediationAdModuleTest, WithoutAnSdkKeyNoBannerOrInterstitialLoadsAndRewardedShowsAreMissed) {
    // With an empty key Initialize returns before it starts the service, so IsInitialized stays
    // false.
    Settings()->SDKConfigs.MediationSdkKey.clear();
    StartUp();
    auto* ads = Core::DaduzidozURE::Ads();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->Platform().IsInitialized);
    EXPECT_GE(FrameOf("The mediation SDK key is missing; initialization is cancelled."), 0);
    EXPECT_EQ(LoadsOf(AdNetworkFormat::Banner), 0);
    EXPECT_EQ(LoadsOf(AdNetworkFormat::Interstitial), 0);

    // A list rather than a flag, so that a second answer would fail the comparison too.
    std::vector<bool> answers;
    ads->ShowRewarded([&](bool watched) { answers.push_back(watched); }, "test_origin", "test_screen");
    StepRealSeconds(1);
    // No unit is loaded, so the show ends as a missed opportunity, which reaches the caller as a
    // single false.
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_GE(FrameOf("The rewarded ad will not be shown since it is not ready."), 0);
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Ads
