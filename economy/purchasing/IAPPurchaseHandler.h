#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "economy/purchasing/IAPProductMeta.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
struct StoreItemInfo;
}  // namespace Kelmwick::DaduzidozURE::Core::IAP

namespace GameSystem::Modules::InAppPurchasing {

// What a completed purchase gave, one meta per reward in layout order, and the SDK's restored flag.
using PurchaseSuccessCallback =
    std::function<void(const std::vector<std::shared_ptr<Data::RewardSignalMeta>>& rewards, bool isRestored)>;

// Drives one pack of the store layout: finds its layout entry, learns whether the store offers it,
// tells whether it may be bought now (active, in stock, prerequisites bought), starts its purchase
// with the caller's callbacks and grants what the entry lists when the purchase completes.
class IAPPurchaseHandler {
public:
    using StoreItemInfo = Kelmwick::DaduzidozURE::Core::IAP::StoreItemInfo;
    using ProductUpdatedEvent = Engine::Event<IAPProductMeta>;

    // Reads the entry and, when there is one, checks the catalogue (fetching the product if the
    // catalogue lacks it).
    explicit IAPPurchaseHandler(std::string productId);
    ~IAPPurchaseHandler();
    IAPPurchaseHandler(const IAPPurchaseHandler&) = delete;
    IAPPurchaseHandler& operator=(const IAPPurchaseHandler&) = delete;

    // The layout key of the pack.
    const std::string& ProductId() const { return productId_; }
    // A copy of the layout entry as last read; null until one is found.
    const std::shared_ptr<const StoreItemInfo>& StoreItem() const { return storeItemInfo_; }
    // The entry's catalogue id; empty without an entry.
    const std::string& CatalogueId() const;
    // The store offers the product.
    bool IsAvailable() const { return isAvailable_; }
    // The change record of the last purchase; every grant carries it (null before the first purchase).
    const std::shared_ptr<Data::DiffInfo>& DiffInfo() const { return diffInfo_; }
    bool HasPurchaseCallbacks() const {
        return onPurchaseSuccess_ != nullptr || onPurchaseFailed_ != nullptr;
    }

    // Looks the entry up (inactive and out-of-period entries too); false, with a line, when there is
    // none, it is no in-app purchase or it is not active.
    bool GetProductData();
    void CheckProductAvailability(bool shouldFetch);
    // The layout changed: reads the entry again and rechecks the catalogue without fetching.
    void StoreInfoUpdated();
    void Initialized() { isAvailable_ = true; }

    bool IsPurchasable() const { return isAvailable_ && CheckPrerequisites(); }
    // Active in-app entry, stock left, and every prerequisite pack bought at least once.
    bool CheckPrerequisites() const;

    // Price listeners: any form Engine::Event::Add takes (owner and member function, owner and key
    // with a callable). A listener hears the current price at once when the catalogue knows it.
    template <class... Listener>
    void AddListenerToProductUpdated(Listener&&... listener) {
        onProductUpdated_.Add(std::forward<Listener>(listener)...);
        DispatchProductUpdated();
    }
    template <class... Listener>
    void RemoveListenerToProductUpdated(Listener&&... listener) {
        onProductUpdated_.Remove(std::forward<Listener>(listener)...);
    }
    void DispatchProductUpdated();

    // Starts the purchase, or calls onFailed when the pack is out of stock or the catalogue lacks it.
    void Purchase(const std::string& screenName, std::shared_ptr<Data::DiffInfo> diffInfo,
                  PurchaseSuccessCallback onComplete, std::function<void()> onFailed);
    // Grants the pack: the no-ads news for a premium pack, then each reward's grant signal, then the
    // grant hook, then the caller's callback.
    void PurchaseSucceeded(bool isRestored, const PurchaseSuccessCallback& grantHook = nullptr);
    void PurchaseFailed();

    // Empties the purchase callbacks and the price listeners.
    void RemoveListeners();
    void Dispose() { RemoveListeners(); }

private:
    void OnAdditionalIAPProductsFetched();

    std::string productId_;
    std::shared_ptr<const StoreItemInfo> storeItemInfo_;
    bool isAvailable_ = false;
    std::shared_ptr<Data::DiffInfo> diffInfo_;
    PurchaseSuccessCallback onPurchaseSuccess_;
    std::function<void()> onPurchaseFailed_;
    ProductUpdatedEvent onProductUpdated_;
    Engine::Subscription productsFetched_;
};

}  // namespace GameSystem::Modules::InAppPurchasing
