/*
 * Checks the request-then-launch sequence of InAppReviewService. The two fixture helpers turn the
 * callbacks into return values by stepping one frame, and the tests compare those values with the
 * shown-flow count and the call log.
 */
#include "engine/services/InAppReviewService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

class InAppReviewServiceTest : public Testing::EngineTest {
protected:
    InAppReviewService& service = InAppReviewService::Instance();

    // The flow a request answers, or none with `error` set.
    std::optional<InAppReviewInfo> Request(std::string& error) {
        std::optional<InAppReviewInfo> answer;
        bool answered = false;
        service.RequestReviewFlow([&](std::optional<InAppReviewInfo> flow, const std::string& text) {
            answered = true;
            answer = flow;
            error = text;
        });
        // An answer given inside the call would let the game's callback run before
        // RequestReviewFlow returns.
        EXPECT_FALSE(answered) << "answers come through the scheduler";
        StepFrame();
        EXPECT_TRUE(answered);
        return answer;
    }

    // The launch's error; empty when the flow was shown.
    std::string Launch(const InAppReviewInfo& flow) {
        // Optional, because an empty text is the successful answer and must differ from no answer.
        std::optional<std::string> answer;
        service.LaunchReviewFlow(flow, [&](const std::string& error) { answer = error; });
        StepFrame();
        EXPECT_TRUE(answer.has_value());
        return answer.value_or("no answer");
    }
};

TEST_F(InAppReviewServiceTest, APreparedFlowIsShownOnceAndEveryCallIsRecorded) {
    std::string error;
    const auto flow = Request(error);
    ASSERT_TRUE(flow.has_value());
    EXPECT_EQ(error, "");
    EXPECT_EQ(Launch(*flow), "");
    EXPECT_EQ(service.ReviewFlowsShown(), 1);

    EXPECT_EQ(Launch(*flow), InAppReviewService::kStaleFlowError);
    // Id 99 was not handed out, and it gets the same error as the spent flow 1.
    EXPECT_EQ(Launch(InAppReviewInfo{99}), InAppReviewService::kStaleFlowError);
    EXPECT_EQ(service.ReviewFlowsShown(), 1);

    // One request and three launches; refused launches are logged too.
    ASSERT_EQ(service.CallLog().Calls().size(), 4u);
    EXPECT_EQ(service.CallLog().Calls()[0].ToText(), "RequestReviewFlow()");
    EXPECT_EQ(service.CallLog().Calls()[1].ToText(), "LaunchReviewFlow(flow=1)");
}

TEST_F(InAppReviewServiceTest, SteeredFailuresHoldUntilClearedAndShowNothing) {
    std::string error;
    service.SetRequestError("store unavailable");
    EXPECT_FALSE(Request(error).has_value());
    EXPECT_EQ(error, "store unavailable");
    // The error holds until cleared here, after which the next request prepares a flow.
    service.SetRequestError(std::nullopt);
    const auto flow = Request(error);
    ASSERT_TRUE(flow.has_value());

    service.SetLaunchError("sheet dismissed by the system");
    EXPECT_EQ(Launch(*flow), "sheet dismissed by the system");
    // The flow was valid, so the steered error alone kept it from being shown.
    EXPECT_EQ(service.ReviewFlowsShown(), 0);
}

}  // namespace

}  // namespace Engine
