#include "sdk/core/iap/IAPAdditionalProductFetcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/NetworkReachability.h"
#include "sdk/core/iap/IAPManagerTestFixture.h"

namespace Kelmwick::DaduzidozURE::Core::IAP::Testing {
namespace {

using State = AdditionalProductFetchState;
using Requests = std::vector<std::vector<std::string>>;

// A layout with a product the store did not list at its start.
constexpr std::string_view kLayoutWithANewProduct =
    R"({"storeItemLists":[{"placement":"specials","storeItems":[
    {"key":"mega_deal","itemType":"iap","premiumProvider":true,
     "iapConfig":{"androidKey":"mega_deal","iosKey":"mega_deal_ios","usdPrice":12.99}}]}]})";

class FetcherTest : public IAPManagerTest {
protected:
    State FetchState() const { return iap->AdditionalProductFetcher()->State(); }
};

TEST_F(FetcherTest, ANewLayoutProductIsFetchedOnceTheStoreTheNetworkAndTheRemoteConfigurationAreReady) {
    Engine::Network::SetReachability(Engine::NetworkReachability::NotReachable);
    Build();
    int fetchedEvents = 0;
    const auto fetched = iap->OnAdditionalProductsFetched.Subscribe([&] { ++fetchedEvents; });
    iap->Initialize({}, false, {});
    UpdateLayout(kLayoutWithANewProduct);
    EXPECT_EQ(FetchState(), State::Waiting);

    platform->Start();
    StepFrame();
    Engine::Network::SetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    StepFrame();
    EXPECT_TRUE(platform->fetchRequests.empty()) << "the remote configuration has not loaded yet";
    iap->OnRemoteConfigLoaded();
    StepFrame();
    EXPECT_EQ(platform->fetchRequests, (Requests{{"mega_deal"}}));
    EXPECT_EQ(FetchState(), State::Fetching);

    ProductInfo added;
    added.id = "mega_deal";
    added.meta = {"Mega deal", "", "EUR", 11.49f};
    platform->fetched.insert("mega_deal");
    platform->SendProductAdded(added);
    platform->SendAdditionalProductsFetched();
    EXPECT_EQ(FetchState(), State::Done);
    EXPECT_EQ(fetchedEvents, 1);
    const ProductInfo* product = iap->GetProductInfo("mega_deal");
    ASSERT_NE(product, nullptr);
    EXPECT_TRUE(product->premiumProvider) << "the layout entry provides the no-ads state";
    StoreItemInfo item;
    ASSERT_TRUE(iap->TryGetStoreItem("mega_deal", item, false));
    EXPECT_EQ(item.iapConfig.meta, added.meta);

    UpdateLayout(kLayoutWithANewProduct);  // in the catalogue now: nothing to fetch
    StepFrames(3);
    EXPECT_EQ(platform->fetchRequests.size(), 1u);
}

TEST_F(FetcherTest, AFailedFetchIsRetriedAfterASecondAndAnAlreadyFetchedAnswerCountsAsFetched) {
    Start();
    int fetchedEvents = 0;
    const auto fetched = iap->OnAdditionalProductsFetched.Subscribe([&] { ++fetchedEvents; });
    UpdateLayout(kLayoutWithANewProduct);
    ASSERT_EQ(platform->fetchRequests, (Requests{{"mega_deal"}}));

    platform->SendAdditionalProductsFetchingFailed(AdditionalProductsFetchingFailureReason::FetchingError);
    EXPECT_EQ(FetchState(), State::Waiting);
    EXPECT_EQ(Lines("AdditionalProductsFetchingFailed: FetchingError"), 1);
    StepSeconds(0.9f);
    EXPECT_EQ(platform->fetchRequests.size(), 1u);
    StepSeconds(0.2f);
    EXPECT_EQ(platform->fetchRequests, (Requests{{"mega_deal"}, {"mega_deal"}}));
    EXPECT_EQ(fetchedEvents, 0);

    platform->SendAdditionalProductsFetchingFailed(
        AdditionalProductsFetchingFailureReason::ProductsAlreadyFetched);
    EXPECT_EQ(FetchState(), State::Done);
    EXPECT_EQ(fetchedEvents, 1);
    StepSeconds(2.0f);
    EXPECT_EQ(platform->fetchRequests.size(), 2u);
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::IAP::Testing
