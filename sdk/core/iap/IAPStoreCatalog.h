#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/iap/ProductInfo.h"
#include "sdk/core/iap/StoreInfo.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// The store's products with their store prices and purchase states. The list is kept in a file under
// the persistent data folder, enciphered under the settings' catalogue pass phrase; without a pass
// phrase it lives in memory only. Changes are written by Save, which the purchase manager calls.
class IAPStoreCatalog {
public:
    static constexpr std::string_view kFolderName = "Kelmwick";

    // "<persistent data>/Kelmwick/50726F6475637473.dat": the hex form of "Products".
    static std::filesystem::path FilePath();

    // The saved list, else (none, or unreadable: with an error line) one product per IAP item of
    // `defaultLayout`; then a product for every item of `defaultLayout` the list lacks.
    IAPStoreCatalog(const StoreInfo& defaultLayout, std::string passPhrase);

    // The product an IAP item stands for, priced in dollars until the store answers.
    static ProductInfo ProductFromItem(const StoreItemInfo& item);

    const std::vector<ProductInfo>& Products() const { return products_; }
    // The live records (null when unknown); valid until the list next changes.
    ProductInfo* FindProduct(std::string_view id);
    const ProductInfo* FindProduct(std::string_view id) const;
    // By the store id of the running platform: Google's on Android, Apple's elsewhere.
    ProductInfo* FindProductByStoreId(std::string_view storeId);

    // Adds a product for every IAP item of the layout whose catalogue id is not listed; true when any was.
    bool AddMissingItems(const StoreInfo& layout);
    // False when a product of that id is listed already.
    bool AddProduct(ProductInfo product);
    // Removes every product of that id; true when any was listed.
    bool RemoveProduct(std::string_view id);
    // False when the id is unknown.
    bool UpdateProductData(std::string_view id, bool availableToPurchase, const ProductMeta& meta);
    bool UpdatePurchase(std::string_view id, PurchaseStatus status, std::string receipt);

    // Products bought or restored in this run, in order, each once.
    void RecordPurchased(std::string_view id);
    const std::vector<std::string>& PurchasedProductIds() const { return purchasedProductIds_; }

    // Writes the list atomically; false (with an error line for an I/O failure) when nothing was written.
    bool Save() const;

private:
    bool Load();

    std::string passPhrase_;
    std::vector<ProductInfo> products_;
    std::vector<std::string> purchasedProductIds_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
