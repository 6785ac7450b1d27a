/*
 * Checks the rating flow against the in-app review service with one table of outcomes: success, a
 * failed request and a failed launch. Each row sets the service's errors, runs the popup on a new
 * controller and lets frames pass. Then it compares the announcements, the sheets shown, the
 * service calls and the error lines.
 */
#include "sdk/core/native/NativeController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>

#include "engine/services/InAppReviewService.h"
#include "engine/testing/EngineTest.h"

namespace Kelmwick::DaduzidozURE::Core::Native {

namespace {

using NativeControllerTest = Engine::Testing::EngineTest;

TEST_F(NativeControllerTest, TheRatingFlowAnnouncesItsPauseThenRequestsAndLaunchesTheReview) {
    struct Case {
        const char* name;
        std::optional<std::string> requestError;
        std::optional<std::string> launchError;
        int shown;
        const char* errorLine;
    };
    const Case cases[] = {
        {"shown", std::nullopt, std::nullopt, 1, nullptr},
        {"request fails", "store unavailable", std::nullopt, 0,
         "Error at android rate us popup request review flow with error : store unavailable"},
        {"launch fails", std::nullopt, "sheet refused", 0,
         "Error at android rate us popup launch review flow with error : sheet refused"},
    };
    auto& service = Engine::InAppReviewService::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The service is one shared instance and the log spans the whole test, so both are cleared
        // for each row; otherwise calls and lines of the row before would be counted again.
        service.Reset();
        log.Clear();
        service.SetRequestError(c.requestError);
        service.SetLaunchError(c.launchError);
        NativeController controller;
        int reasons = 0;
        controller.OnPauseReasonProvided.Add([&](std::type_index type) {
            EXPECT_EQ(type, std::type_index(typeid(NativeController)));
            // Runs inside the announcement itself, so an empty call log at this moment shows that
            // the request has not been made yet.
            EXPECT_EQ(service.CallLog().Count(), 0u) << "the pause reason comes first";
            ++reasons;
        });
        controller.ShowRateUsPopup();
        StepFrames(2);
        EXPECT_EQ(reasons, 1);
        EXPECT_EQ(service.ReviewFlowsShown(), c.shown);
        // A failed request ends the chain after 1 call. A failed launch was still called, so it
        // counts 2, the same as success.
        EXPECT_EQ(service.CallLog().Count(), c.requestError ? 1u : 2u);
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), c.errorLine ? 1u : 0u);
        if (c.errorLine) {
            EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, c.errorLine));
        }
    }
}

}  // namespace

}  // namespace Kelmwick::DaduzidozURE::Core::Native
