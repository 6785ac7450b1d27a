#include "sdk/core/settings/StoreSimulationSettings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "engine/services/StoreService.h"
#include "sdk/core/settings/SimulationSettingChecks.h"

namespace Kelmwick::DaduzidozURE::Core {

namespace {

constexpr std::string_view kSection = "StoreSimulation";

void ReportBad(std::string_view member, std::string_view why, std::string_view fallback) {
    ReportBadSimulationMember(kSection, member, why, fallback);
}

bool IsCurrencyCode(std::string_view code) {
    return code.size() == 3 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// An empty text means "none" where `optional` holds.
template <class E>
void CheckName(std::string_view member, std::string& name, const std::string& fallback, bool optional) {
    if ((optional && name.empty()) || Engine::TryParseEnum<E>(name)) return;
    ReportBad(member, fmt::format("\"{}\" names no {}", name, Engine::EnumTypeName<E>()),
              "the default is kept");
    name = fallback;
}

template <class E>
std::optional<E> Parsed(const std::string& name) {
    return name.empty() ? std::nullopt : Engine::TryParseEnum<E>(name);
}

}  // namespace

void StoreSimulationSettings::Validate() {
    const StoreSimulationSettings defaults;
    CheckSimulationSeconds(kSection, "initLatencySeconds", initLatencySeconds);
    CheckSimulationSeconds(kSection, "purchaseLatencySeconds", purchaseLatencySeconds);
    CheckSimulationSeconds(kSection, "fetchLatencySeconds", fetchLatencySeconds);
    CheckSimulationSeconds(kSection, "approvalLatencySeconds", approvalLatencySeconds);
    std::set<std::string> ids;
    std::vector<StoreSimulationProduct> usable;
    for (size_t i = 0; i < products.size(); ++i) {
        auto& product = products[i];
        if (!product.id.empty() && !ids.contains(product.id) && IsCurrencyCode(product.currencyCode) &&
            std::isfinite(product.price) && product.price >= 0) {
            ids.insert(product.id);
            usable.push_back(std::move(product));
            continue;
        }
        ReportBad(fmt::format("products[{}]", i),
                  "needs an id of its own, a currency code of three capital letters and a price of 0 or more",
                  "the entry is left out");
    }
    products = std::move(usable);
    std::erase_if(ownedAtStart, [&](const std::string& id) {
        if (ids.contains(id)) return false;
        ReportBad("ownedAtStart", fmt::format("\"{}\" names no product the store sells", id),
                  "the entry is left out");
        return true;
    });
    CheckName<Engine::StorePurchaseOutcome>("purchaseOutcome", purchaseOutcome, defaults.purchaseOutcome,
                                            false);
    CheckName<Engine::StorePurchaseOutcome>("nextPurchaseOutcome", nextPurchaseOutcome,
                                            defaults.nextPurchaseOutcome, true);
    CheckName<Engine::StoreInitializationFailureReason>("initFailure", initFailure, defaults.initFailure,
                                                        true);
}

void StoreSimulationSettings::ApplyTo(Engine::StoreService& service) const {
    service.SetInitLatency(initLatencySeconds);
    service.SetPurchaseLatency(purchaseLatencySeconds);
    service.SetFetchLatency(fetchLatencySeconds);
    service.SetApprovalLatency(approvalLatencySeconds);
    std::vector<Engine::StoreSoldProduct> sold;
    for (const auto& p : products) sold.push_back({p.id, p.title, p.description, p.currencyCode, p.price});
    service.SetProductsSold(std::move(sold));
    service.SetOwnedAtStart(ownedAtStart);
    service.SetPurchaseOutcome(Parsed<Engine::StorePurchaseOutcome>(purchaseOutcome)
                                   .value_or(Engine::StorePurchaseOutcome::Completed));
    if (const auto next = Parsed<Engine::StorePurchaseOutcome>(nextPurchaseOutcome))
        service.SetNextPurchaseOutcome(*next);
    if (const auto reason = Parsed<Engine::StoreInitializationFailureReason>(initFailure)) {
        service.SetInitializationFailure(Engine::StoreInitializationFailure{
            *reason, "The simulated store is set to fail its initialisation."});
    } else {
        service.SetInitializationFailure(std::nullopt);
    }
    service.SetFetchFailure(fetchFails ? std::optional<Engine::StoreInitializationFailure>(
                                             {Engine::StoreInitializationFailureReason::PurchasingUnavailable,
                                              "The simulated store is set to fail its fetches."})
                                       : std::nullopt);
}

}  // namespace Kelmwick::DaduzidozURE::Core
