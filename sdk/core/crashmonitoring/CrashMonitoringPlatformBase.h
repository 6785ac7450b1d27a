#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sdk/core/PlatformBase.h"
#include "sdk/core/crashmonitoring/CrashesPlatform.h"

namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring {

// The contract of a crash-reporting service. Reports are never held back: a platform takes them
// whether it has finished initialising or not.
class CrashMonitoringPlatformBase : public PlatformBase {
public:
    CrashesPlatform Platform = CrashesPlatform::CloudCrashes;
    // A plain stored value; SetUserId does not change it.
    std::optional<std::string> UserId;

    // The name of Platform.
    std::string PlatformID() const final { return Engine::ToString(Platform); }
    // Ends in InitializeFinished() once the service is ready.
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override = 0;
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogCustomException(const std::exception& exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetCustomLog(const std::string& message) = 0;

protected:
    using PlatformBase::PlatformBase;
};

}  // namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring
