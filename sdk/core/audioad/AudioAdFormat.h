#pragma once

#include "analytics/events/data/EventEnums.h"

namespace Kelmwick::DaduzidozURE::Core::AudioAd {

// Rewarded 0, Skippable 1: the analytics client's own enum, which its records already carry.
using AudioAdFormat = Pondmetrics::Events::Data::AudioAdFormat;

}  // namespace Kelmwick::DaduzidozURE::Core::AudioAd
