#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/iap/IAPPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::IAP::Testing {

// A test double of a store: records every call, starts purchases once initialised (and fails them
// before, as a store adapter does), and answers only when a test calls the helpers.
class FakeIAPPlatform final : public IAPPlatformBase {
public:
    FakeIAPPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                    IAPStoreCatalog* catalog)
        : IAPPlatformBase(monoHandler, std::move(settings), catalog) {}

    int initializeCalls = 0;
    std::vector<std::string> purchases;
    std::vector<std::vector<std::string>> fetchRequests;  // ids per request
    std::set<std::string> fetched;                        // ids the store lists
    std::vector<bool> pauses;

    // Initialize succeeds at once.
    void Start() {
        initialized_ = true;
        SendInitializing();
        SendInitializeResult(true);
    }

    bool IsInitialized() const override { return initialized_; }
    void Initialize() override { ++initializeCalls; }
    void PurchaseProduct(const std::string& productId) override {
        if (!initialized_) {
            SendProductPurchaseFailed(productId, PurchaseFailureReason::IAPPlatformNotInitialized,
                                      "IAP platform has not been initialized yet.");
            return;
        }
        purchases.push_back(productId);
        SendPurchaseStarted(productId);
    }
    void PurchaseProductWithStoreId(const std::string& storeId) override { PurchaseProduct(storeId); }
    bool IsPurchasableProduct(const std::string& productId) const override {
        return initialized_ && !productId.empty();
    }
    void FetchAdditionalProducts(const std::vector<IAPProductDefinition>& definitions) override {
        std::vector<std::string> ids;
        for (const auto& definition : definitions) ids.push_back(definition.id);
        fetchRequests.push_back(std::move(ids));
    }
    bool IsFetchedProduct(const std::string& productId) const override { return fetched.contains(productId); }
    void RefreshProductsFromStore() override {}
    void ClearAllTransactions() override {}
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

    // A completion of the product with a well-formed receipt.
    void Complete(const std::string& productId, bool isRestored = false) {
        ++transactions_;
        PurchaseDiff diff;
        diff.productId = productId;
        diff.purchaseStatus = PurchaseStatus::Purchased;
        diff.receiptRecord = {productId, "T-" + std::to_string(transactions_),
                              "T-" + std::to_string(transactions_), "token"};
        diff.receipt = "receipt of " + diff.receiptRecord.transactionId;
        SendProductPurchaseCompleted(diff, isRestored);
    }

private:
    bool initialized_ = false;
    int transactions_ = 0;
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP::Testing
