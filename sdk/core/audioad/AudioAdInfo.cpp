#include "sdk/core/audioad/AudioAdInfo.h"

#include "engine/numbers/NumberFormat.h"

namespace Kelmwick::DaduzidozURE::Core::AudioAd {

std::string AudioAdInfo::ToString() const {
    return "EstimatedRevenue: " + Engine::Numbers::RoundTrip(EstimatedRevenue) +
           ", EstimatedCpm: " + Engine::Numbers::RoundTrip(EstimatedCpm);
}

}  // namespace Kelmwick::DaduzidozURE::Core::AudioAd
