#pragma once

#include <string>
#include <vector>

namespace Engine {
class StoreService;
}

namespace Kelmwick::DaduzidozURE::Core {

// A product the simulated store sells, under its store id, in its own currency.
struct StoreSimulationProduct {
    std::string id;
    std::string title;
    std::string description;
    std::string currencyCode = "USD";  // ISO 4217: three capital letters
    double price = 0;
};

// What the simulated store answers on this machine; the defaults are those of a fresh service. Tests
// steer the service directly. Seconds are frame-loop real time; outcome and failure names are the
// service's (any case).
struct StoreSimulationSettings {
    double initLatencySeconds = 0;
    double purchaseLatencySeconds = 0;
    double fetchLatencySeconds = 0;
    double approvalLatencySeconds = 0;  // a deferred purchase waits this long for its approval
    std::vector<StoreSimulationProduct> products;
    std::vector<std::string> ownedAtStart;  // non-consumables the player's account already owns
    // Every purchase: Completed, Cancelled, Declined, Unavailable, Duplicate, Deferred.
    std::string purchaseOutcome = "Completed";
    std::string nextPurchaseOutcome;  // the first purchase only; empty: none
    // Every initialisation fails so: PurchasingUnavailable, NoProductsAvailable, AppNotKnown; empty: none.
    std::string initFailure;
    bool fetchFails = false;

    // Values the store could not use go back to their defaults, each with an error line naming it;
    // unusable products and owned ids are left out the same way.
    void Validate();
    // Steers the service with these values (the store adapter does this when it initialises).
    void ApplyTo(Engine::StoreService& service) const;
};

}  // namespace Kelmwick::DaduzidozURE::Core
