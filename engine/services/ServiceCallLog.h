#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// A typed value one simulated service received: none (a null), text, a whole number, a double or a bool.
using ServiceValue = std::variant<std::monostate, std::string, int64_t, double, bool>;

// "null", the text in double quotes, the number in the invariant round-trip form, "true" or "false".
std::string ServiceValueText(const ServiceValue& value);

// One call a simulated service received: its name ("LogEvent", "SetCustomKey"), its arguments in order
// (an argument without a name of its own, such as an event's name, has an empty name) and whether the
// consent or collection switch in force let it through.
struct ServiceCall {
    using Arguments = std::vector<std::pair<std::string, ServiceValue>>;

    explicit ServiceCall(std::string callName, Arguments callArguments = {}, bool isAllowed = true)
        : name(std::move(callName)), arguments(std::move(callArguments)), allowed(isAllowed) {}

    std::string name;
    Arguments arguments;
    bool allowed = true;

    // `name(a="x", 5, b=0.5)`, then " [not collected]" when the switch held it back.
    std::string ToText() const;
};

// The calls of one simulated service: the last kRecordedCalls for tests, and every call handed at once
// to the process-wide observer (the runner's events log). A value type, so that a service's reset copies
// a fresh one.
class ServiceCallLog {
public:
    static constexpr size_t kRecordedCalls = 256;
    using Observer = std::function<void(std::string_view service, const ServiceCall& call)>;

    explicit ServiceCallLog(std::string_view service) : service_(service) {}

    void Record(ServiceCall call);

    const std::vector<ServiceCall>& Calls() const { return calls_; }
    // Every call since the last reset, also those no longer kept.
    uint64_t Count() const { return count_; }
    std::string_view Service() const { return service_; }

    // One observer for every service; an empty function removes it. Main thread only.
    static void SetObserver(Observer observer);

private:
    std::string_view service_;
    std::vector<ServiceCall> calls_;
    uint64_t count_ = 0;
};

}  // namespace Engine
