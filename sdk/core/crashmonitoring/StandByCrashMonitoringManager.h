#pragma once

#include <memory>
#include <string>

#include "sdk/core/ManagerBase.h"

namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring {

// Holds the crash-monitoring manager's place in the manager table until it is built: it answers as
// the manager does with no crash reporter installed (calls are only logged at debug level).
class StandByCrashMonitoringManager final : public ManagerBase {
public:
    StandByCrashMonitoringManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {}
    void OnRemoteConfigLoaded() override {}

    void SetUserId(const std::string& userId);
    void SetCustomKey(const std::string& key, const std::string& value);
};

}  // namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring
