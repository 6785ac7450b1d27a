/*
 * Drives the shared service instance through its client calls, then compares the rendered call log
 * and the settings resource with the expected state. The log is compared as a complete list, so an
 * extra, missing or reordered entry fails the test.
 */
#include "engine/services/ProgressionAnalyticsService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/testing/ServiceCallTexts.h"

namespace Engine {

namespace {

class ProgressionAnalyticsServiceTest : public Testing::EngineTest {
protected:
    ProgressionAnalyticsService& service = ProgressionAnalyticsService::Instance();
};

TEST_F(ProgressionAnalyticsServiceTest, RecordsEachKindOfEventWithTheSubmissionSwitchInForce) {
    service.Initialize();
    service.NewDesignEvent("NativeAdReady:appnext");
    // The double 4.0 and the integer 4 both render as a bare 4, and the custom field comes after
    // the value.
    service.NewDesignEvent("RatingResult", 4.0, {{"rating", int64_t{4}}});
    // Flipped midway on purpose: the switch's own entry carries no mark, while the two events
    // after it end in "[not collected]".
    service.SetEnabledEventSubmission(false);
    service.NewProgressionEvent(ProgressionStatus::Complete, "12");
    service.NewAdEvent(ProgressionAdAction::FailedShow, ProgressionAdType::RewardedVideo, "mediation",
                       "Rewarded", ProgressionAdError::Unknown);

    EXPECT_EQ(Testing::CallTextsAfter(service.CallLog()),
              (std::vector<std::string>{
                  "Initialize()",
                  "NewDesignEvent(\"NativeAdReady:appnext\")",
                  "NewDesignEvent(\"RatingResult\", value=4, rating=4)",
                  "SetEnabledEventSubmission(false)",
                  "NewProgressionEvent(status=\"Complete\", \"12\") [not collected]",
                  "NewAdEvent(action=\"FailedShow\", type=\"RewardedVideo\", sdk=\"mediation\", "
                  "placement=\"Rewarded\", "
                  "error=\"Unknown\") [not collected]",
              }));
    EXPECT_TRUE(service.IsInitialized());
}

TEST_F(ProgressionAnalyticsServiceTest, TheBuildVersionGoesToThePlatformEntryOfTheResourceOnly) {
    EXPECT_FALSE(service.SetBuildVersion("Android", "7 B"));  // no resource yet

    // The resource knows iOS only, so the lookup for Android fails. The flag must still be true
    // afterwards, which shows that a refused call returns before it changes anything.
    service.AddComponent(ProgressionServiceResource{true, {{"iOS", "ik", "is", ""}}});
    EXPECT_FALSE(service.SetBuildVersion("Android", "7 B"));
    EXPECT_TRUE(service.Resource()->usePlayerBuildNumber);

    // Replaces the first resource. Android now has an entry, and writing its build must leave the
    // iOS entry as it was given.
    service.AddComponent(
        ProgressionServiceResource{true, {{"iOS", "ik", "is", ""}, {"Android", "ak", "as", ""}}});
    EXPECT_TRUE(service.SetBuildVersion("Android", "7 B"));
    EXPECT_FALSE(service.Resource()->usePlayerBuildNumber);
    EXPECT_EQ(service.Resource()->Find("Android")->build, "7 B");
    EXPECT_EQ(service.Resource()->Find("iOS")->build, "");
}

}  // namespace

}  // namespace Engine
