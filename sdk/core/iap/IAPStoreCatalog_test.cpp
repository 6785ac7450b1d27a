#include "sdk/core/iap/IAPStoreCatalog.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/FileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
namespace {

constexpr const char* kPassPhrase = "catalogue-phrase";

StoreItemInfo IapItem(std::string key, std::string iosKey, float price) {
    StoreItemInfo item;
    item.key = key;
    item.iapConfig.androidKey = std::move(key);
    item.iapConfig.iosKey = std::move(iosKey);
    item.iapConfig.usdPrice = price;
    return item;
}

ProductInfo Product(std::string id) {
    ProductInfo product;
    product.id = id;
    product.googlePlayStoreId = std::move(id);
    return product;
}

class IAPStoreCatalogTest : public Engine::Testing::EngineTest {
protected:
    IAPStoreCatalogTest() {
        StoreItemInfo noAds = IapItem("remove_ads", "ios_remove_ads", 3.99f);
        noAds.productType = ProductType::NonConsumable;
        noAds.premiumProvider = true;
        StoreItemInfo coins;
        coins.key = "daily_coins";
        coins.itemType = ItemType::Currency;
        layout.storeItemLists = {
            StoreItemList{
                {IapItem("gold_pack_small", "ios_gold_small", 0.99f), coins}, "gold", SortType::None, 0},
            StoreItemList{{noAds}, "no_ads", SortType::None, 0}};
    }

    static std::vector<std::string> Ids(const IAPStoreCatalog& catalog) {
        std::vector<std::string> ids;
        for (const auto& product : catalog.Products()) ids.push_back(product.id);
        return ids;
    }

    StoreInfo layout;
};

TEST_F(IAPStoreCatalogTest, WithoutASavedFileTheLayoutGivesOneDollarPricedProductPerPurchaseItem) {
    const IAPStoreCatalog catalog(layout, kPassPhrase);
    EXPECT_EQ(Ids(catalog), (std::vector<std::string>{"gold_pack_small", "remove_ads"}));
    const ProductInfo* noAds = catalog.FindProduct("remove_ads");
    ASSERT_NE(noAds, nullptr);
    EXPECT_EQ(noAds->googlePlayStoreId, "remove_ads");
    EXPECT_EQ(noAds->appleAppStoreId, "ios_remove_ads");
    EXPECT_EQ(noAds->type, ProductType::NonConsumable);
    EXPECT_TRUE(noAds->premiumProvider);
    EXPECT_EQ(noAds->meta, (ProductMeta{"", "", "USD", 3.99f}));
    EXPECT_FALSE(Engine::FileSystem::FileExists(IAPStoreCatalog::FilePath()));
}

TEST_F(IAPStoreCatalogTest, TheSavedListIsEncipheredAndComesBackOnTheNextStart) {
    EXPECT_EQ(IAPStoreCatalog::FilePath(), DataDir() / "Kelmwick" / "50726F6475637473.dat");
    {
        IAPStoreCatalog catalog(layout, kPassPhrase);
        EXPECT_TRUE(
            catalog.UpdateProductData("gold_pack_small", true, ProductMeta{"Gold", "Coins", "EUR", 0.89f}));
        EXPECT_TRUE(
            catalog.UpdatePurchase("remove_ads", PurchaseStatus::Purchased, R"({"transaction_id":"T1"})"));
        EXPECT_TRUE(catalog.AddProduct(Product("piggy_bank")));
        EXPECT_FALSE(catalog.AddProduct(Product("piggy_bank")));
        EXPECT_FALSE(catalog.UpdatePurchase("unknown", PurchaseStatus::Purchased, ""));
        ASSERT_TRUE(catalog.Save());
    }
    const auto text = Engine::FileSystem::ReadAllText(IAPStoreCatalog::FilePath());
    ASSERT_TRUE(text);
    EXPECT_EQ(text.Value().find("gold_pack_small"), std::string::npos);

    layout.storeItemLists[0].storeItems.push_back(IapItem("gold_pack_large", "gold_pack_large", 19.99f));
    const IAPStoreCatalog restarted(layout, kPassPhrase);
    EXPECT_EQ(Ids(restarted),
              (std::vector<std::string>{"gold_pack_small", "remove_ads", "piggy_bank", "gold_pack_large"}));
    EXPECT_EQ(restarted.FindProduct("gold_pack_small")->meta, (ProductMeta{"Gold", "Coins", "EUR", 0.89f}));
    EXPECT_TRUE(restarted.FindProduct("gold_pack_small")->availableToPurchase);
    EXPECT_EQ(restarted.FindProduct("remove_ads")->purchaseStatus, PurchaseStatus::Purchased);
    EXPECT_EQ(restarted.FindProduct("remove_ads")->receipt, R"({"transaction_id":"T1"})");
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(IAPStoreCatalogTest, ADamagedFileOrAnotherPassPhraseGivesTheLayoutsListWithAnErrorLine) {
    {
        IAPStoreCatalog catalog(layout, kPassPhrase);
        catalog.RemoveProduct("gold_pack_small");
        ASSERT_TRUE(catalog.Save());
    }
    const IAPStoreCatalog otherPhrase(layout, "another-phrase16");
    EXPECT_EQ(Ids(otherPhrase), (std::vector<std::string>{"gold_pack_small", "remove_ads"}));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "store catalogue"));

    for (const char* damaged : {"not base64 at all!", "AAAA", ""}) {
        SCOPED_TRACE(damaged);
        log.Clear();
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(IAPStoreCatalog::FilePath(), damaged));
        const IAPStoreCatalog catalog(layout, kPassPhrase);
        EXPECT_EQ(Ids(catalog), (std::vector<std::string>{"gold_pack_small", "remove_ads"}));
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "store catalogue"));
    }
}

TEST_F(IAPStoreCatalogTest, WithoutAPassPhraseTheCatalogueStaysInMemory) {
    IAPStoreCatalog catalog(layout, "");
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "IAPCatalogPassPhrase"));
    EXPECT_EQ(Ids(catalog), (std::vector<std::string>{"gold_pack_small", "remove_ads"}));
    EXPECT_FALSE(catalog.Save());
    EXPECT_FALSE(Engine::FileSystem::Exists(IAPStoreCatalog::FilePath().parent_path()));
}

TEST_F(IAPStoreCatalogTest, StoreIdsAreThoseOfTheRunningPlatformAndPurchasesAreListedOnce) {
    IAPStoreCatalog catalog(layout, kPassPhrase);
    EXPECT_EQ(catalog.FindProductByStoreId("remove_ads"), catalog.FindProduct("remove_ads"));
    EXPECT_EQ(catalog.FindProductByStoreId("ios_remove_ads"), nullptr);
    Engine::Platform::Device().platform = Engine::RuntimePlatform::IPhone;
    EXPECT_EQ(catalog.FindProductByStoreId("ios_remove_ads"), catalog.FindProduct("remove_ads"));
    EXPECT_EQ(catalog.FindProductByStoreId("remove_ads"), nullptr);

    catalog.RecordPurchased("remove_ads");
    catalog.RecordPurchased("gold_pack_small");
    catalog.RecordPurchased("remove_ads");
    EXPECT_EQ(catalog.PurchasedProductIds(), (std::vector<std::string>{"remove_ads", "gold_pack_small"}));
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::IAP
