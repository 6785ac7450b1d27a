#pragma once

// Test support for the SDK facade: a fresh engine with the SDK settings asset steered for a
// deterministic start-up (debug log level, no consent panel, answers without delay), the SDK scene
// registered, a device installed outside a store, and a log timeline that records the frame of every line.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkScene.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Core::Testing {

class SdkTest : public Engine::Testing::EngineTest {
protected:
    struct Line {
        int frame;
        std::string message;
    };

    void SetUp() override {
        EngineTest::SetUp();
        SteerSettings();
    }

    // The settings the facade will load, changed in place before it starts.
    std::shared_ptr<Core::Settings> Settings() const { return DaduzidozURE::Settings(); }

    // Builds the SDK scene (every Awake runs; Start follows in the first frame).
    void Boot() {
        SdkScene::Register();
        Engine::SceneManager::LoadScene(SdkScene::kBuildIndex, Engine::LoadSceneMode::Additive);
        Collect();
    }

    // The next run of the game on the same device: the world and every static reset, the data folder kept.
    void Restart() {
        Engine::Testing::ResetEngine();
        Engine::Clock::SetFake(FakeNowUtc());
        timeline.clear();
        seen_ = 0;
        log.Clear();
        SteerSettings();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            StepFrame();
            Collect();
        }
    }

    void StepRealSeconds(float seconds) {
        StepSeconds(seconds);
        Collect();
    }

    // The frame of the first line holding the fragment; -1 when there is none.
    int FrameOf(std::string_view fragment) const {
        for (const auto& line : timeline)
            if (line.message.find(fragment) != std::string::npos) return line.frame;
        return -1;
    }
    // The position of the first line holding the fragment; -1 when there is none.
    int IndexOf(std::string_view fragment) const {
        for (size_t i = 0; i < timeline.size(); ++i)
            if (timeline[i].message.find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    int CountOf(std::string_view fragment) const {
        int count = 0;
        for (const auto& line : timeline) count += line.message.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }

    std::vector<Line> timeline;

private:
    void SteerSettings() {
        auto settings = Settings();
        ASSERT_NE(settings, nullptr);
        settings->LogLevel = LogLevel::Debug;
        settings->ConsentRequirement = DataCollection::ConsentRequirement::None;
        settings->ConsentSimulation.answerDelaySeconds = 0.0f;
        settings->RemoteConfigSimulation.fetchLatencySeconds = 0.0f;
        settings->SDKConfigs.GDPRLocationUrl.clear();  // no lookup leaves the machine
        // Installed outside a store: the SDK keeps the settings' log level.
        Engine::Platform::Device().installingPackageName.reset();
        Engine::Platform::Device().installerPackageName.reset();
    }

    void Collect() {
        const auto entries = log.Entries();
        for (; seen_ < entries.size(); ++seen_)
            timeline.push_back({Engine::Time::FrameCount(), entries[seen_].message});
    }

    size_t seen_ = 0;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Testing
