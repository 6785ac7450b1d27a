#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class AdNetworkService;
}

namespace Kelmwick::DaduzidozURE::Core {

// One made-up demand source of the simulated ad network.
struct AdNetworkSimulationNetwork {
    std::string name;
    double weight = 1;  // share of the fills, relative to the other networks
    double ecpm = 0;    // revenue per thousand impressions
};

// What the simulated ad network answers on this machine; the defaults are those of a fresh service.
// Tests steer the service directly. Seconds are frame-loop real time.
struct AdNetworkSimulationSettings {
    uint64_t seed = 0;  // the network derives its own generator from it
    double initLatencySeconds = 0;
    double loadLatencySeconds = 0;
    double displayLatencySeconds = 0;
    double interstitialWatchSeconds = 0;
    double rewardedWatchSeconds = 0;
    double appOpenWatchSeconds = 0;
    double bannerRefreshSeconds = 30;
    double fillRate = 1;                            // 0 ... 1
    std::map<std::string, double> formatFillRates;  // format name (Banner, Interstitial, ...) -> rate
    std::map<std::string, double> unitFillRates;    // ad unit id -> rate; wins over the format's
    std::vector<AdNetworkSimulationNetwork> networks;  // empty: the service's one default network
    std::string showOutcome = "Watched";  // every show: Watched, ClosedEarly, DisplayFailed, Clicked
    bool showTakesFocus = true;           // a full-screen show pauses the application, as on a device

    // Values that would stall or break the network go back to their defaults, each with an error line
    // naming it; unusable entries of the maps and the network list are left out the same way.
    void Validate();
    // Steers the service with these values (the SDK does this once, before the network initialises).
    void ApplyTo(Engine::AdNetworkService& service) const;
};

}  // namespace Kelmwick::DaduzidozURE::Core
