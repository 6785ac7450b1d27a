#include "ui/analytics/PondmetricsEventHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logging/AppLog.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/SdkTestFixture.h"
#include "ui/framework/ScreenId.h"

namespace SDKBinding::Analytics {
namespace {

class PondmetricsEventHelperTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ::Common::AppLog::SetLogLevel(::Common::LogLevel::Info);
    }
};

TEST_F(PondmetricsEventHelperTest, ALevelEventKeepsEveryValueInItsFieldAndWritesOneLine) {
    PondmetricsEventHelper::SendLevelEvent(5, 3, 12, 9, {{"B4-2_Zibbet_01", "4"}, {"B4-2_Zibbet_02", "7"}}, 3,
                                           4, "B4-2", 61.5f, "session-1", "finish", "success");
    const auto& sent = PondmetricsEventHelper::SentLevelEvents();
    ASSERT_EQ(sent.size(), 1u);
    const RevovaZevuviLevelData& record = sent[0];
    EXPECT_EQ(std::vector<int32_t>({record.TotalLife, record.RemainingLife, record.TotalObjectCount,
                                    record.RemainingObjectCount, record.OldLevel, record.NewLevel}),
              std::vector<int32_t>({5, 3, 12, 9, 3, 4}));
    EXPECT_EQ(record.ObjectSequence.at(1), (std::vector<std::string>{"B4-2_Zibbet_02", "7"}));
    EXPECT_EQ(record.LevelId, "B4-2");
    EXPECT_EQ(record.LevelSessionId, "session-1");
    EXPECT_EQ(record.LevelTime, 61.5f);
    EXPECT_EQ(record.ProgressType, "finish");
    EXPECT_EQ(record.ProgressDetail, "success");
    EXPECT_TRUE(
        log.Contains("SendLevelEvent: RevovaZevuviLevelData: LevelId: B4-2 LevelSessionId: session-1 "
                     "ProgressType: finish ProgressDetail: success"));
}

TEST_F(PondmetricsEventHelperTest, TutorialEventsAreRecordedAndDisposeClearsTheRecords) {
    PondmetricsEventHelper::SendTutorialEvent(99, "zoom", "12");
    ASSERT_EQ(PondmetricsEventHelper::SentTutorialEvents().size(), 1u);
    EXPECT_EQ(PondmetricsEventHelper::SentTutorialEvents()[0].StepName, "zoom");
    EXPECT_TRUE(log.Contains("SendTutorialEvent: TutorialData: Step: 99 StepName: zoom TutorialName: 12"));

    PondmetricsEventHelper::SendLevelEvent(5, 5, 12, 12, {}, 3, 3, "B4-2", 0.0f, "s", "start", "start");
    PondmetricsEventHelper::Dispose();
    EXPECT_TRUE(PondmetricsEventHelper::SentTutorialEvents().empty());
    EXPECT_TRUE(PondmetricsEventHelper::SentLevelEvents().empty());
}

TEST_F(PondmetricsEventHelperTest, ALongRunKeepsOnlyTheLastEventsOfEachKind) {
    constexpr int kSent = 1000;
    const auto send = [](int n) {
        PondmetricsEventHelper::SendLevelEvent(5, 5, 12, 12, {{"B4-2_Zibbet_01", std::to_string(n)}}, n,
                                               n + 1, "B4-2", 1.0f, "s", "finish", "success");
        PondmetricsEventHelper::SendTutorialEvent(n, "zoom", "12");
    };
    ::Common::AppLog::SetLogLevel(::Common::LogLevel::Warning);
    for (int n = 0; n < static_cast<int>(PondmetricsEventHelper::kRecordedTail); ++n) send(n);
    const size_t levelCapacity = PondmetricsEventHelper::SentLevelEvents().capacity();
    for (int n = static_cast<int>(PondmetricsEventHelper::kRecordedTail); n < kSent; ++n) send(n);

    const auto& levels = PondmetricsEventHelper::SentLevelEvents();
    const auto& tutorials = PondmetricsEventHelper::SentTutorialEvents();
    ASSERT_EQ(levels.size(), PondmetricsEventHelper::kRecordedTail);
    ASSERT_EQ(tutorials.size(), PondmetricsEventHelper::kRecordedTail);
    EXPECT_EQ(levels.capacity(), levelCapacity);
    EXPECT_EQ(levels.front().OldLevel, kSent - static_cast<int>(PondmetricsEventHelper::kRecordedTail));
    EXPECT_EQ(levels.back().OldLevel, kSent - 1);
    EXPECT_EQ(levels.back().ObjectSequence.at(0).at(1), std::to_string(kSent - 1));
    EXPECT_EQ(tutorials.back().Step, kSent - 1);
}

}  // namespace
}  // namespace SDKBinding::Analytics

namespace SDKBinding::Analytics {
namespace {

// Without the analytics client's module, so that its stand-in platform shows the events.
class PondmetricsClickEventTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        std::erase_if(Settings()->packageImportSettings.modules, [](const auto& module) {
            return module.type == Kelmwick::DaduzidozURE::Core::ModuleType::Analytic;
        });
    }
};

TEST_F(PondmetricsClickEventTest, ClickEventsReachTheAnalyticsClientInSnakeCase) {
    PondmetricsEventHelper::SendClickEventWithButtonName(UI::ScreenId::StorePopup, "store");
    EXPECT_FALSE(log.Contains("SendClickEvent")) << "nothing without the analytics client";

    Boot();
    Step(3);
    PondmetricsEventHelper::SendClickEventWithButtonName(UI::ScreenId::NavigationPanel, "StoreScroll");
    PondmetricsEventHelper::SendClickEventWithButtonNameAndScreenName("CurrencyPanel", "store");
    EXPECT_TRUE(log.Contains("Dummy SendClickEvent triggered with navigation_panel, store_scroll params."));
    EXPECT_TRUE(log.Contains("Dummy SendClickEvent triggered with currency_panel, store params."));
}

}  // namespace
}  // namespace SDKBinding::Analytics
