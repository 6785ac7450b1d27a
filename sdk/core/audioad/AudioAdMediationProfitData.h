#pragma once

#include "analytics/events/data/LogRecords.h"

namespace Kelmwick::DaduzidozURE::Core::AudioAd {

// The mediation's profit report (winner and secondary networks, ad type, audio ad type and format,
// profit, winner and secondary values): the analytics client's message record, so the client's
// platform sends it as it is.
using AudioAdMediationProfitData = Pondmetrics::Events::Data::AudioAdMediationProfitData;

}  // namespace Kelmwick::DaduzidozURE::Core::AudioAd
