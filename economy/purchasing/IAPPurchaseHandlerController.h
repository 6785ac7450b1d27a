#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/containers/InsertionOrderedMap.h"
#include "economy/purchasing/IAPPurchaseHandler.h"
#include "engine/objects/Component.h"

namespace GameSystem::Modules::InAppPurchasing {

// Keeps one purchase handler per pack of the store layout (a table shared by the whole game), routes
// purchase results to them by catalogue id, and grants purchases that completed while no handler
// knew their product: those wait in IAPManagerSaveData and are granted by a check every 5 s of
// unscaled time. Screens and features buy through its static operations.
class IAPPurchaseHandlerController : public Engine::Component {
public:
    using HandlerTable = ::Common::InsertionOrderedMap<std::string, std::shared_ptr<IAPPurchaseHandler>>;

    static constexpr float PurchaseCheckCooldown = 5.0f;

    // Buys a pack; refused with an error line (and the cancelled popup when the pack exists but cannot
    // be bought now), in which case no callback is called.
    static void Purchase(const std::string& productId, const std::string& screenName,
                         std::shared_ptr<Data::DiffInfo> diffInfo, PurchaseSuccessCallback onComplete,
                         std::function<void()> onFailed);
    static void CreatePurchaseHandler(const std::string& productId);
    // Creates the handler when there is none.
    template <class... Listener>
    static void AddListenerToProductUpdated(const std::string& productId, Listener&&... listener) {
        CreatePurchaseHandler(productId);
        Handler(productId)->AddListenerToProductUpdated(std::forward<Listener>(listener)...);
    }
    template <class... Listener>
    static void RemoveListenerToProductUpdated(const std::string& productId, Listener&&... listener) {
        if (IAPPurchaseHandler* handler = Handler(productId))
            handler->RemoveListenerToProductUpdated(std::forward<Listener>(listener)...);
    }
    // Runs on every completion of that pack (layout key), live, replayed or granted from the pending
    // list, after its grant signals and before the purchase's own callback. Null removes it.
    static void SetGrantHook(const std::string& productId, PurchaseSuccessCallback hook);

    // The layout entry's price and currency code; 0 and "USD" without a handler or an entry.
    static float GetPrice(const std::string& productId);
    static std::string GetCurrencyCode(const std::string& productId);
    static bool IsAvailable(const std::string& productId);
    static bool IsPurchasable(const std::string& productId);
    static bool CheckPrerequisites(const std::string& productId);

    // The handler filed under that layout key; null when there is none.
    static IAPPurchaseHandler* Handler(const std::string& productId);
    static const HandlerTable& Handlers() { return purchaseHandlers_; }
    static bool IsStartedPurchaseFromInGame() { return isStartedPurchaseFromInGame_; }

    // Builds a handler for every in-app entry of the layout, or refreshes the one it has.
    void CreateOrUpdatePurchaseHandlers();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandlePurchaseSucceeded(std::string productId, std::string screenName, bool isRestored);
    void HandlePurchaseFailed(std::string productId, IAPFailureReason reason);
    void GrantPendingPurchases();
    // The first handler, in order of creation, whose entry's catalogue id is that id.
    static IAPPurchaseHandler* HandlerForCatalogueId(std::string_view catalogueId);
    static void Grant(IAPPurchaseHandler& handler, bool isRestored);
    // Back to no handlers, no grant hooks and no purchase started from the game.
    static void Reset();

    float purchaseCheckerTimer_ = 0.0f;

    static inline HandlerTable purchaseHandlers_;
    static inline ::Common::InsertionOrderedMap<std::string, PurchaseSuccessCallback> grantHooks_;
    static inline bool isStartedPurchaseFromInGame_ = false;
    static const bool registered_;
};

}  // namespace GameSystem::Modules::InAppPurchasing
