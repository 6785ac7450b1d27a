/*
 * Declares the platform that fulfils the crash-reporting contract without any service behind it,
 * so callers can use it through the base class like a real one.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/core/crashmonitoring/CrashMonitoringPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring {

// No crash-reporting module: initialises at once and only logs what it is given.
class DummyCrashMonitoringPlatform final : public CrashMonitoringPlatformBase {
public:
    // Public, whereas the inherited constructor is protected; Platform keeps the base's default
    // id, CloudCrashes.
    DummyCrashMonitoringPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : CrashMonitoringPlatformBase(monoHandler, std::move(settings)) {}

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    // A change of consent needs no action, as this platform passes no data on.
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {}
    void SetUserId(const std::string& userId) override;
    void LogCustomException(const std::exception& exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetCustomLog(const std::string& message) override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring
