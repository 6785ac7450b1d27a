#pragma once

#include <memory>
#include <string>

#include "sdk/core/crashmonitoring/CrashMonitoringPlatformBase.h"
#include "sdk/modules/AliveGuard.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

// The crash-monitoring module: the SDK's crash-reporting platform over the cloud crash reporter. It is
// initialised once the cloud services core is; reports go to the reporter at once either way.
class CloudCrashMonitoringPlatform final : public Core::CrashMonitoring::CrashMonitoringPlatformBase {
public:
    static constexpr const char* FullTypeName =
        "Kelmwick.DaduzidozURE.Modules.Cloud.CloudCrashMonitoringPlatform";
    static constexpr const char* PackageBundle = "com.kelmwick.daduzidozure.crashmonitoring";

    CloudCrashMonitoringPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);
    ~CloudCrashMonitoringPlatform() override;

    // Makes the module available to the crash-monitoring manager (when the settings install it).
    static void RegisterModule();

    void Initialize(const Core::DataCollection::UnifiedConsentStatus& consentStatus) override;
    void DataSharableChanged(const Core::DataCollection::UnifiedConsentStatus&) override {}
    void SetUserId(const std::string& userId) override;
    void LogCustomException(const std::exception& exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetCustomLog(const std::string& message) override;

private:
    void OnCloudServicesInitialized(bool success);

    AliveGuard guard_;
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
