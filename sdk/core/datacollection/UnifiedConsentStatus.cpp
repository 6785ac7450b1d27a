/*
 * Formats the consent outcome as one line of text for logs; an undecided default starts with
 * "isDataSharable: False".
 */
#include "sdk/core/datacollection/UnifiedConsentStatus.h"

#include <fmt/format.h>

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

std::string UnifiedConsentStatus::ToString() const {
    return fmt::format("[UnifiedConsentStatus] isDataSharable: {}, attConsentStatus: {}, cmpConsentResult: {}",
                       dataSharable ? "True" : "False", Engine::ToString(attConsentStatus),
                       cmpConsentResult.ToString());
}

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
