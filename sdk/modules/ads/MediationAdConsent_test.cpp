// The player's consent, as the SDK's consent check gives it, reaching the ad network and header bidding.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "engine/services/AdNetworkService.h"
#include "engine/services/HeaderBiddingService.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/ads/AdManager.h"
#include "sdk/core/datacollection/DataCollectionManager.h"

namespace Kelmwick::DaduzidozURE::Modules::Ads {

namespace {

using Core::DaduzidozURE;
using Engine::AdNetworkFormat;

Engine::AdNetworkService& Network() {
    return Engine::AdNetworkService::Instance();
}
Engine::HeaderBiddingService& Bidding() {
    return Engine::HeaderBiddingService::Instance();
}

// Boots the SDK with GDPR consent required and a local server answering the country lookup. Tests
// step the frames themselves, press the panel's buttons and read back what the network and bidding
// services recorded.
class MediationAdConsentTest : public Core::Testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The country lookup places the player where the GDPR applies.
        location.Routes().Get("/location", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"gdpr_applies":true,"country_code":"DE"})", "application/json");
        });
        location.Start();
        Settings()->ConsentRequirement = Core::DataCollection::ConsentRequirement::GDPR;
        Settings()->SDKConfigs.GDPRLocationUrl = location.Url("/location");
        Settings()->SDKConfigs.HeaderBiddingAndroidAppId = "hb-app";
        // Every load is filled, so the later reload test has a rewarded ad to show.
        Settings()->AdNetworkSimulation.fillRate = 1;
    }

    // Steps frames, letting the lookup's worker thread answer, until the condition holds.
    bool StepUntil(const std::function<bool()>& condition) {
        // The limit is five seconds of real time rather than a number of frames, because the
        // lookup's thread does not advance with the stepped frames.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            // Gives the other threads a chance to run instead of racing through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Null until the SDK has a consent manager and that manager has built its panel, so it can be
    // polled right after Boot.
    static Core::DataCollection::PrivacyPolicyPanel* Panel() {
        auto* consent = DaduzidozURE::DataCollectionManager();
        return consent != nullptr ? consent->PrivacyPolicyPanelInstance() : nullptr;
    }
    static bool NetworkStarted() {
        return DaduzidozURE::Ads() != nullptr && DaduzidozURE::Ads()->Platform().IsInitialized;
    }

    // Every full-screen load so far carried this consent flag.
    static void ExpectLoadsCarry(bool consent) {
        int fullScreenLoads = 0;
        for (const auto& load : Network().Loads()) {
            // Without this a banner load could help reach the bound of 4, which stands for two
            // units in each of two formats. The bound also keeps an empty list of loads from
            // passing unnoticed.
            if (load.format == AdNetworkFormat::Banner) continue;
            ++fullScreenLoads;
            EXPECT_EQ(load.hasUserConsent, consent) << load.adUnitId;
        }
        EXPECT_GE(fullScreenLoads, 4);  // both shipped units of both formats
    }

    Engine::Testing::LoopbackHttpServer location;
};

// One way the consent check can end. accepts counts only when hasPanel is true. sharable is the
// value expected in four places: the consent manager, the network's flag, the recorded loads and
// the geolocation switch.
struct ConsentCase {
    const char* name;
    bool hasPanel;  // false: no panel can be built, so the check ends undecided
    bool accepts;
    bool sharable;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ConsentCase& c, std::ostream* os) {
    *os << c.name;
}

class MediationAdConsentAnswerTest : public MediationAdConsentTest,
                                     public ::testing::WithParamInterface<ConsentCase> {};

}  // namespace

TEST_P(MediationAdConsentAnswerTest, TheAnswerDecidesTheConsentFlagOfTheLoadsAndGeolocation) {
    const ConsentCase& c = GetParam();
    // Cleared before Boot, so the consent check finds no template when it runs. No button is
    // pressed in this case.
    if (!c.hasPanel) Settings()->PrivacyPolicyPanelTemplate.clear();
    Boot();
    if (c.hasPanel) {
        ASSERT_TRUE(StepUntil([] { return Panel() != nullptr; }));
        // Leaves the panel open and unanswered for a while, so that a start that does not wait
        // would show up in the checks below.
        StepRealSeconds(2);
        // The ad manager waits for the answer: nothing is asked of the network before it.
        EXPECT_FALSE(NetworkStarted());
        EXPECT_TRUE(Network().Loads().empty());
        if (c.accepts) Panel()->AcceptButtonPressed();
        else Panel()->RejectButtonPressed();
    }
    ASSERT_TRUE(StepUntil(NetworkStarted));
    // Loads follow the network's start, so they need time to reach its record before they are
    // counted.
    StepRealSeconds(3);

    EXPECT_EQ(DaduzidozURE::DataCollectionManager()->IsDataSharable(), c.sharable);
    EXPECT_EQ(Network().HasUserConsent(), c.sharable);
    ExpectLoadsCarry(c.sharable);
    EXPECT_TRUE(Bidding().IsInitialized());
    EXPECT_EQ(Bidding().IsGeolocationEnabled(), c.sharable);
}

// Undecided expects the same as Declined, since no answer counts as no consent. The last argument
// makes the case name the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(GdprPanel, MediationAdConsentAnswerTest,
                         ::testing::Values(ConsentCase{"Declined", true, false, false},
                                           ConsentCase{"Undecided", false, false, false},
                                           ConsentCase{"Accepted", true, true, true}),
                         [](const ::testing::TestParamInfo<ConsentCase>& info) { return info.param.name; });

TEST_F(MediationAdConsentTest, ConsentGivenLaterTurnsOnTheFlagOfTheNextLoadsAndGeolocation) {
    Boot();
    ASSERT_TRUE(StepUntil([] { return Panel() != nullptr; }));
    Panel()->RejectButtonPressed();
    ASSERT_TRUE(StepUntil(NetworkStarted));
    StepRealSeconds(3);
    ExpectLoadsCarry(false);
    // Geolocation has to be off at this point, or finding it on later would prove nothing.
    ASSERT_FALSE(Bidding().IsGeolocationEnabled());

    // A changed consent reaches each manager through DataSharableChanged, as the facade hands it on.
    auto* ads = DaduzidozURE::Ads();
    // A copy with only the sharing flag changed, so the other fields stay as the consent check
    // left them.
    auto status = ads->ConsentStatus;
    status.dataSharable = true;
    ads->DataSharableChanged(status);
    EXPECT_TRUE(Network().HasUserConsent());
    EXPECT_TRUE(Bidding().IsGeolocationEnabled());

    // A shown ad is loaded again: that load carries the new flag.
    const size_t loadsBefore = Network().Loads().size();
    bool answered = false;
    ads->ShowRewarded([&](bool) { answered = true; }, "test_origin", "test_screen");
    // Long enough for the ad to be shown, the answer to arrive and the reload to be requested.
    StepRealSeconds(10);
    ASSERT_TRUE(answered);
    ASSERT_GT(Network().Loads().size(), loadsBefore);
    const auto& reload = Network().Loads().back();
    // The newest record is taken to be the reload; checking its format first makes sure the flag
    // below belongs to a rewarded load.
    EXPECT_EQ(reload.format, AdNetworkFormat::Rewarded);
    EXPECT_TRUE(reload.hasUserConsent);
}

// Changes consent between the platform's Initialize and the network's start callback. That
// callback reads the stored status, so the withdrawn value must win over the one passed to
// Initialize.
TEST_F(MediationAdConsentTest, AWithdrawalDuringTheNetworksStartUpHoldsFromItsFirstLoad) {
    // A start that takes a second leaves frames in which consent can change; with an immediate
    // start the gap might never be seen.
    Settings()->AdNetworkSimulation.initLatencySeconds = 1;
    Boot();
    ASSERT_TRUE(StepUntil([] { return Panel() != nullptr; }));
    Panel()->AcceptButtonPressed();
    // FrameOf gives -1 until the line is logged. The line is written just before the service is
    // started, so it marks the beginning of the gap.
    ASSERT_TRUE(StepUntil([this] { return FrameOf("Initializing mediation.") >= 0; }));
    ASSERT_FALSE(NetworkStarted());

    auto* ads = DaduzidozURE::Ads();
    auto status = ads->ConsentStatus;
    // Consent must have been granted first, otherwise setting it to false would change nothing.
    ASSERT_TRUE(status.dataSharable);
    status.dataSharable = false;
    ads->DataSharableChanged(status);

    ASSERT_TRUE(StepUntil(NetworkStarted));
    StepRealSeconds(3);
    EXPECT_FALSE(Network().HasUserConsent());
    ExpectLoadsCarry(false);
    EXPECT_FALSE(Bidding().IsGeolocationEnabled());
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Ads
