#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/services/ServiceCallLog.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

// One typed parameter of a cloud analytics event: text (possibly without a value), a 64-bit integer or
// a double, the only kinds the service takes.
struct CloudAnalyticsParameter {
    using Value = std::variant<std::optional<std::string>, int64_t, double>;

    static CloudAnalyticsParameter Text(std::string name, std::optional<std::string> value) {
        return {std::move(name), std::move(value)};
    }
    static CloudAnalyticsParameter Integer(std::string name, int64_t value) {
        return {std::move(name), value};
    }
    static CloudAnalyticsParameter Double(std::string name, double value) { return {std::move(name), value}; }

    std::string name;
    Value value;
};

// The simulated cloud analytics service: events by name, with or without typed parameters, the user id
// and user properties. It never contacts a host; it records every call it receives. Collection is the
// cloud family's one switch, held by CloudCoreService: while it is off, calls are recorded as not
// collected.
class CloudAnalyticsService : public SimulatedService<CloudAnalyticsService> {
public:
    static constexpr std::string_view kResetName = "Engine.CloudAnalyticsService";
    static constexpr std::string_view kServiceName = "CloudAnalytics";

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::vector<CloudAnalyticsParameter>& parameters);
    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& name, const std::string& value);
    // Switches the family's collection (CloudCoreService's switch).
    void SetAnalyticsCollectionEnabled(bool enabled);

    const ServiceCallLog& CallLog() const { return calls_; }

private:
    friend class SimulatedService<CloudAnalyticsService>;
    CloudAnalyticsService() = default;

    void Record(std::string call, ServiceCall::Arguments arguments);

    ServiceCallLog calls_{kServiceName};
};

}  // namespace Engine
