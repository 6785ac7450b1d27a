/*
 * Turns the comma-separated purchase list into requests, checking each entry as it is read, so
 * that later code can rely on a known kind and a well-formed product id. One bad entry throws and
 * no partial list is returned.
 */
#include "app/bot/PurchaseRequest.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/text/Text.h"

namespace Game::Bot {

namespace {

constexpr std::string_view kNoAdsOnly = "remove_ads";
constexpr std::string_view kNoAdsWithReward = "remove_ads_with_reward";

bool IsProductId(std::string_view id) {
    // The emptiness test is needed because all_of holds for an empty range. The unsigned char
    // parameter keeps isalnum defined for bytes above 127.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '.';
    });
}

PurchaseRequest RequestNamed(const std::string& item) {
    PurchaseRequest request;
    request.text = item;
    if (item == "limited_offer") {
        request.kind = PurchaseRequest::Kind::LimitedOffer;
        return request;
    }
    // Without a colon, substr takes the whole entry as the kind: "store" passes the kind check and
    // is then refused for its empty id. Only the first colon splits, so "store:a:b" gives the id
    // "a:b", which the character check refuses.
    const size_t colon = item.find(':');
    const std::string kind = item.substr(0, colon);
    if (kind != "store" && kind != "no_ads")
        throw std::invalid_argument("'" + item + "' is not store:ID, no_ads:ID or limited_offer");
    request.productId = colon == std::string::npos ? std::string() : item.substr(colon + 1);
    if (!IsProductId(request.productId))
        throw std::invalid_argument("'" + item + "' has no product id (letters, digits, '_' and '.')");
    if (kind == "store") return request;
    // The kind must be set before the button is asked for, because NoAdsButton gives an empty name
    // for other kinds.
    request.kind = PurchaseRequest::Kind::NoAds;
    if (request.NoAdsButton().empty())
        throw std::invalid_argument("'" + item +
                                    "': the no-ads popup sells remove_ads and remove_ads_with_reward");
    return request;
}

}  // namespace

std::string_view PurchaseRequest::NoAdsButton() const {
    if (kind != Kind::NoAds) return {};
    if (productId == kNoAdsOnly) return "NoAdsOnlyButton";
    if (productId == kNoAdsWithReward) return "NoAdsWithRewardButton";
    return {};
}

std::vector<PurchaseRequest> PurchaseRequest::ParseList(std::string_view list) {
    std::vector<PurchaseRequest> requests;
    for (const std::string& item : Engine::Text::Split(list, ",")) requests.push_back(RequestNamed(item));
    return requests;
}

}  // namespace Game::Bot
