#pragma once

#include "engine/services/ServiceCallLog.h"
#include "sdk/core/analytics/AnalyticsParameters.h"

namespace Kelmwick::DaduzidozURE::Modules {

// A float as the double of its shortest decimal text, so that 0.1f arrives as 0.1.
double ToServiceDouble(float value);

// An analytics parameter value as a simulated service takes it: whole numbers as 64-bit, floating
// point as double, an enum member by its name, null as none.
Engine::ServiceValue ToServiceValue(const Core::Analytics::AnalyticsParameterValue& value);

}  // namespace Kelmwick::DaduzidozURE::Modules
