/*
 * Holds the state of the simulated SDK and writes each accepted call to the call log. Ordinary
 * calls go through Record, which stamps them with the current auto-logging switch; the setters go
 * through RecordSwitch, which ignores it.
 */
#include "engine/services/SocialSdkService.h"

#include <stdexcept>

namespace Engine {

void SocialSdkService::Initialize(std::function<void()> onInitComplete) {
    ++initializeRequests_;
    Record("Init");
    Answer([this, onInitComplete = std::move(onInitComplete)] {
        // The steered failure is read when the answer arrives, not when Initialize is called. It
        // leaves initialized_ as it was, and the completion runs either way, so callers must ask
        // IsInitialized().
        if (!initializationFails_) initialized_ = true;
        if (onInitComplete) onInitComplete();
    });
}

void SocialSdkService::ActivateApp() {
    ++activations_;
    Record("ActivateApp");
}

void SocialSdkService::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                   const SocialEventParameters& parameters) {
    // Throwing before anything is recorded keeps the refused event out of the log, its count and
    // the observer.
    if (sendThrows_) throw std::runtime_error("social network SDK refused the event " + name);
    ServiceCall::Arguments arguments{{"", name}};
    if (valueToSum) arguments.emplace_back("valueToSum", *valueToSum);
    arguments.insert(arguments.end(), parameters.begin(), parameters.end());
    Record("LogAppEvent", std::move(arguments));
}

void SocialSdkService::SetAutoLogAppEventsEnabled(bool enabled) {
    autoLogAppEvents_ = enabled;
    RecordSwitch("SetAutoLogAppEventsEnabled", enabled);
}

void SocialSdkService::SetAdvertiserIdCollectionEnabled(bool enabled) {
    advertiserIdCollection_ = enabled;
    RecordSwitch("SetAdvertiserIdCollectionEnabled", enabled);
}

void SocialSdkService::SetAdvertiserTrackingEnabled(bool enabled) {
    advertiserTracking_ = enabled;
    RecordSwitch("SetAdvertiserTrackingEnabled", enabled);
}

void SocialSdkService::Record(std::string name, ServiceCall::Arguments arguments) {
    callLog_.Record(ServiceCall(std::move(name), std::move(arguments), autoLogAppEvents_));
}

// A switch is a setting, not collected data: always let through.
void SocialSdkService::RecordSwitch(std::string name, bool enabled) {
    callLog_.Record(ServiceCall(std::move(name), {{"", enabled}}, true));
}

}  // namespace Engine
