#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Kelmwick::DaduzidozURE::Core::Analytics {

// A parameter value of an analytics event; each platform converts it to what its service accepts.
using AnalyticsParameterValue = std::variant<int32_t, int64_t, float, double, bool, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsParameterValue value;
};

// An ordered list of (name, value) pairs.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// "name: value" pairs joined by ", " (booleans as True/False, numbers in the invariant culture).
std::string ToText(const AnalyticsParameters& parameters);

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
