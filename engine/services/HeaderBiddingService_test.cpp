/*
 * Drives the simulated header-bidding service through its shared instance: a test steers the
 * answers, makes requests, steps time until the answers are due, then checks them. The callbacks
 * append to one list of strings on the fixture, so the order and the kind of the answers are
 * checked together. The service's own request records are checked as well, since they cover
 * requests that failed or never answered.
 */
#include "engine/services/HeaderBiddingService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HeaderBiddingServiceTest : public Testing::EngineTest {
protected:
    HeaderBiddingService& service = HeaderBiddingService::Instance();
    std::vector<std::string> answers;

    // Returns the request's id so that a test can dispose it. A success is stored as "key bid", a
    // failure as "key code message", for instance "header_bidding_error 3 no bid".
    uint64_t Video(const std::string& slot) {
        return service.LoadVideo(
            320, 480, slot, [this](const std::string& key, const std::string& bid) { answers.push_back(key + " " + bid); },
            [this](const std::string& key, const HeaderBiddingError& error) {
                answers.push_back(fmt::format("{} {} {}", key, error.code, error.message));
            });
    }
};

}  // namespace

TEST_F(HeaderBiddingServiceTest, RecordsItsSetUp) {
    service.Initialize("app-1", true, false);
    service.SetGeolocationEnabled(true);
    service.SetLocationEnabled(false);
    // Each call of this query adds to the count, so this single call is what the expected 1 below
    // rests on.
    EXPECT_FALSE(service.IsLocationEnabled());
    service.SetCustomMraidPolicy();
    service.SetMraidVersions({"1.0", "2.0", "3.0"});
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.AppId(), "app-1");
    EXPECT_TRUE(service.IsTesting());
    EXPECT_FALSE(service.IsLogging());
    EXPECT_TRUE(service.IsGeolocationEnabled());
    EXPECT_EQ(service.LocationQueries(), 1);
    EXPECT_TRUE(service.HasCustomMraidPolicy());
    EXPECT_THAT(service.MraidVersions(), ElementsAre("1.0", "2.0", "3.0"));

    service.Initialize("", false, false);  // no app id: not initialised
    EXPECT_FALSE(service.IsInitialized());
    // The refused call counts too.
    EXPECT_EQ(service.InitializeCalls(), 2);
}

TEST_F(HeaderBiddingServiceTest, RequestsSucceedWithABidOrFailAsSteeredAfterTheLatency) {
    service.Initialize("app-1", false, false);
    service.SetLatency(1.0);
    service.SetBidPrice(1.25);
    service.SetMediationNetwork("Mediation");
    service.LoadBanner(320, 50, "banner-slot",
                       [this](const std::string& key, const std::string& bid) { answers.push_back(key + " " + bid); }, nullptr);
    // Hits one request only: the first video fails, the second succeeds, and the banner requested
    // earlier keeps its success.
    service.SetNextFailure({3, "no bid"});
    Video("inter-slot");
    Video("rewarded-slot");
    // Half a second is short of the latency of 1.0; the next 0.6 brings the total to 1.1 and all
    // three answers are due.
    StepSeconds(0.5f);
    EXPECT_THAT(answers, IsEmpty());
    StepSeconds(0.6f);
    ASSERT_EQ(answers.size(), 3u);

    // The key holds no space, so everything after the first space is the bid, which is JSON.
    const auto banner = nlohmann::json::parse(answers[0].substr(answers[0].find(' ') + 1));
    EXPECT_TRUE(answers[0].starts_with(std::string(HeaderBiddingService::kResponseKey) + " "));
    EXPECT_EQ(banner.at("slot"), "banner-slot");
    EXPECT_EQ(banner.at("price"), 1.25);
    EXPECT_EQ(answers[1], fmt::format("{} 3 no bid", HeaderBiddingService::kErrorKey));
    EXPECT_TRUE(answers[2].starts_with(HeaderBiddingService::kResponseKey));

    service.SetFailure(HeaderBiddingError{5, "down"});  // every request from now on
    Video("a");
    Video("b");
    StepSeconds(1.1f);
    EXPECT_THAT(std::vector(answers.begin() + 3, answers.end()),
                ElementsAre(fmt::format("{} 5 down", HeaderBiddingService::kErrorKey),
                            fmt::format("{} 5 down", HeaderBiddingService::kErrorKey)));

    ASSERT_EQ(service.Requests().size(), 5u);
    EXPECT_EQ(service.Requests()[0].kind, HeaderBiddingRequestKind::Banner);
    EXPECT_EQ(service.Requests()[0].mediationNetwork, "Mediation");
    EXPECT_EQ(service.Requests()[1].kind, HeaderBiddingRequestKind::Video);
    EXPECT_EQ(service.Requests()[1].width, 320);
    EXPECT_EQ(service.Requests()[1].height, 480);
    EXPECT_EQ(service.Requests()[1].slotId, "inter-slot");
}

TEST_F(HeaderBiddingServiceTest, ADisposedRequestOrAResetDropsTheAnswer) {
    service.Initialize("app-1", false, false);
    service.SetLatency(1.0);
    // The request is made first, as the argument, and disposed before any time passes.
    service.Dispose(Video("disposed"));
    Video("kept");
    StepSeconds(1.1f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].find("\"kept\""), std::string::npos);
    EXPECT_TRUE(service.Requests()[0].disposed);

    // Still pending at the reset. The answer list belongs to the fixture, so it keeps its one
    // earlier entry while the service's records are emptied.
    Video("dropped");
    service.Reset();
    StepSeconds(2);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_THAT(service.Requests(), IsEmpty());
}

}  // namespace Engine
