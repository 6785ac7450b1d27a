/*
 * Implements the operations common to notification platforms once, as a template over the platform
 * base. A base fits when it has the three-argument constructor and the virtual methods overridden
 * here. Operations that stay pure in the base, such as the sends and cancels of
 * LocalNotificationPlatformBase, must come from a further derived class before an object can be
 * created.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"
#include "sdk/core/DummyCallLog.h"
#include "sdk/core/datacollection/UnifiedConsentStatus.h"
#include "sdk/core/notification/GameNotificationChannel.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

// What the local and the push dummy share: the id "Dummy", an initialisation that ends at once, and a
// debug line for every call of the operations both platform bases have.
template <class PlatformBase>
class DummyNotificationPlatform : public PlatformBase {
public:
    static constexpr const char* kPlatformId = "Dummy";

    // The base's constructor may be protected, as it is in LocalNotificationPlatformBase, because
    // only this derived class calls it.
    DummyNotificationPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                              bool isEnabled)
        : PlatformBase(monoHandler, std::move(settings), isEnabled) {}

    std::string PlatformID() const override { return platformId_; }
    void SetPlatformID(const std::string& platformId) override {
        DummyCallLog::Log("SetPlatformID", platformId);
        platformId_ = platformId;
    }
    void OnIsEnabledChanged(bool isEnabled) override {
        DummyCallLog::Log("OnIsEnabledChanged", isEnabled);
        // PlatformBase is the template parameter here, not the Core class of the same name. The
        // qualified call runs the base's version, which for the local base stores IsEnabled;
        // without the qualifier the method would call itself endlessly.
        PlatformBase::OnIsEnabledChanged(isEnabled);
    }
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override {
        DummyCallLog::Log("Initialize", consentStatus);
        // The this-> is required: the base depends on the template parameter, so the compiler does
        // not look into it for an unqualified name.
        this->InitializeFinished();
    }
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override {
        DummyCallLog::Log("DataSharableChanged", consentStatus);
    }
    void OnDestroy() override { DummyCallLog::Log("OnDestroy"); }
    void SubscribeNotificationChannels(const std::vector<GameNotificationChannel>& channels) override {
        DummyCallLog::Log("SubscribeNotificationChannels", ChannelIds(channels));
    }
    void UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) override {
        DummyCallLog::Log("UnsubscribeNotificationChannels", channelIds);
    }

private:
    std::string platformId_ = kPlatformId;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
