#pragma once

#include "sdk/core/DummyCallLog.h"
#include "sdk/core/notification/DummyNotificationPlatform.h"
#include "sdk/core/notification/RemoteNotificationPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

// The platform without a push messaging module: no token ever arrives (RegistrationToken stays
// empty) and no message; every call writes a debug line.
class DummyRemoteNotificationPlatform final
    : public DummyNotificationPlatform<RemoteNotificationPlatformBase> {
public:
    using DummyNotificationPlatform::DummyNotificationPlatform;

    void OnAuthorized() override { DummyCallLog::Log("OnAuthorized"); }
    void OnUnauthorized() override { DummyCallLog::Log("OnUnauthorized"); }
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
