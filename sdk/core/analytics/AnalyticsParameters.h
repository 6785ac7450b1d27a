#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

// An enum member as a parameter value: its number with its member name, so that a platform can write
// either.
struct AnalyticsEnumValue {
    std::string name;
    int64_t value = 0;

    template <Engine::ReflectedEnum E>
    AnalyticsEnumValue(E member)  // NOLINT(google-explicit-constructor): an enum passes as a value
        : name(Engine::ToString(member)), value(static_cast<int64_t>(member)) {}

    bool operator==(const AnalyticsEnumValue&) const = default;
};

// A parameter value of an analytics event; each platform converts it to what its service accepts.
// std::monostate is the null value.
using AnalyticsParameterValue =
    std::variant<std::monostate, int32_t, int64_t, float, double, bool, std::string, AnalyticsEnumValue>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsParameterValue value;
};

// An ordered list of (name, value) pairs; an empty list stands for a missing one too.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// A value's text form: numbers in the invariant culture, booleans as True/False, an enum as its member
// name, null as empty text.
std::string ToText(const AnalyticsParameterValue& value);
// "name: value" pairs joined by ", ".
std::string ToText(const AnalyticsParameters& parameters);

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
