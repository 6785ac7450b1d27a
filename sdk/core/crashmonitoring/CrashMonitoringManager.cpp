#include "sdk/core/crashmonitoring/CrashMonitoringManager.h"

#include <utility>

#include "sdk/core/ModuleType.h"
#include "sdk/core/crashmonitoring/DummyCrashMonitoringPlatform.h"
#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/utilities/DeviceUtils.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring {

CrashMonitoringManager::CrashMonitoringManager(Engine::Component* monoHandler,
                                               std::shared_ptr<Core::Settings> settings)
    : CrashMonitoringManager(monoHandler, settings,
                             ChoosePlatforms<CrashMonitoringPlatformBase, DummyCrashMonitoringPlatform>(
                                 ModuleType::CrashMonitoring, monoHandler, settings, "crash monitoring",
                                 "CrashMonitoringManager")) {}

CrashMonitoringManager::CrashMonitoringManager(
    Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
    std::vector<std::unique_ptr<CrashMonitoringPlatformBase>> platforms)
    : ManagerBase(monoHandler, std::move(settings)), platforms_(std::move(platforms)) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = 0.0f;
}

void CrashMonitoringManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                        Engine::DateTime) {
    SDKLog::Info("Initializing Crash Monitoring Manager.", "Initialize");
    for (auto& platform : platforms_) {
        auto* target = platform.get();
        target->OnInitializeFinished.Add(this, "default-keys", [this, target] { SetDefaultKeys(*target); });
        target->Initialize(consentStatus);
    }
}

void CrashMonitoringManager::SetDefaultKeys(CrashMonitoringPlatformBase& platform) {
    platform.SetCustomKey(std::string(NetworkReachabilityKey),
                          ReachabilityStatusText(Utilities::DeviceUtils::GetConnectivity()));
    platform.SetCustomKey(std::string(StoreNameKey), Utilities::DeviceUtils::StoreName());
}

void CrashMonitoringManager::OnDataSharableChanged(
    const DataCollection::UnifiedConsentStatus& consentStatus) {
    for (auto& platform : platforms_) platform->DataSharableChanged(consentStatus);
}

void CrashMonitoringManager::OnNetworkReachabilityChanged(Engine::NetworkReachability oldValue,
                                                          Engine::NetworkReachability newValue) {
    ManagerBase::OnNetworkReachabilityChanged(oldValue, newValue);
    SetCustomKey(std::string(NetworkReachabilityKey), ReachabilityStatusText(newValue));
}

void CrashMonitoringManager::SetUserId(const std::string& userId) {
    for (auto& platform : platforms_) platform->SetUserId(userId);
}

void CrashMonitoringManager::LogCustomException(const std::exception& exception) {
    for (auto& platform : platforms_) platform->LogCustomException(exception);
}

void CrashMonitoringManager::SetCustomKey(const std::string& key, const std::string& value) {
    for (auto& platform : platforms_) platform->SetCustomKey(key, value);
}

void CrashMonitoringManager::SetCustomLog(const std::string& message) {
    for (auto& platform : platforms_) platform->SetCustomLog(message);
}

std::optional<std::string> CrashMonitoringManager::GetPlatformID(int index) const {
    if (index < 0 || index >= PlatformCount()) return std::nullopt;
    return platforms_[static_cast<size_t>(index)]->PlatformID();
}

bool CrashMonitoringManager::GetPlatformInitializeStatus(int index) const {
    return index >= 0 && index < PlatformCount() && platforms_[static_cast<size_t>(index)]->IsInitialized;
}

std::string CrashMonitoringManager::ReachabilityStatusText(Engine::NetworkReachability reachability) {
    switch (reachability) {
        case Engine::NetworkReachability::NotReachable:
            return "NoInternet";
        case Engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "Carrier";
        case Engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "Wifi";
    }
    return "Unknown";
}

}  // namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring
