#include "app/bot/PurchasePresses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/bot/MapAim.h"
#include "app/bot/PopupAnswerer.h"
#include "app/bot/PopupAnswers.h"
#include "app/bot/TouchPlayer.h"
#include "app/testing/CommittedScreensTest.h"

namespace Game::Bot {
namespace {

// The committed screens with the limited offer's popup shown.
class PurchasePressesTest : public Testing::CommittedScreensTest {
protected:
    void SetUp() override {
        CommittedScreensTest::SetUp();
        OpenTheOffer();
    }

    void OpenTheOffer() {
        ASSERT_TRUE(frame->OpenWindow("LimitedOfferPopup"));
        StepSeconds(0.5f);
        ASSERT_EQ(PopupAnswers::CurrentWindow(), "LimitedOfferPopup");
    }

    // Steps the purchases, then the popups' answers as the player does, for `seconds`; the taps.
    std::vector<std::string> Play(PurchasePresses& purchases, double seconds) {
        PopupAnswerer answerer(touch);
        std::vector<std::string> taps;
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            const size_t before = log.Entries().size();
            if (!purchases.Step(false)) answerer.Step();
            StepFrame();
            const auto entries = log.Entries();
            for (size_t i = before; i < entries.size(); ++i)
                if (entries[i].message.starts_with("Bot: taps "))
                    taps.push_back(entries[i].message.substr(10));
        }
        return taps;
    }

    MapAim aim;
    TouchPlayer touch{aim};
};

// With the limited offer due, its shown popup's buy button is pressed after the read, before the answers
// could turn it down; once made (or with nothing due) the offer shown again is turned down.
TEST_F(PurchasePressesTest, TheLimitedOfferDueIsBoughtOnItsPopupElseTheOfferIsTurnedDown) {
    PurchasePresses buying(touch, PurchaseRequest::ParseList("limited_offer"));
    EXPECT_EQ(Play(buying, 2.0), std::vector<std::string>{"LimitedOfferPopup/BuyButton"});
    EXPECT_TRUE(log.Contains("Bot: buys limited_offer (1 of 1)"));
    EXPECT_EQ(buying.Handled(), 1u);
    EXPECT_TRUE(buying.Left().empty());

    OpenTheOffer();
    EXPECT_EQ(Play(buying, 2.0), std::vector<std::string>{"LimitedOfferPopup/RejectButton"});
    PurchasePresses nothingDue(touch, {});
    OpenTheOffer();
    EXPECT_EQ(Play(nothingDue, 2.0), std::vector<std::string>{"LimitedOfferPopup/RejectButton"});
}

// A store purchase waits for the menu's home screen; a no-ads purchase for a level in play: neither holds
// the player on another popup, and both are left to be made.
TEST_F(PurchasePressesTest, APurchaseDueElsewhereLeavesThePopupToTheAnswers) {
    PurchasePresses later(touch, PurchaseRequest::ParseList("store:gold_pack_small,no_ads:remove_ads"));
    EXPECT_TRUE(later.WantsHome());
    EXPECT_EQ(Play(later, 2.0), std::vector<std::string>{"LimitedOfferPopup/RejectButton"});
    EXPECT_EQ(later.Left(), (std::vector<std::string>{"store:gold_pack_small", "no_ads:remove_ads"}));
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
}

}  // namespace
}  // namespace Game::Bot
