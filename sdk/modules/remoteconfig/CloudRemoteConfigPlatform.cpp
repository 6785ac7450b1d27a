/*
 * Starts remote configuration as a chain of asynchronous steps: Initialize brings up the cloud
 * services, ConfigureService sets the fetch interval, and HandDefaults gives the service its
 * defaults, applies the values and finishes initialisation. A fetch goes through Fetch and
 * OnFetchCompleted, is activated on success and ends in EndFetch. Two kinds share that path and
 * are told apart by their completion: an empty one marks the run's own fetch, tracked in
 * fetchInProgress_, while a refetch carries a callback. Callbacks given to the services are
 * wrapped in Guard, because they may outlive the platform.
 */
#include "sdk/modules/remoteconfig/CloudRemoteConfigPlatform.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <utility>

#include "sdk/core/ModuleType.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/modules/cloud/CloudServicesController.h"

namespace Kelmwick::DaduzidozURE::Modules::RemoteConfig {

namespace {

using Core::SDKLog;

Engine::RemoteConfigService& Service() { return Engine::RemoteConfigService::Instance(); }

// A failed fetch's one line: why, and what the game goes on with.
std::string FailureLine(const Engine::RemoteConfigTaskResult& result, const Engine::RemoteConfigInfo& info) {
    // Throttling is answered first and leaves result.errors out, because the end time tells the
    // reader when fetching can work again.
    if (info.lastFetchFailureReason == Engine::RemoteConfigFailureReason::Throttled)
        return "Fetch throttled until " + info.throttledEndTime.ToString() + "; the values in use stay";
    // Several errors share one line: "timeout" and "no route" become "timeout; no route". An empty
    // list still yields a reason text.
    const std::string reason =
        result.errors.empty() ? "no reason given" : fmt::format("{}", fmt::join(result.errors, "; "));
    return "Remote config fetch failed, the values in use stay: " + reason;
}

}  // namespace

void CloudRemoteConfigPlatform::RegisterModule() {
    Core::ModuleRegistry::Register<Core::RemoteConfig::RemoteConfigPlatformBase, CloudRemoteConfigPlatform,
                                   Engine::Component*, std::shared_ptr<Core::Settings>>(
        Core::ModuleType::RemoteConfig, PackageBundle, FullTypeName);
}

CloudRemoteConfigPlatform::CloudRemoteConfigPlatform(Engine::Component* monoHandler,
                                                     std::shared_ptr<Core::Settings> settings)
    : RemoteConfigPlatformBase(monoHandler, std::move(settings)) {
    // Where this machine's service reads its values (a tuner's file or URL).
    if (Settings) {
        // An empty source keeps the one the service already has, while the latency is set whenever
        // there are settings. The null check is on the base's Settings, since the parameter was
        // passed on with std::move and may be empty by now.
        if (!Settings->RemoteConfigSimulation.source.empty()) Service().SetSource(Settings->RemoteConfigSimulation.source);
        Service().SetLatency(Settings->RemoteConfigSimulation.fetchLatencySeconds);
    }
}

// Destroying alive_ expires the weak pointers inside Guard's wrappers, so answers still under way
// no longer reach this object.
CloudRemoteConfigPlatform::~CloudRemoteConfigPlatform() = default;

Engine::RemoteConfigValue CloudRemoteConfigPlatform::GetServiceValue(const std::string& key) const {
    return Service().GetValue(key);
}

void CloudRemoteConfigPlatform::Initialize(const Core::DataCollection::UnifiedConsentStatus& consentStatus) {
    SDKLog::Info("Initializing cloud remote config.", "Initialize");
    Cloud::CloudServicesController::Initialize(
        consentStatus.dataSharable, Settings, Guard(std::function<void(bool)>([this](bool success) {
            if (success) {
                ConfigureService();
                return;
            }
            // The game goes on with the default values.
            SDKLog::Warning("Cloud services are unavailable; remote config is not initialized.",
                            "Initialize");
        })));
}

// The timeout is read from the service and handed straight back, so the call changes just the
// interval. Its answer is only logged; the defaults follow without waiting for it.
void CloudRemoteConfigPlatform::ConfigureService() {
    // The smallest fetch interval, so that every fetch of a run reaches the backend.
    Service().SetConfigSettingsAsync(
        0, Service().FetchTimeoutMs(),
        Guard(std::function<void(const Engine::RemoteConfigTaskResult&)>([](const Engine::RemoteConfigTaskResult& r) {
            if (r.faulted || r.cancelled) SDKLog::Error("Could not set the remote config fetch interval.", "Initialize");
            else SDKLog::Info("Remote config minimum fetch interval set to 0.", "Initialize");
        })));
    // Without fields to fill, the chain stops here: no defaults are handed over and
    // InitializeFinished is not reached.
    if (PublicStaticFieldInfos.empty()) {
        SDKLog::Warning("No remote config class was found; remote config is not initialized.", "Initialize");
        return;
    }
    HandDefaults();
}

// The steps sit in the completion, so that values are applied after the service has its defaults.
void CloudRemoteConfigPlatform::HandDefaults() {
    Service().SetDefaultsAsync(GetDefaultValuesDictionary(), Guard(std::function<void()>([this] {
                                   SDKLog::Info("Remote config configured and ready!", "Initialize");
                                   SetValues();
                                   UpdateStoreInfo();
                                   // Catches a ready signal that came during initialisation, which
                                   // OnIsReadyToFetchedSet passed over.
                                   if (IsReadyToFetch) Fetch(nullptr);
                                   InitializeFinished();
                                   SDKLog::Info("Cloud remote config initialized.", "Initialize");
                               })));
}

void CloudRemoteConfigPlatform::OnIsReadyToFetchedSet() {
    if (!IsInitialized) return;  // initialisation fetches once it is done
    if (fetchInProgress_) {
        // A flag and not a counter: three signals during one fetch lead to a single further fetch,
        // started by EndFetch.
        fetchAgainAfterCurrent_ = true;
        return;
    }
    Fetch(nullptr);
}

// Does not look at fetchInProgress_, so a refetch goes out even while the run's own fetch is under
// way.
void CloudRemoteConfigPlatform::RefetchRemoteConfig(std::function<void(bool)> onComplete) {
    // A refetch always carries a completion: an empty one would make it look like the run's fetch.
    if (!onComplete) onComplete = [](bool) {};
    Fetch(std::move(onComplete));
}

void CloudRemoteConfigPlatform::Fetch(std::function<void(bool)> refetchComplete) {
    SDKLog::Info("Fetching remote config data.", "Fetch");
    // Set before FetchAsync, so that a ready signal arriving from here on is queued and does not
    // start a second fetch.
    if (!refetchComplete) fetchInProgress_ = true;
    Service().FetchAsync(
        Engine::TimeSpan::Zero,
        Guard(std::function<void(const Engine::RemoteConfigTaskResult&)>(
            [this, refetchComplete](const Engine::RemoteConfigTaskResult& result) { OnFetchCompleted(result, refetchComplete); })));
}

// The result picks the log lines, but the service's lastFetchStatus decides whether the values are
// activated.
void CloudRemoteConfigPlatform::OnFetchCompleted(const Engine::RemoteConfigTaskResult& result,
                                                 std::function<void(bool)> refetchComplete) {
    if (IsLoadingCompleted) {
        SDKLog::Warning("Canceling fetch result due to already completed loading screen.", "FetchComplete");
    } else if (result.cancelled) {
        SDKLog::Warning("Fetch canceled.", "FetchComplete");
    } else if (!result.faulted) {
        SDKLog::Info("Fetch completed successfully!", "FetchComplete");
    }

    // Read once, so that the switch and FailureLine judge the same state of the service.
    const Engine::RemoteConfigInfo info = Service().Info();
    switch (info.lastFetchStatus) {
        case Engine::RemoteConfigFetchStatus::Pending:
            SDKLog::Warning("Latest fetch call still pending.", "FetchComplete");
            EndFetch(false, refetchComplete);
            return;
        case Engine::RemoteConfigFetchStatus::Failure:
            SDKLog::Error(FailureLine(result, info), "FetchComplete");
            EndFetch(false, refetchComplete);
            return;
        case Engine::RemoteConfigFetchStatus::Success:
            break;
    }
    Service().ActivateAsync(Guard(std::function<void(const Engine::RemoteConfigTaskResult&, bool)>(
        [this, refetchComplete](const Engine::RemoteConfigTaskResult& activation, bool) {
            // Only a fault counts as failure here. The unnamed bool of the answer is not looked
            // at, so either value of it leads to success.
            if (activation.faulted) {
                for (const auto& error : activation.errors)
                    SDKLog::Error("Remote config activation failed: " + error, "FetchComplete");
                EndFetch(false, refetchComplete);
                return;
            }
            SDKLog::Info(fmt::format("Remote data loaded and ready (last fetch time {}).",
                                     Service().Info().fetchTime.ToString()),
                         "FetchComplete");
            // Checked again because loading may have ended while the activation ran. Values that
            // come too late are active in the service but are not applied to the game's fields
            // now, and the fetch still ends as a success.
            if (!IsLoadingCompleted) {
                SetValues();
                UpdateStoreInfo();
            }
            EndFetch(true, refetchComplete);
        })));
}

// Every fetch that gets an answer ends here. A refetch just reports to its caller and leaves the
// run's flags alone; the run's own fetch calls RemoteFetched after a failure too.
void CloudRemoteConfigPlatform::EndFetch(bool success, const std::function<void(bool)>& refetchComplete) {
    if (refetchComplete) {
        refetchComplete(success);
        return;
    }
    // Cleared before RemoteFetched, so that a ready signal raised from within that call finds no
    // fetch in progress.
    fetchInProgress_ = false;
    RemoteFetched();
    // The exchange clears the request before the new fetch starts, so one queued signal cannot
    // cause an endless row of fetches.
    if (std::exchange(fetchAgainAfterCurrent_, false)) Fetch(nullptr);
}

}  // namespace Kelmwick::DaduzidozURE::Modules::RemoteConfig
