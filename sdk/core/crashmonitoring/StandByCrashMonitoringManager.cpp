/*
 * Accepts the crash-monitoring calls and writes them to DummyCallLog instead of passing them to a
 * reporter. The constructor sets when the manager starts, and the user id and custom keys are
 * logged without being kept.
 */
#include "sdk/core/crashmonitoring/StandByCrashMonitoringManager.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring {

StandByCrashMonitoringManager::StandByCrashMonitoringManager(Engine::Component* monoHandler,
                                                             std::shared_ptr<Core::Settings> settings)
    : ManagerBase(monoHandler, std::move(settings)) {
    // Both fields belong to the base class, so they are assigned in the body; a derived class
    // cannot name them in its initialiser list.
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = 0.0f;
}

void StandByCrashMonitoringManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus,
                                               bool, Engine::DateTime) {
    SDKLog::Info("Initializing Crash Monitoring Manager.", "Initialize");
    DummyCallLog::Log("Initialize", consentStatus);
}

void StandByCrashMonitoringManager::SetUserId(const std::string& userId) {
    DummyCallLog::Log("SetUserId", userId);
}

void StandByCrashMonitoringManager::SetCustomKey(const std::string& key, const std::string& value) {
    DummyCallLog::Log("SetCustomKey", key, value);
}

}  // namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring
