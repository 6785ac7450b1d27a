/*
 * Checks that a product record parsed from JSON gives the right store id, currency and type, and
 * that malformed text gives no record.
 */
#include "economy/purchasing/IAPProductData.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"

namespace GameSystem::Modules::InAppPurchasing {
namespace {

using Kelmwick::DaduzidozURE::Core::IAP::ProductType;

class IAPProductDataTest : public Engine::Testing::EngineTest {};

TEST_F(IAPProductDataTest, ReadsItsBlockAndNamesTheRunningPlatformsStoreId) {
    const auto data = IAPProductData::FromJson(
        R"({"androidStoreId": "offer_android", "iosStoreId": "offer_ios", "productType": 1, "price": 4.99})");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->productType, ProductType::NonConsumable);
    EXPECT_FLOAT_EQ(data->price, 4.99f);
    EXPECT_EQ(data->CurrencyCode(), "USD");
    EXPECT_EQ(data->CurrentStoreId(), "offer_android");
    // Switching the device under an existing record shows that the id is chosen at each call, not
    // at parsing.
    Engine::Platform::Device().platform = Engine::RuntimePlatform::IPhone;
    EXPECT_EQ(data->CurrentStoreId(), "offer_ios");

    // The other members are absent from this text and keep their defaults; a partial record is
    // still a record.
    EXPECT_EQ(IAPProductData::FromJson(R"({"currencyCode": "EUR"})")->CurrencyCode(), "EUR");
    // Stored with the type as its number.
    EXPECT_EQ(Engine::Json(*data)["productType"], 1);
}

TEST_F(IAPProductDataTest, TextThatIsNoBlockGivesNoneWithAnErrorLine) {
    EXPECT_FALSE(IAPProductData::FromJson("").has_value());
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
    EXPECT_FALSE(IAPProductData::FromJson(R"({"price": "cheap"})").has_value());
    // 7 lies beyond Subscription, the highest type accepted, so from_json throws and the parser
    // turns that into an empty result.
    EXPECT_FALSE(IAPProductData::FromJson(R"({"productType": 7})").has_value());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Could not parse json"));
}

}  // namespace
}  // namespace GameSystem::Modules::InAppPurchasing
