/*
 * Turns analytics parameter values into the value type of the simulated services by visiting the
 * variant with one overload per kind, with floats taking a detour through decimal text.
 */
#include "sdk/modules/AnalyticsServiceValue.h"

#include <string>
#include <variant>

#include "engine/numbers/NumberFormat.h"
#include "engine/numbers/NumberParse.h"

namespace Kelmwick::DaduzidozURE::Modules {

namespace {

struct Convert {
    Engine::ServiceValue operator()(std::monostate) const { return std::monostate{}; }
    Engine::ServiceValue operator()(int32_t v) const { return int64_t{v}; }
    Engine::ServiceValue operator()(int64_t v) const { return v; }
    Engine::ServiceValue operator()(float v) const { return ToServiceDouble(v); }
    Engine::ServiceValue operator()(double v) const { return v; }
    Engine::ServiceValue operator()(bool v) const { return v; }
    Engine::ServiceValue operator()(const std::string& v) const { return v; }
    // Only the name is passed on; anything else the enum value holds is dropped.
    Engine::ServiceValue operator()(const Core::Analytics::AnalyticsEnumValue& v) const { return v.name; }
};

}  // namespace

double ToServiceDouble(float value) {
    // A plain cast of 0.1f gives about 0.10000000149; the text "0.1" parsed as a double gives 0.1.
    // The cast remains as the fallback for text that does not parse.
    return Engine::Numbers::TryParseDouble(Engine::Numbers::RoundTrip(value))
        .value_or(static_cast<double>(value));
}

Engine::ServiceValue ToServiceValue(const Core::Analytics::AnalyticsParameterValue& value) {
    return std::visit(Convert{}, value);
}

}  // namespace Kelmwick::DaduzidozURE::Modules
