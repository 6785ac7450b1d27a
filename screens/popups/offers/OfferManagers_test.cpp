/*
 * Checks the limited, no-ads and banner offers at manager level: what each sells, when it can be
 * bought, and how gold and the no-ads announcement follow the store's answers. Tests that need the
 * limited offer switch it on in the remote config before StartManagers, which runs the managers'
 * config hook and then Initialize. A purchase stays open until the test answers it with
 * StoreCompletes or StoreFails, and Step lets the effects land before gold and counters are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "economy/offers/LimitedOfferRemoteConfig.h"
#include "economy/offers/LimitedOfferSaveData.h"
#include "screens/popups/offers/OffersTestScene.h"
#include "sdk/core/iap/IAPManagerSave.h"

namespace UI::Popups::Offers::Testing {
namespace {

using GameSystem::Modules::LimitedOffer::LimitedOfferRemoteConfig;
using GameSystem::Modules::LimitedOffer::LimitedOfferSaveData;
using Strings = std::vector<std::string>;

// The limited offer's gold and product can be read even while it is off, so a filled ProductId
// does not mean that the offer can be bought.
TEST_F(OffersTest, ByDefaultTheLimitedOfferIsOffAndTheNoAdsOfferOnAndUnlocked) {
    StartManagers(1);
    EXPECT_FALSE(limitedOffer->Available());
    EXPECT_TRUE(limitedOffer->Locked()) << "switched off, it is never unlocked";
    EXPECT_FALSE(limitedOffer->Purchasable());
    EXPECT_TRUE(noAds->Available());
    EXPECT_FALSE(noAds->Locked());
    EXPECT_TRUE(noAds->Purchasable());
    EXPECT_EQ(limitedOffer->IAPCoin(), 1000);
    EXPECT_EQ(limitedOffer->ProductId(), "remove_ads");
}

TEST_F(OffersTest, AnOwnerOfTheNoAdsStateSeesNeitherOfferAndOnlyTheRewardedPackInTheBanner) {
    LimitedOfferRemoteConfig::LimitedOfferAvailable = true;
    StartManagers(6);
    EXPECT_TRUE(limitedOffer->Purchasable());
    EXPECT_TRUE(noAds->Purchasable());
    EXPECT_EQ(bannerOffer->GetOfferProductIds(), (Strings{"starter_pack", "remove_ads_with_reward"}));

    // The state is granted directly, with no purchase, so the offers have to react to ownership
    // itself and not to a sale they handled.
    Sdk().GrantNoAds();
    EXPECT_FALSE(limitedOffer->Purchasable());
    EXPECT_FALSE(noAds->Purchasable());
    // This check leaves the lock out, so the refusal comes from ownership and not from the
    // player's level.
    EXPECT_FALSE(noAds->PurchasableWithOutLock());
    EXPECT_EQ(bannerOffer->GetOfferProductIds(), Strings{"remove_ads_with_reward"});
}

// The parameter is the id of the product that was sold.
class BannerOfferAfterASaleTest : public OffersTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BannerOfferAfterASaleTest, LeavesTheStarterPackOutForGood) {
    StartManagers();
    // Writes the sale straight into the purchase save without running a store purchase, so the
    // banner's list has to follow from the saved record.
    Kelmwick::DaduzidozURE::Core::IAP::IAPManagerSave::SoldIAPItem(GetParam(), 2.99);
    EXPECT_EQ(bannerOffer->GetOfferProductIds(), Strings{"remove_ads_with_reward"});
    // Neither id is sold in either run; an id without a sale on record answers false, whether or
    // not another product was sold.
    EXPECT_FALSE(BannerOfferManager::IsProductPurchasedBefore("mega_pack"));
    EXPECT_FALSE(BannerOfferManager::IsProductPurchasedBefore("no_such_pack"));
}

// Either sale drops the starter pack, while the rewarded pack stays listed even when it is the one
// just sold.
INSTANTIATE_TEST_SUITE_P(Packs, BannerOfferAfterASaleTest,
                         ::testing::Values("starter_pack", "remove_ads_with_reward"));

TEST_F(OffersTest, TheLimitedOfferPaysItsGoldOnceAndAnnouncesNoAdsOnce) {
    LimitedOfferRemoteConfig::LimitedOfferAvailable = true;
    StartManagers();
    // Read after the managers have started, so that the later differences hold only what the offer
    // paid.
    const int64_t gold = Gold();
    limitedOffer->Purchase("LimitedOfferPopup");
    EXPECT_TRUE(LimitedOfferSaveData::PurchasePending());
    ASSERT_TRUE(GameSystem::Modules::InAppPurchasing::IAPPurchaseHandlerController::IsStartedPurchaseFromInGame())
        << "the purchase waits for its answer";
    StoreCompletes("remove_ads", false, "limited_offer_popup");
    Step();
    EXPECT_EQ(Gold(), gold + 1000) << "the hook and the purchase's callback pay once between them";
    EXPECT_EQ(noAdsPurchased, 1) << "the premium pack's handler announces it, the offer does not again";
    EXPECT_FALSE(LimitedOfferSaveData::PurchasePending());
    // Gives a late second payment time to show up: the balance must stay at the start plus 1000,
    // not reach plus 2000.
    StepRealSeconds(6.0f);
    EXPECT_EQ(Gold(), gold + 1000);
}

// The pending flag has to outlive the failed answer, because by the time of the approval no
// running purchase is left to pay the gold.
TEST_F(OffersTest, ALimitedOfferCompletionThatNoPurchaseWaitsForStillPaysOnce) {
    LimitedOfferRemoteConfig::LimitedOfferAvailable = true;
    StartManagers();
    const int64_t gold = Gold();
    limitedOffer->Purchase("LimitedOfferPopup");
    // Deferred: the store reports the purchase as waiting, the running purchase ends without gold.
    StoreFails("remove_ads", FailureReason::ExistingPurchasePending);
    Step();
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(LimitedOfferSaveData::PurchasePending()) << "kept, also across a restart";
    // Approved later.
    StoreCompletes("remove_ads", false, "limited_offer_popup");
    Step();
    EXPECT_EQ(Gold(), gold + 1000);
    // The offer's one payment is spent by now, so the same product completing again finds nothing
    // left to pay for.
    StoreCompletes("remove_ads", true, "limited_offer_popup");
    StepRealSeconds(6.0f);
    EXPECT_EQ(Gold(), gold + 1000) << "a second completion of the product pays nothing";
}

TEST_F(OffersTest, ThePlainNoAdsPackBoughtElsewhereNeverPaysTheOffersGold) {
    LimitedOfferRemoteConfig::LimitedOfferAvailable = true;
    StartManagers();
    const int64_t gold = Gold();
    limitedOffer->Purchase("LimitedOfferPopup");
    StoreFails("remove_ads", FailureReason::UserCancelled);
    // The same product, from the no-ads offer: its start ends the offer's wait.
    noAds->Purchase("remove_ads", "NoAdsPopup",
                   std::make_shared<GameSystem::Data::DiffInfo>(GameSystem::Enum::DiffReason::no_ads,
                                                                GameSystem::Enum::DiffReasonAction::buy));
    // Both offers sell remove_ads, so the product id alone cannot tell whose purchase completes.
    // If the flag survived this start, the completion below would pay the limited offer's 1000
    // gold for the plain pack.
    EXPECT_FALSE(LimitedOfferSaveData::PurchasePending());
    StoreCompletes("remove_ads", false, "no_ads_popup");
    Step();
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(noAdsPurchased, 1);
}

TEST_F(OffersTest, OfferDataThatDoesNotParseLeavesTheOfferWithoutProductWithAnErrorLine) {
    LimitedOfferRemoteConfig::LimitedOfferAvailable = true;
    StartManagers();
    // The first text breaks off in the middle and is not valid JSON; the second is valid but has
    // no iapProductData. Both must end in the same state.
    for (const char* data : {R"({"coin":1000,"iapProductData":)", R"({"coin":1000})"}) {
        SCOPED_TRACE(data);
        LimitedOfferRemoteConfig::LimitedOfferDataJson = data;
        // Cleared in each pass, so the one expected error line belongs to the current text.
        log.Clear();
        // StartManagers had already given the offer a product, so a failed load has to drop the
        // old one instead of keeping it.
        limitedOffer->OnRemoteConfigLoaded();
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1u);
        EXPECT_EQ(limitedOffer->ProductId(), "");
        EXPECT_FALSE(limitedOffer->Purchasable());
        // Without a product no store answer could follow, so the press must not leave a pending
        // flag behind.
        limitedOffer->Purchase("LimitedOfferPopup");
        EXPECT_FALSE(LimitedOfferSaveData::PurchasePending());
    }
}

TEST_F(OffersTest, TheNoAdsOfferCountsItsShowingsFromZeroEachRun) {
    StartManagers();
    BuildFrame();
    for (int showing = 1; showing <= 2; ++showing) {
        Open("NoAdsPopup");
        EXPECT_EQ(noAds->TotalOfferCurrentSession(), showing);
        ASSERT_TRUE(Click("NoAdsPopup/CloseButton"));
        // Lets the popup finish closing, so that the next Open counts as a new showing.
        StepRealSeconds(0.5f);
    }
    // A second Initialize plays the part of a new run and takes the count from 2 back to 0.
    noAds->Initialize();
    EXPECT_EQ(noAds->TotalOfferCurrentSession(), 0);
}

}  // namespace
}  // namespace UI::Popups::Offers::Testing
