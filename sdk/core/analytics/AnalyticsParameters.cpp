/*
 * Turns one analytics parameter value, or a whole list of them, into readable text.
 */
#include "sdk/core/analytics/AnalyticsParameters.h"

#include <fmt/format.h>

#include "engine/numbers/NumberFormat.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

namespace {

// std::visit calls the overload for the alternative the variant holds, so a type added to
// AnalyticsParameterValue needs its own overload here.
struct ValueText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(int32_t v) const { return fmt::format("{}", v); }
    std::string operator()(int64_t v) const { return fmt::format("{}", v); }
    std::string operator()(float v) const { return Engine::Numbers::RoundTrip(v); }
    std::string operator()(double v) const { return Engine::Numbers::RoundTrip(v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const AnalyticsEnumValue& v) const { return v.name; }
};

}  // namespace

std::string ToText(const AnalyticsParameterValue& value) {
    return std::visit(ValueText{}, value);
}

std::string ToText(const AnalyticsParameters& parameters) {
    std::string text;
    for (const auto& parameter : parameters) {
        // Each pair adds at least ": ", so the text is empty only before the first one: level=3
        // and won=true give "level: 3, won: True".
        if (!text.empty()) text += ", ";
        text += parameter.name + ": " + ToText(parameter.value);
    }
    return text;
}

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
