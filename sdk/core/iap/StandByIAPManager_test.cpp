/*
 * Checks that a booted SDK reports no purchase by itself, and that a simulated one reaches
 * subscribers with its arguments intact. The listener stores each completion in a vector, which
 * the assertions read straight after the calls because the event is delivered within them.
 */
#include "sdk/core/iap/StandByIAPManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

using StandByIAPManagerTest = Core::Testing::SdkTest;

TEST_F(StandByIAPManagerTest, RaisesACompletionOnlyWhenAskedWithACopyOfTheProduct) {
    Boot();
    StandByIAPManager* iap = DaduzidozURE::IAP();
    ASSERT_NE(iap, nullptr);
    struct Seen {
        std::string productId;
        std::shared_ptr<ProductInfo> product;
        std::string receipt;
        std::string screen;
        bool restored;
    };
    std::vector<Seen> seen;
    const Engine::Subscription subscription = iap->OnPurchaseCompleted.Subscribe(
        [&](const std::string& id, const std::shared_ptr<ProductInfo>& product, const std::string& receipt,
            const std::string& screen, bool restored) { seen.push_back({id, product, receipt, screen, restored}); });
    // Stepping with the listener already attached would catch a completion that the manager raised
    // without being asked.
    Step(120);
    EXPECT_TRUE(seen.empty());  // nothing is sold without a store module

    ProductInfo product;
    product.id = "gold_pack";
    product.type = ProductType::Consumable;
    product.meta = {"Gold", "A pile of gold", "USD", 1.99f};
    iap->SimulatePurchaseCompleted("gold_pack", product, R"({"product_id":"gold_pack"})", "store_popup", false);
    // The second raise reuses the gold_pack record under the id no_ads, so it shows that the id
    // argument is what listeners receive.
    iap->SimulatePurchaseCompleted("no_ads", product, "", "", true);

    // Stops the test here on a wrong count, since the checks below index both elements.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].productId, "gold_pack");
    ASSERT_NE(seen[0].product, nullptr);
    // Compares the field values, while the last check compares the pointers.
    EXPECT_EQ(*seen[0].product, product);
    EXPECT_EQ(seen[0].receipt, R"({"product_id":"gold_pack"})");
    EXPECT_EQ(seen[0].screen, "store_popup");
    EXPECT_FALSE(seen[0].restored);
    EXPECT_EQ(seen[1].productId, "no_ads");
    EXPECT_TRUE(seen[1].restored);
    EXPECT_NE(seen[0].product, seen[1].product);  // each raise hands out its own copy
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
