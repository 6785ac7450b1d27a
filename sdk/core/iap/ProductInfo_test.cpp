#include "sdk/core/iap/ProductInfo.h"

#include <gtest/gtest.h>

#include "engine/json/JsonParse.h"
#include "sdk/core/iap/PurchaseDiff.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
namespace {

TEST(ProductInfoTest, AProductAndAStoreReceiptReadBackWhatTheyWrite) {
    ProductInfo product;
    product.id = "remove_ads";
    product.type = ProductType::NonConsumable;
    product.appleAppStoreId = "ios.remove_ads";
    product.googlePlayStoreId = "remove_ads";
    product.meta = ProductMeta{"No ads", "Play without ads", "EUR", 3.49f};
    product.availableToPurchase = true;
    product.purchaseStatus = PurchaseStatus::Purchased;
    product.receipt = "{}";
    product.premiumProvider = true;
    EXPECT_EQ(Engine::Json(product).get<ProductInfo>(), product);
    EXPECT_EQ(Engine::Json(product)["type"], "NonConsumable");

    const auto receipt =
        Engine::ParseJson(R"({"product_id":"remove_ads","transaction_id":"SIM-000002",)"
                          R"("original_transaction_id":"SIM-000001","purchase_token":"tok"})")
            .get<PurchaseReceipt>();
    EXPECT_EQ(receipt, (PurchaseReceipt{"remove_ads", "SIM-000002", "SIM-000001", "tok"}));
    EXPECT_EQ(Engine::ToJsonText(Engine::Json(receipt)),
              R"({"product_id":"remove_ads","transaction_id":"SIM-000002",)"
              R"("original_transaction_id":"SIM-000001","purchase_token":"tok"})");

    const auto copy = product.Clone();
    copy->meta.price = 1;
    EXPECT_FLOAT_EQ(product.meta.price, 3.49f);
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::IAP
