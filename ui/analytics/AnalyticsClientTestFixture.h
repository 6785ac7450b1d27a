#pragma once

// Test support for the game's analytics events: the SDK booted with its analytics client, the event
// helper started, and the game's events read back from what the client cached.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/manager/PondmetricsManager.h"
#include "analytics/testing/CachedClientEvents.h"
#include "engine/io/Paths.h"
#include "sdk/core/SdkTestFixture.h"
#include "ui/analytics/PondmetricsEventHelper.h"
#include "ui/analytics/RevovaZevuviLevelData.h"

namespace SDKBinding::Analytics::Testing {

// The SDK reads its own assets from the game's folder even where a test stands a temporary one in.
class AnalyticsClientTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    void SetUp() override {
        WithGameAssets([this] { SdkTest::SetUp(); });
    }

    // Boots the SDK until its client takes events and starts the helper, which hands the client the
    // user data: from then on every event is built and cached as it is sent.
    void StartAnalyticsClient() {
        WithGameAssets([this] {
            Boot();
            Step(5);
        });
        ASSERT_TRUE(Kelmwick::DaduzidozURE::Core::DaduzidozURE::Pondmetrics()->IsInitialized());
        PondmetricsEventHelper::Initialize();
    }

    // The events of one kind cached since the last ForgetSentEvents, oldest first.
    std::vector<Engine::Json> SentEvents(std::string_view eventName) const {
        auto events = Kelmwick::Pondmetrics::Testing::CachedClientEvents();
        events.erase(events.begin(),
                     events.begin() + static_cast<std::ptrdiff_t>(std::min(forgotten_, events.size())));
        return Kelmwick::Pondmetrics::Testing::OfKind(std::move(events), eventName);
    }
    std::vector<RevovaZevuviLevelData> SentLevelEvents() const {
        std::vector<RevovaZevuviLevelData> records;
        for (const auto& event : SentEvents("level"))
            records.push_back(RevovaZevuviLevelData::FromJson(event["event_data"]));
        return records;
    }
    // "step step_name tutorial_name" of each tutorial event.
    std::vector<std::string> SentTutorialSteps() const {
        std::vector<std::string> steps;
        for (const auto& event : SentEvents("tutorial")) {
            const Engine::Json& data = event["event_data"];
            steps.push_back(std::to_string(data["step"].get<int64_t>()) + " " +
                            data["step_name"].get<std::string>() + " " +
                            data["tutorial_name"].get<std::string>());
        }
        return steps;
    }
    // Later reads leave out what was cached so far.
    void ForgetSentEvents() { forgotten_ = Kelmwick::Pondmetrics::Testing::CachedClientEvents().size(); }

private:
    template <class F>
    static void WithGameAssets(F&& run) {
        const std::filesystem::path testAssets = Engine::Paths::AssetsPath();
        Engine::Paths::SetAssetsPath({});
        run();
        Engine::Paths::SetAssetsPath(testAssets);
    }

    size_t forgotten_ = 0;
};

}  // namespace SDKBinding::Analytics::Testing
