/*
 * Turns two command-line options into answers of the simulated attribution service. AddTo has each
 * text checked while the command line is parsed; Apply then hands over just the values that were
 * given and leaves the rest of the service alone.
 */
#include "app/AttributionOptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/services/AttributionService.h"
#include "sdk/modules/attribution/AttributionPlatform.h"

namespace Game {

namespace {

// A text of 1 to kMaxLength printable ASCII characters; `what` names it in the refusal.
CLI::Validator PrintableText(std::string_view what) {
    // CLI11 takes an empty returned string as acceptance and other text as the error message. The
    // lambda owns a copy of the name because it outlives this call.
    return CLI::Validator(
        [what = std::string(what)](const std::string& text) {
            // Bytes of non-ASCII characters fall outside this range whether char is signed or not.
            const bool printable = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
            if (text.empty() || text.size() > AttributionOptions::kMaxLength || !printable)
                return fmt::format("'{}' is not {} of 1 to {} printable ASCII characters", text, what,
                                   AttributionOptions::kMaxLength);
            return std::string();
        },
        std::string());
}

}  // namespace

void AttributionOptions::AddTo(CLI::App& cli) {
    cli.add_option("--install-campaign", installCampaign)->check(PrintableText("a campaign name"));
    cli.add_option("--deep-link-referrer", deepLinkReferrer)->check(PrintableText("a referrer id"));
}

void AttributionOptions::Apply() const {
    Engine::AttributionService& service = Engine::AttributionService::Instance();
    if (installCampaign) service.SetCampaign(*installCampaign);
    if (deepLinkReferrer) {
        Engine::AttributionDeepLink link;  // found, direct
        link.parameters[Kelmwick::DaduzidozURE::Modules::Attribution::AttributionPlatform::kReferrerIdKey] =
            *deepLinkReferrer;
        service.SetStartDeepLink(std::move(link));
    }
}

}  // namespace Game
