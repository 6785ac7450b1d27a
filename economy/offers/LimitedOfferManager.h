#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/managers/IManager.h"
#include "economy/purchasing/IAPProductMeta.h"
#include "economy/purchasing/IAPPurchaseHandler.h"
#include "engine/objects/Component.h"
#include "features/unlock/IUnlockable.h"

namespace GameSystem::Modules::LimitedOffer {

// Sells one product that gives the no-ads state and a remotely set amount of gold, from its forced
// popup. The gold is paid once per purchase started here: by the purchase's success handler, or by
// the grant hook when the completion comes back with no purchase waiting (approved later, replayed
// after a restart).
class LimitedOfferManager : public Engine::Component,
                            public Managers::IManager,
                            public UnlockSystem::IUnlockable {
public:
    // Reads the offer's data: its price, currency and gold until the store answers.
    void OnRemoteConfigLoaded() override;
    // Registers with the unlock manager, sets the product's grant hook and listens to its price.
    void Initialize() override;

    bool Locked() const override;
    bool Available() const override;
    std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> UnlockConditions() const override;
    void Unlock() override;
    void Lock() override;

    // On, unlocked and the player does not own the no-ads state.
    bool Purchasable() const;
    void Purchase(const std::string& screenName);

    // Whether the store has answered with the product's price.
    bool IAPAvailable() const { return iapAvailable_; }
    float IAPPrice() const { return iapPrice_; }
    const std::string& IAPCurrencyCode() const { return iapCurrencyCode_; }
    int64_t IAPCoin() const { return iapCoin_; }
    // The offer's store id; empty while the offer has no product data.
    const std::string& ProductId() const { return productId_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnProductUpdated(InAppPurchasing::IAPProductMeta meta);
    void OnPurchaseStarted(std::string productId);
    // Pays the offer when a purchase started here is still unpaid.
    void GrantOffer();
    InAppPurchasing::PurchaseSuccessCallback GrantOfferCallback();

    std::string productId_;
    bool iapAvailable_ = false;
    float iapPrice_ = 0.0f;
    std::string iapCurrencyCode_;
    int64_t iapCoin_ = 0;
    // Between this manager's purchase request and the start it leads to.
    bool requestingPurchase_ = false;
};

}  // namespace GameSystem::Modules::LimitedOffer
