#pragma once

// Test support: the SDK scene with the shipped ad module on the simulated ad network, for tests that
// need the SDK ad manager itself (its availability, or the whole road of an ad to the network).

#include <filesystem>
#include <memory>

#include "engine/io/Paths.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdNetworkService.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkScene.h"
#include "sdk/core/ads/AdManager.h"
#include "sdk/core/settings/Settings.h"

namespace SDKBinding::Ads::Testing {

// How the next rewarded shows end, named as the runner names them: no_fill leaves every rewarded unit
// loaded but not ready, so a show is a missed opportunity.
ENGINE_ENUM(SimulatedRewardedOutcome, int, (watched, 0), (closed_early, 1), (no_fill, 2), (display_failed, 3))

// One row of the end-to-end table: what a request gives for each outcome.
struct SimulatedRewardedCase {
    SimulatedRewardedOutcome outcome;
    bool rewarded;  // the requester grants
    size_t shows;   // shows asked of the network
    bool adShown;   // the ad was on screen
};
// Watched last: a requester may take no further request once it granted.
inline constexpr SimulatedRewardedCase kSimulatedRewardedCases[] = {
    {SimulatedRewardedOutcome::closed_early, false, 1, true},
    {SimulatedRewardedOutcome::display_failed, false, 1, false},
    {SimulatedRewardedOutcome::no_fill, false, 0, false},
    {SimulatedRewardedOutcome::watched, true, 1, true},
};

class SimulatedSdkAds {
public:
    using SdkAdManager = Kelmwick::DaduzidozURE::Core::Ads::AdManager;

    // Steers the settings for a start-up without waits (no consent asked, answers and the network
    // without latency, every format on) and loads the SDK scene additively, then runs frames of
    // `frameStep` seconds until the SDK ad manager has a rewarded ad ready. Call it after the engine
    // reset; steer the network (Network()) afterwards, the settings' simulation section is read at the boot.
    // The SDK starts from the shipped assets even where a test stands a folder of its own in for them.
    // False when no rewarded ad was ready within `maxFrames`.
    static bool Boot(float frameStep, int maxFrames = 600) {
        const std::filesystem::path testAssets = Engine::Paths::AssetsPath();
        Engine::Paths::SetAssetsPath({});
        const std::filesystem::path shippedAssets = Engine::Paths::AssetsPath();
        const bool ready = BootFromShippedAssets(frameStep, maxFrames);
        if (testAssets != shippedAssets) Engine::Paths::SetAssetsPath(testAssets);
        return ready;
    }

    static bool StepUntilRewardedReady(float frameStep, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (Manager() != nullptr && Manager()->IsRewardedAvailable()) return true;
            Engine::FrameLoop::StepFrames(1, frameStep);
        }
        return false;
    }

    static void SetRewardedOutcome(SimulatedRewardedOutcome outcome) {
        using Engine::AdNetworkShowOutcome;
        auto& network = Network();
        for (const auto& load : network.Loads())
            if (load.format == Engine::AdNetworkFormat::Rewarded)
                network.SetUnitNotReady(load.adUnitId, outcome == SimulatedRewardedOutcome::no_fill);
        network.SetShowOutcome(outcome == SimulatedRewardedOutcome::closed_early     ? AdNetworkShowOutcome::ClosedEarly
                               : outcome == SimulatedRewardedOutcome::display_failed ? AdNetworkShowOutcome::DisplayFailed
                                                                                     : AdNetworkShowOutcome::Watched);
    }

    // Null until the SDK scene is up.
    static SdkAdManager* Manager() { return Kelmwick::DaduzidozURE::Core::DaduzidozURE::Ads(); }
    static Engine::AdNetworkService& Network() { return Engine::AdNetworkService::Instance(); }

private:
    static bool BootFromShippedAssets(float frameStep, int maxFrames) {
        namespace Core = Kelmwick::DaduzidozURE::Core;
        const std::shared_ptr<Core::Settings> settings = Core::DaduzidozURE::Settings();
        if (!settings) return false;
        settings->ConsentRequirement = Core::DataCollection::ConsentRequirement::None;
        settings->ConsentSimulation.answerDelaySeconds = 0.0f;
        settings->RemoteConfigSimulation.fetchLatencySeconds = 0.0f;
        settings->SDKConfigs.GDPRLocationUrl.clear();  // no lookup leaves the machine
        settings->LoadAdsOnStart = true;
        settings->IsBannerActive = true;
        settings->IsInterstitialActive = true;
        settings->IsRewardedAdActive = true;
        auto& simulation = settings->AdNetworkSimulation;
        simulation.fillRate = 1;
        simulation.formatFillRates.clear();
        simulation.unitFillRates.clear();
        simulation.initLatencySeconds = simulation.loadLatencySeconds = simulation.displayLatencySeconds = 0;
        // Installed outside a store: the SDK keeps the settings' log level.
        Engine::Platform::Device().installingPackageName.reset();
        Engine::Platform::Device().installerPackageName.reset();

        Core::SdkScene::Register();
        Engine::SceneManager::LoadScene(Core::SdkScene::kBuildIndex, Engine::LoadSceneMode::Additive);
        if (!StepUntilRewardedReady(frameStep, maxFrames)) return false;
        // Also past the remote fetch, which waits for the attribution answer: remote values a test sets
        // afterwards stay.
        for (int frame = 0; frame < maxFrames && !Core::SdkScene::IsStartUpFinished(); ++frame)
            Engine::FrameLoop::StepFrames(1, frameStep);
        return Core::SdkScene::IsStartUpFinished();
    }
};

}  // namespace SDKBinding::Ads::Testing
