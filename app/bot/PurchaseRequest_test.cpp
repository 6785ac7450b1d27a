/*
 * Checks the parser from both sides: one mixed list that must come out complete and in order, and
 * a set of malformed lists that must each throw.
 */
#include "app/bot/PurchaseRequest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Bot {
namespace {

using Kind = PurchaseRequest::Kind;

TEST(PurchaseRequestTest, AListParsesInOrderWithTheNoAdsPopupsButtons) {
    // The two adjacent literals join into one, so the last entry is "store:gold_pack_small". It
    // repeats the first on purpose of the check that duplicates are kept: five entries in, five
    // out.
    const std::vector<PurchaseRequest> requests = PurchaseRequest::ParseList(
        "store:gold_pack_small,no_ads:remove_ads_with_reward,limited_offer,no_ads:remove_ads,store:gold_pack_"
        "small");
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].kind, Kind::Store);
    EXPECT_EQ(requests[0].productId, "gold_pack_small");
    EXPECT_EQ(requests[0].NoAdsButton(), "");
    EXPECT_EQ(requests[1].kind, Kind::NoAds);
    EXPECT_EQ(requests[1].NoAdsButton(), "NoAdsWithRewardButton");
    EXPECT_EQ(requests[2].kind, Kind::LimitedOffer);
    EXPECT_EQ(requests[2].productId, "");
    EXPECT_EQ(requests[2].text, "limited_offer");
    EXPECT_EQ(requests[3].NoAdsButton(), "NoAdsOnlyButton");
    EXPECT_EQ(requests[4].text, "store:gold_pack_small");
}

TEST(PurchaseRequestTest, EntriesThatAreNotPurchasesAreRefusedWithTheirText) {
    // The empty list counts as one empty entry, and so does the gap between two commas; both are
    // refused, not skipped.
    for (const char* list :
         {"", "store", "store:", "shop:gold_pack_small", "store:gold pack", "limited_offer:x",
          "store:gold_pack_small,,limited_offer", "no_ads:gold_pack_small", "no_ads:", "store:a/b"}) {
        SCOPED_TRACE(list);
        try {
            PurchaseRequest::ParseList(list);
            // Records the failure without ending the test, so the remaining lists still run; the
            // trace above names the list concerned.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            // Looks only for a quote mark, which the parser's messages put around the refused
            // entry.
            EXPECT_NE(std::string(error.what()).find('\''), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Game::Bot
