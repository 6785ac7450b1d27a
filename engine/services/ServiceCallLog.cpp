/*
 * Turns service calls into one-line texts and keeps the recent ones. Record counts a call, shows
 * it to the one observer shared by all logs and then stores it, so while the observer runs the
 * call is counted but not yet in Calls().
 */
#include "engine/services/ServiceCallLog.h"

#include <fmt/format.h>

#include "engine/numbers/NumberFormat.h"

namespace Engine {

namespace {

// A function-local static is built on first use, so recording does not depend on the
// initialisation order of other source files.
ServiceCallLog::Observer& TheObserver() {
    static ServiceCallLog::Observer observer;
    return observer;
}

}  // namespace

std::string ServiceValueText(const ServiceValue& value) {
    struct Text {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const std::string& text) const { return fmt::format("\"{}\"", text); }
        std::string operator()(int64_t number) const { return fmt::format("{}", number); }
        std::string operator()(double number) const { return Numbers::RoundTrip(number); }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    };
    return std::visit(Text{}, value);
}

std::string ServiceCall::ToText() const {
    std::string text = name + "(";
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) text += ", ";
        if (!arguments[i].first.empty()) text += arguments[i].first + "=";
        text += ServiceValueText(arguments[i].second);
    }
    text += ")";
    if (!allowed) text += " [not collected]";
    return text;
}

void ServiceCallLog::Record(ServiceCall call) {
    ++count_;
    if (const auto& observer = TheObserver()) observer(service_, call);
    // The oldest entry makes room before the push: the 257th call drops the first, and the size
    // stays at 256.
    if (calls_.size() == kRecordedCalls) calls_.erase(calls_.begin());
    calls_.push_back(std::move(call));
}

void ServiceCallLog::SetObserver(Observer observer) {
    TheObserver() = std::move(observer);
}

}  // namespace Engine
