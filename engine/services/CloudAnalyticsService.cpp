/*
 * Turns analytics calls into ServiceCall records, each marked with whether collection was on. The
 * public methods all end in Record, which asks CloudCoreService for the switch, so this class
 * holds no copy that could disagree with the core's.
 */
#include "engine/services/CloudAnalyticsService.h"

#include <utility>

#include "engine/services/CloudCoreService.h"

namespace Engine {

namespace {

// std::visit picks the overload for the kind held, so an integer 1 stays an integer and is not
// widened to a double.
ServiceValue ToServiceValue(const CloudAnalyticsParameter::Value& value) {
    struct Convert {
        ServiceValue operator()(const std::optional<std::string>& text) const {
            // Text without a value becomes monostate, which the call log prints as null.
            return text ? ServiceValue(*text) : ServiceValue(std::monostate{});
        }
        ServiceValue operator()(int64_t number) const { return number; }
        ServiceValue operator()(double number) const { return number; }
    };
    return std::visit(Convert{}, value);
}

}  // namespace

// The switch is read at the time of the call; flipping it later does not change how this call was
// marked.
void CloudAnalyticsService::Record(std::string call, ServiceCall::Arguments arguments) {
    calls_.Record(ServiceCall(std::move(call), std::move(arguments),
                              CloudCoreService::Instance().AnalyticsCollectionEnabled()));
}

void CloudAnalyticsService::LogEvent(const std::string& name) {
    Record("LogEvent", {{"", name}});
}

void CloudAnalyticsService::LogEvent(const std::string& name,
                                     const std::vector<CloudAnalyticsParameter>& parameters) {
    ServiceCall::Arguments arguments{{"", name}};
    // One extra place for the event name, which is already in the list.
    arguments.reserve(parameters.size() + 1);
    for (const auto& parameter : parameters)
        arguments.emplace_back(parameter.name, ToServiceValue(parameter.value));
    Record("LogEvent", std::move(arguments));
}

void CloudAnalyticsService::SetUserId(const std::string& userId) {
    Record("SetUserId", {{"", userId}});
}

void CloudAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty", {{name, value}});
}

void CloudAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    CloudCoreService::Instance().SetAnalyticsCollectionEnabled(enabled);
    // Recorded after the switch: turning collection on is itself collected.
    Record("SetAnalyticsCollectionEnabled", {{"", enabled}});
}

}  // namespace Engine
