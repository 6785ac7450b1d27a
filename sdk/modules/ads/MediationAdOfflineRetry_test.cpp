// Failed loads of the shipped ad units while the device is offline, as the SDK runs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/NetworkReachability.h"
#include "engine/services/AdNetworkService.h"
#include "engine/time/Time.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/ads/AdManager.h"

namespace Kelmwick::DaduzidozURE::Modules::Ads {

namespace {

using Core::DaduzidozURE;
using Core::Ads::AdManager;
using Engine::AdNetworkFormat;
using Engine::Network;
using Engine::NetworkReachability;

constexpr int kShippedUnitsPerFormat = 2;
constexpr double kMaxRetrySeconds = 64;
// Retries wait on whole frames of the test's step.
constexpr float kFrameStep = 0.05f;
constexpr double kTolerance = 3 * kFrameStep;

struct RetryFormat {
    const char* name;
    Engine::Event<> AdManager::*loadRequested;
    void (*show)(AdManager& ads, bool& answered);
    bool (*isLoaded)(AdManager& ads);
};

const std::vector<RetryFormat>& RetryFormats() {
    static const std::vector<RetryFormat> formats{
        {"interstitial", &AdManager::OnInterstitialLoadRequested,
         [](AdManager& ads, bool& answered) {
             ads.ShowInterstitial([&answered] { answered = true; }, "test_origin", "test_screen");
         },
         [](AdManager& ads) { return ads.Platform().IsInterstitialAvailable(""); }},
        {"rewarded", &AdManager::OnRewardedLoadRequested,
         [](AdManager& ads, bool& answered) {
             ads.ShowRewarded([&answered](bool) { answered = true; }, "test_origin", "test_screen");
         },
         [](AdManager& ads) { return ads.Platform().IsRewardedAvailable(""); }},
    };
    return formats;
}

class MediationAdOfflineRetryTest : public Core::Testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        SetFrameStep(kFrameStep);
        // Answers in the next frame: the time between two load rounds is then the retry delay alone.
        Settings()->AdNetworkSimulation.loadLatencySeconds = 0;
        Settings()->AdNetworkSimulation.fillRate = 1;
    }

    // The ad manager once its network has started; null when the SDK built none.
    AdManager* StartUp() {
        Boot();
        auto* ads = DaduzidozURE::Ads();
        if (ads == nullptr) return nullptr;
        for (const RetryFormat& f : RetryFormats())
            (ads->*f.loadRequested).Add([this, name = f.name] {
                loadTimes[name].push_back(Engine::Time::ScaledTimeAsDouble());
            });
        // The ad network starts once consent is known, offline too.
        for (int i = 0; i < 600 && !ads->Platform().IsInitialized; ++i) Step();
        EXPECT_TRUE(ads->Platform().IsInitialized);
        return ads;
    }

    struct Round {
        double time;
        int loads;
    };
    // The load requests of a format grouped by the moment they were asked.
    std::vector<Round> RoundsOf(const char* name) const {
        std::vector<Round> rounds;
        const auto found = loadTimes.find(name);
        if (found == loadTimes.end()) return rounds;
        for (double t : found->second) {
            if (!rounds.empty() && t - rounds.back().time < 1e-6) ++rounds.back().loads;
            else rounds.push_back({t, 1});
        }
        return rounds;
    }

    std::map<std::string, std::vector<double>> loadTimes;
};

}  // namespace

TEST_F(MediationAdOfflineRetryTest, TenOfflineMinutesKeepOneReloadPerFormatAtMostSixtyFourSecondsApart) {
    Network::SetReachability(NetworkReachability::NotReachable);
    AdManager* started = StartUp();
    ASSERT_NE(started, nullptr);
    AdManager& ads = *started;
    StepRealSeconds(600);

    for (const RetryFormat& f : RetryFormats()) {
        SCOPED_TRACE(f.name);
        const std::vector<Round> rounds = RoundsOf(f.name);
        ASSERT_GE(rounds.size(), 10u);
        for (size_t i = 0; i < rounds.size(); ++i) {
            SCOPED_TRACE(i);
            // Every round asks each unloaded unit once: one reload was pending, not one per failure.
            EXPECT_EQ(rounds[i].loads, kShippedUnitsPerFormat);
            if (i == 0) continue;
            const double expected = std::min(std::pow(2.0, static_cast<double>(i)), kMaxRetrySeconds);
            EXPECT_NEAR(rounds[i].time - rounds[i - 1].time, expected, kTolerance);
        }
        // Still retrying at the end of the ten minutes.
        EXPECT_LE(Engine::Time::ScaledTimeAsDouble() - rounds.back().time, kMaxRetrySeconds + kTolerance);
    }
    EXPECT_GE(FrameOf("Retrying interstitial load in 64 seconds."), 0);
    EXPECT_EQ(FrameOf("Retrying interstitial load in 128 seconds."), -1);
    EXPECT_GE(FrameOf("A rewarded reload is pending already."), 0);

    // Back online, the next round loads both units; a success starts the back-off again at 2 s.
    Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    StepRealSeconds(static_cast<float>(kMaxRetrySeconds) + 1);
    for (const RetryFormat& f : RetryFormats()) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(f.isLoaded(ads));
        loadTimes.clear();
        Engine::AdNetworkService::Instance().SetFillRate(0);
        bool answered = false;
        f.show(ads, answered);
        StepRealSeconds(12);
        EXPECT_TRUE(answered);
        const std::vector<Round> rounds = RoundsOf(f.name);
        ASSERT_GE(rounds.size(), 3u);
        EXPECT_EQ(rounds[0].loads, 1);  // the shown unit only; the other stays loaded
        EXPECT_NEAR(rounds[1].time - rounds[0].time, 2, kTolerance);
        EXPECT_NEAR(rounds[2].time - rounds[1].time, 4, kTolerance);
        Engine::AdNetworkService::Instance().SetFillRate(1);
    }
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Ads
