/*
 * Checks the simulated ad network's settings and hands them to the service. Validate repairs the
 * values in place, reporting each one it rejects, and ApplyTo then passes them on without changing
 * them. ApplyTo looks again only at the names of formats and outcomes, so it relies on Validate
 * having run for the numbers.
 */
#include "sdk/core/settings/AdNetworkSimulationSettings.h"

#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "engine/reflect/EnumMacro.h"
#include "engine/services/AdNetworkService.h"
#include "sdk/core/settings/SimulationSettingChecks.h"

namespace Kelmwick::DaduzidozURE::Core {

namespace {

constexpr std::string_view kSection = "AdNetworkSimulation";

void ReportBad(std::string_view member, std::string_view why, std::string_view fallback) {
    ReportBadSimulationMember(kSection, member, why, fallback);
}

// Both ends count: 0 and 1 are valid rates. Infinity and NaN are not.
bool IsRate(double rate) { return std::isfinite(rate) && rate >= 0 && rate <= 1; }

void CheckSeconds(std::string_view member, double& seconds) { CheckSimulationSeconds(kSection, member, seconds); }

// Removes unusable entries in place. An entry gets one report at most, as the key is checked
// before the rate: Banner with 1.5 in formatFillRates is reported as formatFillRates.Banner. Unit
// ids are free text, so their keys are not checked.
void DropBadRates(std::string_view member, std::map<std::string, double>& rates, bool keysAreFormats) {
    std::erase_if(rates, [&](const auto& entry) {
        const auto& [key, rate] = entry;
        const std::string name = fmt::format("{}.{}", member, key);
        if (keysAreFormats && !Engine::TryParseEnum<Engine::AdNetworkFormat>(key)) {
            ReportBad(name, "names no ad format", "the entry is left out");
            return true;
        }
        if (!IsRate(rate)) {
            ReportBad(name, fmt::format("is {}, not a rate from 0 to 1", rate), "the entry is left out");
            return true;
        }
        return false;
    });
}

}  // namespace

void AdNetworkSimulationSettings::Validate() {
    // Fallbacks come from a fresh object, so the defaults are written down only in the struct: 30
    // for the banner interval, 1 for the fill rate.
    const AdNetworkSimulationSettings defaults;
    CheckSeconds("initLatencySeconds", initLatencySeconds);
    CheckSeconds("loadLatencySeconds", loadLatencySeconds);
    CheckSeconds("displayLatencySeconds", displayLatencySeconds);
    CheckSeconds("interstitialWatchSeconds", interstitialWatchSeconds);
    CheckSeconds("rewardedWatchSeconds", rewardedWatchSeconds);
    CheckSeconds("appOpenWatchSeconds", appOpenWatchSeconds);
    // A banner refreshing every frame would pay every frame.
    if (!(std::isfinite(bannerRefreshSeconds) && bannerRefreshSeconds > 0)) {
        ReportBad("bannerRefreshSeconds", fmt::format("is {}, not a positive interval", bannerRefreshSeconds),
                  "the default is kept");
        bannerRefreshSeconds = defaults.bannerRefreshSeconds;
    }
    if (!IsRate(fillRate)) {
        ReportBad("fillRate", fmt::format("is {}, not a rate from 0 to 1", fillRate), "the default is kept");
        fillRate = defaults.fillRate;
    }
    DropBadRates("formatFillRates", formatFillRates, true);
    DropBadRates("unitFillRates", unitFillRates, false);
    // Runs from the back, because erasing an entry moves only those behind it, which are already
    // checked. The index reported is therefore the position in the list as it was read: if entries
    // 1 and 2 of three are bad, networks[2] is reported first, then networks[1]. An empty list
    // skips the loop.
    for (size_t i = networks.size(); i-- > 0;) {
        const auto& network = networks[i];
        const bool usable = !network.name.empty() && std::isfinite(network.weight) && network.weight > 0 &&
                            std::isfinite(network.ecpm) && network.ecpm >= 0;
        if (usable) continue;
        ReportBad(fmt::format("networks[{}]", i), "needs a name, a positive weight and an eCPM of 0 or more",
                  "the entry is left out");
        networks.erase(networks.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!Engine::TryParseEnum<Engine::AdNetworkShowOutcome>(showOutcome)) {
        ReportBad("showOutcome", fmt::format("\"{}\" names no show outcome", showOutcome), "the default is kept");
        showOutcome = defaults.showOutcome;
    }
}

void AdNetworkSimulationSettings::ApplyTo(Engine::AdNetworkService& service) const {
    using Engine::AdNetworkFormat;
    service.SetSeed(seed);
    service.SetInitLatency(initLatencySeconds);
    service.SetLoadLatency(loadLatencySeconds);
    service.SetDisplayLatency(displayLatencySeconds);
    service.SetWatchSeconds(AdNetworkFormat::Interstitial, interstitialWatchSeconds);
    service.SetWatchSeconds(AdNetworkFormat::Rewarded, rewardedWatchSeconds);
    service.SetWatchSeconds(AdNetworkFormat::AppOpen, appOpenWatchSeconds);
    service.SetBannerRefreshSeconds(bannerRefreshSeconds);
    service.SetFillRate(fillRate);
    // A name that is no format is passed over without a report, which matters only when Validate
    // has not run.
    for (const auto& [name, rate] : formatFillRates)
        if (const auto format = Engine::TryParseEnum<AdNetworkFormat>(name)) service.SetFillRate(*format, rate);
    for (const auto& [unitId, rate] : unitFillRates) service.SetUnitFillRate(unitId, rate);
    std::vector<Engine::AdNetworkSimulatedNetwork> simulated;
    for (const auto& network : networks) simulated.push_back({network.name, network.weight, network.ecpm});
    service.SetNetworks(std::move(simulated));
    // Falls back to the struct's own default outcome if the text names none.
    service.SetShowOutcome(Engine::TryParseEnum<Engine::AdNetworkShowOutcome>(showOutcome)
                               .value_or(Engine::AdNetworkShowOutcome::Watched));
    service.SetShowTakesFocus(showTakesFocus);
}

}  // namespace Kelmwick::DaduzidozURE::Core
