// The app-tracking manager inside the started SDK: its saved counters and the facade's relay of the
// conversion value to analytics.

#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "engine/platform/Platform.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/apptracking/AppTrackingManager.h"
#include "sdk/core/apptracking/AppTrackingManagerSave.h"

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

namespace {

class AppTrackingInSdkTest : public Testing::SdkTest {
protected:
    // Runs before each test body, so the module is already gone from the settings when the test
    // boots the SDK.
    void SetUp() override {
        SdkTest::SetUp();
        LeaveOutAnalyticsModule();
    }

    // Without the analytics client's module, so that the analytics dummy platform shows the events.
    void LeaveOutAnalyticsModule() {
        std::erase_if(Settings()->packageImportSettings.modules,
                      [](const SelectableObject& module) { return module.type == ModuleType::Analytic; });
    }

    // Booted and stepped until analytics, which starts with the consent result, is ready.
    AppTrackingManager& BootUntilReady() {
        Boot();
        // Steps at most 60 times and stops as soon as platform 0 is ready. The expectation after
        // the loop turns a timeout into a test failure.
        for (int i = 0; i < 60 && !DaduzidozURE::Analytics()->GetPlatformInitializeStatus(0); ++i) Step();
        EXPECT_TRUE(DaduzidozURE::Analytics()->GetPlatformInitializeStatus(0));
        return *DaduzidozURE::AppTracking();
    }
};

TEST_F(AppTrackingInSdkTest, CountersStartFromTheOlderPreferencesAndEverySetterIsSaved) {
    // Preferences are written before the boot because the counters start from them then. The
    // banner preference is left unset, which is why that count is expected to be 0.
    Engine::Preferences::SetFloat(AppTrackingManagerSave::ConversionValuePreference, 4.5f);
    Engine::Preferences::SetInt(AppTrackingManagerSave::ShownRewardedCountPreference, 7);
    auto& tracking = BootUntilReady();
    EXPECT_EQ(tracking.ConversionValue(), 4.5f);
    EXPECT_EQ(tracking.ShownRewardedCount(), 7);
    EXPECT_EQ(tracking.ShownBannerCount(), 0);

    tracking.SetShownBannerCount(3);
    tracking.SetConversionValue(6.25f);
    Step(2);
    Restart();
    LeaveOutAnalyticsModule();
    // The save already holds 3, so this 99 must be ignored; reading it back would mean the older
    // preference had overridden the saved counter.
    Engine::Preferences::SetInt(AppTrackingManagerSave::ShownBannerCountPreference, 99);
    auto& next = BootUntilReady();
    EXPECT_EQ(next.ShownBannerCount(), 3);
    EXPECT_EQ(next.ConversionValue(), 6.25f);
    EXPECT_EQ(next.ShownRewardedCount(), 7);
}

TEST_F(AppTrackingInSdkTest, AnUpdatedConversionValueBecomesFourAnalyticsUserProperties) {
    Engine::Platform::Device().platform = Engine::RuntimePlatform::IPhone;
    auto& tracking = BootUntilReady();
    // The expected numbers below belong to a first session, so the test stops here if this isn't
    // one.
    ASSERT_TRUE(DaduzidozURE::IsFirstSession());
    tracking.TrackRewardedImpressionEvent();
    tracking.TrackBannerImpressionEvent();
    Step();
    // 3.5, then 3.7 after the banner's 0.2: both sent as 4.
    struct Expected {
        const char* line;
        int count;
    };
    // Two updates send four properties each. After the rewarded impression the counts are rewarded
    // 1, banner 0, inter 0; after the banner they are 1, 1, 0. So rewarded 1 and inter 0 appear
    // twice, while banner 0 and banner 1 appear once each.
    for (const Expected e :
         {Expected{"Dummy SetUserProperty triggered with ConversionValue, 4 params.", 2},
          Expected{"Dummy SetUserProperty triggered with ConversionRewardedCount, 1 params.", 2},
          Expected{"Dummy SetUserProperty triggered with ConversionBannerCount, 0 params.", 1},
          Expected{"Dummy SetUserProperty triggered with ConversionBannerCount, 1 params.", 1},
          Expected{"Dummy SetUserProperty triggered with ConversionInterCount, 0 params.", 2},
          Expected{"with the value : 4", 2}})
        EXPECT_EQ(CountOf(e.line), e.count) << e.line;
}

}  // namespace

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
