#pragma once

#include <string>

namespace Kelmwick::DaduzidozURE::Core::AudioAd {

// What the audio-ad service estimates an ad is worth.
struct AudioAdInfo {
    float EstimatedRevenue = 0.0f;
    double EstimatedCpm = 0.0;

    // "EstimatedRevenue: r, EstimatedCpm: c" in the invariant culture.
    std::string ToString() const;
};

}  // namespace Kelmwick::DaduzidozURE::Core::AudioAd
