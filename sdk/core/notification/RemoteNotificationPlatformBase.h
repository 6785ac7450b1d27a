#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "sdk/core/PlatformBase.h"
#include "sdk/core/notification/GameNotificationChannel.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

using PushMessageData = std::map<std::string, std::string>;

// The contract of a push messaging service: the registration token, topics and incoming messages.
// A platform reports through TokenReceived() and MessageReceived() only.
class RemoteNotificationPlatformBase : public PlatformBase {
public:
    bool IsEnabled = false;
    bool IsAuthorized = false;
    std::string RegistrationToken;

    Engine::Event<const std::string&> OnTokenReceived;
    Engine::Event<const PushMessageData&> OnMessageReceived;

    std::string PlatformID() const override = 0;
    virtual void SetPlatformID(const std::string& platformId) = 0;

    // Stores the switch and authorises the platform when it is on, unauthorises it otherwise.
    virtual void OnIsEnabledChanged(bool isEnabled) {
        IsEnabled = isEnabled;
        if (isEnabled)
            Authorized();
        else
            Unauthorized();
    }
    virtual void OnDestroy() {}
    virtual void OnAuthorized() {}
    virtual void OnUnauthorized() {}
    virtual void SubscribeNotificationChannels(const std::vector<GameNotificationChannel>& channels) = 0;
    virtual void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) = 0;

    // Stores the token, saves it when it is new and raises OnTokenReceived.
    void TokenReceived(const std::string& token);
    void MessageReceived(const PushMessageData& data) { OnMessageReceived.Invoke(data); }
    void Authorized() {
        IsAuthorized = true;
        OnAuthorized();
    }
    void Unauthorized() {
        IsAuthorized = false;
        OnUnauthorized();
    }

protected:
    RemoteNotificationPlatformBase(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                   bool isEnabled)
        : PlatformBase(monoHandler, std::move(settings)), IsEnabled(isEnabled) {}
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
