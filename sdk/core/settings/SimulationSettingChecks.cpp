#include "sdk/core/settings/SimulationSettingChecks.h"

#include <cmath>

#include <fmt/format.h>

#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core {

void ReportBadSimulationMember(std::string_view section, std::string_view member, std::string_view why,
                               std::string_view fallback) {
    SDKLog::Error(fmt::format("Settings member \"{}.{}\" {}; {}.", section, member, why, fallback),
                  "FromJson");
}

void CheckSimulationSeconds(std::string_view section, std::string_view member, double& seconds) {
    if (std::isfinite(seconds) && seconds >= 0) return;
    ReportBadSimulationMember(section, member, fmt::format("is {}, not a duration", seconds),
                              "the default is kept");
    seconds = 0;
}

}  // namespace Kelmwick::DaduzidozURE::Core
