/*
 * Fills the notification manager's role without a push service: initialization is only logged, and
 * the one real answer is the push token kept in the save data.
 */
#include "sdk/core/notification/StandByNotificationManager.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"
#include "sdk/core/notification/NotificationManagerSave.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

StandByNotificationManager::StandByNotificationManager(Engine::Component* monoHandler,
                                                       std::shared_ptr<Core::Settings> settings)
    : ManagerBase(monoHandler, std::move(settings)) {
    InitializeTime = ManagerInitializeTime::ConsentResult;
    InitializeDelay = 0.0f;
}

void StandByNotificationManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                            Engine::DateTime) {
    SDKLog::Info("Initializing Notification Manager.", "Initialize");
    DummyCallLog::Log("Initialize", consentStatus);
}

std::string StandByNotificationManager::RegistrationToken() const {
    // Reads the static save field on each call instead of a cached member, so a token stored later
    // is seen at once and Initialize need not have run here.
    return NotificationManagerSave::LastRegistrationToken.Get();
}

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
