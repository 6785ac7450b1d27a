/*
 * Exercises the attribution service singleton through its public calls and checks what reaches its
 * callbacks, its call log and its text parser. The fixture's Start feeds conversion answers and
 * deep links into one list, so tests can check their order as well as their content. Reachability,
 * campaign, extras, failures and the start deep link are steered before the start or request they
 * are meant to shape. A request is followed by StepFrame before its answer is read, because
 * answers are not expected inside the call.
 */
#include "engine/services/AttributionService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonParse.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

class AttributionServiceTest : public Testing::EngineTest {
protected:
    AttributionService& service = AttributionService::Instance();
    // "method text" for each callback, "deep link" for each deep link, in arrival order.
    std::vector<std::string> received;

    // Both callbacks are registered before StartSdk so that nothing the start delivers is missed;
    // the closing StepFrame lets those answers arrive. The lambdas write into this fixture, so it
    // must outlive their deliveries.
    void Start() {
        service.InitSdk("dev-key", "app-id", [this](const std::string& method, const std::string& text) {
            received.push_back(method + " " + text);
        });
        service.SetDeepLinkListener([this](const AttributionDeepLink& link) {
            received.push_back("deep link " + link.parameters.dump());
        });
        service.StartSdk();
        StepFrame();
    }

    // Needs at least one received entry, and the last one must be a conversion answer. The cut is
    // at the first space, so "onConversionDataSuccess {...}" leaves the JSON, while "deep link
    // {...}" would leave "link {...}", which is not JSON.
    Json LastAnswer() const {
        const std::string& last = received.back();
        return ParseJson(last.substr(last.find(' ') + 1));
    }
};

TEST_F(AttributionServiceTest, TheFirstStartInADataFolderIsTheFirstLaunchAndEveryRequestDeliversAgain) {
    Start();
    ASSERT_EQ(received.size(), 1u);
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means "starts with".
    EXPECT_EQ(received[0].rfind("onConversionDataSuccess ", 0), 0u);
    EXPECT_EQ(LastAnswer()["af_status"], "Organic");
    EXPECT_EQ(LastAnswer()["is_first_launch"], true);
    const std::string uid = service.UserId();
    EXPECT_FALSE(uid.empty());

    service.RequestConversionData();
    StepFrame();
    EXPECT_EQ(received.size(), 2u);
    // Still true: the flag belongs to the run, not to the first answer.
    EXPECT_EQ(LastAnswer()["is_first_launch"], true);

    // A new run on the same folder.
    service.Reset();
    // Dropping the first run's answers makes the size check below count the second run alone. The
    // matching user id and the false flag must then come from data that outlived Reset.
    received.clear();
    Start();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(LastAnswer()["is_first_launch"], false);
    EXPECT_EQ(service.UserId(), uid);
}

TEST_F(AttributionServiceTest, ACampaignIsANonOrganicInstallOfTheSimulatedNetworkWithItsExtras) {
    service.SetCampaign("summer|lapsed");
    service.SetConversionExtras(Json{{"adset", "set-1"}, {"deep_link_sub10", "friend42"}});
    Start();
    const Json answer = LastAnswer();
    EXPECT_EQ(answer["af_status"], "Non-organic");
    EXPECT_EQ(answer["media_source"], AttributionService::kCampaignMediaSource);
    EXPECT_EQ(answer["campaign"], "summer|lapsed");
    EXPECT_EQ(answer["adset"], "set-1");
    EXPECT_EQ(answer["deep_link_sub10"], "friend42");
}

TEST_F(AttributionServiceTest, TheConversionDataFailsWhileOfflineOrWhileAFailureIsSteered) {
    Network::SetReachability(NetworkReachability::NotReachable);
    Start();
    EXPECT_EQ(received.back(), "onConversionDataFail " + std::string(AttributionService::kOfflineError));

    // Back online first, so that the next failure can come only from the steered text.
    Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    service.SetConversionFailure("server busy");
    service.RequestConversionData();
    StepFrame();
    EXPECT_EQ(received.back(), "onConversionDataFail server busy");

    service.SetConversionFailure(std::nullopt);
    service.RequestConversionData();
    StepFrame();
    EXPECT_EQ(received.back().rfind("onConversionDataSuccess ", 0), 0u);
}

TEST_F(AttributionServiceTest, AnEarlyDeepLinkArrivesBeforeTheConversionDataAndOnlyAtTheStart) {
    service.SetStartDeepLink(
        AttributionDeepLink{AttributionDeepLinkStatus::Found, true, {{"deep_link_sub10", "f"}}});
    Start();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], R"(deep link {"deep_link_sub10":"f"})");
    EXPECT_EQ(received[1].rfind("onConversionDataSuccess ", 0), 0u);

    service.RequestConversionData();
    StepFrame();
    // Two entries from the start plus one conversion answer; a repeated deep link would make four.
    EXPECT_EQ(received.size(), 3u);
}

TEST_F(AttributionServiceTest, CallbackTextOtherThanAJsonObjectGivesAnEmptyMapAndAnErrorLine) {
    EXPECT_EQ(AttributionService::ParseCallbackText(R"({"a":1,"b":"x"})"), (Json{{"a", 1}, {"b", "x"}}));
    EXPECT_EQ(log.Count(LogChannel::Error), 0u);
    for (const char* text : {"", "not json", "[1,2]", "\"text\""}) {
        // Cleared for each text, so the count of one belongs to that text and not to earlier
        // rounds.
        log.Clear();
        EXPECT_EQ(AttributionService::ParseCallbackText(text), Json::object()) << text;
        EXPECT_EQ(log.Count(LogChannel::Error), 1u) << text;
    }
}

TEST_F(AttributionServiceTest, CallsAreRecordedWithWhetherTheConsentLetsTheServiceUseTheData) {
    service.SetConsent(AttributionConsent::ForGdprUser(false, false));
    service.SendEvent("kw_rew_imp", {{"af_quantity", "1"}});
    service.SetConsent(AttributionConsent::ForNonGdprUser());
    service.SendEvent("kw_rew_imp", {{"af_quantity", "1"}});

    const auto& calls = service.CallLog().Calls();
    // SetConsent is recorded too, so the events sit at indexes 1 and 3, after the consent that
    // governs each.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].ToText(), R"(SendEvent("kw_rew_imp", af_quantity="1") [not collected])");
    EXPECT_EQ(calls[3].ToText(), R"(SendEvent("kw_rew_imp", af_quantity="1"))");
    EXPECT_EQ(service.CallLog().Service(), "Attribution");
}

}  // namespace

}  // namespace Engine
