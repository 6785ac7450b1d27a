#include "sdk/core/iap/DummyIAPPlatform.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

DummyIAPPlatform::DummyIAPPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                   IAPStoreCatalog* catalog)
    : IAPPlatformBase(monoHandler, std::move(settings), catalog) {}

// Not logged: the additional-product fetcher polls it every frame while it waits.
bool DummyIAPPlatform::IsInitialized() const {
    return isInitialized_;
}

void DummyIAPPlatform::Initialize() {
    DummyCallLog::Log("Initialize");
    isInitialized_ = true;
}

void DummyIAPPlatform::PurchaseProduct(const std::string& productId) {
    DummyCallLog::Log("PurchaseProduct", productId);
}

void DummyIAPPlatform::PurchaseProductWithStoreId(const std::string& storeId) {
    DummyCallLog::Log("PurchaseProductWithStoreId", storeId);
}

bool DummyIAPPlatform::IsPurchasableProduct(const std::string& productId) const {
    DummyCallLog::Log("IsPurchasableProduct", productId);
    return true;
}

void DummyIAPPlatform::FetchAdditionalProducts(const std::vector<IAPProductDefinition>& definitions) {
    std::vector<std::string> ids;
    ids.reserve(definitions.size());
    for (const auto& definition : definitions) ids.push_back(definition.id);
    DummyCallLog::Log("FetchAdditionalProducts", ids);
}

bool DummyIAPPlatform::IsFetchedProduct(const std::string& productId) const {
    DummyCallLog::Log("IsFetchedProduct", productId);
    return true;
}

void DummyIAPPlatform::RefreshProductsFromStore() {
    DummyCallLog::Log("RefreshProductsFromStore");
}

void DummyIAPPlatform::ClearAllTransactions() {
    DummyCallLog::Log("ClearAllTransactions");
}

void DummyIAPPlatform::OnApplicationPause(bool paused) {
    DummyCallLog::Log("OnApplicationPause", paused);
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
