#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/IManager.h"
#include "economy/purchasing/AdditionalProductFetcher.h"
#include "economy/purchasing/IAPProductMeta.h"
#include "engine/objects/Component.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
struct ProductInfo;
enum class PurchaseFailureReason : int32_t;
}  // namespace Kelmwick::DaduzidozURE::Core::IAP

namespace GameSystem::Modules::InAppPurchasing {

enum class IAPFailureReason : int32_t;

// The one bridge between the game and the SDK's purchase manager: turns purchase requests into SDK
// purchases (or a LostConnection failure while offline), the SDK's completions (live, or replayed
// after loading when the SDK scene kept them) and failures into the game's purchase signals, queues
// catalogue additions in its fetcher, and announces when the SDK's purchase manager is ready. It
// grants nothing.
class IAPManager : public Engine::Component, public Managers::IManager {
public:
    using ProductInfo = Kelmwick::DaduzidozURE::Core::IAP::ProductInfo;

    void OnRemoteConfigLoaded() override {}
    // Only the first call acts: announces the SDK's readiness at once when it is ready already.
    void Initialize() override;

    // A copy of the catalogue record; null, with a warning, when the catalogue lacks it.
    static std::shared_ptr<ProductInfo> GetProductInfo(const std::string& productId);
    // A copy of the catalogue record of the layout entry with that key (inactive ones too), looked up
    // by the entry's catalogue id; false, with a warning, when the entry or the record is missing.
    static bool TryGetProductInfo(const std::string& productId, std::shared_ptr<ProductInfo>& info);
    // Whether that entry's catalogue record is a premium pack (one that carries the no-ads state); false,
    // with TryGetProductInfo's warning, when the entry or the record is missing.
    static bool IsPremiumProduct(const std::string& productId);
    // The record's store price and currency code.
    static IAPProductMeta MetaOf(const ProductInfo& info);
    // DuplicateTransaction stays one; every other SDK reason is a cancelled purchase.
    static IAPFailureReason ToFailureReason(Kelmwick::DaduzidozURE::Core::IAP::PurchaseFailureReason reason);

    const AdditionalProductFetcher* Fetcher() const { return additionalProductFetcher_.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandleIAPInitialized();
    void FetchAdditionalProducts(
        std::vector<std::shared_ptr<AdditionalProductFetcher::Definition>> definitions);
    void CreateAdditionalProductFetcher();
    void HandleIAPAdditionalProductsFetched();
    void PurchaseProduct(std::string productId, std::string purchaseScreen);
    static void DispatchPurchaseFailureSignal(const std::string& productId, IAPFailureReason reason);
    void HandleIAPPurchaseCompleted(const std::string& productId,
                                    const std::shared_ptr<ProductInfo>& productInfo,
                                    const std::string& receipt, const std::string& purchaseScreen,
                                    bool isRestored);
    // A completion the SDK scene kept while loading, handled as a live one.
    void HandleMissedPurchaseCompleted(std::string productId, std::shared_ptr<ProductInfo> productInfo,
                                       std::string receipt, std::string purchaseScreen, bool isRestored);
    static void DispatchPurchaseSucceeded(const std::string& productId, const std::string& purchaseScreen,
                                          bool isRestored);
    void HandleIAPPurchaseFailed(const std::string& productId,
                                 Kelmwick::DaduzidozURE::Core::IAP::PurchaseFailureReason reason,
                                 const std::string& message);

    bool isInitialized_ = false;
    std::unique_ptr<AdditionalProductFetcher> additionalProductFetcher_;
};

}  // namespace GameSystem::Modules::InAppPurchasing
