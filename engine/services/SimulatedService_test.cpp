/*
 * Checks the shared service base through a tiny service whose answers are collected in a vector.
 * Each test posts requests and then steps frames, since nothing is delivered until the scheduler
 * runs. The service is one process-wide instance, so steered state lasts until a reset.
 */
#include "engine/services/SimulatedService.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

// The smallest service: it answers with its steered number.
class EchoService : public SimulatedService<EchoService> {
public:
    static constexpr std::string_view kResetName = "Engine.Testing.EchoService";

    void Ask(std::vector<int>& answers) {
        ++asked_;
        // The number is read at delivery, not at the call; `answers` is held by reference and must
        // outlive the pending callback.
        Answer([this, &answers] { answers.push_back(number_); });
    }
    void AskAtOnce(std::vector<int>& answers) {
        AnswerAtOnce([this, &answers] { answers.push_back(number_); });
    }
    void SetNumber(int number) { number_ = number; }
    int Asked() const { return asked_; }

private:
    // Lets the base's Instance and Reset reach the private constructor.
    friend class SimulatedService<EchoService>;
    EchoService() = default;

    int number_ = 7;
    int asked_ = 0;
};

class SimulatedServiceTest : public Testing::EngineTest {
protected:
    EchoService& service = EchoService::Instance();
    std::vector<int> answers;
};

}  // namespace

TEST_F(SimulatedServiceTest, AnswersArriveOnTheMainThreadAfterTheLatency) {
    service.SetLatency(0.5);
    service.Ask(answers);
    service.AskAtOnce(answers);
    StepFrame();
    EXPECT_EQ(answers, (std::vector<int>{7}));  // the one without latency
    StepSeconds(0.25);
    EXPECT_EQ(answers.size(), 1u);
    StepSeconds(0.5);
    EXPECT_EQ(answers, (std::vector<int>{7, 7}));

    // SetLatency turns each of these into 0, so a single frame is enough for the answer.
    for (double bad : {-1.0, 0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        service.SetLatency(bad);
        service.Ask(answers);
        StepFrame();
        EXPECT_EQ(answers.back(), 7) << bad;
    }
}

TEST_F(SimulatedServiceTest, AResetDropsAnswersOnTheirWayAndRestoresTheWholeState) {
    EXPECT_EQ(&EchoService::Instance(), &service);
    service.SetLatency(1);
    service.SetNumber(3);
    service.Ask(answers);
    service.AskAtOnce(answers);
    service.Reset();
    // Goes past the 1 s latency, so both answers have come due; they stay silent because their
    // captured generation no longer matches.
    StepSeconds(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(service.Asked(), 0);

    service.Ask(answers);  // fresh: no latency, the default number
    StepFrame();
    EXPECT_EQ(answers, (std::vector<int>{7}));

    service.SetNumber(4);
    service.SetLatency(1);
    Resettables::ResetAll();  // the registered reset, as between tests
    service.Ask(answers);
    StepFrame();
    EXPECT_EQ(answers, (std::vector<int>{7, 7}));
    EXPECT_EQ(service.Asked(), 1);
}

}  // namespace Engine
