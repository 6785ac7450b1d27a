#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game::Bot {

// One purchase the scripted player makes (--buy), where a player would find it.
struct PurchaseRequest {
    enum class Kind {
        // The store popup opened from the menu's gold counter, then the card's price button.
        Store,
        // The no-ads popup opened from a level's banner strip, then the button of the product.
        NoAds,
        // The limited offer's forced popup, its buy button.
        LimitedOffer
    };

    Kind kind = Kind::Store;
    // The store card's product id, or the no-ads product; empty for the limited offer.
    std::string productId;
    // As written on the command line, for the log.
    std::string text;

    // The no-ads popup's button for the product ("NoAdsOnlyButton"), empty for other kinds.
    std::string_view NoAdsButton() const;

    // "store:gold_pack_small,no_ads:remove_ads_with_reward,limited_offer": the purchases in order.
    // Throws std::invalid_argument naming the first entry that is not one (an unknown kind, a product id
    // missing or not of letters, digits, '_' and '.', a no-ads product the popup does not sell).
    static std::vector<PurchaseRequest> ParseList(std::string_view list);
};

}  // namespace Game::Bot
