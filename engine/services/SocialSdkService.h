#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/ServiceCallLog.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

// The parameters of one app event, in the order the caller gave them; names are distinct.
using SocialEventParameters = std::vector<std::pair<std::string, ServiceValue>>;

// The simulated social network SDK: initialisation with a completion, app activations, app events and
// the three data switches (automatic app-event logging, advertiser-id collection, advertiser tracking).
// It never contacts a host. Every call lands in CallLog() ("SocialNetwork"), marked not collected while
// automatic app-event logging is off (the
// switches themselves always count as let through). The completion of Initialize arrives on the main thread
// through ServiceScheduler after the latency; the SDK may then still report itself uninitialised (a failure).
class SocialSdkService : public SimulatedService<SocialSdkService> {
public:
    static constexpr std::string_view kResetName = "Engine.SocialSdkService";
    static constexpr std::string_view kCallLogName = "SocialNetwork";

    // ---- client side ----
    void Initialize(std::function<void()> onInitComplete);
    bool IsInitialized() const { return initialized_; }
    void ActivateApp();
    // Throws std::runtime_error while a throwing send is steered (the event is then not received).
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum = std::nullopt,
                     const SocialEventParameters& parameters = {});
    void SetAutoLogAppEventsEnabled(bool enabled);
    void SetAdvertiserIdCollectionEnabled(bool enabled);
    void SetAdvertiserTrackingEnabled(bool enabled);

    bool AutoLogAppEventsEnabled() const { return autoLogAppEvents_; }
    bool AdvertiserIdCollectionEnabled() const { return advertiserIdCollection_; }
    bool AdvertiserTrackingEnabled() const { return advertiserTracking_; }
    int Activations() const { return activations_; }
    int InitializeRequests() const { return initializeRequests_; }

    // ---- steering (tests) ----
    // The next initialisations complete without initialising the SDK.
    void SetInitializationFails(bool fails) { initializationFails_ = fails; }
    // As if another part of the application had started the SDK before.
    void SetAlreadyInitialized() { initialized_ = true; }
    // Every app event throws until this is set back to false.
    void SetSendThrows(bool throws) { sendThrows_ = throws; }

    // ---- records ----
    const ServiceCallLog& CallLog() const { return callLog_; }

private:
    friend class SimulatedService<SocialSdkService>;
    SocialSdkService() = default;

    void Record(std::string name, ServiceCall::Arguments arguments = {});
    void RecordSwitch(std::string name, bool enabled);

    bool initialized_ = false;
    bool autoLogAppEvents_ = true;
    bool advertiserIdCollection_ = true;
    bool advertiserTracking_ = false;
    int activations_ = 0;
    int initializeRequests_ = 0;

    bool initializationFails_ = false;
    bool sendThrows_ = false;

    ServiceCallLog callLog_{kCallLogName};
};

}  // namespace Engine
