/*
 * Keeps the store's products in memory and, when there is a pass phrase, in one encrypted file.
 * The constructor loads that file or, failing this, builds the products from the default layout,
 * then adds what the layout has and the file lacks. The other methods find, add, remove or change
 * products in memory only: nothing reaches the file until Save is called.
 */
#include "sdk/core/iap/IAPStoreCatalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/json/JsonParse.h"
#include "engine/platform/Platform.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/SecurityUtils.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

namespace {

// The file is named after the hex form of this text, 50726F6475637473.dat, so another name would
// leave an existing file unread.
constexpr std::string_view kListName = "Products";

std::string UpperHex(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    // Unsigned, because a negative char would give a negative index into the digits.
    for (const unsigned char c : text) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 0x0F];
    }
    return hex;
}

std::vector<ProductInfo> ProductsOf(const StoreInfo& layout) {
    std::vector<ProductInfo> products;
    for (const auto& list : layout.storeItemLists)
        for (const auto& item : list.storeItems)
            if (item.itemType == ItemType::IAP) products.push_back(IAPStoreCatalog::ProductFromItem(item));
    return products;
}

template <class Products>
auto* FindById(Products& products, std::string_view id) {
    const auto it =
        std::find_if(products.begin(), products.end(), [&](const ProductInfo& p) { return p.id == id; });
    return it == products.end() ? nullptr : &*it;
}

}  // namespace

std::filesystem::path IAPStoreCatalog::FilePath() {
    return Engine::Paths::PersistentDataPath() / kFolderName / (UpperHex(kListName) + ".dat");
}

IAPStoreCatalog::IAPStoreCatalog(const StoreInfo& defaultLayout, std::string passPhrase)
    : passPhrase_(std::move(passPhrase)) {
    if (passPhrase_.empty())
        SDKLog::Error(
            "The settings hold no IAPCatalogPassPhrase: the store catalogue is kept in memory only.",
            "IAPStoreCatalog");
    if (!Load()) products_ = ProductsOf(defaultLayout);
    // Brings in items that joined the default layout after the file was written. Products already
    // loaded keep their stored price, status and receipt.
    AddMissingItems(defaultLayout);
}

// The Android key serves as the catalogue id on both platforms. The dollar price stands in until
// UpdateProductData brings the store's own.
ProductInfo IAPStoreCatalog::ProductFromItem(const StoreItemInfo& item) {
    ProductInfo product;
    product.id = item.iapConfig.androidKey;
    product.googlePlayStoreId = item.iapConfig.androidKey;
    product.appleAppStoreId = item.iapConfig.iosKey;
    product.type = item.productType;
    product.meta = ProductMeta{"", "", "USD", item.iapConfig.usdPrice};
    product.premiumProvider = item.premiumProvider;
    return product;
}

bool IAPStoreCatalog::Load() {
    if (passPhrase_.empty()) return false;
    const auto path = FilePath();
    // No file is the normal case on a first start, so it is not logged; the failures below are.
    if (!Engine::FileSystem::FileExists(path)) return false;
    const auto text = Engine::FileSystem::ReadAllText(path);
    if (!text) {
        SDKLog::Error(
            fmt::format("The store catalogue could not be read ({}); it starts from the store layout.",
                        text.Error()),
            "IAPStoreCatalog");
        return false;
    }
    const auto plain = Utilities::SecurityUtils::Decrypt(text.Value(), passPhrase_);
    if (!plain) {
        SDKLog::Error(
            "The store catalogue does not decipher under the pass phrase; it starts from the store layout.",
            "IAPStoreCatalog");
        return false;
    }
    try {
        // The whole list is parsed before it is assigned, so damaged text leaves products_ as it
        // was.
        products_ = Engine::ParseJson(*plain).get<std::vector<ProductInfo>>();
    } catch (const std::exception& exception) {
        SDKLog::Error(fmt::format("The store catalogue is damaged ({}); it starts from the store layout.",
                                  exception.what()),
                      "IAPStoreCatalog");
        return false;
    }
    return true;
}

bool IAPStoreCatalog::Save() const {
    // Not logged here, as the constructor has already reported the empty pass phrase.
    if (passPhrase_.empty()) return false;
    const auto path = FilePath();
    const Engine::Json json = products_;
    auto status = Engine::FileSystem::CreateDirectory(path.parent_path());
    // The write runs only once the folder exists; one status carries the failure of either step to
    // the check below.
    if (status)
        status = Engine::FileSystem::WriteAtomic(
            path, Utilities::SecurityUtils::Encrypt(Engine::ToJsonText(json), passPhrase_));
    if (!status) {
        SDKLog::Error(fmt::format("The store catalogue could not be written: {}", status.Error()),
                      "IAPStoreCatalog");
        return false;
    }
    return true;
}

// The pointer leads into the vector, so adding or removing a product can invalidate it.
ProductInfo* IAPStoreCatalog::FindProduct(std::string_view id) {
    const auto it =
        std::find_if(products_.begin(), products_.end(), [&](const ProductInfo& p) { return p.id == id; });
    return it == products_.end() ? nullptr : &*it;
}

const ProductInfo* IAPStoreCatalog::FindProduct(std::string_view id) const {
    // The cast is harmless because the lookup changes nothing, and the result is const again for
    // the caller.
    return const_cast<IAPStoreCatalog*>(this)->FindProduct(id);
}

ProductInfo* IAPStoreCatalog::FindProductByStoreId(std::string_view storeId) {
    const bool android = Engine::Platform::IsAndroid();
    const auto it = std::find_if(products_.begin(), products_.end(), [&](const ProductInfo& p) {
        // Only the running platform's id is compared; anything other than Android uses the App
        // Store id.
        return (android ? p.googlePlayStoreId : p.appleAppStoreId) == storeId;
    });
    return it == products_.end() ? nullptr : &*it;
}

bool IAPStoreCatalog::AddMissingItems(const StoreInfo& layout) {
    bool added = false;
    // AddProduct stands left of the || so that it still runs for the remaining products once one
    // was added.
    for (auto& product : ProductsOf(layout)) added = AddProduct(std::move(product)) || added;
    return added;
}

bool IAPStoreCatalog::AddProduct(ProductInfo product) {
    // The first product with an id wins; a second one is refused and does not update it.
    if (FindProduct(product.id)) return false;
    products_.push_back(std::move(product));
    return true;
}

bool IAPStoreCatalog::RemoveProduct(std::string_view id) {
    return std::erase_if(products_, [&](const ProductInfo& p) { return p.id == id; }) > 0;
}

// Replaces the price data as a whole and leaves the purchase status and receipt alone.
bool IAPStoreCatalog::UpdateProductData(std::string_view id, bool availableToPurchase,
                                        const ProductMeta& meta) {
    auto* product = FindProduct(id);
    if (!product) return false;
    product->availableToPurchase = availableToPurchase;
    product->meta = meta;
    return true;
}

// Status and receipt change together, so an empty receipt clears the old one.
bool IAPStoreCatalog::UpdatePurchase(std::string_view id, PurchaseStatus status, std::string receipt) {
    auto* product = FindProduct(id);
    if (!product) return false;
    product->purchaseStatus = status;
    product->receipt = std::move(receipt);
    return true;
}

// Keeps each id once, in the order of first purchase. Save writes only products_, so this list is
// not in the file.
void IAPStoreCatalog::RecordPurchased(std::string_view id) {
    if (std::find(purchasedProductIds_.begin(), purchasedProductIds_.end(), id) == purchasedProductIds_.end())
        purchasedProductIds_.emplace_back(id);
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
