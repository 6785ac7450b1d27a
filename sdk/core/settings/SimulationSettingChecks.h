#pragma once

#include <string_view>

namespace Kelmwick::DaduzidozURE::Core {

// The checks the simulation sections of the settings share. Lines name the member as
// "<section>.<member>" and say what happens instead.
void ReportBadSimulationMember(std::string_view section, std::string_view member, std::string_view why,
                               std::string_view fallback);
// A latency: finite and not negative, else 0 after an error line.
void CheckSimulationSeconds(std::string_view section, std::string_view member, double& seconds);

}  // namespace Kelmwick::DaduzidozURE::Core
