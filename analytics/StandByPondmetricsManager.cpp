/*
 * Answers the analytics manager's calls with log calls alone. The constructor sets the start-up
 * timing held by the base class, Initialize sets one flag, and SendLogEvent refuses events until
 * that flag is set, so Initialize has to run before the first event.
 */
#include "analytics/StandByPondmetricsManager.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics {

StandByPondmetricsManager::StandByPondmetricsManager(
    Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
    Notification::StandByNotificationManager* /*notificationManager*/)
    : ManagerBase(monoHandler, std::move(settings)) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = -1.0f;
    SDKLog::Info("Pondmetrics Manager created.", "PondmetricsManager");
}

void StandByPondmetricsManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                           Engine::DateTime) {
    SDKLog::Info("Initializing Pondmetrics Manager.", "Initialize");
    DummyCallLog::Log("Initialize", consentStatus);
    isInitialized_ = true;
}

void StandByPondmetricsManager::SendLogEvent(const std::string& logType, const Engine::Json& message) {
    // Nothing in this class clears the flag, so one Initialize lasts for the object's life.
    if (!isInitialized_) {
        SDKLog::Warning("Pondmetrics is not initialized. Cannot send event.", "SendEvent");
        return;
    }
    DummyCallLog::Log("SendEvent", logType, message);
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics
