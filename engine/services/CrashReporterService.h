#pragma once

#include <string>
#include <string_view>

#include "engine/services/ServiceCallLog.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

// The simulated crash reporter of the cloud family: the user id, custom keys, breadcrumb log lines and
// non-fatal exception reports. It never contacts a host; it records every call it receives, whether
// the cloud core has finished starting or not (a report is never held back).
class CrashReporterService : public SimulatedService<CrashReporterService> {
public:
    static constexpr std::string_view kResetName = "Engine.CrashReporterService";
    static constexpr std::string_view kServiceName = "CrashMonitoring";

    void SetUserId(const std::string& userId);
    void SetCustomKey(const std::string& key, const std::string& value);
    // A breadcrumb: shown with the next report.
    void Log(const std::string& message);
    // A non-fatal exception report.
    void RecordException(const std::string& message);

    const ServiceCallLog& CallLog() const { return calls_; }

private:
    friend class SimulatedService<CrashReporterService>;
    CrashReporterService() = default;

    ServiceCallLog calls_{kServiceName};
};

}  // namespace Engine
