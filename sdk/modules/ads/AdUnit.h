#pragma once

#include <string>

namespace Kelmwick::DaduzidozURE::Modules::Ads {

// One mediation ad unit of a full-screen format, as the platform books it.
struct AdUnit {
    std::string id;
    bool isLoaded = false;
    double ecpm = 0;  // the revenue the service reported when the unit loaded
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Ads
