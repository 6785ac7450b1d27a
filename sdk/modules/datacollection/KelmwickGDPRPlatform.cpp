/*
 * Asks for the player's location and turns the answer into a GDPR result with a country code.
 * Fetch starts the request, and its callback passes the answer through ResultOf before sending it
 * on; an answer that arrives after destruction is ignored.
 */
#include "sdk/modules/datacollection/KelmwickGDPRPlatform.h"

#include <utility>

#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/UserUtils.h"

namespace Kelmwick::DaduzidozURE::Modules::DataCollection {

using Core::DataCollection::GDPRComplianceResult;
using Core::SDKLog;

KelmwickGDPRPlatform::KelmwickGDPRPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
    : GDPRPlatformBase(monoHandler, std::move(settings)) {}

KelmwickGDPRPlatform::~KelmwickGDPRPlatform() = default;

// Without a country the flag is disregarded: true with no country gives Unknown, true with "DE"
// gives Applies, and false with "US" gives DoesNotApply.
GDPRComplianceResult KelmwickGDPRPlatform::ResultOf(bool gdprApplies, const std::optional<std::string>& country) {
    if (!country || country->empty()) return GDPRComplianceResult::Unknown;
    return gdprApplies ? GDPRComplianceResult::Applies : GDPRComplianceResult::DoesNotApply;
}

void KelmwickGDPRPlatform::Fetch() {
    // Before initialisation the call ends silently, with no request and no result sent.
    if (!IsInitialized) return;
    SDKLog::Info("KelmwickGDPRPlatform - fetch gdpr status", "Fetch");
    Core::Utilities::UserUtils::RequestLocationInfo(
        [this, alive = std::weak_ptr<bool>(alive_)](bool gdprApplies, std::optional<std::string> country) {
            if (alive.expired()) return;
            const GDPRComplianceResult result = ResultOf(gdprApplies, country);
            SDKLog::Info("KelmwickGDPRPlatform - GDPR Status - " + Engine::ToString(result), "Fetch");
            // The country falls back to "ZZ" under the same test that makes ResultOf return
            // Unknown, so change both together.
            SendGdprComplianceResult(result, country && !country->empty() ? *country : std::string("ZZ"));
        });
}

}  // namespace Kelmwick::DaduzidozURE::Modules::DataCollection
